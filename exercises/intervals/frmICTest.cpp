/*
 * Runs the interval-construction exercise. PrepareExercise copies the options record and uses it
 * to set the generator, the register and the staff. AskQuestion takes the next direction from the
 * judge, generates the interval, draws its first note and opens the answer. A note entered on the
 * staff or from the keyboard reaches notNotifyNote, where it is drawn beside the first note and
 * judged by CConstructionJudge. m_awaitingAnswer lets one answer count per question: answering,
 * ShowAnswer and Unloading close it, and AskQuestion and ShowQuestionAgain open it again.
 */
#include "exercises/intervals/frmICTest.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/intervals/IntervalRegister.h"
#include "exercises/intervals/frmICOptions.h"
#include "exercises/protocol/IExerciseHost.h"
#include "exercises/protocol/IExerciseKeyboard.h"
#include "notation/CStaffView.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kPlayText = TextId::PlayInterval;
constexpr int kPromptText = TextId::UseMouseOrKeyboardToEnter;
constexpr int kConstructText = TextId::ConstructTheFollowingInterval;
constexpr int kPlayingText = TextId::PlayingInterval;
constexpr int kAscendingText = TextId::Ascending;
constexpr int kDescendingText = TextId::Descending;
// Drawn notes show every accidental but the natural.
constexpr int kDrawAccidentals = 1;

} // namespace

frmICTest::frmICTest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmICOptions* options,
                     QWidget* parent)
    : frmExerciseBase(host, keyboard, options, parent), m_icOptions(options)
{
    setObjectName(QStringLiteral("frmICTest"));
    auto* layout = new QVBoxLayout(FamilyArea());
    layout->setContentsMargins(0, 0, 0, 0);
    m_label1 = new QLabel(FamilyArea());
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_lblInterval = new QLabel(FamilyArea());
    m_lblInterval->setObjectName(QStringLiteral("lblInterval"));
    QFont bold = m_lblInterval->font();
    bold.setBold(true);
    m_lblInterval->setFont(bold);
    m_staff = new CStaffView(FamilyArea());
    m_staff->setObjectName(QStringLiteral("Picture1"));
    layout->addWidget(m_label1);
    layout->addWidget(m_lblInterval);
    // The staff takes the room the window gains, so the music grows with it.
    layout->addWidget(m_staff, 1);
}

frmICTest::~frmICTest() = default;

int frmICTest::PlayTextId() const
{
    return kPlayText;
}

QString frmICTest::StandardPrompt() const
{
    return LoadText(kPromptText);
}

void frmICTest::CaptionFamily()
{
    m_label1->setText(LoadText(kConstructText));
    showIntervalLabel();
}

void frmICTest::PrepareExercise()
{
    // If the options window no longer exists, m_options keeps what it last held, which is nothing
    // on a first run.
    if (m_icOptions)
        m_options = m_icOptions->Record();
    // The clef returned here is the one the generator's register was set for, so the staff and the
    // generated notes agree.
    const int clef = UseTheoryOptions(m_generator, m_options);
    PrepareStaff(m_staff, clef, StaffEntry::Notes);
    // Notes from m_keybNote reach notNotifyNote from here on; Unloading detaches it again.
    m_keybNote.setNotify(this);
}

void frmICTest::AskQuestion()
{
    // Without options, 1 (ascending) is the direction requested.
    const qint32 direction = m_judge.NextDirection(m_options ? m_options->direction : 1);
    m_generator.setDirection(direction);
    m_interval = m_generator.Interval();
    showIntervalLabel();
    drawFirstNote();
    m_awaitingAnswer = true;
}

void frmICTest::showIntervalLabel()
{
    // When LastDirection is 0 the label keeps its text; CaptionFamily also calls this, possibly
    // before any question has been asked.
    if (m_judge.LastDirection() == 0)
        return;
    // Any direction other than 1 is treated as descending, so the label reads the interval's name,
    // a comma and the descending word.
    const int word = m_judge.LastDirection() == 1 ? kAscendingText : kDescendingText;
    m_lblInterval->setText(m_interval.Name() + QStringLiteral(", ") + LoadText(word));
}

void frmICTest::drawFirstNote()
{
    // Clearing first removes any second note left from the previous question or answer.
    m_staff->Clear();
    m_staff->Notation().DrawNote(*m_interval.Note1(), kFirstNoteX, kDrawAccidentals);
}

void frmICTest::notNotifyNote(CNote& note)
{
    // Notes that arrive while no answer is awaited, while input is blocked or after closing are
    // dropped.
    if (!m_awaitingAnswer || InputBlocked() || Closed())
        return;
    const CNote& second = *m_interval.Note2();
    // Redrawing the first note clears any earlier entered note, so only this one stands beside it.
    drawFirstNote();
    // TakeOctave works on the entered note before it is drawn, so the staff shows the note as the
    // judge left it.
    CConstructionJudge::TakeOctave(note, second);
    m_staff->Notation().DrawNote(note, kSecondNoteX, kDrawAccidentals);
    // The answer closes before it is judged, so notes entered during the right or error pause are
    // ignored.
    m_awaitingAnswer = false;
    if (CConstructionJudge::IsCorrect(note, second))
        AnswerRight();
    else
        AnswerWrong(true);
}

void frmICTest::ShowAnswer()
{
    // Closing input first stops a note entered while the answer is shown from being judged.
    m_awaitingAnswer = false;
    drawFirstNote();
    m_staff->Notation().DrawNote(*m_interval.Note2(), kSecondNoteX, kDrawAccidentals);
}

void frmICTest::PlayAnswer()
{
    // Without a keyboard the answer is not played.
    if (Keyboard())
        Keyboard()->PlayInterval(&m_interval);
}

int frmICTest::PlayingTextId() const
{
    return kPlayingText;
}

void frmICTest::ShowQuestionAgain()
{
    drawFirstNote();
    // The question reopens with only its first note on the staff.
    m_awaitingAnswer = true;
}

QVariantList frmICTest::ScoreProperties() const
{
    // Without options the score gets an empty property list.
    return m_options ? m_options->ScoreProperties() : QVariantList();
}

bool frmICTest::HandleKey(QKeyEvent* event)
{
    return CStaffView::ForwardKey(m_keybNote, event);
}

void frmICTest::Unloading()
{
    m_awaitingAnswer = false;
    // Detaching m_keybNote stops notes from arriving after the window starts to unload;
    // PrepareExercise attaches it again.
    m_keybNote.setNotify(nullptr);
    if (Keyboard())
        Keyboard()->HiRegister();
}

QString frmICTest::AskedItem() const
{
    // The asked item is the interval's name for its own ID.
    return m_interval.Name(m_interval.ID());
}
