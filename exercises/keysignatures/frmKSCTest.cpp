/*
 * Runs the construction exercise on a staff. PrepareExercise loads the options, sets the register
 * and staff, and trims the note menu. AskQuestion draws a key with a signature and hands it to the
 * judge. Each note from the menu or keyboard is appended and the whole entry redrawn, and Done
 * asks the judge. m_awaitingAnswer together with Cycle().AcceptsInput() gates every input path.
 * m_menuChanged makes the menu change apply and revert at most once, whether Unloading or the
 * destructor reverts it.
 */
#include "exercises/keysignatures/frmKSCTest.h"

#include "base/LogCategories.h"
#include "base/RunStep.h"
#include "exercises/keysignatures/KSRegister.h"
#include "exercises/keysignatures/frmKSOptions.h"
#include "notation/CNoteMenu.h"
#include "notation/CStaffView.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kPromptText = TextId::UseTheMouseOrKeyboardTo;
constexpr int kConstructText = TextId::ConstructTheFollowingKeySignature;
// The note menu offers only a natural (taken as the key's sign), sharp and flat.
constexpr int kItemsOff[] = {0, 3, 4};
// C major and A minor have nothing to write; a list of them alone would never end.
constexpr int kDrawAttempts = 1000;

const CStepRunner step(lcExercises, "frmKSCTest");

} // namespace

frmKSCTest::frmKSCTest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmKSOptions* options,
                       QWidget* parent)
    : frmExerciseBase(host, keyboard, options, parent)
{
    setObjectName(QStringLiteral("frmKSCTest"));
    AddDoneButton();
    PlayBox()->hide();
    auto* layout = new QVBoxLayout(FamilyArea());
    layout->setContentsMargins(0, 0, 0, 0);
    m_label1 = new QLabel(FamilyArea());
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_lblScale = new QLabel(FamilyArea());
    m_lblScale->setObjectName(QStringLiteral("lblScale"));
    QFont bold = m_lblScale->font();
    bold.setBold(true);
    m_lblScale->setFont(bold);
    m_staff = new CStaffView(FamilyArea(), QSize(200, 110));
    m_staff->setObjectName(QStringLiteral("Picture1"));
    // Signs come from the note menu or the keyboard; a left click does nothing.
    m_staff->setDoubleClickEntry(false);
    layout->addWidget(m_label1);
    layout->addWidget(m_lblScale);
    // The staff takes the room the window gains, so the music grows with it.
    layout->addWidget(m_staff, 1);
    connect(DoneButton(), &QPushButton::clicked, this, [this] { done(); });
}

frmKSCTest::~frmKSCTest()
{
    // When Unloading has already restored the menu, m_menuChanged is false and this call does
    // nothing.
    setMenuForSignatures(false);
}

int frmKSCTest::PlayTextId() const
{
    return TextId::PlayScale;
}

QString frmKSCTest::StandardPrompt() const
{
    return LoadText(kPromptText);
}

void frmKSCTest::CaptionFamily()
{
    m_label1->setText(LoadText(kConstructText));
    // Before the first question the key's ID is 0 and the scale label is left alone. Afterwards a
    // language change relabels the current key.
    if (m_key.ID() != 0)
        m_lblScale->setText(CKSConstructionJudge::KeyLabel(m_key.LongName()));
}

CNoteMenu* frmKSCTest::Menu() const
{
    return m_staff->Notation().MenuWindow();
}

void frmKSCTest::PrepareExercise()
{
    // Without an options window the previous record stays, which is the defaults at first.
    if (auto* options = static_cast<frmKSOptions*>(Options()))
        m_options = options->Record();
    UseKeySignatureRegister(m_generator, m_options.clef);
    PrepareStaff(m_staff, m_options.clef, StaffEntry::Notes);
    // Makes this window the receiver of keyboard notes, which arrive in notNotifyNote.
    m_keybNote.setNotify(this);
    setMenuForSignatures(true);
}

void frmKSCTest::setMenuForSignatures(bool on)
{
    CNoteMenu* menu = Menu();
    // Returning when the menu is already in the requested state keeps repeated calls from adding a
    // second Delete item or removing one twice.
    if (!menu || on == m_menuChanged)
        return;
    m_menuChanged = on;
    // Items 0, 3 and 4 are disabled while the signature menu is on and enabled again when it is
    // turned off.
    for (const int index : kItemsOff)
        if (QAction* item = menu->Item(index))
            item->setEnabled(!on);
    if (on) {
        menu->AddDeleteItem();
        // Delete's state follows the current entry, so it starts disabled for an empty entry.
        enableDelete();
    } else {
        menu->RemoveDeleteItem();
    }
}

void frmKSCTest::enableDelete()
{
    if (CNoteMenu* menu = Menu())
        if (QAction* item = menu->Item(CNoteMenu::kDeleteItem))
            item->setEnabled(!m_entered.isEmpty());
}

void frmKSCTest::AskQuestion()
{
    DoneButton()->setFocus();
    const QList<qint32> scales = m_options.ConstructionScales();
    // Up to 1000 draws look for a key with a signature. If every draw fails, the last one is asked
    // anyway, and then only an empty entry is right.
    for (int attempt = 0; attempt < kDrawAttempts; ++attempt) {
        m_key = m_generator.MScale(scales, m_options.limitKey, m_options.Accidentals());
        if (m_key.KeySignature() != 0)
            break;
    }
    m_judge.setKey(m_key);
    m_entered.clear();
    m_lblScale->setText(CKSConstructionJudge::KeyLabel(m_key.LongName()));
    drawEntry();
    m_awaitingAnswer = true;
}

void frmKSCTest::drawEntry()
{
    m_staff->Clear();
    int x = kFirstSignX;
    // Each drawn sign returns the next x, so the signs run left to right from 60 in entry order.
    for (CNote& note : m_entered)
        x = m_staff->Notation().DrawCustomKeySignature(note, x);
    // Delete is re-enabled or disabled after every redraw, so it is only offered when there is a
    // sign to remove.
    enableDelete();
}

void frmKSCTest::notNotifyNote(CNote& note)
{
    if (!m_awaitingAnswer || !Cycle().AcceptsInput())
        return;
    // The note keeps its own accidental. The judge compares letter and accidental by position and
    // ignores the octave.
    m_entered << note;
    drawEntry();
    // Puts the standard prompt back in the status after each sign.
    ShowStatus(StandardPrompt());
}

void frmKSCTest::notNotifyCmd(int index)
{
    if (index == CNoteMenu::kDeleteItem)
        DeleteLast();
}

void frmKSCTest::DeleteLast()
{
    if (!m_awaitingAnswer || !Cycle().AcceptsInput() || m_entered.isEmpty())
        return;
    m_entered.removeLast();
    drawEntry();
}

void frmKSCTest::done()
{
    if (!m_awaitingAnswer || !Cycle().AcceptsInput())
        return;
    // Clearing m_awaitingAnswer before AnswerRight makes any later input, Done or Delete do
    // nothing.
    if (m_judge.IsCorrect(m_entered)) {
        m_awaitingAnswer = false;
        AnswerRight();
        return;
    }
    // An error counts when it is made; the entry stays for correction.
    AnswerWrong(true);
    EditCounters().SettleErrors();
}

void frmKSCTest::ShowAnswer()
{
    // Input stops, and the entry is replaced by the judge's signature in octave 5 so the staff
    // shows the right answer.
    m_awaitingAnswer = false;
    m_entered = m_judge.Answer();
    drawEntry();
}

void frmKSCTest::ShowQuestionAgain()
{
    drawEntry();
}

QVariantList frmKSCTest::ScoreProperties() const
{
    return m_options.ScoreProperties();
}

bool frmKSCTest::HandleKey(QKeyEvent* event)
{
    // Backspace is consumed here as Delete; any other key goes on to keyboard note entry.
    if (event->key() == Qt::Key_Backspace) {
        DeleteLast();
        return true;
    }
    return CStaffView::ForwardKey(m_keybNote, event);
}

void frmKSCTest::Unloading()
{
    m_awaitingAnswer = false;
    // The keyboard no longer notifies a closing window; the menu is then restored under the step
    // runner.
    m_keybNote.setNotify(nullptr);
    step("restoreMenu", [this] { setMenuForSignatures(false); });
}

QString frmKSCTest::AskedItem() const
{
    // The asked item is the key's short name, while the label shows the shortened long name.
    return m_key.KeyName();
}
