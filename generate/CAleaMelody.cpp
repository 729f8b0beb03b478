/*
 * Generates a random melody from a scale, together with its MIDI sequence. Melody draws each note
 * from the scale. For minor scales (IDs 2 to 4), ShapeMinor resolves raised sixths and leading
 * tones upward, or else places the tonic. For the chromatic scale, RespellChromatic fixes the
 * spelling of neighbouring notes. buildSequence turns the final notes into one step per note plus
 * a closing step, and m_toggle switches where placeTonic puts the tonic from one call to the next.
 */
#include "generate/CAleaMelody.h"

#include "generate/CRandomSource.h"
#include "theory/CInterval.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// Interval IDs passed to Transpose, and the scale ID that selects chromatic respelling.
constexpr int kMinorSecond = 2;
constexpr int kMajorSecond = 3;
constexpr int kMajorSixth = 15;
constexpr int kMajorSeventh = 18;
constexpr int kChromaticScaleId = 23;

// A fresh note with the pitch spelling of source, played at the melody's volume and channel.
CNote melodyNote(const CNote& source)
{
    CNote note;
    note.Value(source.Note(), source.Accidental(), source.Octave(), CAleaMelody::kVolume,
               CAleaMelody::kChannel);
    return note;
}

CNote moved(const CNote& from, int intervalId, int direction)
{
    CNote note = melodyNote(from);
    note.Transpose(intervalId, direction);
    return note;
}

bool isMinor(int scaleId)
{
    return scaleId == 2 || scaleId == 3 || scaleId == 4;
}

} // namespace

CAleaMelody::CAleaMelody()
{
    CRandomSource::ReseedFromClock();
}

QList<CNote> CAleaMelody::Melody(const CScale& scale, int noteCount, int tempo, CSequence& sequence)
{
    NoteList melody;
    if (scale.Notes() > 0) {
        for (int i = 0; i < noteCount; ++i) {
            // Notes are drawn with repetition, and each is copied into a fresh note at the
            // melody's volume and channel. An empty scale gives an empty melody and a sequence
            // with only the closing step.
            const auto source = scale.Note(CRandomSource::Between(scale.Notes()));
            melody.append(std::make_shared<CNote>(melodyNote(*source)));
        }
        if (isMinor(scale.ID()))
            ShapeMinor(melody, *scale.Note(1));
        else if (scale.ID() == kChromaticScaleId)
            RespellChromatic(melody);
    }

    sequence = buildSequence(melody, tempo);
    QList<CNote> result;
    for (const auto& note : melody)
        result.append(*note);
    return result;
}

void CAleaMelody::ShapeMinor(NoteList& melody, const CNote& tonic)
{
    // A note at the leading tone, or an octave below it, forces the next note a minor second up; a
    // note at the raised sixth forces the next note a major second up.
    const int raisedSixth = moved(tonic, kMajorSixth, 1).MIDIVal();
    const int leadingTone = moved(tonic, kMajorSeventh, 1).MIDIVal();
    bool afterLeadingTone = false;
    bool afterRaisedSixth = false;
    bool unresolved = true;
    for (int i = 0; i < melody.size(); ++i) {
        CNote& note = *melody[i];
        // Both checks use the previous note as already rewritten, so the changes chain: raised
        // sixth, then leading tone, then tonic.
        if (afterLeadingTone) {
            note = moved(*melody[i - 1], kMinorSecond, 1);
            unresolved = false;
        }
        if (afterRaisedSixth)
            note = moved(*melody[i - 1], kMajorSecond, 1);
        afterLeadingTone = note.MIDIVal() == leadingTone || note.MIDIVal() == leadingTone - 12;
        afterRaisedSixth = note.MIDIVal() == raisedSixth;
    }
    // The tonic is placed only when no note followed a leading tone.
    if (unresolved)
        placeTonic(melody, tonic);
}

void CAleaMelody::placeTonic(NoteList& melody, const CNote& tonic)
{
    const int count = static_cast<int>(melody.size());
    // A melody of 1 to 5 notes gets the tonic at one end, unless either end already has the
    // tonic's letter; only Note is compared, not accidental or octave. Longer melodies get a
    // leading tone and then the tonic, overwriting two notes. m_toggle chooses the end and flips
    // even for an empty melody.
    if (count > 0 && count < 6) {
        const bool hasTonic =
            melody.first()->Note() == tonic.Note() || melody.last()->Note() == tonic.Note();
        if (!hasTonic)
            *(m_toggle ? melody.last() : melody.first()) = melodyNote(tonic);
    } else if (count >= 6) {
        // Leading tone then tonic, at the end or at the start.
        const int at = m_toggle ? count - 2 : 0;
        *melody[at] = moved(tonic, kMinorSecond, -1);
        *melody[at + 1] = melodyNote(tonic);
    }
    m_toggle = !m_toggle;
}

void CAleaMelody::RespellChromatic(NoteList& melody)
{
    for (int i = 1; i < melody.size(); ++i) {
        const CNote a = *melody[i - 1];
        const CNote b = *melody[i];
        // The interval is built on the melody's own note pointers. Any note whose pitch changes is
        // restored from the copies a and b taken before.
        CInterval(melody[i - 1], melody[i]).SimplifySpelling();
        // A pair whose type has no name is rebuilt onto another pitch: keep that note as it was.
        if (melody[i - 1]->MIDIVal() != a.MIDIVal())
            *melody[i - 1] = a;
        if (melody[i]->MIDIVal() != b.MIDIVal())
            *melody[i] = b;
    }

    for (int i = 1; i < melody.size(); ++i) {
        CNote& a = *melody[i - 1];
        CNote& b = *melody[i];
        // Only semitone neighbours are touched. If b is natural, a is rebuilt from b, a minor
        // second below it for a rising step and above it for a falling one. Otherwise, if a is
        // sharp and the step rises, b is rebuilt a minor second above a.
        const int step = b.MIDIVal() - a.MIDIVal();
        if (std::abs(step) != 1)
            continue;
        if (b.Accidental() == 0)
            a = moved(b, kMinorSecond, step > 0 ? -1 : 1); // sharps rise, flats fall
        else if (a.Accidental() == 1 && step > 0)          // only a rising step keeps b's pitch
            b = moved(a, kMinorSecond, 1);
    }
}

CSequence CAleaMelody::buildSequence(const NoteList& melody, int tempo)
{
    // A beat too long for a 16-bit step is played as long as a step can last.
    const int duration = std::clamp(tempo / 2, 0, int(std::numeric_limits<qint16>::max()));
    CSequence sequence;
    for (int i = 0; i < melody.size(); ++i) {
        CSeqStep& step = sequence.AddStep(duration);
        // Each step turns off the previous note before starting its own, and the closing
        // zero-length step turns off the last note, so one note sounds at a time.
        if (i > 0) {
            const CNote& previous = *melody[i - 1];
            step.AddNoteOff(previous.Note(), previous.Accidental(), previous.Octave(), kChannel);
        }
        const CNote& note = *melody[i];
        step.AddNoteOn(note.Note(), note.Accidental(), note.Octave(), kVolume, kChannel);
    }
    CSeqStep& last = sequence.AddStep(0);
    if (!melody.isEmpty()) {
        const CNote& previous = *melody.last();
        last.AddNoteOff(previous.Note(), previous.Accidental(), previous.Octave(), kChannel);
    }
    return sequence;
}
