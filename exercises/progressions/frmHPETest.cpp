/*
 * A window for harmonic-progression ear training. It picks a random sequence pack from the
 * options' library and a tonic, then plays an optional reference and the progression through the
 * exercise keyboard, bolding each chord button as its step sounds. The user names each chord in
 * the modal analysis dialog and, when asked, picks the key from the combo box. m_state routes
 * every NotifySeqEnd: a reference leads to the progression, a progression leads to waiting, and
 * telling leads to the continue offer; any other state falls through to the base question cycle.
 * PrepareExercise must run before a question is asked, because chordClicked uses the dialog it
 * creates.
 */
#include "exercises/progressions/frmHPETest.h"

#include "base/LogCategories.h"
#include "base/RunStep.h"
#include "exercises/progressions/CAnalysis.h"
#include "exercises/progressions/CStepAnalysis.h"
#include "exercises/progressions/frmAnalysis.h"
#include "exercises/progressions/frmHPEOptions.h"
#include "exercises/protocol/CContinueButton.h"
#include "exercises/protocol/IExerciseKeyboard.h"
#include "generate/KeyTable.h"
#include "midi/sequence/CSequence.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The random tonics of "any key".
constexpr int kLowestTonic = 45;
constexpr int kHighestTonic = 60;
// For a fixed key the tonic is this plus the selected key offset, so selectedKey 2 gives MIDI 62.
constexpr int kMiddleC = 60;

const CStepRunner step(lcExercises, "frmHPETest");

// Only the first character is uppercased and the rest is kept, so "c major" becomes "C major"; an
// empty string is returned unchanged because left(1) would have nothing to raise.
QString properCase(const QString& text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

// Copies the library's five chord-family switches into the dialog's families; without a library
// the Families defaults are kept.
frmAnalysis::Families familiesOf(const HPEStart& start)
{
    frmAnalysis::Families f;
    if (start.lib) {
        f.sevenths = start.lib->Use7ths();
        f.secondaryDominants = start.lib->UseSecDom();
        f.secondaryDiminished = start.lib->UseSecDim();
        f.sixths = start.lib->Use6ths();
        f.inversions = start.lib->UseInversions();
    }
    return f;
}

} // namespace

// The options record is copied before the widgets are built; without options m_options keeps its
// defaults.
frmHPETest::frmHPETest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmHPEOptions* options,
                       QWidget* parent)
    : frmExerciseBase(host, keyboard, options, parent, CQuestionCycle::Style::EarTraining)
{
    setObjectName(QStringLiteral("frmHPETest"));
    if (options)
        m_options = options->Record();
    buildFamily();
}

frmHPETest::~frmHPETest() = default;

// All kMaxChords columns are built up front, with chord buttons in grid row 0 and play buttons in
// row 1, column i serving chord i+1; newQuestion later shows only as many columns as the
// progression has.
void frmHPETest::buildFamily()
{
    QWidget* area = FamilyArea();
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    auto* keyRow = new QHBoxLayout;
    m_lblKey = new QLabel(area);
    m_lblKey->setObjectName(QStringLiteral("lblKey"));
    m_lblKey2 = new QLabel(area);
    m_lblKey2->setObjectName(QStringLiteral("lblKey2"));
    m_lblSelectKey = new QLabel(area);
    m_lblSelectKey->setObjectName(QStringLiteral("lblSelectKey"));
    m_cboKey = new QComboBox(area);
    m_cboKey->setObjectName(QStringLiteral("cboKey"));
    m_lblSelectKey->setBuddy(m_cboKey);
    for (QWidget* w : std::initializer_list<QWidget*>{m_lblKey, m_lblKey2, m_lblSelectKey, m_cboKey})
        keyRow->addWidget(w);
    keyRow->addStretch(1);
    column->addLayout(keyRow);

    auto* grid = new QGridLayout;
    for (int i = 0; i < kMaxChords; ++i) {
        m_cmdChords[i] = new QPushButton(QString::number(i + 1), area);
        m_cmdChords[i]->setObjectName(QStringLiteral("cmdChords_%1").arg(i + 1));
        m_cmdPlay[i] = new QPushButton(QStringLiteral(">"), area);
        m_cmdPlay[i]->setObjectName(QStringLiteral("cmdPlay_%1").arg(i + 1));
        grid->addWidget(m_cmdChords[i], 0, i);
        grid->addWidget(m_cmdPlay[i], 1, i);
        // i is captured by value and turned into the 1-based chord number that chordClicked and
        // playFrom expect.
        connect(m_cmdChords[i], &QPushButton::clicked, this, [this, i] { chordClicked(i + 1); });
        connect(m_cmdPlay[i], &QPushButton::clicked, this, [this, i] { playFrom(i + 1); });
    }
    column->addLayout(grid);
    m_cmdContinue = new CContinueButton(area, [this] { continueClicked(); });
    column->addWidget(m_cmdContinue, 0, Qt::AlignLeft);
    column->addStretch(1);
    // Qt emits activated only when the user picks an item, so the setCurrentIndex calls in
    // newQuestion and ShowAnswer never reach keyChosen.
    connect(m_cboKey, &QComboBox::activated, this, &frmHPETest::keyChosen);
    // The exercise plays every question itself; there is no answer to play on request.
    PlayBox()->hide();
}

int frmHPETest::PlayTextId() const
{
    return TextId::Play;
}

QString frmHPETest::StandardPrompt() const
{
    return LoadText(TextId::IdentifyChordsByClickingCommand);
}

// The key name is refreshed only once a question exists, because showKey reads
// m_question.keyIndex.
void frmHPETest::CaptionFamily()
{
    m_lblKey->setText(LoadText(TextId::Key));
    m_lblSelectKey->setText(LoadText(TextId::SelectKey));
    m_cmdContinue->Caption();
    for (int i = 0; i < kMaxChords; ++i)
        m_cmdPlay[i]->setAccessibleName(LoadText(TextId::Play) + QLatin1Char(' ') +
                                        QString::number(i + 1));
    if (m_frmAnalysis)
        m_frmAnalysis->ChangeLang();
    if (m_question.sequence)
        showKey();
}

// askKey chooses between the key combo with its label and the fixed key label lblKey2. Random
// tonics are bounded to MIDI 45..60 for "any key". Every chord column stays hidden until
// newQuestion shows the ones it needs.
void frmHPETest::PrepareExercise()
{
    m_lblSelectKey->setVisible(m_options.askKey);
    m_cboKey->setVisible(m_options.askKey);
    m_lblKey2->setVisible(!m_options.askKey);
    if (m_options.askKey)
        m_cboKey->addItems(KeyTable::KeyListNames());
    m_tonics.setMinMIDIVal(kLowestTonic);
    m_tonics.setMaxMIDIVal(kHighestTonic);
    m_frmAnalysis = new frmAnalysis(familiesOf(m_options), this);
    setButtonsEnabled(false, false);
    for (int i = 0; i < kMaxChords; ++i) {
        m_cmdChords[i]->hide();
        m_cmdPlay[i]->hide();
    }
}

// Registering for sequence ends here lets NotifySeqEnd drive the state machine from the first
// question on.
void frmHPETest::RegisterWithKeyboard()
{
    if (!Keyboard())
        return;
    Keyboard()->setNotifySeqEnd(this);
    Keyboard()->setKBMode(IExerciseKeyboard::kModeSilent);
    Keyboard()->setHoldNotes(false);
}

// ---- a question

void frmHPETest::AskQuestion()
{
    // NewQuestion makes keyChosen ignore the combo while the question is set up. Playback starts
    // again at chord 1 and every answered flag is cleared.
    m_state = State::NewQuestion;
    m_firstChord = 1;
    m_answered.fill(false);
    newQuestion();
    if (m_options.reference)
        playReference();
    else
        playProgression(State::Progression);
}

// The candidates are the pack numbers 1..packs, and m_packs picks one of them. A fixed key uses
// middle C plus the offset; "any key" draws a tonic from m_tonics and derives the shift from it.
// The combo is cleared to -1 so that completionTest waits for a fresh key choice.
void frmHPETest::newQuestion()
{
    const qint32 packs = m_options.lib ? qint32(m_options.lib->SeqPacks().size()) : 0;
    QList<qint32> candidates;
    for (qint32 i = 1; i <= packs; ++i)
        candidates << i;
    const auto pack = m_options.lib->SeqPack(m_packs.Index(candidates));
    qint32 tonic = kMiddleC + m_options.selectedKey;
    qint32 shift = ProgressionQuestion::SelectedKeyShift(m_options.selectedKey);
    if (m_options.scales == HPEStart::kAnyKey) {
        m_cboKey->setCurrentIndex(-1);
        tonic = m_tonics.Note().MIDIVal();
        shift = ProgressionQuestion::AnyKeyShift(tonic);
    }
    m_question = ProgressionQuestion::Make(*pack, tonic, shift, m_options.tempo);
    showKey();
    const int chords = m_question.Chords();
    // With 5 chords, columns 1-5 are shown and 6-10 hidden; texts go back to numbers after the
    // previous answers, and all bolding is cleared.
    for (int i = 0; i < kMaxChords; ++i) {
        m_cmdChords[i]->setText(QString::number(i + 1));
        m_cmdChords[i]->setVisible(i < chords);
        m_cmdPlay[i]->setVisible(i < chords);
        markPlaying(i + 1, false);
    }
    setButtonsEnabled(false, false);
}

// Nothing is shown when the key is asked, so the label cannot give the answer away; Spanish names
// are lowercased and others get a leading capital.
void frmHPETest::showKey()
{
    if (m_options.askKey)
        return;
    const QString name = KeyTable::KeyScale(m_question.keyIndex).KeyName();
    m_lblKey2->setText(CurrentLang() == Lang::Spanish ? name.toLower() : properCase(name));
}

void frmHPETest::setButtonsEnabled(bool play, bool chords)
{
    for (int i = 0; i < kMaxChords; ++i) {
        m_cmdPlay[i]->setEnabled(play);
        m_cmdChords[i]->setEnabled(chords);
    }
    // The play flag also governs the Tell button.
    TellButton()->setEnabled(play);
}

void frmHPETest::markPlaying(int chord, bool playing)
{
    // Numbers outside 1..kMaxChords are ignored, so callers can pass any sequence step number.
    if (chord < 1 || chord > kMaxChords)
        return;
    QFont font = m_cmdChords[chord - 1]->font();
    font.setBold(playing);
    font.setUnderline(playing);
    m_cmdChords[chord - 1]->setFont(font);
}

// ---- playing

void frmHPETest::playReference()
{
    // Step notifications are turned off so the reference steps do not bold any chord button; the
    // reference plays from ReferenceFirstStep through the last step.
    m_state = State::Reference;
    ShowStatus(LoadText(TextId::PlayingReferenceChordTonic));
    if (!Keyboard())
        return;
    Keyboard()->setNotifySeqEnd(this);
    Keyboard()->setNotifySeqStep(nullptr);
    Keyboard()->PlaySequence(m_question.sequence, true, m_question.ReferenceFirstStep(),
                             m_question.Steps());
}

// Only a Progression enables input; Telling keeps the buttons that ShowAnswer set. Playback runs
// from m_firstChord to LastChordStep, with a step notification for each chord.
void frmHPETest::playProgression(State state)
{
    m_state = state;
    if (state == State::Progression)
        setButtonsEnabled(true, true);
    for (int chord = 1; chord <= kMaxChords; ++chord)
        markPlaying(chord, false);
    if (!Keyboard())
        return;
    Keyboard()->ClearKeys();
    Keyboard()->setNotifySeqEnd(this);
    Keyboard()->setNotifySeqStep(this);
    Keyboard()->PlaySequence(m_question.sequence, true, m_firstChord,
                             m_question.LastChordStep());
}

// Steps 1..Steps()-3 are chords. With 5 chords Steps() is 8: step 5 bolds chord 5 and unbolds
// chord 4, and step 6 only unbolds chord 5.
void frmHPETest::QuestionStep(int step_)
{
    if (m_state != State::Progression && m_state != State::Telling)
        return;
    if (step_ <= m_question.Steps() - 3) {
        ShowStatus(LoadText(TextId::PlayingChord1566) + QString::number(step_));
        markPlaying(step_, true);
    }
    if (step_ >= 2)
        markPlaying(step_ - 1, false);
}

// The reference ends with a kWaitMs pause before the progression. A told answer ends with the
// continue offer and the Tell and Close buttons re-enabled. ErrorSound and NewQuestion fall to the
// base class.
void frmHPETest::NotifySeqEnd()
{
    switch (m_state) {
    case State::Reference:
        if (Keyboard())
            Keyboard()->EndSequence();
        Pause(kWaitMs, [this] { playProgression(State::Progression); });
        return;
    case State::Progression:
        progressionEnded();
        return;
    case State::Telling:
        stepsOff();
        ShowStatus(QString());
        m_cmdContinue->Offer();
        TellButton()->setEnabled(true);
        CloseButton()->setEnabled(true);
        return;
    default:
        // The error sound: the question cycle takes it from here.
        frmExerciseBase::NotifySeqEnd();
    }
}

// The buttons stay enabled from playProgression, so the user can now answer or replay.
void frmHPETest::progressionEnded()
{
    stepsOff();
    m_state = State::Waiting;
    ShowStatus(LoadText(TextId::IdentifyChordsByClickingCommand));
}

void frmHPETest::stepsOff()
{
    if (Keyboard())
        Keyboard()->setNotifySeqStep(nullptr);
}

// Waiting during the pause makes QuestionStep ignore steps from the stopped playback. m_firstChord
// is kept for playProgression, and replaying from chord 1 with the reference option replays the
// reference first.
void frmHPETest::playFrom(int chord)
{
    if (!Cycle().AcceptsInput() || m_state == State::Telling)
        return;
    m_firstChord = chord;
    m_state = State::Waiting;
    stepsOff();
    if (Keyboard())
        Keyboard()->EndSequence();
    setButtonsEnabled(false, false);
    Pause(kWaitMs, [this, chord] {
        if (chord == 1 && m_options.reference)
            playReference();
        else
            playProgression(State::Progression);
    });
}

// ---- answers

void frmHPETest::chordClicked(int chord)
{
    // Chords already answered, the Telling state and a cycle that refuses input are all ignored
    // before the modal dialog opens.
    if (m_state == State::Telling || m_answered[chord - 1] || !Cycle().AcceptsInput())
        return;
    m_frmAnalysis->exec();
    // Cancelling the dialog, or closing the window while it was open, leaves the question
    // untouched.
    if (m_frmAnalysis->Cancel() || Closed())
        return;
    const auto answer = m_question.analysis->StepAnalysis(chord);
    // The text is rendered in Spanish only for Spanish and in English for every other language.
    answer->setLanguage(CurrentLang() == Lang::Spanish ? Lang::Spanish : Lang::English);
    // Both the analysis code and the inversion must match the question's step, or the whole answer
    // counts as wrong.
    if (m_frmAnalysis->Analysis() != answer->Analysis() ||
        m_frmAnalysis->Inversion() != answer->Inversion()) {
        wrongAnswer();
        return;
    }
    m_cmdChords[chord - 1]->setText(answer->AnalysisText());
    m_answered[chord - 1] = true;
    // The dialog is reset so the next chord starts from a blank choice.
    m_frmAnalysis->Reset();
    ShowStatus(LoadText(TextId::IdentifyChordsByClickingCommand));
    completionTest();
}

void frmHPETest::keyChosen(int index)
{
    if (m_state == State::NewQuestion || m_state == State::Telling || !Cycle().AcceptsInput())
        return;
    // Mode 0 is passed as 0 and any other mode as 1. A correct key only completes the question if
    // every chord is also answered.
    if (KeyTable::IsKey(index, m_question.analysis->Mode() == 0 ? 0 : 1, m_question.tonic))
        completionTest();
    else
        wrongAnswer();
}

void frmHPETest::wrongAnswer()
{
    stepsOff();
    for (int chord = 1; chord <= kMaxChords; ++chord)
        markPlaying(chord, false);
    // ErrorSound sends the next NotifySeqEnd to the base class.
    m_state = State::ErrorSound;
    AnswerWrong(true);
}

void frmHPETest::ShowQuestionAgain()
{
    // The answered flags are kept, so chords already named stay named after the error.
    m_state = State::Waiting;
    setButtonsEnabled(true, true);
    ShowStatus(LoadText(TextId::IdentifyChordsByClickingCommand));
}

void frmHPETest::completionTest()
{
    // With 4 chords and only 3 answered this returns early; the key is required too when it is
    // asked.
    for (int chord = 1; chord <= m_question.Chords(); ++chord)
        if (!m_answered[chord - 1])
            return;
    if (m_options.askKey && m_cboKey->currentIndex() < 0)
        return;
    // Setting NewQuestion before AnswerRight keeps key choices made during the transition from
    // counting.
    m_state = State::NewQuestion;
    stepsOff();
    setButtonsEnabled(false, false);
    AnswerRight();
}

// ---- telling

void frmHPETest::ShowAnswer()
{
    if (Keyboard())
        Keyboard()->EndSequence();
    // The continue button is withdrawn until the told playback ends. The chord buttons are
    // enabled, but chordClicked ignores them while Telling.
    m_state = State::Telling;
    m_cmdContinue->Withdraw();
    setButtonsEnabled(false, true);
    if (m_options.askKey)
        m_cboKey->setCurrentIndex(m_question.keyIndex);
    for (int chord = 1; chord <= m_question.Chords(); ++chord) {
        const auto analysis = m_question.analysis->StepAnalysis(chord);
        analysis->setLanguage(CurrentLang() == Lang::Spanish ? Lang::Spanish : Lang::English);
        m_cmdChords[chord - 1]->setText(analysis->AnalysisText());
    }
}

void frmHPETest::PlayAnswer()
{
    // Playing in the Telling state makes the end of the playback offer the continue button.
    m_firstChord = 1;
    playProgression(State::Telling);
}

void frmHPETest::continueClicked()
{
    // NewQuestion keeps stray input out while the base class moves to the next question.
    m_state = State::NewQuestion;
    // The told question is over: the cycle counts it and moves on.
    frmExerciseBase::NotifySeqEnd();
}

QVariantList frmHPETest::ScoreProperties() const
{
    return m_options.ScoreProperties();
}
