/*
 * Exercises CNote, a spelled pitch of letter, accidental and octave plus channel and volume. Each
 * field setter clamps its own field (letter 0..6, accidental -2..2, octave 0..10, channel 0..15,
 * volume 0..127), and MIDIVal stays equal to twelve times the octave plus the letter's semitone
 * plus the accidental, which can leave 0..127. Setting the MIDI number instead clamps it and
 * respells with naturals and sharps. Transpose, SimplifySpelling and Range change the spelling,
 * names follow the current language, and Serialize and Deserialize pass five ints through an
 * IArchive, reading back through the clamping setters.
 */
#include "theory/CNote.h"
#include "base/IArchive.h"
#include "text/TextTable.h"
#include "theory/CNoteDetail.h"

#include <gtest/gtest.h>

#include <QList>

#include <functional>

namespace {

enum Letter { C, D, E, F, G, A, B };

struct Spelling {
    int letter;
    int accidental;
    int octave;
};

// The three-argument Value also resets volume to 60 and channel to 0, as a test below shows.
CNote makeNote(Spelling s)
{
    CNote n;
    n.Value(s.letter, s.accidental, s.octave);
    return n;
}

void expectSpelling(const CNote& n, Spelling s, int midi, const std::string& where)
{
    EXPECT_EQ(n.Note(), s.letter) << where;
    EXPECT_EQ(n.Accidental(), s.accidental) << where;
    EXPECT_EQ(n.Octave(), s.octave) << where;
    EXPECT_EQ(n.MIDIVal(), midi) << where;
}

// Keeps a test's language from leaking into the next one.
struct LangScope {
    explicit LangScope(int lang)
    {
        SetLangSource([lang] { return lang; });
    }
    // Passing nullptr drops the override so the default language applies again.
    ~LangScope() { SetLangSource(nullptr); }
};

// Ints written and read in order, as the archive file would hold them.
class MemoryArchive : public IArchive {
public:
    // Values in write order; readPos indexes the next one to read, so a test can see how many
    // Deserialize consumed.
    QList<qint16> ints;
    qsizetype readPos = 0;

    qint16 arcInt() override { return ints.at(readPos++); }
    void setArcInt(qint16 value) override { ints.append(value); }
    // Notes use only the int path; any long or string call fails the running test.
    qint32 arcLong() override
    {
        ADD_FAILURE() << "notes store no longs";
        return 0;
    }
    void setArcLong(qint32) override { ADD_FAILURE() << "notes store no longs"; }
    QString arcString() override
    {
        ADD_FAILURE() << "notes store no strings";
        return {};
    }
    void setArcString(const QString&) override { ADD_FAILURE() << "notes store no strings"; }
};

} // namespace

TEST(CNote, NewNoteIsMiddleCOnChannel0AtVolume60)
{
    const CNote n;
    expectSpelling(n, {C, 0, 5}, 60, "new");
    EXPECT_EQ(n.Channel(), 0);
    EXPECT_EQ(n.Volume(), 60);
}

TEST(CNote, SettersClampAndKeepMIDIValEqualToTheSpelling)
{
    struct Case {
        const char* what;
        Spelling start;
        std::function<void(CNote&)> set;
        Spelling expected;
        int midi;
    };
    // MIDI values clamp to 0..127 and are spelled afresh with octave value/12: 200 becomes 127,
    // G10, and 70 becomes A#5 whatever the old spelling. The other setters recompute MIDI from the
    // clamped spelling, so accidental 5 on G10 gives 120+7+2=129 and a flat C0 gives -1.
    const Case cases[] = {
        {"MIDIVal 61", {C, 0, 5}, [](CNote& n) { n.setMIDIVal(61); }, {C, 1, 5}, 61},
        {"MIDIVal 200", {C, 0, 5}, [](CNote& n) { n.setMIDIVal(200); }, {G, 0, 10}, 127},
        {"MIDIVal -5", {C, 0, 5}, [](CNote& n) { n.setMIDIVal(-5); }, {C, 0, 0}, 0},
        {"MIDIVal respells a flat", {B, -1, 3}, [](CNote& n) { n.setMIDIVal(70); }, {A, 1, 5}, 70},
        {"flat C of octave 0", {C, 0, 0}, [](CNote& n) { n.setAccidental(-1); }, {C, -1, 0}, -1},
        {"Note 9", {C, 0, 5}, [](CNote& n) { n.setNote(9); }, {B, 0, 5}, 71},
        {"Note -3", {E, 1, 5}, [](CNote& n) { n.setNote(-3); }, {C, 1, 5}, 61},
        {"Octave 12", {D, 0, 5}, [](CNote& n) { n.setOctave(12); }, {D, 0, 10}, 122},
        {"Octave -1", {D, 0, 5}, [](CNote& n) { n.setOctave(-1); }, {D, 0, 0}, 2},
        {"Accidental 5", {G, 0, 10}, [](CNote& n) { n.setAccidental(5); }, {G, 2, 10}, 129},
        {"Accidental -7", {A, 0, 4}, [](CNote& n) { n.setAccidental(-7); }, {A, -2, 4}, 55},
    };
    for (const Case& c : cases) {
        CNote n = makeNote(c.start);
        c.set(n);
        expectSpelling(n, c.expected, c.midi, c.what);
    }
}

TEST(CNote, EveryPitchClassIsSpelledWithNaturalsAndSharps)
{
    const Spelling expected[12] = {{C, 0, 4}, {C, 1, 4}, {D, 0, 4}, {D, 1, 4},
                                   {E, 0, 4}, {F, 0, 4}, {F, 1, 4}, {G, 0, 4},
                                   {G, 1, 4}, {A, 0, 4}, {A, 1, 4}, {B, 0, 4}};
    for (int pc = 0; pc < 12; ++pc) {
        // Starting from Ebb9 shows setMIDIVal discards the old letter and accidental.
        CNote n = makeNote({E, -2, 9});
        n.setMIDIVal(48 + pc);
        expectSpelling(n, expected[pc], 48 + pc, "pitch class " + std::to_string(pc));
    }
}

TEST(CNote, ChannelAndVolumeClampWithoutTouchingThePitch)
{
    struct Case {
        int channel, volume, expectedChannel, expectedVolume;
    };
    // -1 and -3 clamp to 0, 16 to 15 and 200 to 127; F#3 stays at 36+5+1=42 throughout.
    const Case cases[] = {{-1, -3, 0, 0}, {16, 200, 15, 127}, {9, 100, 9, 100}};
    for (const Case& c : cases) {
        CNote n = makeNote({F, 1, 3});
        n.setChannel(c.channel);
        n.setVolume(c.volume);
        EXPECT_EQ(n.Channel(), c.expectedChannel);
        EXPECT_EQ(n.Volume(), c.expectedVolume);
        expectSpelling(n, {F, 1, 3}, 42, "channel " + std::to_string(c.channel));
    }
}

TEST(CNote, ValueClampsEveryFieldAndDefaultsVolumeAndChannel)
{
    CNote n;
    // These values are overwritten by the defaults of the three-argument Value.
    n.setChannel(7);
    n.setVolume(99);
    n.Value(D, -1, 4);
    expectSpelling(n, {D, -1, 4}, 49, "defaults");
    EXPECT_EQ(n.Volume(), 60);
    EXPECT_EQ(n.Channel(), 0);

    // Letter 9 clamps to B, accidental 3 to 2, octave 11 to 10, giving 120+11+2=133, since the
    // spelled MIDI is not limited to 127.
    n.Value(9, 3, 11, 200, 20);
    expectSpelling(n, {B, 2, 10}, 133, "clamped");
    EXPECT_EQ(n.Volume(), 127);
    EXPECT_EQ(n.Channel(), 15);

    n.Value(-1, -3, -2, -5, -6);
    expectSpelling(n, {C, -2, 0}, -2, "clamped low");
    EXPECT_EQ(n.Volume(), 0);
    EXPECT_EQ(n.Channel(), 0);
}

TEST(CNote, FlattenAndSharpenStopAtDoubleAccidentals)
{
    struct Case {
        int accidental;
        bool sharpen;
        bool ok;
        int after;
    };
    // At a double accidental in the asked direction the call returns false and changes nothing;
    // otherwise it moves one step, including from a double sharp when flattening. A4 is 57 plus
    // the accidental.
    const Case cases[] = {
        {-2, false, false, -2}, {-1, false, true, -2}, {0, false, true, -1}, {2, false, true, 1},
        {2, true, false, 2},    {1, true, true, 2},    {0, true, true, 1},   {-2, true, true, -1},
    };
    for (const Case& c : cases) {
        CNote n = makeNote({A, c.accidental, 4});
        const bool ok = c.sharpen ? n.Sharpen() : n.Flatten();
        EXPECT_EQ(ok, c.ok) << c.accidental << (c.sharpen ? " sharpen" : " flatten");
        expectSpelling(n, {A, c.after, 4}, 57 + c.after, "after");
    }
}

TEST(CNote, TransposeMovesByLetterStepsAndSemitones)
{
    struct Case {
        const char* what;
        Spelling start;
        int id, direction;
        bool ok;
        Spelling expected;
        int midi;
    };
    // D5 up a major 3rd moves two letters to F and needs 62+4=66, hence F#. When the needed
    // accidental is beyond ±2 it clamps and the call fails: C double flat (58) up a minor 2nd
    // wants 59 on D, so Dbb at 60 results. The top case shows the octave clamp at 10 also failing.
    const Case cases[] = {
        {"D up major 3rd", {D, 0, 5}, 6, 1, true, {F, 1, 5}, 66},
        {"C down major 3rd", {C, 0, 5}, 6, -1, true, {A, -1, 4}, 56},
        {"E up minor 2nd", {E, 0, 5}, 2, 1, true, {F, 0, 5}, 65},
        {"F down minor 2nd", {F, 0, 5}, 2, -1, true, {E, 0, 5}, 64},
        {"G sharp up chromatic", {G, 1, 5}, 25, 1, true, {G, 2, 5}, 69},
        {"B up minor 2nd crosses the octave", {B, 0, 5}, 2, 1, true, {C, 0, 6}, 72},
        {"C down augmented 8ve", {C, 0, 5}, 24, -1, true, {C, -1, 4}, 47},
        {"C up diminished 8ve", {C, 0, 5}, 23, 1, true, {C, -1, 6}, 71},
        {"C down augmented 7th", {C, 0, 5}, 21, -1, true, {D, -2, 4}, 48},
        {"E flat up augmented 6th", {E, -1, 5}, 17, 1, true, {C, 1, 6}, 73},
        {"B double sharp up major 2nd", {B, 2, 5}, 3, 1, false, {C, 2, 6}, 74},
        {"C double flat up minor 2nd", {C, -2, 5}, 2, 1, false, {D, -2, 5}, 60},
        {"F sharp down diminished 3rd", {F, 1, 5}, 8, -1, true, {D, 2, 5}, 64},
        {"F double sharp down diminished 3rd", {F, 2, 5}, 8, -1, false, {D, 2, 5}, 64},
        {"octave clamp at the top", {B, 0, 10}, 3, 1, false, {C, -2, 10}, 118},
    };
    for (const Case& c : cases) {
        CNote n = makeNote(c.start);
        EXPECT_EQ(n.Transpose(c.id, c.direction), c.ok) << c.what;
        expectSpelling(n, c.expected, c.midi, c.what);
    }
}

TEST(CNote, TransposeRefusesIdsWithoutAStepTableEntry)
{
    // Ids 1 and 26, and ids outside 1..26, are refused and Eb5 stays at 63.
    for (int id : {1, 26, 0, -1, 27}) {
        for (int direction : {1, -1}) {
            CNote n = makeNote({E, -1, 5});
            EXPECT_FALSE(n.Transpose(id, direction)) << id;
            expectSpelling(n, {E, -1, 5}, 63, "id " + std::to_string(id));
        }
    }
}

TEST(CNote, SimplifySpellingRespellsOnlyAwkwardAccidentals)
{
    struct Case {
        Spelling start;
        Spelling expected;
        int midi;
    };
    // Fb, Cb, E#, B# and the double accidentals here become a natural of the same pitch, the
    // octave changing across B-C: B#4 is C5 at 60, Cb5 is B4 at 59. Other single flats and sharps,
    // and naturals, stay.
    const Case cases[] = {
        {{F, -1, 5}, {E, 0, 5}, 64},  {{B, 1, 4}, {C, 0, 5}, 60},  {{C, -1, 5}, {B, 0, 4}, 59},
        {{E, 1, 5}, {F, 0, 5}, 65},   {{C, 2, 5}, {D, 0, 5}, 62},  {{D, -2, 5}, {C, 0, 5}, 60},
        {{G, 2, 3}, {A, 0, 3}, 45},   {{E, -2, 5}, {D, 0, 5}, 62}, {{E, -1, 5}, {E, -1, 5}, 63},
        {{B, -1, 4}, {B, -1, 4}, 58}, {{F, 1, 5}, {F, 1, 5}, 66},  {{A, 0, 5}, {A, 0, 5}, 69},
    };
    for (const Case& c : cases) {
        CNote n = makeNote(c.start);
        n.SimplifySpelling();
        expectSpelling(n, c.expected, c.midi,
                       "from " + std::to_string(c.start.letter) + "/" +
                           std::to_string(c.start.accidental));
    }
}

TEST(CNote, RangeMovesByOctavesTowardsTheViolatedBound)
{
    struct Case {
        const char* what;
        Spelling start;
        int min, max;
        bool ok;
        Spelling expected;
        int midi;
    };
    // The note moves by whole octaves towards the violated bound; raising stops at the first
    // octave at or above min, so D3 (38) into 60..61 ends at D5, 62, and reports true. Empty or
    // inverted ranges return false untouched; reaching octave 10 or 0 first returns false at that
    // limit.
    const Case cases[] = {
        {"raised into the range", {G, 0, 2}, 60, 71, true, {G, 0, 5}, 67},
        {"raised past a narrow range", {D, 0, 3}, 60, 61, true, {D, 0, 5}, 62},
        {"lowered into the range", {C, 0, 9}, 60, 71, true, {C, 0, 5}, 60},
        {"already inside", {E, -1, 5}, 60, 71, true, {E, -1, 5}, 63},
        {"empty range", {G, 0, 2}, 60, 60, false, {G, 0, 2}, 31},
        {"inverted range", {G, 0, 2}, 71, 60, false, {G, 0, 2}, 31},
        {"top octave reached", {C, 0, 5}, 130, 140, false, {C, 0, 10}, 120},
        {"bottom octave reached", {C, 0, 5}, -20, -5, false, {C, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        CNote n = makeNote(c.start);
        EXPECT_EQ(n.Range(c.min, c.max), c.ok) << c.what;
        expectSpelling(n, c.expected, c.midi, c.what);
    }
}

TEST(CNote, NamesUseTheLetterTextAndTheAccidentalWordOrSign)
{
    struct Case {
        Spelling note;
        int lang;
        QString name, shortName;
    };
    // Name joins the letter text and the accidental word with a space, ShortName uses #, b, bb or
    // x, and naturals get no suffix. Spanish rows use do, re, mi letters and take their words from
    // text ids.
    const Case cases[] = {
        {{C, 1, 5}, Lang::English, "C sharp", "C #"},
        {{B, -2, 5}, Lang::English, "B double flat", "B bb"},
        {{E, -2, 2}, Lang::English, "E double flat", "E bb"},
        {{D, 2, 5}, Lang::English, "D double sharp", "D x"},
        {{A, -1, 5}, Lang::English, "A flat", "A b"},
        {{G, 0, 7}, Lang::English, "G", "G"},
        {{F, 0, 5}, Lang::English, "F", "F"},
        {{C, 1, 5}, Lang::Spanish, "do " + RawText(2512), "do #"},
        {{A, -1, 5}, Lang::Spanish, "la " + RawText(2468), "la b"},
        {{E, -2, 5}, Lang::Spanish, "mi " + RawText(2451), "mi bb"},
        {{F, 2, 5}, Lang::Spanish, "fa " + RawText(2452), "fa x"},
        {{G, 0, 5}, Lang::Spanish, "sol", "sol"},
        {{D, 0, 5}, Lang::Spanish, "re", "re"},
        {{B, 0, 5}, Lang::Spanish, "si", "si"},
    };
    for (const Case& c : cases) {
        const LangScope lang(c.lang);
        const CNote n = makeNote(c.note);
        EXPECT_EQ(n.Name(), c.name);
        EXPECT_EQ(n.ShortName(), c.shortName);
    }
}

TEST(CNote, SpanishAccidentalWordsAreTheirOwn)
{
    // The Spanish names above borrow these words; they must be real translations.
    for (int id : {1512, 1452, 1468, 1451}) {
        EXPECT_FALSE(RawText(id + 1000).isEmpty()) << id;
        EXPECT_NE(RawText(id + 1000), RawText(id)) << id;
    }
}

TEST(CNote, SerializeWritesFiveIntsThatDeserializeReadsBack)
{
    // The expected list fixes the write order: letter, accidental, octave, channel, volume.
    CNote n = makeNote({G, -1, 3});
    n.setChannel(9);
    n.setVolume(101);
    MemoryArchive archive;
    n.Serialize(archive);
    EXPECT_EQ(archive.ints, (QList<qint16>{G, -1, 3, 9, 101}));

    // The target starts with other values so equality shows every field was read, and readPos 5
    // shows exactly five ints were consumed.
    CNote back = makeNote({C, 2, 8});
    back.Deserialize(archive);
    EXPECT_EQ(back, n);
    EXPECT_EQ(archive.readPos, 5);
}

TEST(CNote, DeserializeClampsThroughTheSetters)
{
    MemoryArchive archive;
    // Stored values pass through the setters: letter 9 to B, accidental -3 to -2, octave 12 to 10,
    // channel 20 to 15, volume 200 to 127, so MIDI is 120+11-2=129.
    archive.ints = {9, -3, 12, 20, 200};
    CNote n;
    n.Deserialize(archive);
    expectSpelling(n, {B, -2, 10}, 129, "clamped");
    EXPECT_EQ(n.Channel(), 15);
    EXPECT_EQ(n.Volume(), 127);
}

TEST(CNoteDetail, HoldsWhatItIsGivenUnchecked)
{
    // Unlike CNote, CNoteDetail returns letter 9, accidental -3 and MIDI 200 without clamping.
    CNoteDetail d;
    d.setNote(9);
    d.setAccidental(-3);
    d.setMIDIVal(200);
    EXPECT_EQ(d.Note(), 9);
    EXPECT_EQ(d.Accidental(), -3);
    EXPECT_EQ(d.MIDIVal(), 200);
}
