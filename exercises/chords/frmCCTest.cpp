/*
 * Runs one chord-construction question at a time: the chord and inversion names go in labels above
 * the staff, m_construction is started on each new chord, and every note entered from the staff,
 * the note menu (through m_keybNote) or typed keys is passed to m_construction.Enter. A right note
 * redraws the known notes, the last right one answers right, and a wrong one is drawn where it was
 * entered and answered wrong. m_awaitingAnswer opens input in AskQuestion and ShowQuestionAgain
 * and closes it on an answer. m_typed and m_releaseX, set by HandleKey and eventFilter, tell
 * notNotifyNote where to draw a wrong note.
 */
#include "exercises/chords/frmCCTest.h"

#include "exercises/chords/frmCCOptions.h"
#include "notation/CStaffView.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

constexpr int kPromptText = TextId::UseMouseOrKeyboardToEnter;
constexpr int kConstructText = TextId::ConstructTheFollowingChord;
constexpr int kChordText = TextId::Chord;
constexpr int kInversionText = TextId::Inversion;

// Changing a copy of the label's font and setting it back makes only this label bold.
QLabel* makeLabel(QWidget* parent, const char* name, bool bold = false)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

frmCCTest::frmCCTest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmCCOptions* options,
                     QWidget* parent)
    : frmChordTestBase(host, keyboard, options, parent)
{
    setObjectName(QStringLiteral("frmCCTest"));
    // Top to bottom: the instruction line, the two-row name grid, then the staff.
    auto* layout = new QVBoxLayout(FamilyArea());
    layout->setContentsMargins(0, 0, 0, 0);
    m_label1 = makeLabel(FamilyArea(), "Label1");
    layout->addWidget(m_label1);
    auto* names = new QGridLayout;
    m_label2 = makeLabel(FamilyArea(), "Label2");
    m_lblChord = makeLabel(FamilyArea(), "lblChord", true);
    m_label3 = makeLabel(FamilyArea(), "Label3");
    m_lblInversion = makeLabel(FamilyArea(), "lblInversion", true);
    names->addWidget(m_label2, 0, 0);
    names->addWidget(m_lblChord, 0, 1);
    names->addWidget(m_label3, 1, 0);
    names->addWidget(m_lblInversion, 1, 1);
    // Only the name column stretches, so the "Chord:" and "Inversion:" captions stay narrow.
    names->setColumnStretch(1, 1);
    layout->addLayout(names);
    // The staff takes the room the window gains, so the music grows with it.
    layout->addWidget(Staff(), 1);
}

frmCCTest::~frmCCTest() = default;

QString frmCCTest::StandardPrompt() const
{
    return LoadText(kPromptText);
}

void frmCCTest::CaptionFamily()
{
    m_label1->setText(LoadText(kConstructText));
    m_label2->setText(LoadText(kChordText) + QLatin1Char(':'));
    m_label3->setText(LoadText(kInversionText) + QLatin1Char(':'));
    // The names are rewritten from Question() only when m_construction.Known(1) holds; otherwise
    // the labels keep what AskQuestion last set.
    if (m_construction.Known(1)) {
        m_lblChord->setText(Question().Name());
        m_lblInversion->setText(Question().InversionName());
    }
}

void frmCCTest::PrepareExercise()
{
    frmChordTestBase::PrepareExercise();
    // The base setup runs first; from here on m_keybNote sends its notes to notNotifyNote, until
    // Unloading detaches it.
    m_keybNote.setNotify(this);
}

void frmCCTest::AskQuestion()
{
    NewChord();
    // Start resets the construction to the new chord, so KnownNotes holds only what the question
    // gives.
    m_construction.Start(Question());
    m_lblChord->setText(Question().Name());
    m_lblInversion->setText(Question().InversionName());
    drawKnown();
    // The staff is enabled and input opened only after the known notes are drawn.
    Staff()->setEnabled(true);
    m_awaitingAnswer = true;
}

void frmCCTest::drawKnown()
{
    // The placement is kept so a wrong typed note can be drawn just after the notes already shown.
    m_drawn = DrawNotes(m_construction.KnownNotes());
}

void frmCCTest::notNotifyNote(CNote& note)
{
    // Notes are dropped between an answer and the next question, while input is blocked, and after
    // closing.
    if (!m_awaitingAnswer || InputBlocked() || Closed())
        return;
    switch (m_construction.Enter(note, m_typed)) {
    case CChordConstruction::Outcome::Known:
        // A right but incomplete note stops any error sound and brings the prompt back.
        EditCycle().Session().setErrorSoundPlaying(false);
        ShowStatus(StandardPrompt());
        drawKnown();
        break;
    case CChordConstruction::Outcome::Complete:
        drawKnown();
        // Input is closed and the staff disabled before AnswerRight, so no further note is judged.
        m_awaitingAnswer = false;
        Staff()->setEnabled(false);
        AnswerRight();
        break;
    case CChordConstruction::Outcome::Wrong:
        // A typed note has no position of its own, so it goes after the drawn notes; a mouse note
        // goes at the x of the last release on the staff.
        DrawNoteAt(note, m_typed ? ChordNoteLayout::NextX(m_drawn, note) : m_releaseX);
        m_awaitingAnswer = false;
        AnswerWrong(true);
        break;
    }
}

void frmCCTest::ShowQuestionAgain()
{
    // Redrawing only the known notes removes the wrong note drawn before; the staff was left
    // enabled on a wrong answer.
    drawKnown();
    m_awaitingAnswer = true;
}

void frmCCTest::ShowAnswer()
{
    m_awaitingAnswer = false;
    Staff()->setEnabled(false);
    // The answer shows every note of the chord, not only the known ones.
    DrawNotes(ChordNoteLayout::NotesOf(Question()));
}

bool frmCCTest::HandleKey(QKeyEvent* event)
{
    const bool taken = CStaffView::ForwardKey(m_keybNote, event);
    // Any key that yields text marks the entry as typed, whether or not m_keybNote took it; a
    // mouse release clears it again.
    if (!event->text().isEmpty())
        m_typed = true;
    return taken;
}

bool frmCCTest::eventFilter(QObject* watched, QEvent* event)
{
    // The base filter gets the event first and may consume it.
    if (frmChordTestBase::eventFilter(watched, event))
        return true;
    // The release that enters a note says where a wrong one is drawn.
    if (watched == Staff() && event->type() == QEvent::MouseButtonRelease) {
        m_typed = false;
        // The release point is mapped into staff coordinates and rounded to a whole x.
        m_releaseX =
            qRound(Staff()->ToStaff(static_cast<QMouseEvent*>(event)->position()).x());
    }
    // The release is never consumed, so the staff still handles the click itself.
    return false;
}

void frmCCTest::Unloading()
{
    m_awaitingAnswer = false;
    // Detaching m_keybNote stops notes from reaching a closing form.
    m_keybNote.setNotify(nullptr);
}

QString frmCCTest::AskedItem() const
{
    // Only the chord name is reported as the asked item, without the inversion.
    return Question().Name();
}
