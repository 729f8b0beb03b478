/*
 * Runs the identification exercise. A major scale is drawn, its signature is shown on the staff,
 * and the user picks that major key and its relative minor from two lists. PrepareExercise enables
 * only the lists the options ask for. AskQuestion stores the expected codes of the drawn scale,
 * and done compares only the enabled lists' selections with them. The lists keep the codes as item
 * data, so re-sorting their texts for a language never changes what is compared.
 */
#include "exercises/keysignatures/frmKSITest.h"

#include "exercises/keysignatures/KSRegister.h"
#include "exercises/keysignatures/frmKSOptions.h"
#include "notation/CStaffView.h"
#include "text/MessageBoxes.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

constexpr int kPromptText = TextId::SelectMajorAndMinorKeysAnd;
// Only major scales are drawn; the minor answer comes from the scale's sixth degree.
const QList<qint32> kMajorOnly{CKSStoredOptions::kMajorScale};

bool spanish()
{
    // Spanish key names are shown in lower case, others in proper case.
    return CurrentLang() == Lang::Spanish;
}

} // namespace

frmKSITest::frmKSITest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmKSOptions* options,
                       QWidget* parent)
    : frmExerciseBase(host, keyboard, options, parent)
{
    setObjectName(QStringLiteral("frmKSITest"));
    AddDoneButton();
    PlayBox()->hide();
    auto* layout = new QHBoxLayout(FamilyArea());
    layout->setContentsMargins(0, 0, 0, 0);
    m_staff = new CStaffView(FamilyArea(), QSize(200, 110));
    m_staff->setObjectName(QStringLiteral("Picture1"));
    // The staff takes the room the window gains, so the music grows with it.
    layout->addWidget(m_staff, 1);
    auto* answers = new QGridLayout;
    m_label1 = new QLabel(FamilyArea());
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label2 = new QLabel(FamilyArea());
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_cboMajor = new QComboBox(FamilyArea());
    m_cboMajor->setObjectName(QStringLiteral("cboMajor"));
    m_cboMinor = new QComboBox(FamilyArea());
    m_cboMinor->setObjectName(QStringLiteral("cboMinor"));
    // The longest key name shows whole in either language.
    for (QComboBox* list : {m_cboMajor, m_cboMinor})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    answers->addWidget(m_label1, 0, 0);
    answers->addWidget(m_cboMajor, 0, 1);
    answers->addWidget(m_label2, 1, 0);
    answers->addWidget(m_cboMinor, 1, 1);
    // The stretching empty row keeps both answer rows at the top.
    answers->setRowStretch(2, 1);
    layout->addLayout(answers);
    connect(DoneButton(), &QPushButton::clicked, this, [this] { done(); });
}

frmKSITest::~frmKSITest() = default;

int frmKSITest::PlayTextId() const
{
    return TextId::PlayScale;
}

QString frmKSITest::StandardPrompt() const
{
    return LoadText(kPromptText);
}

void frmKSITest::CaptionFamily()
{
    m_label1->setText(LoadText(TextId::MajorKey) + QLatin1Char(':'));
    m_label2->setText(LoadText(TextId::MinorKey) + QLatin1Char(':'));
    // The lists are rebuilt on every caption so their texts follow the language.
    fillList(m_cboMajor, KSKeyCodes::MajorCodes(), false);
    fillList(m_cboMinor, KSKeyCodes::MinorCodes(), true);
}

void frmKSITest::fillList(QComboBox* list, const QList<int>& codes, bool minor)
{
    // The choice survives new captions in another language.
    const int chosen = list->count() > 0 ? list->currentData().toInt() : -1;
    QList<std::pair<QString, int>> items;
    for (const int code : codes)
        items.append({KSKeyCodes::KeyText(KSKeyCodes::TonicOf(code), minor, spanish()), code});
    // Pairs sort by text first, so the order is alphabetical in the current language.
    std::sort(items.begin(), items.end());
    list->clear();
    for (const auto& [text, code] : items)
        list->addItem(text, code);
    const int index = list->findData(chosen);
    list->setCurrentIndex(index >= 0 ? index : 0);
}

void frmKSITest::SelectKey(bool minor, int code)
{
    QComboBox* list = minor ? m_cboMinor : m_cboMajor;
    const int index = list->findData(code);
    // An unknown code leaves the selection as it is.
    if (index >= 0)
        list->setCurrentIndex(index);
}

int frmKSITest::SelectedKey(bool minor) const
{
    // The item's data is the key code; an empty list gives invalid data, which reads as 0.
    return (minor ? m_cboMinor : m_cboMajor)->currentData().toInt();
}

void frmKSITest::PrepareExercise()
{
    if (auto* options = static_cast<frmKSOptions*>(Options()))
        m_options = options->Record();
    // A list and its label are enabled only when the options ask for that mode; keys both enables
    // both.
    m_label1->setEnabled(m_options.WantsMajor());
    m_cboMajor->setEnabled(m_options.WantsMajor());
    m_label2->setEnabled(m_options.WantsMinor());
    m_cboMinor->setEnabled(m_options.WantsMinor());
    UseKeySignatureRegister(m_generator, m_options.clef);
    PrepareStaff(m_staff, m_options.clef, StaffEntry::None);
}

void frmKSITest::AskQuestion()
{
    m_key = m_generator.MScale(kMajorOnly, m_options.limitKey, m_options.Accidentals());
    // The expected codes are computed as soon as the key is drawn, so done and ShowAnswer read the
    // current question.
    m_expected = KSKeyCodes::ExpectedFor(m_key);
    drawQuestion();
}

void frmKSITest::drawQuestion()
{
    m_staff->Clear();
    m_staff->Notation().DrawKeySignature(m_key, kFirstSignX);
}

void frmKSITest::done()
{
    // A disabled Done button blocks the answer as well as the cycle does.
    if (!Cycle().AcceptsInput() || !DoneButton()->isEnabled())
        return;
    // A list the options do not ask for counts as right whatever it shows.
    const bool majorRight = !m_options.WantsMajor() || SelectedKey(false) == m_expected.major;
    const bool minorRight = !m_options.WantsMinor() || SelectedKey(true) == m_expected.minor;
    if (majorRight && minorRight)
        AnswerRight();
    else
        AnswerWrong(true);
}

void frmKSITest::ShowAnswer()
{
    // Both keys, whichever lists the options enable.
    const QString told = KSKeyCodes::KeyText(KSKeyCodes::TonicOf(m_expected.major), false, spanish()) +
                         QStringLiteral(", ") +
                         KSKeyCodes::KeyText(KSKeyCodes::TonicOf(m_expected.minor), true, spanish());
    // The answer is shown in a message box titled like this window.
    ShowMessage(told, windowTitle(), this);
}

void frmKSITest::ShowQuestionAgain()
{
    drawQuestion();
}

QVariantList frmKSITest::ScoreProperties() const
{
    return m_options.ScoreProperties();
}

QString frmKSITest::AskedItem() const
{
    return m_key.KeyName();
}
