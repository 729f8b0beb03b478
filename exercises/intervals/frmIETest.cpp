/*
 * Runs interval ear training. Each question is played, and the user names it with an interval
 * button or enters its notes on the keyboard or the staff. PrepareExercise takes the options
 * record and tempo, then sets the generator, the register and the staff. AskQuestion gets the next
 * interval from m_plan, gives its two MIDI values to CIEJudge, and then draws and plays it.
 * QuestionStep sets what the judge accepts, and take and answerButton turn the judge's outcome
 * into held keys or a right or wrong answer.
 */
#include "exercises/intervals/frmIETest.h"

#include "base/LogCategories.h"
#include "base/RunStep.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/intervals/IEAnswerButtons.h"
#include "exercises/intervals/IESequence.h"
#include "exercises/intervals/IntervalRegister.h"
#include "exercises/intervals/frmIEOptions.h"
#include "exercises/protocol/IExerciseHost.h"
#include "exercises/protocol/IExerciseKeyboard.h"
#include "notation/CStaffView.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kPlayText = TextId::PlayInterval;
constexpr int kPromptText = TextId::ClickTheCorrectIntervalOrWrite;
constexpr int kIntervalsText = TextId::Intervals;
constexpr int kTellText = TextId::TellMe;
constexpr int kFirstNoteX = 70;
constexpr int kSecondNoteX = 120;
// Every sign but the natural.
constexpr int kDrawAccidentals = 1;
constexpr int kButtonColumns = 3;

// Each step of a handler runs on its own: a failing one is logged and skipped.
const CStepRunner step(lcExercises, "frmIETest");

} // namespace

frmIETest::frmIETest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmIEOptions* options,
                     QWidget* parent)
    : frmExerciseBase(host, keyboard, options, parent, CQuestionCycle::Style::EarTraining),
      m_testType(options ? options->TestType() : TestTypes::MelodicIntervalEarTraining)
{
    setObjectName(QStringLiteral("frmIETest"));
    AddRepeatButton();
    buildFamily();
    // Ear training plays every question anyway: there is no answer to play afterwards.
    PlayBox()->hide();
    // The repeat button hands the repeat to the question cycle rather than replaying directly.
    connect(RepeatButton(), &QPushButton::clicked, this, [this] { EditCycle().Repeat(); });
}

frmIETest::~frmIETest() = default;

void frmIETest::buildFamily()
{
    auto* column = new QVBoxLayout(FamilyArea());
    column->setContentsMargins(0, 0, 0, 0);
    m_picture1 = new CStaffView(FamilyArea());
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    // The staff takes the room the window gains, so the music grows with it.
    column->addWidget(m_picture1, 1);
    m_lblAnswer = new QLabel(FamilyArea());
    m_lblAnswer->setObjectName(QStringLiteral("lblAnswer"));
    m_lblAnswer->setAlignment(Qt::AlignCenter);
    column->addWidget(m_lblAnswer);

    m_frame1 = new QGroupBox(FamilyArea());
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(m_frame1);
    // Buttons fill a grid three columns wide: button i sits at row i / 3, column i % 3, so button
    // 4 is at row 1, column 1.
    for (int i = 0; i < IEAnswerButtons::kCount; ++i) {
        const IEAnswerButtons::Button& answer = IEAnswerButtons::kButtons[i];
        auto* button = new QPushButton(m_frame1);
        button->setObjectName(QLatin1String(answer.name));
        button->setAutoDefault(false);
        grid->addWidget(button, i / kButtonColumns, i % kButtonColumns);
        connect(button, &QPushButton::clicked, this,
                [this, semitones = answer.semitones] { answerButton(semitones); });
        m_answerButtons << button;
    }
    column->addWidget(m_frame1);
}

void frmIETest::CaptionFamily()
{
    // The frame title drops the last character of the loaded text.
    m_frame1->setTitle(LoadText(kIntervalsText).chopped(1));
    int widest = 0;
    for (int i = 0; i < m_answerButtons.size(); ++i) {
        m_answerButtons[i]->setText(IEAnswerButtons::Caption(IEAnswerButtons::kButtons[i]));
        // Resetting the minimum first lets the widths shrink to fit the new language instead of
        // keeping the previous widest.
        m_answerButtons[i]->setMinimumWidth(0);
        widest = std::max(widest, m_answerButtons[i]->sizeHint().width());
    }
    // Columns of equal width keep the grid of intervals regular in both languages.
    for (QPushButton* button : m_answerButtons)
        button->setMinimumWidth(widest);
    const QString tell = LoadText(kTellText);
    // The Spanish caption takes its access key from its second letter.
    TellButton()->setText(CurrentLang() == Lang::Spanish && !tell.isEmpty()
                              ? tell.left(1) + QLatin1Char('&') + tell.mid(1)
                              : QStringLiteral("&") + tell);
}

int frmIETest::PlayTextId() const
{
    return kPlayText;
}

QString frmIETest::StandardPrompt() const
{
    return LoadText(kPromptText);
}

void frmIETest::PrepareExercise()
{
    // Without an options window, m_options and m_tempo keep their current values.
    if (auto* options = static_cast<frmIEOptions*>(Options())) {
        m_options = options->Record();
        m_tempo = m_options.Tempo(m_testType);
    }
    m_generator.setIntervals(m_options.Intervals());
    // Single accidentals are used whatever the options hold.
    m_generator.setAccidentals(CAleaInterval::kSingleAccidentals);
    UseIntervalRegister(m_generator, m_options.clef);
    PrepareStaff(m_picture1, m_options.clef, StaffEntry::Notes);
    m_keybNote.setNotify(this);
}

void frmIETest::RegisterWithKeyboard()
{
    if (!Keyboard())
        return;
    // The keyboard shows and holds notes and reports sequence steps and played notes back to this
    // window.
    Keyboard()->setKBMode(IExerciseKeyboard::kModeShow);
    Keyboard()->setHoldNotes(true);
    Keyboard()->setNotifySeqStep(this);
    Keyboard()->setNotifyNote(this);
}

void frmIETest::AskQuestion()
{
    m_question = m_plan.NextQuestion(m_generator, m_options.direction, m_options.compound);
    // The judge receives both MIDI values and whether the first note is given, which decides what
    // it will accept.
    m_judge.NewQuestion(m_question.Note1()->MIDIVal(), m_question.Note2()->MIDIVal(),
                        m_options.reference);
    step("drawStaff", [this] { drawStaff(false); });
    step("playQuestion", [this] { playQuestion(false); });
}

void frmIETest::ShowQuestionAgain()
{
    step("playQuestion", [this] { playQuestion(false); });
    step("drawStaff", [this] { drawStaff(false); });
}

void frmIETest::RepeatQuestion()
{
    // Repeating a question plays and draws it again, the same as showing it again.
    ShowQuestionAgain();
}

void frmIETest::ShowAnswer()
{
    step("drawStaff", [this] { drawStaff(true); });
    // The answer label shows the interval's name; CloseAnswers clears it.
    m_lblAnswer->setText(m_question.Name());
}

void frmIETest::PlayAnswer()
{
    playQuestion(true);
}

void frmIETest::CloseAnswers()
{
    m_lblAnswer->clear();
    // Nothing is accepted until the next QuestionStep sets a new state.
    m_judge.setAnswerState(CIEJudge::kAcceptNothing);
}

void frmIETest::QuestionStep(int step)
{
    // What the judge accepts depends on the test type, the reference option and the step being
    // played.
    m_judge.setAnswerState(CIEJudge::StateAtStep(m_testType, m_options.reference, step));
}

void frmIETest::TakeMIDIKeys(const QList<qint32>& keys)
{
    take(m_judge.MIDIKeys(keys));
}

void frmIETest::drawStaff(bool bothNotes)
{
    m_picture1->Clear();
    CNotation& notation = m_picture1->Notation();
    // The first note is drawn when both notes are asked for, when the reference option is on, or
    // once the judge knows it.
    if (bothNotes || m_options.reference || m_judge.FirstKnown())
        notation.DrawNote(*m_question.Note1(), kFirstNoteX, kDrawAccidentals);
    if (bothNotes || m_judge.SecondKnown())
        notation.DrawNote(*m_question.Note2(), kSecondNoteX, kDrawAccidentals);
}

void frmIETest::playQuestion(bool bothMarked)
{
    // Without a keyboard nothing is played.
    if (!Keyboard())
        return;
    const auto seq =
        IEQuestionSequence(m_testType, m_question, m_tempo, bothMarked || m_options.reference,
                           bothMarked, Keyboard()->Volume(), Keyboard()->Channel());
    Keyboard()->PlaySequence(seq, false, 1, -1);
}

void frmIETest::answerButton(int semitones)
{
    // Clicks outside the cycle's answer time are ignored.
    if (!Cycle().AcceptsInput())
        return;
    const CIEJudge::Outcome outcome = m_judge.Button(semitones);
    // A named interval is judged whole: unlike entered notes, it holds no key on the keyboard.
    if (outcome == CIEJudge::Outcome::Right)
        answerRight();
    else if (outcome == CIEJudge::Outcome::Wrong)
        AnswerWrong(true);
}

void frmIETest::kbNotifyNote(CNote& note)
{
    // Keyboard notes are judged with false and staff notes with true, so the judge can tell the
    // two inputs apart.
    if (Cycle().AcceptsInput())
        take(m_judge.Note(note.MIDIVal(), false));
}

void frmIETest::notNotifyNote(CNote& note)
{
    if (!Cycle().AcceptsInput())
        return;
    // The staff is redrawn from the judge's state, and the entered note is then drawn in the
    // second note's place.
    step("drawStaff", [&] {
        drawStaff(false);
        m_picture1->Notation().DrawNote(note, kSecondNoteX, kDrawAccidentals);
    });
    take(m_judge.Note(note.MIDIVal(), true));
}

void frmIETest::take(CIEJudge::Outcome outcome)
{
    switch (outcome) {
    case CIEJudge::Outcome::Ignored:
        break;
    case CIEJudge::Outcome::Recognised:
        // A recognised note holds the keys known so far without ending the question.
        holdKnownKeys();
        break;
    case CIEJudge::Outcome::Right:
        holdKnownKeys();
        answerRight();
        break;
    case CIEJudge::Outcome::Wrong:
        AnswerWrong(true);
        break;
    }
}

void frmIETest::holdKnownKeys()
{
    if (!Keyboard())
        return;
    for (const int key : m_judge.KnownKeys())
        step("HoldKey", [this, key] { Keyboard()->HoldKey(key); });
}

void frmIETest::answerRight()
{
    // Both notes are drawn before the answer counts as right.
    step("drawStaff", [this] { drawStaff(true); });
    AnswerRight();
}

QString frmIETest::AnswerText() const
{
    // The text is empty until ShowAnswer sets it and again after CloseAnswers.
    return m_lblAnswer->text();
}

QVariantList frmIETest::ScoreProperties() const
{
    return m_options.ScoreProperties(m_testType);
}

qint32 frmIETest::RepeatCount() const
{
    return Counters().Repeats();
}

bool frmIETest::HandleKey(QKeyEvent* event)
{
    return CStaffView::ForwardKey(m_keybNote, event);
}

void frmIETest::Unloading()
{
    // Detaching m_keybNote stops staff notes arriving after unloading; PrepareExercise attaches it
    // again.
    m_keybNote.setNotify(nullptr);
}

QString frmIETest::AskedItem() const
{
    // The asked item is the interval's name for its own ID.
    return m_question.Name(m_question.ID());
}
