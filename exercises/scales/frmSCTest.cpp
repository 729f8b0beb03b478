/*
 * Runs scale construction. PrepareExercise copies the frmSOptions record and sets the generator's
 * register and the staff for its clef. AskQuestion puts a generated scale into the judge. Each
 * entered note, whether placed on the staff or typed, goes through enter to the judge, and the
 * judge's outcome decides the redraw and the answer reported to the base. The judge holds which
 * notes are written and where they stand, and drawScale redraws from it after every entry.
 * m_awaitingAnswer closes input once the scale is complete, shown, or the window unloads.
 */
#include "exercises/scales/frmSCTest.h"

#include "exercises/protocol/IExerciseKeyboard.h"
#include "exercises/scales/ScaleRegister.h"
#include "exercises/scales/frmSOptions.h"
#include "notation/CStaffView.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QLabel>
#include <QVBoxLayout>

using Outcome = CScaleConstructionJudge::Outcome;

namespace {

// Room for fifteen notes with their signs.
const QSize kStaffSize(560, 110);
// The sign mode passed to DrawNote for a note the user entered.
constexpr int kEnteredSign = 1;

} // namespace

// m_typed relays notes typed on the computer keyboard to TypedNote, and its status texts to
// NotifyStatus.
frmSCTest::frmSCTest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmSOptions* options,
                     QWidget* parent)
    : frmExerciseBase(host, keyboard, options, parent),
      m_typed([this](CNote& note) { TypedNote(note); },
              [this](const QString& text) { NotifyStatus(text); })
{
    setObjectName(QStringLiteral("frmSCTest"));
    auto* layout = new QVBoxLayout(FamilyArea());
    layout->setContentsMargins(0, 0, 0, 0);
    m_label1 = new QLabel(FamilyArea());
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_lblScale = new QLabel(FamilyArea());
    m_lblScale->setObjectName(QStringLiteral("lblScale"));
    QFont bold = m_lblScale->font();
    bold.setBold(true);
    m_lblScale->setFont(bold);
    m_staff = new CStaffView(FamilyArea(), kStaffSize);
    m_staff->setObjectName(QStringLiteral("Picture1"));
    layout->addWidget(m_label1);
    layout->addWidget(m_lblScale);
    // The staff takes the room the window gains, so the music grows with it.
    layout->addWidget(m_staff, 1);
}

frmSCTest::~frmSCTest() = default;

int frmSCTest::PlayTextId() const
{
    return TextId::PlayScale;
}

QString frmSCTest::StandardPrompt() const
{
    return LoadText(TextId::UseMouseOrKeyboardToEnter);
}

int frmSCTest::PlayingTextId() const
{
    return TextId::PlayingScale;
}

void frmSCTest::CaptionFamily()
{
    m_label1->setText(LoadText(TextId::ConstructTheFollowingScale));
    // A scale with ID 0 leaves the name label unchanged, so captions can be set before any
    // question exists.
    if (Question().ID() != 0)
        m_lblScale->setText(Question().LongName());
}

void frmSCTest::PrepareExercise()
{
    // Without an options window, m_options keeps its previous or default values.
    if (auto* options = static_cast<frmSOptions*>(Options()))
        m_options = options->Record();
    UseScaleRegister(m_generator, m_options.clef);
    PrepareStaff(m_staff, m_options.clef, StaffEntry::Notes, kStaffTop);
    // Typed notes reach enter only from here on; Unloading unhooks them again.
    m_keybNote.setNotify(&m_typed);
}

void frmSCTest::AskQuestion()
{
    // The generator picks from the checked families' ids, within the options' key limit and
    // accidentals side.
    m_judge.setScale(m_generator.MScale(m_options.Scales(), m_options.limitKey,
                                        m_options.Accidentals()));
    m_lblScale->setText(Question().LongName());
    drawScale();
    m_awaitingAnswer = true;
}

void frmSCTest::drawScale()
{
    m_staff->Clear();
    // Only the notes the judge marks as written are drawn, each at the judge's x position and sign
    // mode.
    for (int position = 1; position <= Question().Notes(); ++position)
        if (m_judge.Written(position))
            m_staff->Notation().DrawNote(*Question().Note(position), m_judge.X(position),
                                         m_judge.SignMode(position));
}

void frmSCTest::drawEntered(const CNote& note)
{
    m_staff->Notation().DrawNote(note, m_judge.X(m_judge.Expected()), kEnteredSign);
}

void frmSCTest::notNotifyNote(CNote& note)
{
    enter(note, false);
}

void frmSCTest::TypedNote(CNote& note)
{
    enter(note, true);
}

void frmSCTest::enter(const CNote& note, bool typed)
{
    // Entries outside a question, or while the cycle refuses input, are dropped without reaching
    // the judge.
    if (!m_awaitingAnswer || !Cycle().AcceptsInput())
        return;
    // Read before Enter, so a wrong note is drawn at the position it was entered for, whatever
    // Expected returns afterwards.
    const int expected = m_judge.Expected();
    switch (m_judge.Enter(note, typed)) {
    // An ignored note is shown at the expected place on top of the redrawn scale, but nothing is
    // counted.
    case Outcome::Ignored:
        drawScale();
        drawEntered(note);
        break;
    case Outcome::Right:
        drawScale();
        break;
    // The last right note closes input before the base is told, so later entries are dropped.
    case Outcome::Complete:
        drawScale();
        m_awaitingAnswer = false;
        AnswerRight();
        break;
    case Outcome::Wrong:
        drawScale();
        m_staff->Notation().DrawNote(note, m_judge.X(expected), kEnteredSign);
        // An error counts when it is made.
        AnswerWrong(true);
        EditCounters().SettleErrors();
        break;
    }
}

void frmSCTest::ShowAnswer()
{
    m_awaitingAnswer = false;
    // After WriteAll, the redraw shows the scale as the judge now holds it, while input stays
    // closed.
    m_judge.WriteAll();
    drawScale();
}

void frmSCTest::PlayAnswer()
{
    // Without a keyboard, the answer is not played.
    if (Keyboard())
        Keyboard()->PlayScale(&Question(), 0, kPlaySpeed);
}

void frmSCTest::ShowQuestionAgain()
{
    drawScale();
}

QVariantList frmSCTest::ScoreProperties() const
{
    return m_options.ScoreProperties();
}

bool frmSCTest::HandleKey(QKeyEvent* event)
{
    // Keys go to m_keybNote, which reports typed notes through m_typed to TypedNote.
    return CStaffView::ForwardKey(m_keybNote, event);
}

void frmSCTest::Unloading()
{
    m_awaitingAnswer = false;
    // Stops typed notes from reaching this window once it unloads.
    m_keybNote.setNotify(nullptr);
}

QString frmSCTest::AskedItem() const
{
    return Question().Name();
}
