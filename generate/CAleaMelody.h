#pragma once

#include "midi/sequence/CSequence.h"
#include "theory/CNote.h"
#include "theory/CScale.h"

#include <QList>

#include <memory>

// Writes the short melody of each dictation question from the notes of a scale, shapes
// minor-key melodies around their raised sixth and seventh, respells chromatic ones, and
// turns the melody into a sequence for the player.
class CAleaMelody {
public:
    using NoteList = QList<std::shared_ptr<CNote>>;

    static constexpr int kVolume = 60;
    static constexpr int kChannel = 0;

    // Reseeds the random source.
    CAleaMelody();

    // noteCount notes drawn from scale (every stored note weighs the same, repeats included);
    // sequence is replaced by noteCount + 1 steps of tempo / 2 ms, the last of 0 ms holding
    // only the final note-off.
    QList<CNote> Melody(const CScale& scale, int noteCount, int tempo, CSequence& sequence);

    // Where the next minor melody without a resolution gets its tonic: the end when true.
    bool Toggle() const { return m_toggle; }

    // Resolves raised sixths up to the raised seventh and leading tones up to the tonic;
    // a melody with no resolution gets a tonic (or leading tone and tonic) at the start or
    // the end, alternating between calls.
    void ShapeMinor(NoteList& melody, const CNote& tonic);
    // Plain spellings pair by pair, then rising half steps spelled with sharps and falling
    // ones with flats.
    static void RespellChromatic(NoteList& melody);

private:
    void placeTonic(NoteList& melody, const CNote& tonic);
    static CSequence buildSequence(const NoteList& melody, int tempo);

    bool m_toggle = false;
};
