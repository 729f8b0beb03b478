/*
 * Runs the interval identification exercise. The generator's interval is drawn as two notes on a
 * display-only staff, and a grid holds two columns of radio buttons: interval numbers and
 * qualities. Choosing a number enables only the qualities that fit it. Done, or a double click,
 * compares the selection's identifier with the question's ID. Telling the answer shows the
 * interval's name in a message box and, when a keyboard exists, plays it, with m_telling deciding
 * whether the playing text shows.
 */
#include "exercises/intervals/frmIITest.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/intervals/IdentificationAnswer.h"
#include "exercises/intervals/IntervalRegister.h"
#include "exercises/intervals/frmIIOptions.h"
#include "exercises/protocol/IExerciseKeyboard.h"
#include "notation/CStaffView.h"
#include "text/MessageBoxes.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace IdentificationAnswer;

namespace {

constexpr int kPlayText = TextId::PlayInterval;
constexpr int kPromptText = TextId::SelectTheIntervalTypeAndClick;
constexpr int kPlayingText = TextId::PlayingInterval;
// Indexed by number row, 0 for the 2nd through 5 for the 7th, in the same order as the optInt1
// buttons.
constexpr int kNumberTexts[kNumbers] = {TextId::T2nd, TextId::T3rd, TextId::T4th, TextId::T5th, TextId::T6th, TextId::T7th};
// Indexed by quality row, in the same order as the optInt2 buttons and the quality constants such
// as Minor and Major.
constexpr int kQualityTexts[kQualities] = {TextId::Minor, TextId::Major, TextId::Perfect, TextId::Augmented1022, TextId::Diminished1046};
constexpr int kDrawAccidentals = 1;

// "Major" carries its access key on its second letter (Ma&jor, Ma&yor); the others on the first.
QString qualityCaption(int quality)
{
    // The text follows the current language, so the position of the access key is worked out from
    // each language's own word.
    QString text = LoadText(kQualityTexts[quality]);
    if (quality == Major)
        return text.left(2) + QLatin1Char('&') + text.mid(2);
    return QLatin1Char('&') + text;
}

} // namespace

frmIITest::frmIITest(IExerciseHost& host, IExerciseKeyboard* keyboard, frmIIOptions* options,
                     QWidget* parent)
    : frmExerciseBase(host, keyboard, options, parent), m_iiOptions(options)
{
    setObjectName(QStringLiteral("frmIITest"));
    build();
}

frmIITest::~frmIITest() = default;

void frmIITest::build()
{
    AddDoneButton();
    auto* layout = new QHBoxLayout(FamilyArea());
    layout->setContentsMargins(0, 0, 0, 0);
    m_staff = new CStaffView(FamilyArea());
    m_staff->setObjectName(QStringLiteral("Picture1"));
    // The staff takes the room the window gains, so the music grows with it.
    layout->addWidget(m_staff, 1);

    // Numbers go in column 0 and qualities in column 1, one row per index, so row r holds the r-th
    // number beside the r-th quality.
    auto* rows = new QGridLayout;
    m_numbers = new QButtonGroup(this);
    m_qualities = new QButtonGroup(this);
    for (int number = 0; number < kNumbers; ++number) {
        auto* option = new QRadioButton(FamilyArea());
        option->setObjectName(QStringLiteral("optInt1_%1").arg(number));
        m_numbers->addButton(option, number);
        rows->addWidget(option, number, 0);
        m_optInt1 << option;
    }
    for (int quality = 0; quality < kQualities; ++quality) {
        auto* option = new QRadioButton(FamilyArea());
        option->setObjectName(QStringLiteral("optInt2_%1").arg(quality));
        m_qualities->addButton(option, quality);
        rows->addWidget(option, quality, 1);
        m_optInt2 << option;
    }
    rows->setColumnMinimumWidth(0, 60);
    // Row kNumbers is the first one below every button, since the number column is the taller one;
    // its stretch takes the spare height and keeps the buttons at the top.
    rows->setRowStretch(kNumbers, 1);
    layout->addLayout(rows);

    // Both columns get the double-click behaviour, so a double click on a number or on a quality
    // can stand in for Done.
    for (QRadioButton* option : m_optInt1 + m_optInt2)
        AnswerOnDoubleClick(option);
    // In an exclusive group a change emits idToggled twice, once to uncheck the old button and
    // once to check the new one; only the check is acted on.
    connect(m_numbers, &QButtonGroup::idToggled, this, [this](int number, bool checked) {
        if (checked)
            numberSelected(number);
    });
    connect(DoneButton(), &QPushButton::clicked, this, [this] { done(); });
    // The connection is made first, so this initial check already runs numberSelected(0) and sets
    // which qualities a 2nd allows.
    Select(0, Minor);
}

int frmIITest::PlayTextId() const
{
    return kPlayText;
}

QString frmIITest::StandardPrompt() const
{
    return LoadText(kPromptText);
}

void frmIITest::CaptionFamily()
{
    for (int number = 0; number < kNumbers; ++number)
        m_optInt1[number]->setText(QLatin1Char('&') + LoadText(kNumberTexts[number]));
    for (int quality = 0; quality < kQualities; ++quality)
        m_optInt2[quality]->setText(qualityCaption(quality));
}

int frmIITest::SelectedNumber() const
{
    // QButtonGroup::checkedId returns -1 while no button in the group is checked.
    return m_numbers->checkedId();
}

int frmIITest::SelectedQuality() const
{
    return m_qualities->checkedId();
}

int frmIITest::SelectedId() const
{
    // AnswerId joins the two rows into one identifier that can be compared with CInterval::ID.
    return AnswerId(SelectedNumber(), SelectedQuality());
}

void frmIITest::Select(int number, int quality)
{
    // An index out of range leaves that column unchanged; Select(-1, Major), for example, changes
    // only the quality.
    if (number >= 0 && number < kNumbers)
        m_optInt1[number]->setChecked(true);
    if (quality >= 0 && quality < kQualities)
        m_optInt2[quality]->setChecked(true);
}

void frmIITest::numberSelected(int number)
{
    // The selected quality stays, even when the new number disables it.
    for (int quality = 0; quality < kQualities; ++quality)
        m_optInt2[quality]->setEnabled(QualityEnabled(number, quality));
}

void frmIITest::PrepareExercise()
{
    if (m_iiOptions)
        m_options = m_iiOptions->Record();
    const int clef = UseTheoryOptions(m_generator, m_options);
    // No window to notify: this staff only shows.
    PrepareStaff(m_staff, clef, StaffEntry::None);
}

void frmIITest::AskQuestion()
{
    // Cleared for every new question, so PlayingTextId returns 0 until this question's answer is
    // told again.
    m_telling = false;
    m_interval = m_generator.Interval();
    drawQuestion();
}

void frmIITest::drawQuestion()
{
    // Clearing comes first because ShowQuestionAgain redraws through this method as well, and the
    // old notes must not remain.
    m_staff->Clear();
    m_staff->Notation().DrawNote(*m_interval.Note1(), kFirstNoteX, kDrawAccidentals);
    m_staff->Notation().DrawNote(*m_interval.Note2(), kSecondNoteX, kDrawAccidentals);
}

void frmIITest::done()
{
    // Ignores Done while input is blocked, after closing, or while the button is disabled; a
    // double click reaches this point by the same path.
    if (InputBlocked() || Closed() || !DoneButton()->isEnabled())
        return;
    if (SelectedId() == m_interval.ID()) {
        AnswerRight();
    } else {
        // Without chkPlay a wrong answer is silent.
        AnswerWrong(PlayChecked());
    }
}

void frmIITest::ShowAnswer()
{
    // While the error sound plays, the status is left alone instead of being replaced by the
    // prompt.
    if (!Session().ErrorSoundPlaying())
        ShowStatus(LoadText(kPromptText));
    // Set before the message box opens, so the playing text becomes available from then until the
    // next AskQuestion.
    m_telling = true;
    ShowMessage(m_interval.Name(), windowTitle(), this);
}

void frmIITest::PlayAnswer()
{
    // Without a keyboard nothing plays.
    if (Keyboard())
        Keyboard()->PlayInterval(&m_interval);
}

int frmIITest::PlayingTextId() const
{
    return m_telling ? kPlayingText : 0;
}

void frmIITest::ShowQuestionAgain()
{
    drawQuestion();
}

QVariantList frmIITest::ScoreProperties() const
{
    // With no recorded options the score receives an empty property list.
    return m_options ? m_options->ScoreProperties() : QVariantList();
}

bool frmIITest::HandleKey(QKeyEvent* event)
{
    const QString text = event->text();
    // Keys whose text is empty or longer than one character are not handled here; returning false
    // leaves them to the caller.
    if (text.size() != 1)
        return false;
    // The key set depends on the language, matching the captions: for example the Major access key
    // differs between "Ma&jor" and "Ma&yor".
    const KeyAction action = ForKey(text.at(0), CurrentLang() != Lang::Spanish);
    switch (action.row) {
    case KeyAction::Row::Number:
        // Checking a number this way also fires idToggled, so the enabled qualities follow just as
        // they do for a mouse click.
        m_optInt1[action.index]->setChecked(true);
        return true;
    case KeyAction::Row::Quality:
        m_optInt2[action.index]->setChecked(true);
        return true;
    default:
        return false;
    }
}

QString frmIITest::AskedItem() const
{
    // The asked item is named from the question's own ID, not from the user's selection.
    return m_interval.Name(m_interval.ID());
}
