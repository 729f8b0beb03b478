/*
 * Runs chord ear-training questions: a chord is played and its known notes drawn, and the user
 * answers either by choosing a chord type in the list or tree with an inversion option, or note by
 * note from the staff, the note menu, the on-screen keyboard or MIDI keys. m_options is a
 * CChordEarRecord snapshot taken from the options form in PrepareExercise; ChordEarQuestion and
 * m_generator pick m_chord; m_judge tracks which chord notes are known and judges each input.
 * take() turns the judge's outcome into a redraw, held keys and AnswerRight or AnswerWrong.
 * Drawing, playing and key steps in handlers run through step.
 */
#include "exercises/chords/frmCETest.h"

#include "base/LogCategories.h"
#include "base/RunStep.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/chords/CChordList.h"
#include "exercises/chords/CChordTree.h"
#include "exercises/chords/CInversionOptions.h"
#include "exercises/chords/ChordEarQuestion.h"
#include "exercises/chords/ChordNoteLayout.h"
#include "exercises/chords/ChordSelectionView.h"
#include "exercises/chords/frmCEOptions.h"
#include "exercises/protocol/IExerciseKeyboard.h"
#include "notation/CStaffView.h"
#include "text/MessageBoxes.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kPlayText = TextId::PlayChord;
constexpr int kPromptText = TextId::SelectTheChordTypeAndClick;
constexpr int kChordsText = TextId::Chords;
// Every sign but the natural.
constexpr int kDrawAccidentals = 1;
// Up to seven chord notes may come from a MIDI keyboard at once.
constexpr int kMIDIReads = CChordEarJudge::kMaxNotes;
// Room for seven notes with their accidentals and the ledger lines of extended chords.
const QSize kStaffSize(310, 125);

// Each step of a handler runs on its own: a failing one is logged and skipped.
const CStepRunner step(lcExercises, "frmCETest");

} // namespace

frmCETest::frmCETest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmCEOptions* options,
                     QWidget* parent)
    : frmExerciseBase(host, keyboard, options, parent, CQuestionCycle::Style::EarTraining),
      m_options(options ? options->TestType() : TestTypes::TriadEarTraining)
{
    setObjectName(QStringLiteral("frmCETest"));
    AddDoneButton();
    AddRepeatButton();
    buildFamily();
    // Every question is played anyway: there is no answer to play afterwards.
    PlayBox()->hide();
    // Each poll may read as many MIDI events as a chord can have notes.
    EditCycle().setMIDIReadsPerPoll(kMIDIReads);
    // Repeat goes through the question cycle; Done goes through done(), which checks whether input
    // is accepted.
    connect(RepeatButton(), &QPushButton::clicked, this, [this] { EditCycle().Repeat(); });
    connect(DoneButton(), &QPushButton::clicked, this, [this] { done(); });
}

frmCETest::~frmCETest() = default;

void frmCETest::buildFamily()
{
    auto* row = new QHBoxLayout(FamilyArea());
    row->setContentsMargins(0, 0, 0, 0);
    auto* staffColumn = new QVBoxLayout;
    m_staff = new CStaffView(FamilyArea(), kStaffSize);
    m_staff->setObjectName(QStringLiteral("Picture1"));
    // The filter records where a mouse release lands on the staff.
    m_staff->installEventFilter(this);
    // The staff takes the room the window gains, so the music grows with it.
    staffColumn->addWidget(m_staff, 1);
    m_optChord = new CInversionOptions(QStringLiteral("optChord"), FamilyArea());
    for (QRadioButton* option : m_optChord->Options())
        AnswerOnDoubleClick(option);
    staffColumn->addWidget(m_optChord);
    // Most of the room the window gains goes to the music, the rest to the answer list.
    row->addLayout(staffColumn, 2);

    m_fraChords = new QGroupBox(FamilyArea());
    m_fraChords->setObjectName(QStringLiteral("fraChords"));
    auto* answerColumn = new QVBoxLayout(m_fraChords);
    m_lwChords = new CChordList(CChordList::Use::Answers, m_fraChords);
    m_twChords = new CChordTree(CChordTree::Use::Answers, m_fraChords);
    answerColumn->addWidget(m_lwChords);
    answerColumn->addWidget(m_twChords);
    row->addWidget(m_fraChords, 1);
    // Choosing an answer in either view submits it like the Done button.
    connect(m_lwChords, &CChordList::answerChosen, this, [this] { done(); });
    connect(m_twChords, &CChordTree::answerChosen, this, [this] { done(); });
}

int frmCETest::PlayTextId() const
{
    return kPlayText;
}

QString frmCETest::StandardPrompt() const
{
    return LoadText(kPromptText);
}

void frmCETest::CaptionFamily()
{
    m_optChord->Caption();
    m_fraChords->setTitle(LoadText(kChordsText));
    const QString tell = LoadText(TextId::TellMe);
    // In Spanish the access key is the caption's second letter.
    const int marker = CurrentLang() == Lang::Spanish && !tell.isEmpty() ? 1 : 0;
    // The ampersand marks the access key; with tell "Tell me" and marker 0 the caption becomes
    // "&Tell me". The isEmpty test keeps an empty caption at marker 0.
    TellButton()->setText(QString(tell).insert(marker, QLatin1Char('&')));
    // Answer captions follow the family and the chords the options checked.
    ChordSelectionView::RecaptionAnswers(*m_lwChords, *m_twChords, m_options.Kind(),
                                         m_options.mask, m_options.nodes);
}

bool frmCETest::usesTree() const
{
    return m_options.UsesTree();
}

QWidget* frmCETest::answers() const
{
    return usesTree() ? static_cast<QWidget*>(m_twChords) : m_lwChords;
}

void frmCETest::PrepareExercise()
{
    // Without an options form the record built in the constructor is kept.
    if (auto* options = static_cast<frmCEOptions*>(Options()))
        m_options = options->Record();
    ChordEarQuestion::UseRegister(m_generator, m_options.clef);
    PrepareStaff(m_staff, m_options.clef, StaffEntry::Notes, kStaffTop);
    ChordSelectionView::ShowAnswers(*m_lwChords, *m_twChords, m_options.Kind(), m_options.mask,
                                    m_options.nodes);
    // Only inversions the options allow can be chosen as an answer.
    m_optChord->EnableOnly(m_options.Inversions());
    m_keybNote.setNotify(this);
}

void frmCETest::RegisterWithKeyboard()
{
    if (!Keyboard())
        return;
    // Keyboard notes are shown and held, and each pressed note comes back through kbNotifyNote.
    Keyboard()->setKBMode(IExerciseKeyboard::kModeShow);
    Keyboard()->setHoldNotes(true);
    Keyboard()->setNotifyNote(this);
}

void frmCETest::EnableQuestionChangeCommands(bool enabled)
{
    frmExerciseBase::EnableQuestionChangeCommands(enabled);
    // Done is enabled and disabled along with the other question-change commands.
    DoneButton()->setEnabled(enabled);
}

int frmCETest::ChosenInversion() const
{
    return m_optChord->Chosen();
}

void frmCETest::ChooseInversion(int inversion)
{
    m_optChord->Choose(inversion);
}

int frmCETest::SelectedAnswer() const
{
    // The tree answers by tag and the list by chord ID; SelectAnswer takes the same kind of value.
    return usesTree() ? m_twChords->SelectedTag() : m_lwChords->SelectedId();
}

void frmCETest::SelectAnswer(int tag)
{
    if (usesTree())
        m_twChords->SelectTag(tag);
    else
        m_lwChords->SelectId(tag);
}

void frmCETest::AskQuestion()
{
    // The previous chord is passed once a question has been asked, and nullptr for the first one.
    m_chord = ChordEarQuestion::Next(m_generator, m_options, m_asked ? &m_chord : nullptr);
    m_asked = true;
    // The judge starts the question with the chord's MIDI values and the reference setting, which
    // decides what is known from the start.
    m_judge.NewQuestion(ChordEarQuestion::MIDIVals(m_chord), m_options.reference);
    step("drawNotes", [this] { drawNotes(false); });
    // Focus goes to the visible answer view so keys choose a chord type at once.
    answers()->setFocus();
    step("playChord", [this] { playChord(false); });
}

void frmCETest::ShowQuestionAgain()
{
    step("drawNotes", [this] { drawNotes(false); });
    step("playChord", [this] { playChord(false); });
}

void frmCETest::RepeatQuestion()
{
    // A sequence still playing is ended before the chord is played again.
    if (Keyboard())
        step("EndSequence", [this] { Keyboard()->EndSequence(); });
    step("playChord", [this] { playChord(false); });
    answers()->setFocus();
}

void frmCETest::ShowAnswer()
{
    // The told text is the long chord name, a comma, then the inversion name.
    const QString told = m_chord.LongName() + QStringLiteral(", ") + m_chord.InversionName();
    ShowMessage(told, {}, this);
    // Marking all notes known makes later draws and held keys cover the whole chord.
    m_judge.MarkAllKnown();
    step("drawNotes", [this] { drawNotes(true); });
}

void frmCETest::PlayAnswer()
{
    // The answer plays with every note marked.
    playChord(true);
}

void frmCETest::drawNotes(bool all)
{
    QList<CNote> notes;
    // Notes keep their chord order; with all false only indexes the judge knows are drawn, so
    // knowing notes 0 and 2 of a triad draws two notes.
    const QList<CNote> chordNotes = ChordNoteLayout::NotesOf(m_chord);
    for (int i = 0; i < chordNotes.size(); ++i)
        if (all || m_judge.Known(i))
            notes << chordNotes[i];
    m_staff->Clear();
    // Positions are computed for the drawn subset only, not the whole chord.
    const ChordNoteLayout::Placement placed = ChordNoteLayout::Place(notes);
    for (int i = 0; i < notes.size(); ++i)
        m_staff->Notation().DrawNote(notes[i], placed.xs[i], kDrawAccidentals);
}

void frmCETest::playChord(bool allMarked)
{
    if (!Keyboard())
        return;
    // The judge's per-note known flags go to the sequence; allMarked replaces them all with true.
    QList<bool> marked = m_judge.KnownFlags();
    if (allMarked)
        marked.fill(true);
    Keyboard()->PlaySequence(ChordEarQuestion::Sequence(m_chord, marked, m_options.arpeggio,
                                                        m_options.Tempo(), Keyboard()->Volume(),
                                                        Keyboard()->Channel()),
                             false, 1, -1);
}

void frmCETest::done()
{
    // Double-clicks and answer signals outside a question, or while Done is disabled, do nothing.
    if (!Cycle().AcceptsInput() || !DoneButton()->isEnabled())
        return;
    // Right needs both the chord type and the inversion to match the chord.
    if (CChordEarJudge::NamedRight(m_chord, SelectedAnswer(), ChosenInversion())) {
        m_judge.MarkAllKnown();
        take(CChordEarJudge::Outcome::Right);
    } else {
        take(CChordEarJudge::Outcome::Wrong);
    }
}

void frmCETest::kbNotifyNote(CNote& note)
{
    // Notes from the on-screen keyboard are judged only while the cycle accepts input.
    if (Cycle().AcceptsInput())
        take(m_judge.KeyboardNote(note.MIDIVal()));
}

void frmCETest::notNotifyNote(CNote& note)
{
    if (!Cycle().AcceptsInput())
        return;
    const CChordEarJudge::Outcome outcome = m_judge.StaffNote(note.MIDIVal());
    // A wrong staff note is drawn at the last release x, or at the first note position when no
    // positive x was recorded.
    if (outcome == CChordEarJudge::Outcome::Wrong)
        step("DrawNote", [&] {
            m_staff->Notation().DrawNote(note, m_releaseX > 0 ? m_releaseX
                                                              : ChordNoteLayout::kFirstX,
                                         kDrawAccidentals);
        });
    take(outcome);
}

void frmCETest::TakeMIDIKeys(const QList<qint32>& keys)
{
    // The judge gives an outcome only once the keys are enough to decide; otherwise nothing
    // happens.
    if (const auto outcome = m_judge.MIDIKeys(keys))
        take(*outcome);
}

void frmCETest::take(CChordEarJudge::Outcome outcome)
{
    // A wrong outcome skips the redraw, so a wrong note drawn on the staff stays visible.
    if (outcome == CChordEarJudge::Outcome::Wrong) {
        AnswerWrong(true);
        return;
    }
    // Right and partial outcomes redraw the known notes and hold each known key, each key in its
    // own step.
    step("drawNotes", [this] { drawNotes(false); });
    if (Keyboard())
        for (const int key : m_judge.KnownKeys())
            step("HoldKey", [this, key] { Keyboard()->HoldKey(key); });
    // Only a full Right ends the question; a partial one keeps waiting for notes.
    if (outcome == CChordEarJudge::Outcome::Right)
        AnswerRight();
}

QVariantList frmCETest::ScoreProperties() const
{
    // Score properties come from the options snapshot taken when the exercise was prepared.
    return m_options.ScoreProperties();
}

qint32 frmCETest::RepeatCount() const
{
    return Counters().Repeats();
}

bool frmCETest::HandleKey(QKeyEvent* event)
{
    // Keys go to m_keybNote as staff note entry; the result says whether it took the key.
    return CStaffView::ForwardKey(m_keybNote, event);
}

bool frmCETest::eventFilter(QObject* watched, QEvent* event)
{
    // The base filter gets the event first and may consume it.
    if (frmExerciseBase::eventFilter(watched, event))
        return true;
    // A wrong note from the staff is drawn where the mouse entered it.
    if (watched == m_staff && event->type() == QEvent::MouseButtonRelease)
        m_releaseX = qRound(m_staff->ToStaff(static_cast<QMouseEvent*>(event)->position()).x());
    // The release is never consumed, so the staff still handles the click.
    return false;
}

void frmCETest::Unloading()
{
    // Detaching m_keybNote stops notes from reaching a closing form.
    m_keybNote.setNotify(nullptr);
}

QString frmCETest::AskedItem() const
{
    // Only the chord name is reported as the asked item, without the inversion.
    return m_chord.Name();
}
