#include "exercises/intervals/frmIETest.h"

#include "base/CTimeSource.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/intervals/IEAnswerButtons.h"
#include "exercises/intervals/IESequence.h"
#include "exercises/intervals/frmIEOptions.h"
#include "exercises/protocol/IExerciseHost.h"
#include "exercises/protocol/IExerciseKeyboard.h"
#include "notation/CStaffView.h"
#include "store/CRunState.h"
#include "text/TextTable.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kPlayText = 1110;
constexpr int kPromptText = 1076;
constexpr int kIntervalsText = 1080;
constexpr int kTellText = 1148;
constexpr int kStaffOffset = 22;
constexpr int kFirstNoteX = 70;
constexpr int kSecondNoteX = 120;
// Every sign but the natural.
constexpr int kDrawAccidentals = 1;
constexpr int kButtonColumns = 3;

// Each step of a handler runs on its own: a failing one is skipped.
template <class F> void guarded(F&& step)
{
    try {
        step();
    } catch (...) {
    }
}

} // namespace

frmIETest::frmIETest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmIEOptions* options,
                     QWidget* parent)
    : frmExerciseBase(host, keyboard, options, parent),
      m_testType(options ? options->TestType() : TestTypes::MelodicIntervalEarTraining)
{
    setObjectName(QStringLiteral("frmIETest"));
    AddRepeatButton();
    buildFamily();
    // Ear training plays every question anyway: there is no answer to play afterwards.
    PlayBox()->hide();
    // Telling counts through the next question here, so the base's handler is replaced.
    disconnect(TellButton(), &QPushButton::clicked, this, nullptr);
    connect(TellButton(), &QPushButton::clicked, this, [this] { tellAnswer(); });
    connect(RepeatButton(), &QPushButton::clicked, this, [this] { repeatQuestion(); });
    disconnect(CloseButton(), &QPushButton::clicked, this, nullptr);
    connect(CloseButton(), &QPushButton::clicked, this, [this] {
        countFinishedQuestion();
        CloseExercise();
    });
}

frmIETest::~frmIETest() = default;

void frmIETest::buildFamily()
{
    auto* column = new QVBoxLayout(FamilyArea());
    column->setContentsMargins(0, 0, 0, 0);
    m_picture1 = new CStaffView(FamilyArea());
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    column->addWidget(m_picture1, 0, Qt::AlignHCenter);
    m_lblAnswer = new QLabel(FamilyArea());
    m_lblAnswer->setObjectName(QStringLiteral("lblAnswer"));
    m_lblAnswer->setAlignment(Qt::AlignCenter);
    column->addWidget(m_lblAnswer);

    m_frame1 = new QGroupBox(FamilyArea());
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(m_frame1);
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
    column->addStretch(1);
}

void frmIETest::CaptionFamily()
{
    m_frame1->setTitle(LoadText(kIntervalsText).chopped(1));
    int widest = 0;
    for (int i = 0; i < m_answerButtons.size(); ++i) {
        m_answerButtons[i]->setText(IEAnswerButtons::Caption(IEAnswerButtons::kButtons[i]));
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
    if (auto* options = static_cast<frmIEOptions*>(Options())) {
        m_intervals = options->Intervals();
        m_direction = options->Direction();
        m_tempo = options->Tempo();
        m_reference = options->Reference();
        m_compound = options->Compound();
        m_clef = options->Clave();
    }
    m_generator.setIntervals(m_intervals);
    m_generator.setAccidentals(CAleaInterval::kSingleAccidentals);
    if (const ClefEntry* clef = ClefEntryOf(m_clef)) {
        m_generator.setMinMIDIVal(clef->intervalMin);
        m_generator.setMaxMIDIVal(clef->intervalMax);
    }
    UseClefRegister(m_clef);
    m_picture1->InitNotation(kStaffOffset, Host().NoteMenu(), this, m_clef);
    m_keybNote.setNotify(this);
}

void frmIETest::RegisterWithKeyboard()
{
    if (!Keyboard())
        return;
    Keyboard()->setKBMode(IExerciseKeyboard::kModeShow);
    Keyboard()->setHoldNotes(true);
    Keyboard()->setNotifySeqStep(this);
    Keyboard()->setNotifyNote(this);
}

void frmIETest::DoTest()
{
    if (!m_started) {
        m_started = true;
        guarded([this] { startMIDIPolling(); });
    }
    betweenQuestions();
}

void frmIETest::startMIDIPolling()
{
    const auto profile = RunState().CurrentUserProf();
    if (!profile || !profile->MIDIAnswer())
        return;
    m_timer1 = CTimeSource::current().createTimer();
    m_timer1->setSingleShot(false);
    m_timer1->onTimeout = [this] { pollMIDI(); };
    m_timer1->start(kMIDIPollMs);
}

bool frmIETest::PollingMIDI() const
{
    return m_timer1 && m_timer1->isActive();
}

void frmIETest::pollMIDI()
{
    // Keys played while the window waits stay in the buffer, which the next question empties.
    if (!acceptsInput())
        return;
    QList<qint32> keys;
    for (int i = 0; i < kMIDIReadsPerPoll; ++i)
        keys << m_midiInput.GetMIDIInput();
    take(m_judge.MIDIKeys(keys));
}

void frmIETest::betweenQuestions()
{
    setPauseButtonsEnabled(false);
    Pause(kPauseMs, [this] { afterPause(); });
}

void frmIETest::afterPause()
{
    setPauseButtonsEnabled(true);
    guarded([this] { m_midiInput.ClearBuf(); });
    if (Session().TimeUp())
        m_timeUp = true;
    if (m_errorFlag) {
        m_errorFlag = false;
        guarded([this] { playQuestion(false); });
        guarded([this] { drawStaff(false); });
        return;
    }
    if (Keyboard())
        guarded([this] { Keyboard()->ClearKeys(); });
    nextQuestion();
}

void frmIETest::nextQuestion()
{
    EditCounters().Settle();
    m_questionFinished = false;
    if (m_timeUp) {
        EndTimedExercise();
        return;
    }
    EditCounters().StartQuestion();
    guarded([this] { ShowStatus(StandardPrompt()); });
    m_question = m_plan.NextQuestion(m_generator, m_direction, m_compound);
    m_judge.NewQuestion(m_question.Note1()->MIDIVal(), m_question.Note2()->MIDIVal(), m_reference);
    guarded([this] { drawStaff(false); });
    guarded([this] { playQuestion(false); });
}

void frmIETest::drawStaff(bool bothNotes)
{
    m_picture1->Clear();
    CNotation& notation = m_picture1->Notation();
    if (bothNotes || m_reference || m_judge.FirstKnown())
        notation.DrawNote(*m_question.Note1(), kFirstNoteX, kDrawAccidentals);
    if (bothNotes || m_judge.SecondKnown())
        notation.DrawNote(*m_question.Note2(), kSecondNoteX, kDrawAccidentals);
}

void frmIETest::playQuestion(bool bothMarked)
{
    if (!Keyboard())
        return;
    const auto seq = IEQuestionSequence(m_testType, m_question, m_tempo, bothMarked || m_reference,
                                        bothMarked, Keyboard()->Volume(), Keyboard()->Channel());
    Keyboard()->PlaySequence(seq, false, 1, -1);
}

void frmIETest::NotifySeqStep(int step)
{
    // The error sound's and the told answer's steps say nothing about what may be answered.
    if (m_waitingEnd || Closed())
        return;
    m_judge.setAnswerState(CIEJudge::StateAtStep(m_testType, m_reference, step));
}

void frmIETest::NotifySeqEnd()
{
    if (Closed() || !m_waitingEnd)
        return;
    m_waitingEnd = false;
    if (Keyboard()) {
        guarded([this] { Keyboard()->setNotifySeqEnd(nullptr); });
        guarded([this] { Keyboard()->setNotifyNote(this); });
    }
    m_lblAnswer->clear();
    m_judge.setAnswerState(CIEJudge::kAcceptNothing);
    if (Keyboard())
        guarded([this] { Keyboard()->ClearKeys(); });
    betweenQuestions();
}

bool frmIETest::acceptsInput() const
{
    // The MIDI poll runs on while the end of a timed exercise is read.
    return !Closed() && !Ending() && !Paused() && !m_waitingEnd;
}

void frmIETest::answerButton(int semitones)
{
    if (!acceptsInput())
        return;
    const CIEJudge::Outcome outcome = m_judge.Button(semitones);
    // A named interval is judged whole: unlike entered notes, it holds no key on the keyboard.
    if (outcome == CIEJudge::Outcome::Right)
        answerRight();
    else if (outcome == CIEJudge::Outcome::Wrong)
        answerWrong();
}

void frmIETest::kbNotifyNote(CNote& note)
{
    if (acceptsInput())
        take(m_judge.Note(note.MIDIVal(), false));
}

void frmIETest::notNotifyNote(CNote& note)
{
    if (!acceptsInput())
        return;
    guarded([&] {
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
        holdKnownKeys();
        break;
    case CIEJudge::Outcome::Right:
        holdKnownKeys();
        answerRight();
        break;
    case CIEJudge::Outcome::Wrong:
        answerWrong();
        break;
    }
}

void frmIETest::holdKnownKeys()
{
    if (!Keyboard())
        return;
    for (const int key : m_judge.KnownKeys())
        guarded([this, key] { Keyboard()->HoldKey(key); });
}

void frmIETest::answerRight()
{
    guarded([this] { drawStaff(true); });
    EditCounters().AddHit();
    m_questionFinished = true;
    m_judge.setAnswerState(CIEJudge::kAcceptNothing);
    if (Keyboard())
        guarded([this] { Keyboard()->EndSequence(); });
    betweenQuestions();
}

void frmIETest::answerWrong()
{
    m_judge.setAnswerState(CIEJudge::kAcceptNothing);
    if (Keyboard())
        guarded([this] { Keyboard()->EndSequence(); });
    EditCounters().Wrong();
    guarded([this] { ShowStatus(LoadText(kWrongText)); });
    waitForEnd();
    m_errorFlag = true;
    if (Keyboard())
        guarded([this] { Keyboard()->PlayError(); });
    // A sound that never started never ends: the question comes back after the pause.
    if (!Keyboard() || !Keyboard()->Playing())
        NotifySeqEnd();
}

void frmIETest::repeatQuestion()
{
    if (!acceptsInput())
        return;
    EditCounters().AddRepeat();
    guarded([this] { ShowStatus(StandardPrompt()); });
    guarded([this] { playQuestion(false); });
    guarded([this] { drawStaff(false); });
}

void frmIETest::tellAnswer()
{
    if (Closed() || Ending() || Paused())
        return;
    setPauseButtonsEnabled(false);
    // A told question is not played again after an error sound it interrupts.
    m_errorFlag = false;
    m_questionFinished = true;
    m_judge.setAnswerState(CIEJudge::kAcceptNothing);
    guarded([this] { drawStaff(true); });
    m_lblAnswer->setText(m_question.Name());
    waitForEnd();
    guarded([this] { playQuestion(true); });
    if (!Keyboard() || !Keyboard()->Playing())
        NotifySeqEnd();
}

void frmIETest::waitForEnd()
{
    m_waitingEnd = true;
    if (!Keyboard())
        return;
    guarded([this] { Keyboard()->setNotifyNote(nullptr); });
    guarded([this] { Keyboard()->setNotifySeqEnd(this); });
}

void frmIETest::setPauseButtonsEnabled(bool enabled)
{
    for (QPushButton* button : {RepeatButton(), TellButton(), CloseButton()})
        if (button)
            button->setEnabled(enabled);
}

QString frmIETest::AnswerText() const
{
    return m_lblAnswer->text();
}

QVariantList frmIETest::ScoreProperties() const
{
    QVariantList intervals;
    for (const qint32 id : m_intervals)
        intervals << id;
    return {QVariant::fromValue(qint16(m_clef)),
            QVariant(intervals),
            qint32(0),
            qint32(m_direction),
            qint32(m_tempo),
            m_reference,
            m_compound};
}

qint32 frmIETest::RepeatCount() const
{
    return Counters().Repeats();
}

bool frmIETest::HandleKey(QKeyEvent* event)
{
    return CStaffView::ForwardKey(m_keybNote, event);
}

void frmIETest::countFinishedQuestion()
{
    // A hit must never outnumber the questions when the window closes before the next one.
    if (!Closed() && m_questionFinished) {
        EditCounters().Settle();
        m_questionFinished = false;
    }
}

void frmIETest::closeEvent(QCloseEvent* event)
{
    countFinishedQuestion();
    frmExerciseBase::closeEvent(event);
}

void frmIETest::Unloading()
{
    m_timer1.reset();
    m_keybNote.setNotify(nullptr);
}
