/*
 * Runs the melodic dictation window: each question draws a key and a melody, can play the key's
 * scale first, then plays the melody and lets the user enter its notes one by one. Control passes
 * from AskQuestion through playScaleOrMelody and listen to the keyboard's sequence callbacks.
 * Every entered note, whatever its source, goes through the judge into take. m_mode records which
 * sound is playing, so NotifySeqEnd knows whether to start the melody, show the prompt or offer
 * the continue button. PrepareExercise must run before the first question, because it copies the
 * options and sets the key and the note range the generator uses.
 */
#include "exercises/dictation/frmMETest.h"

#include "base/LogCategories.h"
#include "base/RunStep.h"
#include "exercises/dictation/CKeyStaffView.h"
#include "exercises/dictation/MEStaffSigns.h"
#include "exercises/dictation/frmMEOptions.h"
#include "exercises/protocol/CContinueButton.h"
#include "exercises/protocol/IExerciseKeyboard.h"
#include "exercises/scales/ScaleRegister.h"
#include "generate/KeyTable.h"
#include "midi/sounds/BuiltInSequence.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Room for a signature and fifteen notes.
const QSize kStaffSize(560, 110);
// Horizontal room each drawn note takes on the staff; kAccidentalRoom is added before a note whose
// sign mode is 2.
constexpr int kStepX = 28;
constexpr int kAccidentalRoom = 4;
// Key ID used for the chromatic choice; kMajor to kMelodicMinor bound the IDs whose scale can be
// played before a melody.
constexpr int kChromatic = 23;
constexpr int kMajor = 1;
constexpr int kMelodicMinor = 4;
// Events that start a note light their key while the melody plays up to them.
constexpr int kNoteOnType = 2;
// A whole melody played on a MIDI keyboard between two polls is judged at once.
constexpr int kMIDIReads = 15;

// Wraps the keyboard calls in RepeatQuestion as named steps.
const CStepRunner step(lcExercises, "frmMETest");

} // namespace

// The relay turns computer-keyboard input into notes for TypedNote and its messages into status
// text; HandleKey feeds it through m_keybNote once PrepareExercise has connected them.
frmMETest::frmMETest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmMEOptions* options,
                     QWidget* parent)
    : frmExerciseBase(host, keyboard, options, parent, CQuestionCycle::Style::EarTraining),
      m_typed([this](CNote& note) { TypedNote(note); },
              [this](const QString& text) { NotifyStatus(text); })
{
    setObjectName(QStringLiteral("frmMETest"));
    // Up to fifteen MIDI reads are gathered per poll and reach TakeMIDIKeys together, so a
    // ten-note melody played between two polls is judged as one batch.
    EditCycle().setMIDIReadsPerPoll(kMIDIReads);
    build();
}

frmMETest::~frmMETest() = default;

void frmMETest::build()
{
    // Every question is played: there is no answer to play afterwards.
    PlayBox()->hide();
    // The staff, the two scale boxes and the continue button stack in the family area; the two
    // repeat buttons go at the top of the command column.
    auto* layout = new QVBoxLayout(FamilyArea());
    layout->setContentsMargins(0, 0, 0, 0);
    m_staff = new CKeyStaffView(FamilyArea(), kStaffSize);
    m_staff->setObjectName(QStringLiteral("Picture1"));
    m_staff->setKeySign([this](int letter) { return keySign(letter); });
    // The staff takes the room the window gains, so the music grows with it.
    layout->addWidget(m_staff, 1);
    m_chkScale = new QCheckBox(FamilyArea());
    m_chkScale->setObjectName(QStringLiteral("chkScale"));
    m_chkScaleRep = new QCheckBox(FamilyArea());
    m_chkScaleRep->setObjectName(QStringLiteral("chkScaleRep"));
    layout->addWidget(m_chkScale);
    layout->addWidget(m_chkScaleRep);
    // The continue button calls the base NotifySeqEnd directly, the step this class's NotifySeqEnd
    // withholds after a told melody, so the next question starts only when the user clicks it.
    m_cmdContinue = new CContinueButton(FamilyArea(), [this] { frmExerciseBase::NotifySeqEnd(); });
    layout->addWidget(m_cmdContinue, 0, Qt::AlignLeft);
    m_cmdRepeat0 = new QPushButton(this);
    m_cmdRepeat0->setObjectName(QStringLiteral("cmdRepeat_0"));
    m_cmdRepeat1 = new QPushButton(this);
    m_cmdRepeat1->setObjectName(QStringLiteral("cmdRepeat_1"));
    CommandColumn()->insertWidget(0, m_cmdRepeat0);
    CommandColumn()->insertWidget(1, m_cmdRepeat1);
    connect(m_cmdRepeat0, &QPushButton::clicked, this, [this] { repeat(false); });
    connect(m_cmdRepeat1, &QPushButton::clicked, this, [this] { repeat(true); });
    // Unchecking the first box also unchecks and disables the repeat box: without a scale before
    // the question, none is played on repeat either.
    connect(m_chkScale, &QCheckBox::toggled, this, [this](bool on) {
        if (!on)
            m_chkScaleRep->setChecked(false);
        m_chkScaleRep->setEnabled(on);
        // The options keep the boxes, to be stored when the exercise closes.
        if (auto* options = static_cast<frmMEOptions*>(Options()))
            options->setPlay1(on);
    });
    connect(m_chkScaleRep, &QCheckBox::toggled, this, [this](bool on) {
        if (auto* options = static_cast<frmMEOptions*>(Options()))
            options->setPlay2(on);
    });
}

int frmMETest::PlayTextId() const
{
    return TextId::PlayScale;
}

QString frmMETest::StandardPrompt() const
{
    return LoadText(TextId::IdentifyMelodyNotesF1Help);
}

void frmMETest::CaptionFamily()
{
    m_chkScale->setText(LoadText(TextId::PlayScaleBeforeEachExercise));
    m_chkScaleRep->setText(LoadText(TextId::PlayScaleWhenRepeatingAnExercise));
    m_cmdRepeat0->setText(LoadText(TextId::RepeatMelody));
    m_cmdRepeat1->setText(LoadText(TextId::PlayLastNote));
    m_cmdContinue->Caption();
}

void frmMETest::PrepareExercise()
{
    if (auto* options = static_cast<frmMEOptions*>(Options()))
        m_options = options->Record();
    // The generator's note range depends on the clef; the key is then limited to that range.
    UseScaleRegister(m_generator, m_options.clef);
    // The chromatic choice keeps one fixed key (ID 23) for the whole exercise; the other choices
    // start from the key at the stored list position, which AskQuestion may replace for each
    // question.
    if (m_options.choice == CMEStoredOptions::kChromatic)
        m_key.Value(kChromatic, 0, 0, 5);
    else
        m_key = KeyTable::KeyScale(m_options.keyPosition);
    m_key.Range(m_generator.MinMIDIVal(), m_generator.MaxMIDIVal());
    // setChecked emits toggled, so these lines also write the stored choices back to the options
    // window through the lambdas in build.
    m_chkScale->setChecked(m_options.PlaysScaleFirst());
    m_chkScaleRep->setChecked(m_options.PlaysScaleOnRepeat());
    m_chkScale->setEnabled(m_options.choice != CMEStoredOptions::kChromatic);
    // Set explicitly because toggled is not emitted when a box's state does not change, so the
    // lambda may not have run.
    m_chkScaleRep->setEnabled(m_chkScale->isChecked());
    PrepareStaff(m_staff, m_options.clef, StaffEntry::Notes, kStaffTop);
    // Connects typed keys to the relay; Unloading disconnects it.
    m_keybNote.setNotify(&m_typed);
}

void frmMETest::RegisterWithKeyboard()
{
    if (!Keyboard())
        return;
    // Held notes let take keep every written note's key lit on the keyboard.
    Keyboard()->setKBMode(IExerciseKeyboard::kModeShow);
    Keyboard()->setHoldNotes(true);
    Keyboard()->setNotifySeqStep(this);
    Keyboard()->setNotifyNote(this);
}

// The repeat buttons follow both enable calls, so a repeat cannot start while commands are off.
void frmMETest::EnableCommands(bool enabled)
{
    frmExerciseBase::EnableCommands(enabled);
    m_cmdRepeat0->setEnabled(enabled);
    m_cmdRepeat1->setEnabled(enabled);
}

void frmMETest::EnableQuestionChangeCommands(bool enabled)
{
    frmExerciseBase::EnableQuestionChangeCommands(enabled);
    m_cmdRepeat0->setEnabled(enabled);
    m_cmdRepeat1->setEnabled(enabled);
}

// Tells the staff view how the key treats a letter: 1 if it is among the key's sharps, -1 if among
// its flats, 0 otherwise; sharps are checked first.
int frmMETest::keySign(int letter) const
{
    for (int i = 1; i <= m_key.Sharps(); ++i)
        if (m_key.Sharp(i) == letter)
            return 1;
    for (int i = 1; i <= m_key.Flats(); ++i)
        if (m_key.Flat(i) == letter)
            return -1;
    return 0;
}

bool frmMETest::scalePlayable() const
{
    // IDs 1 to 4 only; the chromatic key (23) never gets a scale, so playScaleOrMelody goes
    // straight to the melody.
    return m_key.ID() >= kMajor && m_key.ID() <= kMelodicMinor;
}

void frmMETest::AskQuestion()
{
    // An empty list, as for the chromatic choice, keeps the key set in PrepareExercise; otherwise
    // a new key is drawn for every question.
    const QList<qint32> scales = m_options.KeyScales();
    if (!scales.isEmpty())
        m_key = m_generator.MScale(scales, false, CAleaScale::kBothSides);
    // The melody maker fills *m_sequence with the steps the keyboard plays, so the same object
    // later serves showSteps, listen and PlayAnswer.
    m_melody = m_melodyMaker.Melody(m_key, m_options.Notes(), m_options.Tempo(), *m_sequence);
    QList<int> midis;
    for (const CNote& note : m_melody)
        midis << note.MIDIVal();
    // With the reference the judge counts the first note as written, so the next expected entry is
    // the second.
    m_judge.NewQuestion(midis, m_options.reference);
    // Shows the events as far as the written notes go: with the reference, step 1 whole and the
    // note start of step 2.
    showSteps(m_options.reference ? 1 : 0);
    // A new question always plays from step 1; repeat may change this later.
    m_startStep = 1;
    drawStaff(false);
    playScaleOrMelody(m_chkScale->isChecked());
}

void frmMETest::playScaleOrMelody(bool scaleFirst)
{
    // Falls back to the melody when no scale is asked for, the key has no playable scale, or there
    // is no keyboard.
    if (!scaleFirst || !scalePlayable() || !Keyboard()) {
        listen();
        return;
    }
    m_mode = Mode::Scale;
    ShowStatus(LoadText(TextId::PlayingScale));
    Keyboard()->setNotifySeqEnd(this);
    // ID 1 picks the major scale sequence and IDs 2 to 4 the minor one; the scale starts from the
    // key's first note.
    const int sequence = m_key.ID() == kMajor ? kSeqScaleMajor
                                              : kSeqScaleMinor;
    // If the scale cannot be loaded, the melody plays at once, so the question is not left silent.
    if (!Keyboard()->LoadPlaySequence(sequence, *m_key.Note(1), true))
        listen();
}

void frmMETest::listen()
{
    m_mode = Mode::Listening;
    drawStaff(false);
    if (!Keyboard())
        return;
    Keyboard()->setNotifyNote(this);
    Keyboard()->setNotifySeqEnd(this);
    // Plays from m_startStep to the end (-1); NotifySeqEnd comes back here when it stops.
    Keyboard()->PlaySequence(m_sequence, true, m_startStep, -1);
}

void frmMETest::NotifySeqEnd()
{
    // The scale has finished: only now does the melody start, unless input is no longer accepted.
    if (m_mode == Mode::Scale && Cycle().AcceptsInput()) {
        listen();
        return;
    }
    if (m_mode == Mode::Listening && Cycle().AcceptsInput())
        ShowStatus(StandardPrompt());
    // No call to the base here, so the question cycle does not advance; the continue button calls
    // it later.
    if (m_mode == Mode::Telling) {
        // The told melody has been heard out: the next question waits for the user.
        ShowStatus(QString());
        m_cmdContinue->Offer();
        return;
    }
    // Listening and other endings reach the base handling once the status is set.
    frmExerciseBase::NotifySeqEnd();
}

void frmMETest::QuestionStep(int step_)
{
    // Counts steps only while the melody itself plays, not during the scale or a told answer.
    if (m_mode == Mode::Listening)
        ShowStatus(LoadText(TextId::PlayingNote) + QLatin1Char(' ') + QString::number(step_));
}

void frmMETest::repeat(bool fromCurrent)
{
    if (!Cycle().AcceptsInput())
        return;
    // With fromCurrent the replay starts at the last written note's step (3 after three notes),
    // otherwise at step 1; with nothing written both give 1. Repeat then counts the repeat and
    // leads to RepeatQuestion.
    m_startStep = m_judge.RepeatStep(fromCurrent);
    EditCycle().Repeat();
}

void frmMETest::RepeatQuestion()
{
    // The running sequence is ended and lit keys are cleared before the replay, so it does not
    // overlap the old sound.
    if (Keyboard()) {
        step("EndSequence", [this] { Keyboard()->EndSequence(); });
        step("ClearKeys", [this] { Keyboard()->ClearKeys(); });
    }
    drawStaff(false);
    // The repeat box, not the first box, decides whether the scale plays again.
    playScaleOrMelody(m_chkScaleRep->isChecked());
}

// Staff and on-screen keyboard notes are judged by exact MIDI value, so a key an octave off is
// wrong.
void frmMETest::notNotifyNote(CNote& note)
{
    if (m_mode == Mode::Listening && Cycle().AcceptsInput())
        take(m_judge.Note(note.MIDIVal(), false));
}

void frmMETest::kbNotifyNote(CNote& note)
{
    notNotifyNote(note);
}

void frmMETest::TypedNote(CNote& note)
{
    // Typed notes are judged with typed set to true, so any octave of the right pitch counts.
    if (m_mode == Mode::Listening && Cycle().AcceptsInput())
        take(m_judge.Note(note.MIDIVal(), true));
}

void frmMETest::TakeMIDIKeys(const QList<qint32>& keys)
{
    // A MIDI keyboard batch is judged in order up to its first wrong key; the rest of the batch is
    // dropped.
    if (m_mode == Mode::Listening)
        take(m_judge.MIDIBatch(keys));
}

void frmMETest::take(CMEJudge::Outcome outcome)
{
    switch (outcome) {
    case CMEJudge::Outcome::Ignored:
        break;
    case CMEJudge::Outcome::Right:
        // Holds the key of every written note again; positions are 1-based, while the melody list
        // is 0-based.
        for (int position = 1; position <= m_judge.Notes(); ++position)
            if (m_judge.Written(position) && Keyboard())
                Keyboard()->HoldKey(m_melody[position - 1].MIDIVal());
        ShowStatus(StandardPrompt());
        showSteps(m_judge.WrittenCount());
        drawStaff(false);
        break;
    case CMEJudge::Outcome::Complete:
        // On completion the whole melody is drawn and Idle is set before AnswerRight, so sounds
        // that end after this no longer prompt or start the melody.
        drawStaff(true);
        m_mode = Mode::Idle;
        AnswerRight();
        break;
    case CMEJudge::Outcome::Wrong:
        // After the error sound, ShowQuestionAgain returns to Listening without replaying the
        // melody.
        AnswerWrong(true);
        break;
    }
}

// Events of steps 1 to written are shown, and in the next step only events of kNoteOnType; later
// steps stay hidden. For written 2: steps 1 and 2 whole, step 3 only its note start.
void frmMETest::showSteps(int written)
{
    CSequence& sequence = *m_sequence;
    for (int s = 1; s <= sequence.SeqSteps(); ++s) {
        CSeqStep& seqStep = sequence.SeqStep(s);
        for (int e = 1; e <= seqStep.SeqEvents(); ++e) {
            CSeqEvent& event = seqStep.SeqEvent(e);
            event.setShow(s <= written || (s == written + 1 && event.EventType() == kNoteOnType));
        }
    }
}

void frmMETest::drawStaff(bool everyNote)
{
    m_staff->Clear();
    CNotation& notation = m_staff->Notation();
    // The key signature is drawn from kSignatureX, and the call returns where the notes begin.
    int x = notation.DrawKeySignature(m_key, kSignatureX);
    QList<int> sharps;
    QList<int> flats;
    for (int i = 1; i <= m_key.Sharps(); ++i)
        sharps << m_key.Sharp(i);
    for (int i = 1; i <= m_key.Flats(); ++i)
        flats << m_key.Flat(i);
    // Unwritten notes are skipped without advancing x, so written notes stay packed from the left.
    // From x0: a plain note at x0, then a mode-2 note at x0 + 28 + 4 = x0 + 32, and the next note
    // at x0 + 60.
    for (int i = 0; i < m_melody.size(); ++i) {
        if (!everyNote && !m_judge.Written(i + 1))
            continue;
        // The mode comes from the key's sharp and flat letters and the notes before this one; mode
        // 2 is the only one that gets extra room.
        const int mode = MEStaffSigns::Mode(m_melody, i, sharps, flats);
        if (mode == 2)
            x += kAccidentalRoom;
        notation.DrawNote(m_melody[i], x, mode);
        x += kStepX;
    }
}

void frmMETest::ShowAnswer()
{
    // Telling makes the end of the told melody offer continue instead of advancing; the button
    // stays withdrawn until then.
    m_mode = Mode::Telling;
    m_cmdContinue->Withdraw();
    drawStaff(true);
}

// A second after the whole melody is drawn, it is played with every key shown.
void frmMETest::PlayAnswer()
{
    // Every event is shown, so all keys light while the whole melody plays from step 1.
    showSteps(m_sequence->SeqSteps());
    ShowStatus(LoadText(TextId::PlayingMelody));
    if (Keyboard())
        Keyboard()->PlaySequence(m_sequence, true, 1, -1);
}

void frmMETest::ShowQuestionAgain()
{
    // After the error sound the melody is not played again: the user goes on writing.
    m_mode = Mode::Listening;
    drawStaff(false);
    ShowStatus(StandardPrompt());
}

void frmMETest::CloseAnswers()
{
    // A told question keeps Telling, so the end of its melody still offers continue.
    if (m_mode != Mode::Telling)
        m_mode = Mode::Idle;
}

QVariantList frmMETest::ScoreProperties() const
{
    return m_options.ScoreProperties();
}

qint32 frmMETest::RepeatCount() const
{
    return Counters().Repeats();
}

bool frmMETest::HandleKey(QKeyEvent* event)
{
    // Computer keys go to m_keybNote, which reaches TypedNote through the relay.
    return CStaffView::ForwardKey(m_keybNote, event);
}

void frmMETest::Unloading()
{
    m_mode = Mode::Idle;
    // Disconnects the relay so no typed note arrives after the window is unloaded.
    m_keybNote.setNotify(nullptr);
}

QString frmMETest::AskedItem() const
{
    // The key of the current question, given by its name.
    return m_key.KeyName();
}
