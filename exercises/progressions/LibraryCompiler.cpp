/*
 * Compiles a line-based text format into a CSeqLib. A Parser reads one line at a time and hands
 * library fields, progression headers, reference chords and chord lines to their handlers. Each
 * chord line is checked against its analysis and, through VoiceLeading, against the chord before
 * it. A progression is held in a PackSource until the next header or the end of the source, then
 * built into a CSeqPack of note-on and note-off steps. Errors are collected rather than thrown,
 * and the library is returned only when there are none, after its chord-family flags are derived
 * from its chords.
 */
#include "exercises/progressions/LibraryCompiler.h"

#include "exercises/progressions/AnalysisCheck.h"
#include "exercises/progressions/AnalysisCodes.h"
#include "exercises/progressions/VoiceLeading.h"
#include "store/Windows1252.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <utility>

namespace LibraryCompiler {

namespace {

// One chord line that parsed: its source line, its analysis and its notes in the order written,
// which VoiceLeading takes as bass to soprano.
struct StepSource {
    int line = 0;
    CStepAnalysis analysis;
    QList<CNote> notes;
};

// A progression being read; mode is 0 for major and 1 for minor as startPack sets it, and
// reference starts as the default tonic triad.
struct PackSource {
    int line = 0;
    qint16 mode = 0;
    QList<StepSource> steps;
    // Chord lines, including those that had mistakes.
    int chordLines = 0;
    QList<CNote> reference;
    // The chord line before, when it was read and matched its analysis.
    std::optional<VoiceLeading::Chord> previous;
};

// The tonic triad the exercise plays as reference when a progression names none.
QList<CNote> defaultReference(qint16 mode)
{
    // C4, G4, C5 and E5, or E-flat 5 in minor; Value takes the letter index (0 is C), the
    // accidental and the octave, as parseNote uses it.
    QList<CNote> notes(4);
    notes[0].Value(0, 0, 4);
    notes[1].Value(4, 0, 4);
    notes[2].Value(0, 0, 5);
    notes[3].Value(2, mode == 0 ? 0 : -1, 5);
    return notes;
}

// A '#' opens a comment at the start of a line or after a blank; "F#4" is a note.
QString withoutComment(const QString& line)
{
    // Example: "G4 B4 # doubled root" becomes "G4 B4 ", a line starting with '#' becomes empty,
    // and "F#4" is kept because its '#' follows a letter.
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == u'#' && (i == 0 || line[i - 1].isSpace()))
            return line.left(i);
    }
    return line;
}

std::optional<CNote> parseNote(const QString& text)
{
    // Upper-case letter, optional accidental, one- or two-digit octave; "F#4" gives letter 3,
    // accidental 1, octave 4, and "C11" matches here but is refused below.
    static const QRegularExpression syntax(QStringLiteral("^([A-G])(bb|b|#|x)?(\\d{1,2})$"));
    const QRegularExpressionMatch m = syntax.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // An unmatched accidental group maps to 0 through the first entry.
    static const std::map<QString, int> accidentals{{QString(), 0},
                                                    {QStringLiteral("bb"), -2},
                                                    {QStringLiteral("b"), -1},
                                                    {QStringLiteral("#"), 1},
                                                    {QStringLiteral("x"), 2}};
    const int octave = m.captured(3).toInt();
    if (octave > 10)
        return std::nullopt;
    CNote note;
    note.Value(int(QStringLiteral("CDEFGAB").indexOf(m.captured(1))), accidentals.at(m.captured(2)),
               octave);
    return note;
}

// The text of the table with or without its blanks; case matters ("IV m" is not "IV M").
std::optional<qint32> parseCode(const QString& label)
{
    // Blanks are removed on both sides, so "V 7" and "V7" find the same code; the first code in
    // AllCodes whose text matches wins, and "6A" is also read as the German sixth.
    QString compact = label;
    compact.remove(u' ');
    if (compact == QStringLiteral("6A"))
        return AnalysisCodes::kGermanSixth;
    for (qint32 code : AnalysisCodes::AllCodes()) {
        if (AnalysisCodes::CodeText(code).remove(u' ') == compact)
            return code;
    }
    return std::nullopt;
}

using TextSetter = void (CSeqLib::*)(const QString&);
// Lowercased field names mapped to the CSeqLib setter that stores them; parseLine also uses the
// map to recognise a text field.
const std::map<QString, TextSetter> kTextFields{
    {QStringLiteral("name"), &CSeqLib::setName},
    {QStringLiteral("author"), &CSeqLib::setAuthor},
    {QStringLiteral("key.en"), &CSeqLib::setKey_en},
    {QStringLiteral("key.es"), &CSeqLib::setKey_es},
    {QStringLiteral("chords.en"), &CSeqLib::setChords_en},
    {QStringLiteral("chords.es"), &CSeqLib::setChords_es},
    {QStringLiteral("inversions.en"), &CSeqLib::setInversions_en},
    {QStringLiteral("inversions.es"), &CSeqLib::setInversions_es}};

// Holds the whole state of one compile: the library being filled, the progression open now, the
// current line for error messages, and the tempo and volume that every pack built later uses.
// CompileSource makes a fresh Parser for each run.
class Parser {
public:
    Result run(const QString& source);

private:
    void parseLine(const QString& text);
    void parseField(const QString& key, const QString& value);
    void startPack(const QString& value);
    void parseReference(const QString& value);
    void parseStep(const QString& label, const QString& value);
    std::optional<CStepAnalysis> parseAnalysis(const QString& label);
    std::optional<QList<CNote>> parseNotes(const QString& value);
    std::optional<int> parseNumber(const QString& key, const QString& value, int min, int max);
    void finishPack();
    void checkTexts(const QString& text);
    std::shared_ptr<CSeqPack> buildPack(const PackSource& source) const;
    void deriveFlags();
    void error(int line, const QString& message) { m_result.errors << Error{line, message}; }
    void error(const QString& message) { error(m_line, message); }

    Result m_result;
    std::shared_ptr<CSeqLib> m_lib = std::make_shared<CSeqLib>();
    std::map<QString, int> m_seenFields;
    std::optional<PackSource> m_pack;
    int m_line = 0;
    int m_tempo = kDefaultTempo;
    int m_volume = kDefaultVolume;
    bool m_named = false;
    bool m_sawProgression = false;
};

Result Parser::run(const QString& source)
{
    // Splitting on '\n' alone leaves a '\r' at Windows line ends, which the trimming in parseLine
    // removes.
    const QStringList lines = source.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        m_line = int(i + 1);
        parseLine(lines[i]);
    }
    // Closes the last progression, which no later header would close.
    finishPack();
    if (!m_named)
        error(0, QStringLiteral("the library has no \"name:\" line"));
    if (!m_sawProgression)
        error(0, QStringLiteral("the library has no progression"));
    // Whole-source errors go last; the others in source order.
    std::stable_sort(m_result.errors.begin(), m_result.errors.end(),
                     [](const Error& a, const Error& b) {
                         return (a.line == 0 ? INT_MAX : a.line) < (b.line == 0 ? INT_MAX : b.line);
                     });
    // Any error leaves library null and the flags underived, even when some packs were built.
    if (m_result.errors.isEmpty()) {
        deriveFlags();
        m_result.library = m_lib;
    }
    return m_result;
}

void Parser::parseLine(const QString& text)
{
    const QString line = withoutComment(text).trimmed();
    if (line.isEmpty())
        return;
    // The key is everything before the first colon, so a value may itself contain colons.
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) {
        error(QStringLiteral("expected \"field: value\" or \"ANALYSIS: NOTES\""));
        return;
    }
    const QString key = line.left(colon).trimmed();
    const QString value = line.mid(colon + 1).trimmed();
    // Only field names are matched without regard to case; key keeps its case for chord labels.
    const QString field = key.toLower();
    // Order matters: inside a progression any key that is not a known field is taken as a chord
    // label, so a misspelt field there is reported as an unknown analysis.
    if (field == QStringLiteral("progression"))
        startPack(value);
    else if (field == QStringLiteral("reference"))
        parseReference(value);
    else if (kTextFields.count(field) || field == QStringLiteral("tempo") ||
             field == QStringLiteral("volume"))
        parseField(field, value);
    else if (m_pack)
        parseStep(key, value);
    else if (parseCode(key.section(u'(', 0, 0)))
        error(QStringLiteral("a chord outside a progression: start one with "
                             "\"progression: major\" or \"progression: minor\""));
    else
        error(QStringLiteral("unknown field \"%1\"").arg(key));
}

void Parser::parseField(const QString& key, const QString& value)
{
    if (m_pack) {
        error(QStringLiteral("\"%1\" belongs before the first progression").arg(key));
        return;
    }
    // The line is recorded before the value is checked, so a repeat is refused even when the first
    // value was invalid; the message names that first line.
    if (const auto seen = m_seenFields.find(key); seen != m_seenFields.end()) {
        error(QStringLiteral("\"%1\" was already given on line %2").arg(key).arg(seen->second));
        return;
    }
    m_seenFields[key] = m_line;
    if (key == QStringLiteral("tempo")) {
        // An invalid number is reported and the earlier value kept, so the default stays in force;
        // 0..127 is the MIDI velocity range.
        m_tempo = parseNumber(key, value, 1, 32767).value_or(m_tempo);
    } else if (key == QStringLiteral("volume")) {
        m_volume = parseNumber(key, value, 0, 127).value_or(m_volume);
    } else {
        // The text is stored even when checkTexts reports a character, since the recorded error
        // already keeps the library from being returned.
        checkTexts(value);
        (m_lib.get()->*(kTextFields.at(key)))(value);
        // A "name:" with an empty value counts as missing.
        if (key == QStringLiteral("name"))
            m_named = !value.isEmpty();
    }
}

std::optional<int> Parser::parseNumber(const QString& key, const QString& value, int min, int max)
{
    bool ok = false;
    const int number = value.toInt(&ok);
    if (ok && number >= min && number <= max)
        return number;
    error(QStringLiteral("\"%1\" must be a whole number from %2 to %3").arg(key).arg(min).arg(max));
    return std::nullopt;
}

void Parser::checkTexts(const QString& text)
{
    for (char32_t c : text.toUcs4()) {
        // Only the first character with no Windows-1252 byte is reported, so one bad text gives
        // one error.
        if (Windows1252::byteFor(c) < 0) {
            error(QStringLiteral("the character \"%1\" cannot be stored in a library")
                      .arg(QString::fromUcs4(&c, 1)));
            return;
        }
    }
}

void Parser::startPack(const QString& value)
{
    // A new header closes the previous progression first.
    finishPack();
    m_sawProgression = true;
    m_pack = PackSource{};
    m_pack->line = m_line;
    // An unknown mode word is reported, but the progression stays open as major so its chords are
    // still checked.
    if (value == QStringLiteral("minor"))
        m_pack->mode = 1;
    else if (value != QStringLiteral("major"))
        error(QStringLiteral("a progression is \"major\" or \"minor\", not \"%1\"").arg(value));
    // Set after the mode is known, so a minor progression gets the minor triad.
    m_pack->reference = defaultReference(m_pack->mode);
}

void Parser::parseReference(const QString& value)
{
    if (!m_pack) {
        error(QStringLiteral("\"reference\" belongs inside a progression"));
        return;
    }
    const auto notes = parseNotes(value);
    if (!notes)
        return;
    // The notes pass when any of their readings in this mode has code 1; they are stored even when
    // they fail, the error having been recorded.
    const QList<AnalysisCheck::Reading> readings = AnalysisCheck::Readings(m_pack->mode, *notes);
    const bool tonic = std::any_of(readings.begin(), readings.end(),
                                   [](const AnalysisCheck::Reading& r) { return r.code == 1; });
    if (!tonic)
        error(QStringLiteral("the reference chord must be the tonic triad of C %1")
                  .arg(m_pack->mode == 0 ? QStringLiteral("major") : QStringLiteral("minor")));
    m_pack->reference = *notes;
}

void Parser::parseStep(const QString& label, const QString& value)
{
    // Counted before parsing so that finishPack can tell a line failed: a pack is built only when
    // every counted line became a step.
    ++m_pack->chordLines;
    // Taking previous out now means a failed chord line leaves nothing to compare the next one
    // with, so motion is judged only between neighbouring lines that both passed.
    const std::optional<VoiceLeading::Chord> previous =
        std::exchange(m_pack->previous, std::nullopt);
    const auto analysis = parseAnalysis(label);
    const auto notes = parseNotes(value);
    if (!analysis || !notes)
        return;
    // The step is kept even when its notes contradict the analysis; the recorded error alone
    // decides the result.
    m_pack->steps << StepSource{m_line, *analysis, *notes};
    const QString mismatch =
        AnalysisCheck::Mismatch(m_pack->mode, analysis->Analysis(), analysis->Inversion(), *notes);
    if (!mismatch.isEmpty()) {
        error(mismatch);
        return;
    }
    // Voice leading is judged only between chords that are what their analysis says.
    const VoiceLeading::Chord chord{analysis->Analysis(), analysis->Inversion(), *notes};
    QStringList faults = VoiceLeading::ChordFaults(chord);
    if (previous)
        faults << VoiceLeading::MotionFaults(m_pack->mode, *previous, chord);
    for (const QString& fault : faults)
        error(fault);
    // Becomes the previous chord once its analysis matched, whether or not voice-leading faults
    // were found.
    m_pack->previous = chord;
}

std::optional<CStepAnalysis> Parser::parseAnalysis(const QString& label)
{
    // A trailing parenthesis holding one word; a non-number reads as 0 and is refused along with
    // anything outside 1..3.
    static const QRegularExpression suffix(QStringLiteral("\\(\\s*(\\S*)\\s*\\)$"));
    CStepAnalysis analysis;
    QString name = label;
    const QRegularExpressionMatch m = suffix.match(label);
    if (m.hasMatch()) {
        const int position = m.captured(1).toInt();
        if (position < 1 || position > 3) {
            error(QStringLiteral("an inversion is written (1), (2) or (3)"));
            return std::nullopt;
        }
        // Written inversion n is stored as n + 1, so "V7 (2)" gives inversion 3, and a label with
        // no parenthesis keeps the default 1, root position.
        analysis.setInversion(position + 1);
        name = label.left(m.capturedStart()).trimmed();
    }
    const auto code = parseCode(name);
    if (!code) {
        error(QStringLiteral("unknown analysis \"%1\"").arg(name));
        return std::nullopt;
    }
    analysis.setAnalysis(*code);
    return analysis;
}

std::optional<QList<CNote>> Parser::parseNotes(const QString& value)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = value.split(blanks, Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        error(QStringLiteral("a chord needs notes"));
        return std::nullopt;
    }
    QList<CNote> notes;
    bool ok = true;
    // Every word is checked, so all the bad notes of a line are reported, not just the first.
    for (const QString& word : words) {
        const auto note = parseNote(word);
        if (!note) {
            error(QStringLiteral("\"%1\" is not a note (letter, accidental # x b bb, octave; "
                                 "middle C is C5)")
                      .arg(word));
            ok = false;
        } else if (note->MIDIVal() < kLowestMidi || note->MIDIVal() > kHighestMidi) {
            // MIDI 36 and 108 are C3 and C9 in this naming, where middle C is C5, MIDI 60.
            error(QStringLiteral("%1 lies outside C3..C9").arg(word));
            ok = false;
        } else {
            notes << *note;
        }
    }
    return ok ? std::optional(notes) : std::nullopt;
}

void Parser::finishPack()
{
    if (!m_pack)
        return;
    // m_pack is cleared first, so a second call does nothing.
    const PackSource pack = *std::exchange(m_pack, std::nullopt);
    // Count errors point at the progression's header line; a pack with a failed chord line is
    // dropped without a further message, its errors having been reported on their own lines.
    if (pack.chordLines == 0)
        error(pack.line, QStringLiteral("a progression needs at least one chord"));
    else if (pack.chordLines > kMaxChords)
        error(pack.line, QStringLiteral("a progression has at most %1 chords").arg(kMaxChords));
    else if (pack.steps.size() == pack.chordLines)
        m_lib->AddSeqPack(buildPack(pack));
}

// Each chord step releases the chord before it; one step releases the last chord, and the
// last two steps sound and release the reference chord.
std::shared_ptr<CSeqPack> Parser::buildPack(const PackSource& source) const
{
    auto sequence = std::make_shared<CSequence>();
    auto analysis = std::make_shared<CAnalysis>();
    analysis->setMode(source.mode);
    // Note-offs carry velocity 0; note-ons carry the source's volume.
    const auto release = [](CSeqStep& step, const QList<CNote>& notes) {
        for (const CNote& n : notes)
            step.AddNoteOff(n.Note(), n.Accidental(), n.Octave(), 0);
    };
    const auto sound = [this](CSeqStep& step, const QList<CNote>& notes) {
        for (const CNote& n : notes)
            step.AddNoteOn(n.Note(), n.Accidental(), n.Octave(), m_volume, 0);
    };
    // Example with chords A, B, C: step 1 sounds A; step 2 releases A and sounds B; step 3
    // releases B and sounds C; step 4 releases C; step 5 sounds the reference; step 6, of length
    // 0, releases it. So n chords give n + 3 steps.
    QList<CNote> sounding;
    for (const StepSource& chord : source.steps) {
        CSeqStep& step = sequence->AddStep(m_tempo);
        release(step, sounding);
        sound(step, chord.notes);
        sounding = chord.notes;
        analysis->AddStepAnalysis(std::make_shared<CStepAnalysis>(chord.analysis));
    }
    release(sequence->AddStep(m_tempo), sounding);
    sound(sequence->AddStep(m_tempo), source.reference);
    release(sequence->AddStep(0), source.reference);
    auto pack = std::make_shared<CSeqPack>();
    pack->setSequence(sequence);
    pack->setAnalysis(analysis);
    return pack;
}

// The answer dialog shows a family's row only when the flag is on, so the flags follow
// from the chords the library really holds.
void Parser::deriveFlags()
{
    // Flags are only ever set here, never cleared, so one chord of a family is enough to turn that
    // family on.
    for (const auto& pack : m_lib->SeqPacks()) {
        for (const auto& step : pack->Analysis()->StepsAnalysis()) {
            const qint32 code = step->Analysis();
            if (AnalysisCodes::IsSeventh(code))
                m_lib->setUse7ths(true);
            if (AnalysisCodes::IsSecondaryDominant(code))
                m_lib->setUseSecDom(true);
            if (AnalysisCodes::IsSecondaryDiminished(code))
                m_lib->setUseSecDim(true);
            if (AnalysisCodes::IsSixth(code))
                m_lib->setUse6ths(true);
            // Inversion 1 is root position, so any inverted chord turns inversions on.
            if (step->Inversion() != 1)
                m_lib->setUseInversions(true);
        }
    }
}

} // namespace

Result CompileSource(const QString& source)
{
    return Parser().run(source);
}

Result CompileFile(const QString& path)
{
    QFile file(path);
    // A file that will not open gives that single error and no library.
    if (!file.open(QIODevice::ReadOnly))
        return Result{nullptr, {Error{0, file.errorString()}}};
    // The bytes are decoded as UTF-8.
    return CompileSource(QString::fromUtf8(file.readAll()));
}

} // namespace LibraryCompiler
