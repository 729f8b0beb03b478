/*
 * Holds what chord construction and identification windows share. The constructor takes the test
 * type from the options window, or falls back to triad construction when there is none, and
 * creates the staff. PrepareExercise copies the options record into m_options, sets the generator
 * to the clef's register and prepares the staff with the subclass's Entry. After that, NewChord
 * draws each question from that copy, DrawNotes and DrawNoteAt write on the staff, and PlayAnswer
 * plays the current chord.
 */
#include "exercises/chords/frmChordTestBase.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/chords/ChordRegister.h"
#include "exercises/chords/frmCCOptions.h"
#include "exercises/protocol/IExerciseKeyboard.h"
#include "notation/CStaffView.h"
#include "text/TextIds.h"

namespace {

constexpr int kPlayText = TextId::PlayChord;
constexpr int kPlayingText = TextId::PlayingChord;
// Drawn notes show every accidental but the natural.
constexpr int kDrawAccidentals = 1;
// Room for seven notes with their accidentals, and for ledger lines above and below.
const QSize kStaffSize(310, 125);

} // namespace

frmChordTestBase::frmChordTestBase(IExerciseHost& host, IExerciseKeyboard* keyboard,
                                   frmCCOptions* options, QWidget* parent)
    : frmExerciseBase(host, keyboard, options, parent), m_ccOptions(options),
      m_options(options ? options->TestType() : TestTypes::TriadConstruction)
{
    m_staff = new CStaffView(FamilyArea(), kStaffSize);
    m_staff->setObjectName(QStringLiteral("Picture1"));
}

int frmChordTestBase::PlayTextId() const
{
    return kPlayText;
}

int frmChordTestBase::PlayingTextId() const
{
    return kPlayingText;
}

void frmChordTestBase::PrepareExercise()
{
    // m_ccOptions is a QPointer and becomes null once the options window is deleted; the record
    // already held is then kept.
    if (m_ccOptions)
        m_options = m_ccOptions->Record();
    // The last argument tells whether the test type is a construction type, so the generator's
    // register can depend on it as well as on the clef.
    ChordRegister::Use(m_generator, m_options.clef, ChordKinds::IsConstruction(TestType()));
    PrepareStaff(m_staff, m_options.clef, Entry(), kStaffTop);
}

void frmChordTestBase::NewChord()
{
    // Overwrites m_chord, which Question and PlayAnswer read from then on.
    m_chord = m_generator.Chord(m_options.Chords(), m_options.Inversions(), m_options.accidentals);
}

ChordNoteLayout::Placement frmChordTestBase::DrawNotes(const QList<CNote>& notes)
{
    m_staff->Clear();
    // placed.xs holds one x per note, in the order of notes, so index i places notes[i].
    const ChordNoteLayout::Placement placed = ChordNoteLayout::Place(notes);
    for (int i = 0; i < notes.size(); ++i)
        m_staff->Notation().DrawNote(notes[i], placed.xs[i], kDrawAccidentals);
    return placed;
}

void frmChordTestBase::DrawNoteAt(const CNote& note, int x)
{
    m_staff->Notation().DrawNote(note, x, kDrawAccidentals);
}

void frmChordTestBase::PlayAnswer()
{
    // Without a keyboard, nothing plays.
    if (Keyboard())
        Keyboard()->PlayChord(&m_chord);
}

QVariantList frmChordTestBase::ScoreProperties() const
{
    return m_options.ScoreProperties();
}
