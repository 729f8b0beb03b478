#pragma once

#include <QList>

class CChord;
class CNote;

// Where chord notes are drawn side by side on the staff, left to right in chord order: from 55,
// 5 further before a note that shows an accidental, 30 further after each note.
namespace ChordNoteLayout {

constexpr int kFirstX = 55;

struct Placement {
    QList<int> xs;
    // Where a note drawn after them would go (before its own accidental's room).
    int next = kFirstX;
};

// The chord's notes in chord order.
QList<CNote> NotesOf(const CChord& chord);
Placement Place(const QList<CNote>& notes);
// The x of one more note drawn after the placed ones.
int NextX(const Placement& placed, const CNote& note);

} // namespace ChordNoteLayout
