/*
 * Maps a chord test type to its family by its distance from the first construction type, and gives
 * each family its inversion range and its catalogue items. KindOf takes that offset modulo five,
 * so the construction, identification and ear training types of one family share a Kind.
 */
#include "exercises/chords/ChordKinds.h"

#include "exercises/ExerciseCatalogue.h"
#include "theory/ChordCatalogue.h"

namespace ChordKinds {

namespace {

// Types come in runs of five families: construction, identification, ear training.
constexpr int kFamilies = 5;

int offset(int testType)
{
    return testType - TestTypes::TriadConstruction;
}

} // namespace

Kind KindOf(int testType)
{
    const int o = offset(testType);
    // An offset outside the three runs of five falls back to triads. Within them, offset 7 gives 7
    // % 5 = 2, which is Ninths.
    if (o < 0 || o >= 3 * kFamilies)
        return Kind::Triads;
    return static_cast<Kind>(o % kFamilies);
}

bool IsConstruction(int testType)
{
    return testType >= TestTypes::TriadConstruction &&
           testType <= TestTypes::MixedChordConstruction;
}

bool IsIdentification(int testType)
{
    return testType >= TestTypes::TriadIdentification &&
           testType <= TestTypes::MixedChordIdentification;
}

bool UsesTree(Kind kind)
{
    return kind == Kind::Extended || kind == Kind::Mixed;
}

bool InversionEnabled(Kind kind, int inversion)
{
    // Ninths and mixed chords keep all kInversions boxes, while 11ths and 13ths allow only root
    // position.
    int highest = kInversions;
    switch (kind) {
    case Kind::Triads:
        highest = 3;
        break;
    case Kind::Sevenths:
        highest = 4;
        break;
    case Kind::Extended:
        highest = 1;
        break;
    case Kind::Ninths:
    case Kind::Mixed:
        break;
    }
    return inversion >= 1 && inversion <= highest;
}

QList<CatalogueNode> Items(Kind kind)
{
    switch (kind) {
    case Kind::Triads:
        return ChordTriadsList();
    case Kind::Sevenths:
        return ChordSeventhsList();
    case Kind::Ninths:
        return ChordNinthsList();
    case Kind::Extended:
        return ChordTreeShort();
    case Kind::Mixed:
        return ChordTreeFull();
    }
    // Reached only with a Kind value outside the enumerators.
    return {};
}

} // namespace ChordKinds
