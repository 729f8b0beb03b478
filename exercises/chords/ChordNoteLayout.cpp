#include "exercises/chords/ChordNoteLayout.h"

#include "theory/CChord.h"
#include "theory/CNote.h"

namespace {

constexpr int kAccidentalRoom = 5;
constexpr int kNoteStep = 30;

} // namespace

namespace ChordNoteLayout {

int NextX(const Placement& placed, const CNote& note)
{
    return placed.next + (note.Accidental() != 0 ? kAccidentalRoom : 0);
}

QList<CNote> NotesOf(const CChord& chord)
{
    QList<CNote> notes;
    for (int position = 1; position <= chord.Notes(); ++position)
        notes << *chord.Note(position);
    return notes;
}

Placement Place(const QList<CNote>& notes)
{
    Placement placed;
    for (const CNote& note : notes) {
        const int x = NextX(placed, note);
        placed.xs << x;
        placed.next = x + kNoteStep;
    }
    return placed;
}

} // namespace ChordNoteLayout
