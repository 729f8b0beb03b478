/*
 * Runs scale ear training. Each question draws a scale from either key side without a key limit
 * and plays it, showing the first note only when the options ask for it. The answer tree lists the
 * scales of the chosen groups, and picking a leaf presses Done. done compares the selected id with
 * the played scale through ScaleFamilies::SameScale, so scales treated as equivalent count as
 * right. Repeat ends the playing sequence and plays the question again.
 */
#include "exercises/scales/frmSETest.h"

#include "exercises/protocol/IExerciseKeyboard.h"
#include "exercises/scales/CScaleAnswerTree.h"
#include "exercises/scales/ScaleFamilies.h"
#include "exercises/scales/frmSEOptions.h"
#include "text/MessageBoxes.h"
#include "text/TextIds.h"
#include "text/TextTable.h"
#include "theory/ScaleCatalogue.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Any key side, no limit: every scale of the groups can be heard.
constexpr bool kNoLimit = false;
// The accidentals tag for both key sides, the 2 of CScaleTheoryRecord's Accidentals.
constexpr qint32 kAnySide = 2;
// Every key shown while a told scale plays.
constexpr int kShowAll = 0;

} // namespace

frmSETest::frmSETest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmSEOptions* options,
                     QWidget* parent)
    : frmExerciseBase(host, keyboard, options, parent, CQuestionCycle::Style::EarTraining)
{
    setObjectName(QStringLiteral("frmSETest"));
    AddDoneButton();
    AddRepeatButton();
    // Every question is played: there is no answer to play afterwards.
    PlayBox()->hide();
    auto* layout = new QVBoxLayout(FamilyArea());
    layout->setContentsMargins(0, 0, 0, 0);
    m_frame = new QGroupBox(FamilyArea());
    m_frame->setObjectName(QStringLiteral("Frame1"));
    auto* inFrame = new QVBoxLayout(m_frame);
    m_tree = new CScaleAnswerTree(m_frame);
    m_tree->setMinimumSize(260, 220);
    inFrame->addWidget(m_tree);
    layout->addWidget(m_frame);
    connect(DoneButton(), &QPushButton::clicked, this, [this] { done(); });
    connect(RepeatButton(), &QPushButton::clicked, this, [this] { EditCycle().Repeat(); });
    // Choosing a leaf answers at once, but only while Done is enabled, so choices made between
    // questions do nothing.
    connect(m_tree, &CScaleAnswerTree::answerChosen, this, [this] {
        if (DoneButton()->isEnabled())
            DoneButton()->click();
    });
}

frmSETest::~frmSETest() = default;

int frmSETest::PlayTextId() const
{
    return TextId::PlayScale;
}

QString frmSETest::StandardPrompt() const
{
    return LoadText(TextId::SelectTheScaleTypeAndClick);
}

void frmSETest::CaptionFamily()
{
    m_frame->setTitle(LoadText(TextId::Scales));
    // The tree is rebuilt from the four named groups and Other, so it offers only the scales of
    // the checked groups.
    m_tree->Show(ScaleTree(m_options.groups[CSEStoredOptions::MajorMinor],
                           m_options.groups[CSEStoredOptions::Pentatonic],
                           m_options.groups[CSEStoredOptions::Jazz],
                           m_options.groups[CSEStoredOptions::Gregorian], m_options.Other()));
}

void frmSETest::PrepareExercise()
{
    if (auto* options = static_cast<frmSEOptions*>(Options()))
        m_options = options->Record();
    // Called here so the tree holds the new options' groups before the first question is asked.
    CaptionFamily();
}

void frmSETest::RegisterWithKeyboard()
{
    // Without a keyboard, nothing is set and no scale can be heard.
    if (!Keyboard())
        return;
    Keyboard()->setKBMode(IExerciseKeyboard::kModeShow);
    Keyboard()->setHoldNotes(true);
}

void frmSETest::AskQuestion()
{
    m_scale = m_generator.MScale(m_options.Scales(), kNoLimit, kAnySide);
    // Reference gives 1 to show the first note and 2 to hide it, as the show argument of
    // PlayScale.
    play(m_options.Reference());
}

void frmSETest::play(int show)
{
    if (Keyboard())
        Keyboard()->PlayScale(&m_scale, show, m_options.Tempo());
}

void frmSETest::Answer(qint32 id)
{
    m_tree->SelectId(id);
    done();
}

void frmSETest::done()
{
    const qint32 id = m_tree->SelectedId();
    // An empty selection (id 0), a disabled Done button or a cycle refusing input leaves the
    // answer unjudged.
    if (!Cycle().AcceptsInput() || !DoneButton()->isEnabled() || id == 0)
        return;
    // With ScaleFamilies' equivalences, answering 6 for a played 1 counts as right.
    if (ScaleFamilies::SameScale(id, m_scale.ID()))
        AnswerRight();
    else
        AnswerWrong(true);
}

void frmSETest::ShowAnswer()
{
    // The told scale is named by its long name in a message box.
    ShowMessage(m_scale.LongName(), windowTitle(), this);
}

void frmSETest::PlayAnswer()
{
    play(kShowAll);
}

void frmSETest::ShowQuestionAgain()
{
    play(m_options.Reference());
}

void frmSETest::RepeatQuestion()
{
    // A sequence still playing is ended before the scale starts again.
    if (Keyboard())
        Keyboard()->EndSequence();
    play(m_options.Reference());
}

QVariantList frmSETest::ScoreProperties() const
{
    return m_options.ScoreProperties();
}

qint32 frmSETest::RepeatCount() const
{
    // The repeat count comes from the counters kept by the base.
    return Counters().Repeats();
}

QString frmSETest::AskedItem() const
{
    return m_scale.Name();
}
