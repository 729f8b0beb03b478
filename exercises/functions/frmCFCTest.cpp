/*
 * Runs the harmonic-function construction exercise: the user enters the notes of the named chord
 * on the staff. PrepareExercise snapshots the options and builds the question plan. AskQuestion
 * takes the next question, fits its chord into the clef's register, and hands the notes to
 * m_judge. Each entered note goes through notNotifyNote, where m_judge decides whether it is
 * right. m_awaitingAnswer gates input between a question and its result. m_releaseX, set by the
 * event filter and cleared by typed keys, decides where a wrong mouse-entered note is drawn.
 */
#include "exercises/functions/frmCFCTest.h"

#include "exercises/functions/FunctionRegister.h"
#include "exercises/functions/frmCFOptions.h"
#include "exercises/protocol/IExerciseKeyboard.h"
#include "notation/CStaffView.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

constexpr int kPlayText = TextId::PlayChord;
constexpr int kPromptText = TextId::UseMouseOrKeyboardToEnter;
constexpr int kConstructText = TextId::ConstructTheFollowingChord;
constexpr int kScaleText = TextId::Scale;
constexpr int kFunctionText = TextId::Function;
constexpr int kPlayingText = TextId::PlayingChord;
// Drawn notes show every accidental but the natural.
constexpr int kDrawAccidentals = 1;
// Room for a four-note chord and a wrong note after it.
constexpr QSize kStaffSize(250, 110);

// The label is parented to the family area, so Qt deletes it with the window. Bold is used for the
// two value labels.
QLabel* label(QWidget* parent, const char* name, bool bold = false)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    if (bold) {
        QFont font = l->font();
        font.setBold(true);
        l->setFont(font);
    }
    return l;
}

// Chord notes are numbered from 1, so the loop runs from 1 to Notes() inclusive.
QList<CNote> notesOf(const CChord& chord)
{
    QList<CNote> notes;
    for (int i = 1; i <= chord.Notes(); ++i)
        notes << *chord.Note(i);
    return notes;
}

} // namespace

frmCFCTest::frmCFCTest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmCFOptions* options,
                       QWidget* parent)
    : frmExerciseBase(host, keyboard, options, parent), m_cfOptions(options)
{
    setObjectName(QStringLiteral("frmCFCTest"));
    auto* layout = new QVBoxLayout(FamilyArea());
    layout->setContentsMargins(0, 0, 0, 0);
    m_label1 = label(FamilyArea(), "Label1");
    layout->addWidget(m_label1);
    auto* names = new QGridLayout;
    m_label2 = label(FamilyArea(), "Label2");
    m_lblScale = label(FamilyArea(), "lblScale", true);
    m_label3 = label(FamilyArea(), "Label3");
    m_lblFunction = label(FamilyArea(), "lblFunction", true);
    names->addWidget(m_label2, 0, 0);
    names->addWidget(m_lblScale, 0, 1);
    names->addWidget(m_label3, 1, 0);
    names->addWidget(m_lblFunction, 1, 1);
    // Column 1 takes the spare width, so long scale and function names fit.
    names->setColumnStretch(1, 1);
    layout->addLayout(names);
    m_staff = new CStaffView(FamilyArea(), kStaffSize);
    m_staff->setObjectName(QStringLiteral("Picture1"));
    // The filter catches mouse releases on the staff before the staff handles them.
    m_staff->installEventFilter(this);
    // The staff takes the room the window gains, so the music grows with it.
    layout->addWidget(m_staff, 1);
}

frmCFCTest::~frmCFCTest() = default;

int frmCFCTest::PlayTextId() const
{
    return kPlayText;
}

QString frmCFCTest::StandardPrompt() const
{
    return LoadText(kPromptText);
}

int frmCFCTest::PlayingTextId() const
{
    return kPlayingText;
}

void frmCFCTest::CaptionFamily()
{
    m_label1->setText(LoadText(kConstructText));
    m_label2->setText(LoadText(kScaleText) + QLatin1Char(':'));
    m_label3->setText(LoadText(kFunctionText) + QLatin1Char(':'));
    showLabels();
}

void frmCFCTest::showLabels()
{
    // Before the first question, m_question has no label, so the value labels stay empty.
    if (!m_asked)
        return;
    m_lblScale->setText(FunctionScaleLabel(m_question));
    m_lblFunction->setText(LoadText(m_question.labelId));
}

void frmCFCTest::PrepareExercise()
{
    // m_cfOptions is a QPointer. If the options window is gone, the previous snapshot is kept, and
    // defaults are used when there never was one.
    if (m_cfOptions)
        m_options = m_cfOptions->Record();
    const CFunctionRecord options = m_options.value_or(CFunctionRecord());
    m_plan = std::make_unique<CFunctionQuestionPlan>(options.Scales(), options.Families(),
                                                     FunctionQuestionOptions{options.limitKey});
    // StaffEntry::Notes lets the user enter notes on this staff.
    PrepareStaff(m_staff, options.clef, StaffEntry::Notes);
    m_keybNote.setNotify(this);
}

void frmCFCTest::AskQuestion()
{
    m_question = m_plan->Next();
    m_asked = true;
    // Clef 1 is used when no options were read. The chord is ranged before the judge starts, so
    // the judge compares against the notes as ranged.
    const FunctionRegister reg = FunctionRegisterOf(m_options ? m_options->clef : 1);
    m_question.chord.Range(reg.min, reg.max);
    m_judge.Start(notesOf(m_question.chord));
    showLabels();
    drawNotes(false);
    m_awaitingAnswer = true;
}

int frmCFCTest::drawNotes(bool all)
{
    m_staff->Clear();
    // Notes start at x = 65 and step by 35. With three notes they land at 65, 100 and 135, and 170
    // is returned.
    int x = kFirstNoteX;
    for (const CNote& note : m_judge.Shown(all)) {
        m_staff->Notation().DrawNote(note, x, kDrawAccidentals);
        x += kNoteSpacing;
    }
    return x;
}

void frmCFCTest::notNotifyNote(CNote& note)
{
    // The release x is taken out on every note, even one that is refused, so an old mouse position
    // never places a later note.
    const std::optional<int> releaseX = std::exchange(m_releaseX, std::nullopt);
    if (!m_awaitingAnswer || !Cycle().AcceptsInput())
        return;
    // A nonzero result from Take means the note belongs to the chord.
    if (m_judge.Take(note) != 0) {
        drawNotes(false);
        if (!m_judge.AllKnown()) {
            ShowStatus(StandardPrompt());
            return;
        }
        // Input closes before AnswerRight, so any further note is ignored.
        m_awaitingAnswer = false;
        AnswerRight();
        return;
    }
    // A wrong note is drawn at the release point, or else after the known notes. With two known
    // notes, that is x = 135.
    const int nextX = drawNotes(false);
    m_staff->Notation().DrawNote(note, releaseX.value_or(nextX), kDrawAccidentals);
    m_awaitingAnswer = false;
    AnswerWrong(true);
}

void frmCFCTest::ShowAnswer()
{
    m_awaitingAnswer = false;
    drawNotes(true);
}

void frmCFCTest::PlayAnswer()
{
    if (Keyboard())
        Keyboard()->PlayChordInContext(m_question.labelId, m_question.scaleType,
                                       &m_question.chord);
}

void frmCFCTest::ShowQuestionAgain()
{
    // Redrawing only the known notes removes the wrong note drawn before, and input reopens.
    drawNotes(false);
    m_awaitingAnswer = true;
}

QVariantList frmCFCTest::ScoreProperties() const
{
    return m_options ? m_options->ScoreItems() : QVariantList();
}

bool frmCFCTest::HandleKey(QKeyEvent* event)
{
    // A typed note has no place of its own on the staff.
    m_releaseX.reset();
    return CStaffView::ForwardKey(m_keybNote, event);
}

void frmCFCTest::Unloading()
{
    // Detaching the note notifier keeps notes from arriving after the window unloads.
    m_awaitingAnswer = false;
    m_keybNote.setNotify(nullptr);
    if (Keyboard())
        Keyboard()->HiRegister();
}

bool frmCFCTest::eventFilter(QObject* watched, QEvent* event)
{
    // The note a mouse release enters is drawn where the user released it.
    if (watched == m_staff && event->type() == QEvent::MouseButtonRelease)
        m_releaseX = int(m_staff->ToStaff(static_cast<QMouseEvent*>(event)->position()).x());
    return frmExerciseBase::eventFilter(watched, event);
}

QString frmCFCTest::AskedItem() const
{
    // Returns an empty string before any question has been asked.
    return m_question.labelId != 0 ? LoadText(m_question.labelId) : QString();
}
