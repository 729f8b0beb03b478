/*
 * Runs the harmonic-function identification exercise: the key signature and the chord are drawn,
 * and the user picks the function. Both the tree's answerChosen signal and the Done button go to
 * done(). A wrong label is judged wrong at once. A right label in a family above Sevenths is
 * judged right. For triads and sevenths, a frmTriad or frmSeventh dialog then asks for the
 * quality, and its value is compared with the chord's ID. m_quality tracks the open dialog.
 * closeQuality removes it whenever a question is asked, the answer is told, or the window unloads.
 * m_qualityAgain holds a reopening until ShowQuestionAgain.
 */
#include "exercises/functions/frmCFITest.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/functions/CFunctionTree.h"
#include "exercises/functions/FunctionIdentification.h"
#include "exercises/functions/FunctionRegister.h"
#include "exercises/functions/frmCFOptions.h"
#include "exercises/functions/frmSeventh.h"
#include "exercises/functions/frmTriad.h"
#include "exercises/protocol/IExerciseKeyboard.h"
#include "notation/CStaffView.h"
#include "text/MessageBoxes.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPromptText = TextId::SelectTheHarmonicFunctionAnd;
// Room for seven signs of a key and a four-note chord.
constexpr QSize kStaffSize(300, 110);

} // namespace

frmCFITest::frmCFITest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmCFOptions* options,
                       QWidget* parent)
    : frmExerciseBase(host, keyboard, options, parent), m_cfOptions(options)
{
    setObjectName(QStringLiteral("frmCFITest"));
    build();
}

frmCFITest::~frmCFITest() = default;

void frmCFITest::build()
{
    // The Done button is added before the layout is built.
    AddDoneButton();
    auto* layout = new QHBoxLayout(FamilyArea());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* left = new QVBoxLayout;
    auto* scale = new QGridLayout;
    m_lblScale0 = new QLabel(FamilyArea());
    m_lblScale0->setObjectName(QStringLiteral("lblScale_0"));
    m_lblScale1 = new QLabel(FamilyArea());
    m_lblScale1->setObjectName(QStringLiteral("lblScale_1"));
    QFont bold = m_lblScale1->font();
    bold.setBold(true);
    m_lblScale1->setFont(bold);
    scale->addWidget(m_lblScale0, 0, 0);
    scale->addWidget(m_lblScale1, 0, 1);
    // Column 1 takes the spare width for the bold scale name.
    scale->setColumnStretch(1, 1);
    left->addLayout(scale);
    m_staff = new CStaffView(FamilyArea(), kStaffSize);
    m_staff->setObjectName(QStringLiteral("Picture1"));
    // The staff takes the room the window gains, so the music grows with it.
    left->addWidget(m_staff, 1);
    // Most of the room the window gains goes to the music, the rest to the answer list.
    layout->addLayout(left, 2);

    m_fraFunctions = new QGroupBox(FamilyArea());
    m_fraFunctions->setObjectName(QStringLiteral("fraFunctions"));
    auto* functions = new QVBoxLayout(m_fraFunctions);
    m_twFunctions = new CFunctionTree(m_fraFunctions);
    functions->addWidget(m_twFunctions);
    layout->addWidget(m_fraFunctions, 1);

    // Both ways of answering run through done(), which holds every check.
    connect(m_twFunctions, &CFunctionTree::answerChosen, this, [this] { done(); });
    connect(DoneButton(), &QPushButton::clicked, this, [this] { done(); });
}

int frmCFITest::PlayTextId() const
{
    return TextId::PlayChord;
}

QString frmCFITest::StandardPrompt() const
{
    return LoadText(kPromptText);
}

int frmCFITest::PlayingTextId() const
{
    return TextId::PlayingChord;
}

QList<CatalogueNode> frmCFITest::answerNodes() const
{
    // With no options snapshot, the default record's families fill the tree.
    return FunctionIdentification::AnswerNodes(m_options ? m_options->Families()
                                                         : CFunctionRecord().Families());
}

void frmCFITest::CaptionFamily()
{
    m_lblScale0->setText(LoadText(TextId::Scale) + QLatin1Char(':'));
    m_fraFunctions->setTitle(LoadText(TextId::Functions) + QLatin1Char(':'));
    // The tree is recaptioned with the same nodes that Show filled it with.
    m_twFunctions->Recaption(answerNodes());
    if (m_asked)
        m_lblScale1->setText(FunctionScaleLabel(m_question));
    // An open quality dialog is recaptioned with the same three texts it was asked with.
    if (m_quality)
        m_quality->Recaption(m_lblScale0->text(), m_lblScale1->text(),
                             m_twFunctions->SelectedCaption());
}

void frmCFITest::PrepareExercise()
{
    if (m_cfOptions)
        m_options = m_cfOptions->Record();
    const CFunctionRecord options = m_options.value_or(CFunctionRecord());
    m_plan = std::make_unique<CFunctionQuestionPlan>(
        options.Scales(), options.Families(), FunctionQuestionOptions{options.limitKey, true});
    // StaffEntry::None: the staff only displays here and takes no notes.
    PrepareStaff(m_staff, options.clef, StaffEntry::None);
    m_twFunctions->Show(answerNodes());
}

void frmCFITest::AskQuestion()
{
    // Every new question drops a leftover dialog and resets the told and error flags.
    closeQuality();
    m_told = false;
    m_errorSounded = false;
    m_question = NextQuestion();
    m_asked = true;
    // Clef 1 is used when no options were read.
    const FunctionRegister reg = FunctionRegisterOf(m_options ? m_options->clef : 1);
    m_question.chord.Range(reg.min, reg.max);
    m_lblScale1->setText(FunctionScaleLabel(m_question));
    draw();
    // Focus goes to the tree so the answer can be chosen from the keyboard.
    m_twFunctions->setFocus();
}

FunctionQuestion frmCFITest::NextQuestion()
{
    return m_plan->Next();
}

void frmCFITest::draw()
{
    m_staff->Clear();
    CNotation& notation = m_staff->Notation();
    // DrawKeySignature returns the x after the signature. If that is 120, the notes sit at 130,
    // 165, 200 and so on.
    int x = notation.DrawKeySignature(m_question.scale, kKeySignatureX) + kChordGap;
    // Kept so FirstNoteX can report where the chord begins.
    m_firstNoteX = x;
    for (int i = 1; i <= m_question.chord.Notes(); ++i) {
        const CNote& note = *m_question.chord.Note(i);
        // AccidentalMode chooses, for each note and the scale, how that note's accidental is
        // drawn.
        notation.DrawNote(note, x, FunctionIdentification::AccidentalMode(m_question.scale, note));
        x += kNoteSpacing;
    }
}

void frmCFITest::done()
{
    // Ignored while no question is out, while input is refused, while Done is disabled, or while a
    // quality dialog is open.
    if (!m_asked || !Cycle().AcceptsInput() || !DoneButton()->isEnabled() || m_quality)
        return;
    const int tag = m_twFunctions->SelectedTag();
    // A zero tag gives no answer and costs nothing.
    if (tag == 0)
        return;
    if (tag != m_question.labelId) {
        // The flag stays set once any wrong answer of this question was given with playing
        // checked.
        m_errorSounded = m_errorSounded || PlayChecked();
        AnswerWrong(PlayChecked());
        return;
    }
    // Families numbered above Sevenths are right on the label alone. Triads and Sevenths go on to
    // their quality.
    if (m_question.family > HarmonicFamilies::Sevenths) {
        AnswerRight();
        return;
    }
    askQuality();
}

void frmCFITest::askQuality()
{
    // Any earlier dialog is removed first, so only one is ever tracked.
    closeQuality();
    if (m_question.family == HarmonicFamilies::Triads)
        m_quality = new frmTriad(this);
    else
        m_quality = new frmSeventh(this);
    frmQualityDialog* dialog = m_quality;
    // The value is read before deleteLater. m_quality is cleared only if it still points at this
    // dialog, because qualityChosen may open a new one.
    connect(dialog, &QDialog::finished, this, [this, dialog] {
        const int value = dialog->Value();
        dialog->deleteLater();
        if (m_quality == dialog)
            m_quality = nullptr;
        qualityChosen(value);
    });
    // Over the function frame, as the user's eyes are there.
    dialog->move(m_fraFunctions->mapToGlobal(QPoint(0, 0)));
    dialog->Ask(m_lblScale0->text(), m_lblScale1->text(), m_twFunctions->SelectedCaption());
}

void frmCFITest::qualityChosen(int value)
{
    // Closed without a choice: the answer is withdrawn and the tree is free again.
    if (value == 0 || Closed() || !Cycle().AcceptsInput())
        return;
    // The dialog's value is compared with the chord type id of the asked chord.
    if (value == m_question.chord.ID()) {
        AnswerRight();
        return;
    }
    m_errorSounded = m_errorSounded || PlayChecked();
    AnswerWrong(PlayChecked());
    // If input is still accepted, the dialog returns at once. Otherwise the reopening waits for
    // ShowQuestionAgain after the error pause.
    if (Cycle().AcceptsInput())
        askQuality();
    else
        m_qualityAgain = true;
}

void frmCFITest::ShowQuestionAgain()
{
    draw();
    // The flag is cleared even when input is refused, so the dialog never comes back late.
    if (std::exchange(m_qualityAgain, false) && Cycle().AcceptsInput())
        askQuality();
}

void frmCFITest::closeQuality()
{
    m_qualityAgain = false;
    // m_quality is cleared and the dialog disconnected before it closes. Without this, its
    // finished signal would reach qualityChosen.
    if (frmQualityDialog* dialog = std::exchange(m_quality, nullptr)) {
        dialog->disconnect(this);
        dialog->close();
        dialog->deleteLater();
    }
}

frmQualityDialog* frmCFITest::QualityDialog() const
{
    // A dialog that exists but is hidden reports none.
    return m_quality && m_quality->isVisible() ? m_quality.data() : nullptr;
}

void frmCFITest::ShowAnswer()
{
    closeQuality();
    m_told = true;
    // The status is reset only when no error sound was played for this question.
    if (!m_errorSounded)
        ShowStatus(StandardPrompt());
    ShowMessage(LoadText(m_question.labelId), windowTitle(), this);
}

void frmCFITest::PlayAnswer()
{
    if (!Keyboard())
        return;
    // Once the answer has been told, the chord plays on its own; before that, it plays in the
    // context of its function and scale type.
    if (m_told)
        Keyboard()->PlayChord(&m_question.chord);
    else
        Keyboard()->PlayChordInContext(m_question.labelId, m_question.scaleType,
                                       &m_question.chord);
}

QVariantList frmCFITest::ScoreProperties() const
{
    return m_options ? m_options->ScoreItems() : QVariantList();
}

void frmCFITest::Unloading()
{
    closeQuality();
    if (Keyboard())
        Keyboard()->HiRegister();
}

QString frmCFITest::AskedItem() const
{
    // Returns an empty string before any question has been asked.
    return m_question.labelId != 0 ? LoadText(m_question.labelId) : QString();
}
