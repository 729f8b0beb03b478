/*
 * Runs the first-run setup dialog as three pages shown one at a time: language, MIDI output and
 * MIDI input, moved through by Next and Back. showPage swaps the page frames and queries the
 * devices again each time a device page appears. Leaving the first page stores the language and
 * saves the system file; leaving a device page by Next or Back stores the selected device name in
 * the system settings. Output is tested by playing a note and asking whether it was heard, input
 * by opening the device and polling on a timer until notes arrive. The devices are closed on
 * leaving their page and again when the wizard is destroyed.
 */
#include "app/frmInitWiz.h"

#include "base/LogCategories.h"
#include "base/RunStep.h"
#include "app/Startup.h"
#include "app/ToolbarImages.h"
#include "base/CError.h"
#include "base/CTimeSource.h"
#include "midi/CMIDI.h"
#include "midi/CMIDIInput.h"
#include "midi/MidiResult.h"
#include "store/CRunState.h"
#include "text/MessageBoxes.h"
#include "text/TextIds.h"
#include "text/TextTable.h"
#include "text/frmError.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kWidthTwips = 6150;
constexpr int kHeightTwips = 5000;
constexpr int kTwipsPerPixel = 15;

constexpr int kOutFoundText = TextId::AuriloHasFoundTheFollowingMIDI;
constexpr int kOutNoneText = TextId::AuriloDidiNotFoundAnyMIDI;
constexpr int kInFoundText = TextId::AuriloHasFoundTheFollowingMIDI1669;
constexpr int kInNoneText = TextId::AuriloDidNotFoundAnyMIDI;
constexpr int kTestText = TextId::Test;
constexpr int kBackText = TextId::Back;
constexpr int kNextText = TextId::Next;
constexpr int kFinishText = TextId::Finish;
constexpr int kCancelText = TextId::Cancel;
constexpr int kHeardText = TextId::DidYouHeardASound;
constexpr int kRetryText = TextId::SelectAnotherDeviceAndRetry;
constexpr int kWaitingText = TextId::WaitingToReceiveNotesFromMIDI;
constexpr int kReceivedText = TextId::WeHaveReceivedNotesFromMIDI;
constexpr int kDeviceBusyText = TextId::AnotherProgramIsUsingThisDevice;
constexpr int kOutOpenText = TextId::ErrorOpeningMIDIOutDevice;
constexpr int kInOpenText = TextId::ErrorOpeningMIDIInDevice;

// The output test plays note 60 at velocity 127, the highest velocity a MIDI note-on carries.
constexpr int kMiddleC = 60;
constexpr int kTestVelocity = 127;
constexpr int kIconSide = 32;

const QString kEnglishOption = QStringLiteral("I would like to use the program in English");
const QString kSpanishOption = QStringLiteral("Deseo utilizar el programa en castellano");
const QString kBilingualNext = QStringLiteral("Next / Próximo");

// Each step of a handler runs on its own: a failing one is logged and skipped.
const CStepRunner guarded(lcApp, "frmInitWiz");

// When the error number equals MidiResult::Allocated the busy-device message is chosen; any other
// failure gets the caller's open-error text.
int openFailureText(const CError& error, int otherText)
{
    return error.number() == qint32(MidiResult::Allocated) ? kDeviceBusyText : otherText;
}

// Object names come out as fraPage_1, fraPage_6 and fraPage_7, matching the page numbers.
QFrame* pageFrame(int page, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("fraPage_%1").arg(page));
    return frame;
}

} // namespace

// The file name is read from the settings at construction; the language step writes this copy back
// just before saving the system file.
frmInitWiz::frmInitWiz(CRunState& state, QWidget* parent)
    : QDialog(parent), m_state(state), m_midi(std::make_unique<CMIDI>()),
      m_input(std::make_unique<CMIDIInput>()), m_timer(CTimeSource::current().createTimer()),
      m_pFile(state.SysSettings().PFile()), m_pFilePath(state.SysSettings().PFilePath())
{
    setObjectName(QStringLiteral("frmInitWiz"));
    setModal(true);
    // The program's name is the same in both languages, and no language is chosen yet.
    setWindowTitle(RawText(kAppTitleTextId));
    // The timer's only callback is Timer1_Timer; the destructor and closeIn stop it.
    m_timer->onTimeout = [this] { Timer1_Timer(); };
    buildControls();
    // Integer division turns twips into pixels: 6150 / 15 gives 410 wide and 5000 / 15 gives 333
    // high, the fraction dropped.
    resize(kWidthTwips / kTwipsPerPixel, kHeightTwips / kTwipsPerPixel);
    // Centring comes after resize so rect() already has the final size; with no primary screen the
    // dialog keeps its default position.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Starting here also sets the two-language Next caption, since no language has been chosen
    // yet.
    showPage(kLanguagePage);
}

frmInitWiz::~frmInitWiz()
{
    // Start-up goes on busy once the wizard unloads; it restores the pointer later.
    QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
    // The poll is stopped before the devices close; each close runs guarded, so a failing output
    // close still lets the input close.
    m_timer->stop();
    guarded([this] { closeOut(); });
    guarded([this] { closeIn(); });
}

void frmInitWiz::buildControls()
{
    m_fraLang = pageFrame(kLanguagePage, this);
    m_fraOut = pageFrame(kOutputPage, this);
    m_fraIn = pageFrame(kInputPage, this);

    auto* langLayout = new QVBoxLayout(m_fraLang);
    // Index 0 is the English option and index 1 the Spanish one; cmdNext_Click reads only index 0.
    for (int i = 0; i < 2; ++i) {
        m_optLang[i] = new QRadioButton(i == 0 ? kEnglishOption : kSpanishOption, m_fraLang);
        m_optLang[i]->setObjectName(QStringLiteral("optLang_%1").arg(i));
        langLayout->addWidget(m_optLang[i]);
    }
    // English is preselected, so pressing Next at once keeps English.
    m_optLang[0]->setChecked(true);
    langLayout->addStretch();

    m_lblOut = new QLabel(m_fraOut);
    m_lblOut->setObjectName(QStringLiteral("lblOut"));
    m_lblOut->setWordWrap(true);
    m_lwOutDevs = new QListWidget(m_fraOut);
    m_lwOutDevs->setObjectName(QStringLiteral("lwOutDevs"));
    m_cmdTestOut = new QPushButton(m_fraOut);
    m_cmdTestOut->setObjectName(QStringLiteral("cmdTestOut"));
    auto* outLayout = new QVBoxLayout(m_fraOut);
    outLayout->addWidget(m_lblOut);
    outLayout->addWidget(m_lwOutDevs, 1);
    outLayout->addWidget(m_cmdTestOut, 0, Qt::AlignRight);
    connect(m_cmdTestOut, &QPushButton::clicked, this, &frmInitWiz::cmdTestOut_Click);
    // Both a double-click on an output device and the Test button run the same output test.
    connect(m_lwOutDevs, &QListWidget::itemDoubleClicked, this, &frmInitWiz::cmdTestOut_Click);

    m_lblIn = new QLabel(m_fraIn);
    m_lblIn->setObjectName(QStringLiteral("lblIn"));
    m_lblIn->setWordWrap(true);
    m_lwInDevs = new QListWidget(m_fraIn);
    m_lwInDevs->setObjectName(QStringLiteral("lwInDevs"));
    m_cmdTestIn = new QPushButton(m_fraIn);
    m_cmdTestIn->setObjectName(QStringLiteral("cmdTestIn"));
    m_Image1 = new QLabel(m_fraIn);
    m_Image1->setObjectName(QStringLiteral("Image1"));
    m_Image1->setPixmap(ProgramPicture(kIconSide));
    // The picture stays hidden until the input test has received notes.
    m_Image1->hide();
    auto* inButtons = new QHBoxLayout;
    inButtons->addWidget(m_Image1);
    inButtons->addStretch();
    inButtons->addWidget(m_cmdTestIn);
    auto* inLayout = new QVBoxLayout(m_fraIn);
    inLayout->addWidget(m_lblIn);
    inLayout->addWidget(m_lwInDevs, 1);
    inLayout->addLayout(inButtons);
    connect(m_cmdTestIn, &QPushButton::clicked, this, &frmInitWiz::cmdTestIn_Click);
    // A single click on an input device starts listening on it at once.
    connect(m_lwInDevs, &QListWidget::itemClicked, this, &frmInitWiz::cmdTestIn_Click);

    m_cmdBack = new QPushButton(this);
    m_cmdBack->setObjectName(QStringLiteral("cmdBack"));
    m_cmdNext = new QPushButton(this);
    m_cmdNext->setObjectName(QStringLiteral("cmdNext"));
    // Next is the default button, so Enter moves forward on every page.
    m_cmdNext->setDefault(true);
    m_cmdCancel = new QPushButton(this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(m_cmdBack, &QPushButton::clicked, this, &frmInitWiz::cmdBack_Click);
    connect(m_cmdNext, &QPushButton::clicked, this, &frmInitWiz::cmdNext_Click);
    // Cancel goes through the overridden reject, which marks the wizard cancelled.
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmInitWiz::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdBack);
    buttons->addWidget(m_cmdNext);
    buttons->addWidget(m_cmdCancel);
    auto* layout = new QVBoxLayout(this);
    // All three frames get the same stretch; showPage keeps exactly one of them visible.
    for (QFrame* frame : {m_fraLang, m_fraOut, m_fraIn})
        layout->addWidget(frame, 1);
    layout->addLayout(buttons);
}

// Every caption after the language page follows the language chosen there.
void frmInitWiz::applyCaptions()
{
    guarded([this] { m_cmdBack->setText(LoadText(kBackText)); });
    guarded([this] { m_cmdCancel->setText(LoadText(kCancelText)); });
    guarded([this] { m_cmdTestOut->setText(LoadText(kTestText)); });
    guarded([this] { m_cmdTestIn->setText(LoadText(kTestText)); });
    guarded([this] { m_lblOut->setText(LoadText(kOutFoundText)); });
    guarded([this] { m_lblIn->setText(LoadText(kInFoundText)); });
    // The labels above the device lists change with what was found: the lists keep one name.
    guarded([this] { m_lwOutDevs->setAccessibleName(LoadText(TextId::MIDIOut).chopped(1)); });
    guarded([this] { m_lwInDevs->setAccessibleName(LoadText(TextId::MIDIIn).chopped(1)); });
}

void frmInitWiz::showPage(int page)
{
    // m_page is set first because the click handlers and Timer1_Timer branch on it.
    m_page = page;
    m_fraLang->setVisible(page == kLanguagePage);
    m_fraOut->setVisible(page == kOutputPage);
    m_fraIn->setVisible(page == kInputPage);
    // The last page shows Finish; earlier pages show Next in the chosen language, or the fixed
    // two-language caption before the language page has been passed.
    if (page == kInputPage)
        m_cmdNext->setText(LoadText(kFinishText));
    else
        m_cmdNext->setText(m_langChosen ? LoadText(kNextText) : kBilingualNext);
    // Next is enabled again on every page change, undoing any disabling left by an output test.
    m_cmdNext->setEnabled(true);
    // On the language page Back and Cancel are hidden, so leaving takes Next, Escape or the close
    // box.
    m_cmdBack->setVisible(page != kLanguagePage);
    m_cmdCancel->setVisible(page != kLanguagePage);
    // Each visit queries the devices again, so a device connected meanwhile appears after Back and
    // Next.
    if (page == kOutputPage)
        guarded([this] { fillOutDevs(); });
    else if (page == kInputPage)
        guarded([this] { fillInDevs(); });
}

void frmInitWiz::fillOutDevs()
{
    m_lwOutDevs->clear();
    QStringList names;
    // Devices are numbered from 1 up to the count; if querying or naming fails midway the names
    // gathered so far are kept, and a failure before any leaves the list empty with the none-found
    // text.
    guarded([&] {
        m_midi->QueryMIDIOutDevs();
        for (int i = 1; i <= m_midi->OutDevices(); ++i)
            names << m_midi->OutDeviceFromIndex(i)->Name();
    });
    const bool any = !names.isEmpty();
    m_lblOut->setText(LoadText(any ? kOutFoundText : kOutNoneText));
    // Without devices the Test button stays disabled, which also makes cmdTestOut_Click ignore
    // list double-clicks.
    m_cmdTestOut->setEnabled(any);
    fillList(m_lwOutDevs, names, m_state.SysSettings().outdev());
}

void frmInitWiz::fillInDevs()
{
    m_lwInDevs->clear();
    QStringList names;
    guarded([&] {
        m_midi->QueryMIDIInDevs();
        for (int i = 1; i <= m_midi->InDevices(); ++i)
            names << m_midi->InDeviceFromIndex(i)->Name();
    });
    // The input test turns the label bold; refilling the page sets it back to normal and hides the
    // received-notes picture.
    QFont font = m_lblIn->font();
    font.setBold(false);
    m_lblIn->setFont(font);
    m_lblIn->setText(LoadText(names.isEmpty() ? kInNoneText : kInFoundText));
    m_Image1->hide();
    fillList(m_lwInDevs, names, m_state.SysSettings().indev());
}

void frmInitWiz::fillList(QListWidget* list, const QStringList& names, const QString& stored)
{
    // With no names the list is disabled and focus goes to Next, so Enter still advances or
    // finishes.
    list->setEnabled(!names.isEmpty());
    if (names.isEmpty()) {
        m_cmdNext->setFocus();
        return;
    }
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(name, list);
        item->setData(Qt::UserRole, name);
    }
    // Row 0 is the fallback; a row whose name equals the saved device replaces it, and if names
    // repeat the last match wins.
    list->setCurrentRow(0);
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toString() == stored)
            list->setCurrentRow(row);
    }
    list->setFocus();
}

QString frmInitWiz::selectedName(const QListWidget* list) const
{
    const QListWidgetItem* item = list->currentItem();
    // No current item gives an empty string, which the page handlers treat as no choice and so
    // keep the saved device.
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void frmInitWiz::setButtonsEnabled(bool enabled)
{
    // These four buttons are disabled together for the length of an output test.
    for (QPushButton* button : {m_cmdTestOut, m_cmdBack, m_cmdNext, m_cmdCancel})
        button->setEnabled(enabled);
}

void frmInitWiz::closeOut()
{
    // Closing only an open output lets this run on every page change and in the destructor.
    if (m_midi->MIDIOut())
        m_midi->CloseMIDIOut();
}

void frmInitWiz::closeIn()
{
    // The poll belongs to the input test: left running, its tick would end an output test.
    m_timer->stop();
    if (m_midi->MIDIIn())
        m_midi->CloseMIDIIn();
}

void frmInitWiz::cmdNext_Click()
{
    switch (m_page) {
    case kLanguagePage: {
        // The first option stores 0 as the program language, the second 1000.
        m_state.PrgOpts().setLang(m_optLang[0]->isChecked() ? qint16(0) : qint16(1000));
        // The flag is set before showPage so the output page's Next caption loads in the chosen
        // language.
        m_langChosen = true;
        // Reports from the device tests carry the program title, known now that the language is.
        guarded([] { LoadAppTitle(); });
        applyCaptions();
        // The file name captured at construction is written back before the system file is saved.
        m_state.SysSettings().setPFile(m_pFile);
        SaveSysFile(m_state);
        showPage(kOutputPage);
        break;
    }
    case kOutputPage:
        guarded([this] { closeOut(); });
        // The device is closed before its name is stored; an empty selection keeps the previous
        // setting.
        if (const QString name = selectedName(m_lwOutDevs); !name.isEmpty())
            m_state.SysSettings().setoutdev(name);
        showPage(kInputPage);
        break;
    case kInputPage:
        guarded([this] { closeIn(); });
        if (const QString name = selectedName(m_lwInDevs); !name.isEmpty())
            m_state.SysSettings().setindev(name);
        // Only Finish clears the flag, so every other way out leaves Cancel() true.
        m_cancel = false;
        accept();
        break;
    default:
        break;
    }
}

void frmInitWiz::cmdBack_Click()
{
    // Back stores the current page's choice as Next does, so coming back later preselects it
    // through fillList.
    if (m_page == kOutputPage) {
        guarded([this] { closeOut(); });
        if (const QString name = selectedName(m_lwOutDevs); !name.isEmpty())
            m_state.SysSettings().setoutdev(name);
        showPage(kLanguagePage);
    } else if (m_page == kInputPage) {
        guarded([this] { closeIn(); });
        if (const QString name = selectedName(m_lwInDevs); !name.isEmpty())
            m_state.SysSettings().setindev(name);
        showPage(kOutputPage);
    }
}

void frmInitWiz::reject()
{
    m_cancel = true;
    QDialog::reject();
}

void frmInitWiz::cmdTestOut_Click()
{
    const QString name = selectedName(m_lwOutDevs);
    // The enabled check keeps a list double-click from starting a second test while one runs or
    // when no device exists.
    if (name.isEmpty() || !m_cmdTestOut->isEnabled())
        return;
    // The buttons stay disabled from opening the device until the note is stopped or the error is
    // shown.
    setButtonsEnabled(false);
    try {
        m_midi->OpenMIDIOut(name);
        m_midi->ProgramChange(0, 0);
        // Status 0x90 is a MIDI note-on on the first channel and 0x80 below is the matching
        // note-off; the note sounds for as long as the question stays open.
        m_midi->OutMess(0x90, kMiddleC, kTestVelocity);
        // A No answer only asks the user to pick another device and retry; the wizard stays on
        // this page either way.
        if (!AskYesNo(LoadText(kHeardText), windowTitle(), true, this))
            ShowMessage(LoadText(kRetryText), windowTitle(), this);
        m_midi->OutMess(0x80, kMiddleC, 0);
        m_midi->CloseMIDIOut();
    } catch (const CError& error) {
        // The test note never keeps sounding, whatever failed.
        guarded([this] { m_midi->OutMess(0x80, kMiddleC, 0); });
        guarded([this] { closeOut(); });
        ShowErr(error, openFailureText(error, kOutOpenText), objectName(),
                QStringLiteral("cmdTest_Click"), this);
    }
    setButtonsEnabled(true);
}

void frmInitWiz::cmdTestIn_Click()
{
    const QString name = selectedName(m_lwInDevs);
    if (name.isEmpty())
        return;
    m_Image1->hide();
    try {
        // An earlier input test is closed first; the poll then starts before the open, so its
        // first ticks may simply find nothing.
        closeIn();
        m_timer->start(kPollMs);
        // The buffer is emptied so notes from an earlier test do not count as received from this
        // device.
        m_input->ClearBuf();
        m_midi->OpenMIDIIn(name);
        // m_testedIn is set only after a successful open and feeds the received-notes message.
        m_testedIn = name;
        QFont font = m_lblIn->font();
        font.setBold(true);
        m_lblIn->setFont(font);
        m_lblIn->setText(LoadText(kWaitingText) + u' ' + name + QStringLiteral("..."));
    } catch (const CError& error) {
        // A failed open stops the poll started just before it.
        m_timer->stop();
        ShowErr(error, openFailureText(error, kInOpenText), objectName(),
                QStringLiteral("lwInDevs_Click"), this);
    }
}

void frmInitWiz::Timer1_Timer()
{
    // Each tick on the input page checks for input: zero or less waits for the next tick, a
    // positive count reports success once and stops polling.
    if (m_page == kInputPage) {
        if (m_input->GetMIDIInput() <= 0)
            return;
        m_lblIn->setText(LoadText(kReceivedText) + u' ' + m_testedIn);
        m_timer->stop();
        m_Image1->show();
    } else if (m_page == kOutputPage) {
        guarded([this] { m_midi->OutMess(0x80, kMiddleC, 0); });
        guarded([this] { closeOut(); });
        m_timer->stop();
        setButtonsEnabled(true);
    }
}
