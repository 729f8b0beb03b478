/*
 * Builds the text that describes an exercise's options from a list of variants, one CRLF-separated
 * line per setting. Build reads the type from element 1, looks up its family in the exercise
 * catalogue and hands over to the describing method for that family. Those methods read elements
 * through number, boolean, numbers and texts, which clear m_ok on a missing index or a wrong kind
 * instead of stopping, and Build then throws away whatever was written. The shared line writers
 * append labels in the current language and names to m_text in the order they are called.
 */
#include "score/CLevelBuilder.h"

#include "exercises/ExerciseCatalogue.h"
#include "score/ScoreNames.h"
#include "score/ScoreRounding.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QLocale>
#include <QMetaType>

namespace {

// Line separator of the description. The score report splits Level on the same pair.
const QString kCrLf = QStringLiteral("\r\n");

} // namespace

bool CLevelBuilder::IsWholeNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    // Floating-point values, strings and every other type count as not a number, even when they
    // hold a whole value.
    default:
        return false;
    }
}

qint32 CLevelBuilder::WholeNumber(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1 : 0;
    // Wider integer kinds are read as 64 bits and then cut to 32 bits by the cast.
    return qint32(v.toLongLong());
}

namespace {

// Accidentals of interval and chord options: none, sharps and flats, any.
int theoryAccidentalsText(qint32 value) {
    switch (value) {
    case 0:
        return TextId::NoAccidentals;
    case 1:
        return TextId::SharpsAndFlats;
    case 2:
        return TextId::AnyAccidental;
    // Any other value maps to id 0, which textOrEmpty turns into an empty accidentals field.
    default:
        return 0;
    }
}

// Accidentals of key signature and scale options: flats, sharps, any.
int keyAccidentalsText(qint32 value) {
    switch (value) {
    // Unlike the theory accidentals, 0 has no text here and gives an empty field.
    case -1:
        return TextId::Flat;
    case 1:
        return TextId::Sharp;
    case 2:
        return TextId::AnyAccidental;
    default:
        return 0;
    }
}

QString textOrEmpty(int id) {
    // Id 0 is what both lookups above return for no text, so it never reaches LoadText.
    return id ? LoadText(id) : QString();
}

// The duration in seconds with one decimal, the last digit rounded as a display rounds it,
// with the locale's decimal point as the score window writes its numbers.
QString oneDecimal(qint64 ms) {
    const bool negative = ms < 0;
    // Rounds half up on the magnitude. 1234 ms gives (1234 + 50) / 100 = 12 tenths, shown as 1.2;
    // 1250 ms gives 13 tenths, shown as 1.3.
    const qint64 tenths = ((negative ? -ms : ms) + 50) / 100;
    QString s =
        QString::number(tenths / 10) + QLocale().decimalPoint() + QString::number(tenths % 10);
    // A value that rounds to 0.0, such as -40 ms, gets no minus sign.
    return negative && tenths != 0 ? QLatin1Char('-') + s : s;
}

} // namespace

QString CLevelBuilder::Build(const QVariantList& props) {
    CLevelBuilder builder(props);
    const qint32 type = builder.number(1);
    // Element 1 has to be a number before any family is chosen. A missing or non-number type ends
    // here with an empty result.
    if (!builder.m_ok)
        return QString();
    builder.buildType(type);
    // Any read failure during the description throws away the partial text.
    return builder.m_ok ? builder.m_text : QString();
}

void CLevelBuilder::buildType(int type) {
    const CatalogueEntry* entry = CatalogueEntryOf(type);
    // Types unknown to the catalogue give no description.
    if (!entry) {
        m_ok = false;
        return;
    }
    switch (entry->family) {
    case ExerciseFamily::IntervalTheory:
        intervalTheory(type);
        break;
    case ExerciseFamily::IntervalEarTraining:
        intervalEarTraining(type);
        break;
    case ExerciseFamily::KeySignatures:
        keySignatures();
        break;
    case ExerciseFamily::Scales:
        // The scale family holds both theory and ear-training types. Only the ear-training type
        // has its own layout, which has no clef line.
        if (type == TestTypes::ScaleEarTraining)
            scaleEarTraining();
        else
            scaleTheory();
        break;
    case ExerciseFamily::MelodicDictation:
        melodicDictation();
        break;
    case ExerciseFamily::ChordTheory:
        chordTheory();
        break;
    case ExerciseFamily::ChordEarTraining:
        chordEarTraining();
        break;
    case ExerciseFamily::HarmonicFunctions:
        harmonicFunctions();
        break;
    case ExerciseFamily::HarmonicProgressions:
        harmonicProgressions();
        break;
    }
}

void CLevelBuilder::intervalTheory(int type) {
    clefLine(2);
    QStringList names;
    for (qint32 id : numbers(3))
        names << ScoreNames::IntervalName(id);
    nameList(TextId::IntervalsUsed, names);
    accidentalsLine(textOrEmpty(theoryAccidentalsText(number(4))));
    // Only interval construction asks for a direction. Other interval theory types never read
    // element 5.
    if (type == TestTypes::IntervalConstruction)
        directionLine(number(5));
}

void CLevelBuilder::intervalEarTraining(int type) {
    clefLine(2);
    QStringList names;
    for (qint32 id : numbers(3))
        names << ScoreNames::IntervalName(id);
    nameList(TextId::IntervalsUsed, names);
    // Element 8 flags compound intervals and is read for every type in this family.
    if (boolean(8)) {
        text(TextId::CompoundIntervals);
        crlf();
    }
    if (type == TestTypes::MelodicIntervalEarTraining)
        directionLine(number(5));
    referenceLine(boolean(7));
    // The melodic type stores a beat length, shown as a tempo. The others store a note length,
    // shown in seconds. Both come from element 6.
    if (type == TestTypes::MelodicIntervalEarTraining)
        tempoLine(number(6));
    else
        durationLine(number(6));
}

void CLevelBuilder::keySignatures() {
    clefLine(2);
    text(TextId::ScalesUsed);
    m_text += QLatin1Char(' ');
    // Values 0, 1 and 2 name the scales used. Any other value leaves the heading with a trailing
    // space.
    switch (number(3)) {
    case 0:
        text(TextId::Major);
        break;
    case 1:
        text(TextId::Minor);
        break;
    case 2:
        text(TextId::Both1024);
        break;
    default:
        break;
    }
    crlf();
    accidentalsLine(textOrEmpty(keyAccidentalsText(number(4))));
    limitLine(boolean(5));
}

void CLevelBuilder::scaleTheory() {
    clefLine(2);
    QStringList names;
    for (qint32 id : numbers(3))
        names << ScoreNames::ScaleName(id);
    nameList(TextId::ScalesUsed, names);
    accidentalsLine(textOrEmpty(keyAccidentalsText(number(4))));
    limitLine(boolean(5));
}

void CLevelBuilder::scaleEarTraining() {
    QStringList names;
    for (qint32 id : numbers(3))
        names << ScoreNames::ScaleName(id);
    nameList(TextId::ScalesUsed, names);
    // The stored value is one note's length; a beat is three of them.
    tempoLine(3 * qint64(number(6)));
    // Only the value 1 shows the first note here. True, stored as -1, reads as no reference.
    referenceLine(number(7) == 1);
}

void CLevelBuilder::melodicDictation() {
    clefLine(2);
    const qint32 choice = number(3);
    // Choice 0 names a scale by the key in element 4, and choices 1 to 4 use the texts whose ids
    // follow ScaleOf. Any other choice writes no scale line.
    if (choice == 0) {
        text(TextId::ScaleOf);
        m_text += ScoreNames::KeyLongName(number(4));
        crlf();
    } else if (choice >= 1 && choice <= 4) {
        text(TextId::ScaleOf + choice);
        crlf();
    }
    text(TextId::Notes);
    m_text += QStringLiteral(": ") + QString::number(number(5));
    crlf();
    tempoLine(number(6));
    // This family's text ends without a line break.
    text(boolean(7) ? TextId::ShowFirstNote : TextId::NoReferenceNote);
}

void CLevelBuilder::chordTheory() {
    clefLine(2);
    QStringList chords;
    for (qint32 id : numbers(3))
        chords << ScoreNames::ChordName(id);
    nameList(TextId::ChordsUsed, chords);
    QStringList inversions;
    // Inversions come from element 5, while element 4 holds the accidentals, which are written
    // after both lists.
    for (qint32 inversion : numbers(5))
        inversions << ScoreNames::InversionName(inversion);
    nameList(TextId::InversionsUsed, inversions);
    accidentalsLine(textOrEmpty(theoryAccidentalsText(number(4))));
}

void CLevelBuilder::chordEarTraining() {
    clefLine(2);
    QStringList chords;
    for (qint32 id : numbers(3))
        chords << ScoreNames::ChordName(id);
    nameList(TextId::ChordsUsed, chords);
    QStringList inversions;
    for (qint32 inversion : numbers(5))
        inversions << ScoreNames::InversionName(inversion);
    nameList(TextId::InversionsUsed, inversions);
    // Arpeggiation is followed by ". ", so the reference line continues on the same line.
    if (boolean(8)) {
        text(TextId::Arpeggiate);
        m_text += QStringLiteral(". ");
    }
    referenceLine(boolean(7));
    durationLine(number(6));
}

void CLevelBuilder::harmonicFunctions() {
    clefLine(2);
    QStringList scales;
    for (qint32 id : numbers(3))
        scales << ScoreNames::ScaleName(id);
    nameList(TextId::ScalesUsed, scales);
    limitLine(boolean(5));
    text(TextId::HarmonicFunctions);
    m_text += QLatin1Char(':');
    // Function families from element 4 are joined with ", " straight after the colon, and
    // dropLastTwo then removes the final separator.
    for (qint32 family : numbers(4))
        m_text += HarmonicFunctionName(family) + QStringLiteral(", ");
    dropLastTwo();
}

void CLevelBuilder::harmonicProgressions() {
    // Texts for the flags at elements 2 to 6, indexed by element minus 2.
    static constexpr int kChordGroupTexts[] = {TextId::Sevenths, TextId::SecondaryDominants, TextId::SecondaryDim7ths, TextId::AugmentedSixths, TextId::Inversions};
    text(TextId::ChordsUsed);
    m_text += QLatin1Char(' ');
    // Triads are always listed, whatever the flags say.
    text(TextId::Triads);
    m_text += QStringLiteral(", ");
    for (int index = 2; index <= 6; ++index) {
        if (!boolean(index))
            continue;
        m_text += QLatin1Char(' ');
        text(kChordGroupTexts[index - 2]);
        // Element 5, the augmented sixths flag, also adds the Neapolitan sixth.
        if (index == 5) {
            m_text += QStringLiteral(", ");
            text(TextId::NeapolitanSixth);
        }
        m_text += QStringLiteral(", ");
    }
    // Removes the last ", ". When no flag is set, that is the one after triads.
    dropLastTwo();
    crlf();
    // 0 means the selected key. Any other value, true included, means major and minor keys.
    text(number(7) == 0 ? TextId::SelectedKey : TextId::MajorAndMinorKeys);
    crlf();
    if (boolean(8)) {
        text(TextId::ReferenceChord);
        crlf();
    }
    tempoLine(number(9));
    text(TextId::ProgressionLibrariesUsed);
    m_text += QLatin1Char(' ');
    for (const QString& library : texts(10))
        m_text += library + QStringLiteral(", ");
    dropLastTwo();
}

const QVariant* CLevelBuilder::element(int index) {
    // Indexes are 1-based, so element 1 is m_props[0]. An out-of-range index clears m_ok and
    // yields null, which each reader turns into 0 or an empty list.
    if (index < 1 || index > m_props.size()) {
        m_ok = false;
        return nullptr;
    }
    return &m_props[index - 1];
}

qint32 CLevelBuilder::number(int index) {
    const QVariant* v = element(index);
    if (!v)
        return 0;
    // A present element of the wrong kind also yields 0, so the describing method keeps going with
    // a value the final result will throw away.
    if (!IsWholeNumber(*v)) {
        m_ok = false;
        return 0;
    }
    return WholeNumber(*v);
}

bool CLevelBuilder::boolean(int index) {
    // Any nonzero number is true, so both 1 and true (read as -1) count.
    return number(index) != 0;
}

QList<qint32> CLevelBuilder::numbers(int index) {
    QList<qint32> result;
    const QVariant* v = element(index);
    if (!v)
        return result;
    // A QList<int> is taken as it is. A QVariantList must hold only whole numbers, and one bad
    // item empties the whole result.
    if (v->metaType() == QMetaType::fromType<QList<int>>())
        return v->value<QList<int>>();
    if (v->typeId() != QMetaType::QVariantList) {
        m_ok = false;
        return result;
    }
    for (const QVariant& item : v->toList()) {
        if (!IsWholeNumber(item)) {
            m_ok = false;
            return {};
        }
        result << WholeNumber(item);
    }
    return result;
}

QStringList CLevelBuilder::texts(int index) {
    const QVariant* v = element(index);
    if (!v)
        return {};
    // A QStringList is taken whole. A QVariantList must hold only QString items.
    if (v->typeId() == QMetaType::QStringList)
        return v->toStringList();
    if (v->typeId() != QMetaType::QVariantList) {
        m_ok = false;
        return {};
    }
    QStringList result;
    for (const QVariant& item : v->toList()) {
        if (item.typeId() != QMetaType::QString) {
            m_ok = false;
            return {};
        }
        result << item.toString();
    }
    return result;
}

void CLevelBuilder::clefLine(int index) {
    const qint32 clef = number(index);
    text(TextId::Clef);
    m_text += QStringLiteral(": ");
    // An unknown clef leaves the line open: the next line follows on it.
    if (ClefEntryOf(clef)) {
        m_text += ClefName(clef);
        crlf();
    }
}

void CLevelBuilder::nameList(int headingText, const QStringList& names) {
    text(headingText);
    m_text += QLatin1Char(' ');
    for (const QString& name : names)
        m_text += name + QStringLiteral(", ");
    dropLastTwo();
    crlf();
}

void CLevelBuilder::accidentalsLine(const QString& accidentals) {
    text(TextId::Accidentals);
    m_text += QStringLiteral(": ") + accidentals;
    crlf();
}

void CLevelBuilder::directionLine(qint32 direction) {
    // 1 is ascending, -1 is descending, and every other value means both directions.
    text(direction == 1 ? TextId::AscendingIntervals : direction == -1 ? TextId::DescendingIntervals : TextId::AscendingAndDescendingIntervals);
    crlf();
}

void CLevelBuilder::referenceLine(bool reference) {
    text(reference ? TextId::ShowFirstNote : TextId::NoReferenceNote);
    crlf();
}

void CLevelBuilder::tempoLine(qint64 beatMs) {
    // A zero length writes no tempo line at all.
    if (beatMs == 0)
        return;
    text(TextId::Tempo);
    // Beats per minute, from 60000 ms per minute over the beat length with RoundHalfEven. A 500 ms
    // beat gives 120.
    m_text += QLatin1Char(' ') + QString::number(RoundHalfEven(60000, beatMs));
    crlf();
}

void CLevelBuilder::durationLine(qint64 ms) {
    // A zero length writes no duration line.
    if (ms == 0)
        return;
    text(TextId::NoteDuration1242);
    m_text += oneDecimal(ms);
    text(TextId::SecondS);
    crlf();
}

void CLevelBuilder::limitLine(bool limit) {
    text(limit ? TextId::LimitKeySignatureToFourAccidentals : TextId::UseAnyKeySignature);
    crlf();
}

void CLevelBuilder::dropLastTwo() {
    // Too short a text to cut is a failed description, not a crash.
    if (m_text.size() < 2) {
        m_ok = false;
        return;
    }
    // Every list is written with a trailing ", ", and those two characters are cut off here.
    m_text.chop(2);
}

void CLevelBuilder::text(int id) {
    m_text += LoadText(id);
}

void CLevelBuilder::crlf() {
    m_text += kCrLf;
}
