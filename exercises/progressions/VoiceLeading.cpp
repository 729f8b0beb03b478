/*
 * Checks four-part chords against part-writing rules and returns readable messages, collecting all
 * of them rather than stopping at the first. ChordFaults judges one chord on its own: voice ranges
 * from the table, crossing, spacing and a doubled leading tone. MotionFaults judges two successive
 * chords: parallel or contrary perfects, overlaps, the leading tone's resolution and the seventh's
 * descent, each with the exceptions the helpers allow. Voices are indexed 0 bass to 3 soprano, and
 * chord codes are compared as plain numbers.
 */
#include "exercises/progressions/VoiceLeading.h"

#include "exercises/progressions/AnalysisCheck.h"
#include "exercises/progressions/AnalysisCodes.h"

#include <algorithm>
#include <cstdlib>

namespace VoiceLeading {

namespace {

// A voice's name, its inclusive MIDI range and that range spelled out for messages.
struct Voice {
    const char* name;
    int lowest;
    int highest;
    const char* range;
};

// Middle C is C5 (MIDI 60).
constexpr Voice kVoiceTable[kVoices] = {{"bass", 40, 60, "E3..C5"},
                                        {"tenor", 48, 67, "C4..G5"},
                                        {"alto", 55, 74, "G4..D6"},
                                        {"soprano", 60, 79, "C5..G6"}};

constexpr int kOctave = 12;

// Which perfect interval two notes form; compound intervals count as their simple form, and a
// unison counts as an octave.
enum class Perfect { None, Fifth, Octave };

QString voiceName(int voice)
{
    return QLatin1String(kVoiceTable[voice].name);
}

QString noteName(const CNote& note)
{
    return AnalysisCheck::SpelledName(note);
}

// Staff position: one per letter, seven per octave.
int staffStep(const CNote& note)
{
    // Example: E5 is 5 * 7 + 2 = 37 and C6 is 42, so they lie five positions apart whatever their
    // accidentals.
    return note.Octave() * 7 + note.Note();
}

bool isPitch(const CNote& note, int letter, int pitchClass)
{
    // The pitch class is brought into 0..11 even for a negative MIDI value, and the letter must
    // match too, so a C-flat is not taken as the leading tone though it sounds as B.
    return note.Note() == letter && ((note.MIDIVal() % kOctave) + kOctave) % kOctave == pitchClass;
}

bool isLeadingTone(const CNote& note)
{
    return isPitch(note, 6, 11);
}

Perfect perfectBetween(const CNote& low, const CNote& high)
{
    // Letter distance and semitones must both agree: C to G is 4 steps and 7 semitones, a fifth,
    // but B to F is 4 steps and 6 semitones and gives None.
    const int steps = std::abs(staffStep(high) - staffStep(low));
    const int semitones = std::abs(high.MIDIVal() - low.MIDIVal());
    if (steps % 7 == 0 && semitones % kOctave == 0)
        return Perfect::Octave;
    if (steps % 7 == 4 && semitones % kOctave == 7)
        return Perfect::Fifth;
    return Perfect::None;
}

// Chords whose leading tone must rise: V, V7, VII, VII7 and their minor-key forms.
bool isDominant(qint32 code)
{
    return code == 5 || code == 7 || code == 12 || code == 14 || code == 32 || code == 34 ||
           code == 42 || code == 43;
}

bool isDominantFifthChord(qint32 code)
{
    return code == 5 || code == 12 || code == 32 || code == 42;
}

bool isTonic(qint32 code)
{
    return code == 1 || code == 29;
}

int direction(const CNote& from, const CNote& to)
{
    const int d = to.MIDIVal() - from.MIDIVal();
    // -1, 0 or 1 for down, held or up.
    return (d > 0) - (d < 0);
}

bool stepDown(const CNote& from, const CNote& to)
{
    const int semitones = from.MIDIVal() - to.MIDIVal();
    // One letter lower and one or two semitones lower; an augmented second, or a chromatic change
    // on the same letter, is not a step.
    return staffStep(from) - staffStep(to) == 1 && semitones >= 1 && semitones <= 2;
}

bool stepUp(const CNote& from, const CNote& to)
{
    return stepDown(to, from);
}

// Every pair of voices is checked, not only neighbours; a pair is skipped when either voice holds
// its note, and only the same kind of perfect in both chords counts, so a fifth moving to an
// octave is not reported.
void checkParallels(const Chord& from, const Chord& to, QStringList& faults)
{
    for (int low = 0; low < kVoices; ++low) {
        for (int high = low + 1; high < kVoices; ++high) {
            const int lowMoves = direction(from.notes[low], to.notes[low]);
            const int highMoves = direction(from.notes[high], to.notes[high]);
            if (lowMoves == 0 || highMoves == 0)
                continue;
            const Perfect before = perfectBetween(from.notes[low], from.notes[high]);
            if (before == Perfect::None || before != perfectBetween(to.notes[low], to.notes[high]))
                continue;
            const QString interval =
                before == Perfect::Fifth ? QStringLiteral("fifths") : QStringLiteral("octaves");
            // Both voices moving the same way is parallel, opposite ways is contrary motion.
            const QString motion = lowMoves == highMoves
                                       ? QStringLiteral("parallel %1").arg(interval)
                                       : QStringLiteral("%1 by contrary motion").arg(interval);
            faults << QStringLiteral("%1 between the %2 and the %3 (%4 %5 to %6 %7)")
                          .arg(motion, voiceName(low), voiceName(high), noteName(from.notes[low]),
                               noteName(from.notes[high]), noteName(to.notes[low]),
                               noteName(to.notes[high]));
        }
    }
}

void checkOverlaps(const Chord& from, const Chord& to, QStringList& faults)
{
    // Only adjacent voices are compared, each new note against the other voice's old one: a tenor
    // rising above the alto's previous note is reported even when the alto rose as well.
    for (int low = 0; low + 1 < kVoices; ++low) {
        const int high = low + 1;
        if (to.notes[low].MIDIVal() > from.notes[high].MIDIVal())
            faults << QStringLiteral("the %1 moves above the %2's %3: voices overlap")
                          .arg(voiceName(low), voiceName(high), noteName(from.notes[high]));
        if (to.notes[high].MIDIVal() < from.notes[low].MIDIVal())
            faults << QStringLiteral("the %1 moves below the %2's %3: voices overlap")
                          .arg(voiceName(high), voiceName(low), noteName(from.notes[low]));
    }
}

// In a root-position V or V7 going to a root-position tonic, an inner voice may leave the
// leading tone for the fifth of the tonic, so that the tonic chord is complete.
bool fallsToTheFifth(const Chord& from, const Chord& to, int voice)
{
    // Voices 1 and 2 are the tenor and the alto; the allowed fall is four semitones onto a G, B
    // down to G.
    const bool inner = voice == 1 || voice == 2;
    return inner && isDominantFifthChord(from.code) && from.inversion == 1 && isTonic(to.code) &&
           to.inversion == 1 && isPitch(to.notes[voice], 4, 7) &&
           from.notes[voice].MIDIVal() - to.notes[voice].MIDIVal() == 4;
}

void checkLeadingTone(const Chord& from, const Chord& to, QStringList& faults)
{
    // The leading tone is judged only when a dominant goes to a tonic, or when a chord of
    // isDominantFifthChord goes to code 6.
    const bool resolves = isDominant(from.code) && isTonic(to.code);
    const bool deceptive = isDominantFifthChord(from.code) && to.code == 6;
    if (!resolves && !deceptive)
        return;
    for (int voice = 0; voice < kVoices; ++voice) {
        const CNote& note = from.notes[voice];
        if (!isLeadingTone(note))
            continue;
        const CNote& next = to.notes[voice];
        // A leading tone passes when it rises by step to a C in the same voice or takes the fall
        // fallsToTheFifth allows; any other note is reported.
        if ((isPitch(next, 0, 0) && stepUp(note, next)) || fallsToTheFifth(from, to, voice))
            continue;
        faults << QStringLiteral("the leading tone %1 in the %2 does not rise to the tonic")
                      .arg(noteName(note), voiceName(voice));
    }
}

// V7 in second inversion going to the tonic in first inversion may lead its seventh up, in
// tenths with the rising bass.
bool risesWithTheBass(const Chord& from, const Chord& to, int voice)
{
    // Codes 12 and 42 in inversion 3, the second inversion, going to a tonic in inversion 2; the
    // bass and this voice must both rise by step.
    return (from.code == 12 || from.code == 42) && from.inversion == 3 && isTonic(to.code) &&
           to.inversion == 2 && stepUp(from.notes[0], to.notes[0]) &&
           stepUp(from.notes[voice], to.notes[voice]);
}

void checkSeventh(qint16 mode, const Chord& from, const Chord& to, QStringList& faults)
{
    // Sixth chords, and a chord repeated with the same code, are not held to the seventh's
    // resolution.
    if (AnalysisCodes::IsSixth(from.code) || from.code == to.code)
        return;
    // Members gives one chord-member number per voice; 3 is the one this check treats as the
    // seventh, and entries beyond four voices are ignored.
    const QList<int> members = AnalysisCheck::Members(mode, from.code, from.notes);
    for (int voice = 0; voice < members.size() && voice < kVoices; ++voice) {
        if (members[voice] != 3)
            continue;
        if (stepDown(from.notes[voice], to.notes[voice]) || risesWithTheBass(from, to, voice))
            continue;
        faults << QStringLiteral("the seventh %1 in the %2 does not fall by step")
                      .arg(noteName(from.notes[voice]), voiceName(voice));
    }
}

} // namespace

QStringList ChordFaults(const Chord& chord)
{
    const QList<CNote>& notes = chord.notes;
    // With any count but four, only this fault is given, since the checks below index four voices.
    if (notes.size() != kVoices)
        return {QStringLiteral("a chord has four voices (bass, tenor, alto, soprano), not %1")
                    .arg(notes.size())};
    QStringList faults;
    for (int voice = 0; voice < kVoices; ++voice) {
        const Voice& v = kVoiceTable[voice];
        const int midi = notes[voice].MIDIVal();
        if (midi < v.lowest || midi > v.highest)
            faults << QStringLiteral("the %1 %2 lies outside its range %3")
                          .arg(voiceName(voice), noteName(notes[voice]), QLatin1String(v.range));
    }
    // Only neighbouring voices are compared for crossing.
    for (int voice = 1; voice < kVoices; ++voice) {
        if (notes[voice].MIDIVal() < notes[voice - 1].MIDIVal())
            faults << QStringLiteral("the %1 %2 lies below the %3 %4: voices cross")
                          .arg(voiceName(voice), noteName(notes[voice]), voiceName(voice - 1),
                               noteName(notes[voice - 1]));
    }
    // Spacing starts at voice 2, so the bass may lie more than an octave below the tenor.
    for (int voice = 2; voice < kVoices; ++voice) {
        if (notes[voice].MIDIVal() - notes[voice - 1].MIDIVal() > kOctave)
            faults << QStringLiteral("the %1 and the %2 lie more than an octave apart")
                          .arg(voiceName(voice - 1), voiceName(voice));
    }
    // More than one B natural, in any octave, in a dominant chord counts as a doubling.
    if (isDominant(chord.code) && std::count_if(notes.begin(), notes.end(), isLeadingTone) > 1)
        faults << QStringLiteral("the leading tone B is doubled");
    return faults;
}

QStringList MotionFaults(qint16 mode, const Chord& from, const Chord& to)
{
    // Motion is judged only between two four-voice chords; ChordFaults already reports any other
    // count.
    if (from.notes.size() != kVoices || to.notes.size() != kVoices)
        return {};
    QStringList faults;
    // The order of these calls is the order of the messages.
    checkParallels(from, to, faults);
    checkOverlaps(from, to, faults);
    checkLeadingTone(from, to, faults);
    checkSeventh(mode, from, to, faults);
    return faults;
}

} // namespace VoiceLeading
