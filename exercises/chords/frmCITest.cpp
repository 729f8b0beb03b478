/*
 * Runs chord identification. The chord drawn from the started options is written whole on the
 * staff, and the user answers with a chord type, from a list or a tree, and an inversion, from a
 * row of radio buttons. build creates every widget once, in the constructor. PrepareExercise fills
 * the answer view and enables only the inversions the options can produce. AskQuestion draws a new
 * chord and focuses the answer view, and done scores the selected type and m_inversion together
 * with the exact-inversion rule. m_inversion follows both mouse clicks on the buttons and
 * ChooseInversion, which key presses and PrepareExercise also call.
 */
#include "exercises/chords/frmCITest.h"

#include "exercises/chords/CChordList.h"
#include "exercises/chords/CChordTree.h"
#include "exercises/chords/ChordAnswer.h"
#include "exercises/chords/ChordSelectionView.h"
#include "exercises/chords/frmCCOptions.h"
#include "notation/CStaffView.h"
#include "text/MessageBoxes.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kPromptText = TextId::SelectTheChordTypeAndClick;
constexpr int kChordsText = TextId::Chords;
// Indexed by button position, with 0 for root position, the same way as m_optInv in CaptionFamily.
// It therefore needs an entry for each of the ChordKinds::kInversions buttons.
constexpr int kInversionTexts[] = {TextId::RootPosition, TextId::T1stInversion,
                                   TextId::T2ndInversion, TextId::T3rdInversion,
                                   TextId::T4thInversion};

} // namespace

frmCITest::frmCITest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmCCOptions* options,
                     QWidget* parent)
    : frmChordTestBase(host, keyboard, options, parent)
{
    setObjectName(QStringLiteral("frmCITest"));
    // Widgets are made here only once; CaptionFamily and PrepareExercise later just retitle,
    // refill and enable them.
    build();
}

frmCITest::~frmCITest() = default;

void frmCITest::build()
{
    AddDoneButton();
    auto* layout = new QHBoxLayout(FamilyArea());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    // The staff takes the room the window gains, so the music grows with it.
    left->addWidget(Staff(), 1);
    auto* options = new QVBoxLayout;
    // Buttons are added with ids i + 1, so the id that idClicked carries is the inversion number
    // itself, from 1 to 5.
    m_inversions = new QButtonGroup(this);
    for (int i = 0; i < ChordKinds::kInversions; ++i) {
        auto* option = new QRadioButton(FamilyArea());
        option->setObjectName(QStringLiteral("optInv_%1").arg(i));
        AnswerOnDoubleClick(option);
        m_inversions->addButton(option, i + 1);
        options->addWidget(option);
        // Kept in order, so m_optInv[n - 1] is the button for inversion n; ChooseInversion,
        // PrepareExercise and HandleKey all rely on this.
        m_optInv << option;
    }
    left->addLayout(options);
    // Most of the room the window gains goes to the music, the rest to the answer list.
    layout->addLayout(left, 2);

    m_fraChords = new QGroupBox(FamilyArea());
    m_fraChords->setObjectName(QStringLiteral("fraChords"));
    auto* chords = new QVBoxLayout(m_fraChords);
    // Both views are always created; usesTree picks the one that SelectedAnswer, SelectAnswer and
    // the focus use.
    m_lwChords = new CChordList(CChordList::Use::Answers, m_fraChords);
    m_twChords = new CChordTree(CChordTree::Use::Answers, m_fraChords);
    chords->addWidget(m_lwChords);
    chords->addWidget(m_twChords);
    layout->addWidget(m_fraChords, 1);

    // Mouse clicks update m_inversion through this signal. setChecked does not emit idClicked, so
    // ChooseInversion sets the field itself.
    connect(m_inversions, &QButtonGroup::idClicked, this, [this](int id) { m_inversion = id; });
    // The list, the tree and the Done button all end in done, which decides for itself whether an
    // answer may be taken now.
    connect(m_lwChords, &CChordList::answerChosen, this, [this] { done(); });
    connect(m_twChords, &CChordTree::answerChosen, this, [this] { done(); });
    connect(DoneButton(), &QPushButton::clicked, this, [this] { done(); });
}

QString frmCITest::StandardPrompt() const
{
    return LoadText(kPromptText);
}

void frmCITest::CaptionFamily()
{
    // The leading '&' makes each label's first letter the button's mnemonic.
    for (int i = 0; i < m_optInv.size(); ++i)
        m_optInv[i]->setText(QLatin1Char('&') + LoadText(kInversionTexts[i]));
    m_fraChords->setTitle(LoadText(kChordsText));
    const CChordTheoryRecord& options = StartedOptions();
    ChordSelectionView::RecaptionAnswers(*m_lwChords, *m_twChords, options.Kind(), options.mask,
                                         options.nodes);
}

bool frmCITest::usesTree() const
{
    return StartedOptions().UsesTree();
}

QWidget* frmCITest::answers() const
{
    // The cast gives both branches of the conditional the common type QWidget*.
    return usesTree() ? static_cast<QWidget*>(m_twChords) : m_lwChords;
}

void frmCITest::PrepareExercise()
{
    frmChordTestBase::PrepareExercise();
    const CChordTheoryRecord& options = StartedOptions();
    ChordSelectionView::ShowAnswers(*m_lwChords, *m_twChords, options.Kind(), options.mask,
                                    options.nodes);
    // Only the inversions the questions may have can be answered.
    const QList<qint32> allowed =
        ChordAnswer::PossibleInversions(options.Chords(), options.Inversions());
    for (int i = 0; i < m_optInv.size(); ++i)
        m_optInv[i]->setEnabled(allowed.contains(i + 1));
    // Checks the first allowed inversion, so the selected button is an enabled one. With an empty
    // list, the earlier choice stays.
    if (!allowed.isEmpty())
        ChooseInversion(allowed.first());
}

void frmCITest::ChooseInversion(int inversion)
{
    // Values outside 1..size, 0 included, are ignored, and neither the checked button nor
    // m_inversion changes.
    if (inversion < 1 || inversion > m_optInv.size())
        return;
    m_optInv[inversion - 1]->setChecked(true);
    m_inversion = inversion;
}

int frmCITest::SelectedAnswer() const
{
    return usesTree() ? m_twChords->SelectedTag() : m_lwChords->SelectedId();
}

void frmCITest::SelectAnswer(int tag)
{
    if (usesTree())
        m_twChords->SelectTag(tag);
    else
        m_lwChords->SelectId(tag);
}

void frmCITest::AskQuestion()
{
    NewChord();
    // NewChord replaces Question first, so both the drawing and the later check in done use the
    // new chord.
    DrawNotes(ChordNoteLayout::NotesOf(Question()));
    answers()->setFocus();
}

void frmCITest::ShowQuestionAgain()
{
    DrawNotes(ChordNoteLayout::NotesOf(Question()));
}

void frmCITest::done()
{
    // Calls while input is blocked, after the window is closed or while Done is disabled do
    // nothing, so each of the three signal sources can call this freely.
    if (InputBlocked() || Closed() || !DoneButton()->isEnabled())
        return;
    // Exact rule: the type and the inversion must both match the question. A wrong answer passes
    // PlayChecked on to AnswerWrong.
    if (ChordAnswer::IsRight(Question(), SelectedAnswer(), m_inversion,
                             ChordAnswer::InversionRule::Exact))
        AnswerRight();
    else
        AnswerWrong(PlayChecked());
}

void frmCITest::ShowAnswer()
{
    // The current language picks the form of the told name.
    const bool spanish = CurrentLang() == Lang::Spanish;
    ShowMessage(ChordAnswer::ToldName(Question(), spanish), windowTitle(), this);
}

bool frmCITest::HandleKey(QKeyEvent* event)
{
    const QString text = event->text();
    // Only key presses whose text is a single character can choose an inversion; other keys return
    // false and are left to the caller.
    if (text.size() != 1)
        return false;
    const std::optional<int> inversion = ChordAnswer::InversionForKey(text.at(0));
    if (!inversion)
        return false;
    // A key for a disabled inversion is still consumed (true is returned), but the choice does not
    // change.
    if (m_optInv[*inversion - 1]->isEnabled())
        ChooseInversion(*inversion);
    return true;
}

QString frmCITest::AskedItem() const
{
    return Question().Name();
}
