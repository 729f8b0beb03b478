#pragma once

#include <QList>
#include <QtGlobal>

// The dictation question's positions: which melody notes are written, what the next note
// must be, and where a repeat starts.
class CMEJudge {
public:
    enum class Outcome {
        Ignored,  // every position is written, or a batch held nothing
        Right,    // positions were written
        Complete, // the last position was written
        Wrong,
    };

    // The melody's MIDI values; with reference the first note counts as written.
    void NewQuestion(const QList<int>& melody, bool reference);

    // A note typed on the computer keyboard is right in any octave; any other must be the
    // expected key itself.
    Outcome Note(int midi, bool typed);
    // Keys read from a MIDI keyboard in one poll (0 ends the batch), matched in order by exact
    // value; the first mismatch is wrong and the rest of the batch is dropped.
    Outcome MIDIBatch(const QList<qint32>& keys);

    // 1-based position of the next note to write, 0 when all are written.
    int Expected() const;
    int ExpectedMIDI() const;
    bool Written(int position) const;
    // Written positions from the first on, the extent the keyboard shows while it plays.
    int WrittenCount() const;
    int Notes() const { return int(m_melody.size()); }

    // The step a repeat plays from: 1 for the whole melody, otherwise the step before the
    // next position to write (1 when that is the first).
    int RepeatStep(bool fromCurrent) const;

private:
    Outcome afterWriting();

    QList<int> m_melody;
    QList<bool> m_written;
};
