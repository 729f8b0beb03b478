/*
 * Runs scale identification. A scale is drawn on the staff with its key signature, its notes
 * placed by IdentificationLayout, and the user picks its type in a combo box and presses Done. The
 * combo lists the options' scale ids sorted by type name, each item keeping its id as data. done
 * compares the selected id with the drawn scale through ScaleFamilies::SameScale. PrepareExercise
 * must run before any question, because it copies the options, fills the list, and sets the
 * register and staff for the clef.
 */
#include "exercises/scales/frmSITest.h"

#include "exercises/protocol/IExerciseKeyboard.h"
#include "exercises/scales/IdentificationLayout.h"
#include "exercises/scales/ScaleFamilies.h"
#include "exercises/scales/ScaleRegister.h"
#include "exercises/scales/frmSOptions.h"
#include "notation/CStaffView.h"
#include "text/MessageBoxes.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

const QSize kStaffSize(560, 110);

} // namespace

frmSITest::frmSITest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmSOptions* options,
                     QWidget* parent)
    : frmExerciseBase(host, keyboard, options, parent)
{
    setObjectName(QStringLiteral("frmSITest"));
    AddDoneButton();
    auto* layout = new QVBoxLayout(FamilyArea());
    layout->setContentsMargins(0, 0, 0, 0);
    m_staff = new CStaffView(FamilyArea(), kStaffSize);
    m_staff->setObjectName(QStringLiteral("Picture1"));
    m_cboScale = new QComboBox(FamilyArea());
    m_cboScale->setObjectName(QStringLiteral("cboScale"));
    // The staff takes the room the window gains, so the music grows with it.
    layout->addWidget(m_staff, 1);
    // The combo keeps its own width at the left instead of spanning the window.
    layout->addWidget(m_cboScale, 0, Qt::AlignLeft);
    connect(DoneButton(), &QPushButton::clicked, this, [this] { done(); });
}

frmSITest::~frmSITest() = default;

int frmSITest::PlayTextId() const
{
    return TextId::PlayScale;
}

QString frmSITest::StandardPrompt() const
{
    return LoadText(TextId::SelectTheScaleTypeAndClick);
}

int frmSITest::PlayingTextId() const
{
    return TextId::PlayingScale;
}

void frmSITest::CaptionFamily()
{
    fillList();
}

void frmSITest::fillList()
{
    // The choice survives new captions in another language.
    const qint32 chosen = m_cboScale->count() > 0 ? SelectedScale() : -1;
    QList<std::pair<QString, qint32>> items;
    for (const qint32 id : m_options.Scales())
        items.append({CScale::TypeName(id), id});
    // Pairs sort by name first, so the list reads alphabetically in the current language; the id
    // only breaks ties.
    std::sort(items.begin(), items.end());
    m_cboScale->clear();
    for (const auto& [name, id] : items)
        m_cboScale->addItem(name, id);
    // If the previous choice is no longer listed, the first item is selected.
    const int index = m_cboScale->findData(chosen);
    m_cboScale->setCurrentIndex(index >= 0 ? index : 0);
}

void frmSITest::SelectScale(qint32 id)
{
    const int index = m_cboScale->findData(id);
    // An id not in the list leaves the selection unchanged.
    if (index >= 0)
        m_cboScale->setCurrentIndex(index);
}

qint32 frmSITest::SelectedScale() const
{
    // With no item selected, currentData is invalid and toInt gives 0, which matches no scale.
    return m_cboScale->currentData().toInt();
}

void frmSITest::PrepareExercise()
{
    if (auto* options = static_cast<frmSOptions*>(Options()))
        m_options = options->Record();
    fillList();
    UseScaleRegister(m_generator, m_options.clef);
    // StaffEntry::None makes the staff display only; answers come from the combo.
    PrepareStaff(m_staff, m_options.clef, StaffEntry::None, kStaffTop);
}

void frmSITest::AskQuestion()
{
    m_scale = m_generator.MScale(m_options.Scales(), m_options.limitKey, m_options.Accidentals());
    drawQuestion();
}

void frmSITest::drawQuestion()
{
    m_staff->Clear();
    CNotation& notation = m_staff->Notation();
    // Notes start where DrawKeySignature reports the signature's end, so keys with more signs push
    // the notes to the right.
    const int afterSignature = notation.DrawKeySignature(m_scale, IdentificationLayout::kSignatureX);
    const auto places = IdentificationLayout::Places(m_scale, afterSignature);
    // Places holds one entry per scale note; entry i belongs to scale position i + 1.
    for (int i = 0; i < places.size(); ++i)
        notation.DrawNote(*m_scale.Note(i + 1), places[i].x, places[i].signMode);
}

void frmSITest::done()
{
    // Done is ignored while the cycle refuses input or the button is disabled.
    if (!Cycle().AcceptsInput() || !DoneButton()->isEnabled())
        return;
    if (ScaleFamilies::SameScale(SelectedScale(), m_scale.ID()))
        AnswerRight();
    else
        // Without chkPlay a wrong answer is silent.
        AnswerWrong(PlayChecked());
}

void frmSITest::ShowAnswer()
{
    ShowMessage(m_scale.LongName(), windowTitle(), this);
}

void frmSITest::PlayAnswer()
{
    // Without a keyboard, the answer is not played; otherwise it is played with show argument 0 at
    // kPlaySpeed.
    if (Keyboard())
        Keyboard()->PlayScale(&m_scale, 0, kPlaySpeed);
}

void frmSITest::ShowQuestionAgain()
{
    // Redraws the same scale from m_scale; no new scale is generated.
    drawQuestion();
}

QVariantList frmSITest::ScoreProperties() const
{
    return m_options.ScoreProperties();
}

QString frmSITest::AskedItem() const
{
    return m_scale.Name();
}
