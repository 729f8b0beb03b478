/*
 * A Qt window with volume and channel sliders, an instrument list, an options button and the drawn
 * keyboard. It passes playback calls to its CSeqPlayer and key calls to the CKbdView. InitMIDI
 * replaces the CMIDI object, loads the stored options into the controls with their signals
 * blocked, opens the stored output and input devices and fills the instrument list. After that,
 * each change of a control sends the program where needed and writes the options back through
 * SaveMIDISettings. A close by the user only hides the frame; only Unload really closes it.
 */
#include "midi/keyboard/frmKeyboard.h"

#include "base/CError.h"
#include "base/CRealTimeSource.h"
#include "midi/CMIDI.h"
#include "midi/keyboard/CDeviceNotices.h"
#include "midi/keyboard/CSendSchedule.h"
#include "midi/piano/CKbdView.h"
#include "store/CDevPrgNames.h"
#include "store/CRunState.h"
#include "store/WinPosWidget.h"
#include "text/MainWindowRef.h"
#include "text/TextIds.h"
#include "text/TextTable.h"
#include "text/frmError.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Used as the widget's object name and as the window named in error reports.
const QString kWindowName = QStringLiteral("frmKeyboard");

constexpr int kCaptionText = TextId::Keyboard;
constexpr int kVolumeText = TextId::Volume;
constexpr int kChannelText = TextId::Channel;
constexpr int kProgramText = TextId::Program;
constexpr int kOptionsText = TextId::Options;
constexpr int kDefaultProgramText = TextId::Default;
// What still works when a device cannot be opened, in the student's words.
constexpr int kNoSoundText = TextId::NoSoundAuriloCouldNotOpen;
constexpr int kNoMIDIKeyboardText = TextId::AuriloCouldNotOpenTheMIDI;
constexpr int kOutListErrText = TextId::ErrorInitializingMIDIOut;
constexpr int kInListErrText = TextId::ErrorInitializingMIDIIn;
constexpr int kProgramErrText = TextId::ErrorChangingMIDIProgram;

// MIDI velocities run 0 to 127, and there are 16 channels.
constexpr int kMaxVelocity = 127;
constexpr int kChannels = 16;

// The settings of the run: the profile may not be read yet.
CMIDIOpts storedMIDIOpts()
{
    // Without a profile the defaults of CMIDIOpts are used.
    const std::shared_ptr<CUserProf> profile = RunState().CurrentUserProf();
    return profile ? profile->MIDI() : CMIDIOpts();
}

// Tells a device failure once, naming the device; the library's reason goes under Details.
void reportDevice(const CError& error, CDeviceNotices::Direction direction, const QString& device,
                  const QString& proc)
{
    // The error's number and description form the reason CDeviceNotices uses to decide whether
    // this failure was already told for this device.
    const QString reason = QString::number(error.number()) + u' ' + error.description();
    if (!CDeviceNotices().ShouldTell(direction, device, reason))
        return;
    // The output text is about missing sound and the input text about the MIDI keyboard; each
    // takes the device name through arg.
    const int textId =
        direction == CDeviceNotices::Direction::Out ? kNoSoundText : kNoMIDIKeyboardText;
    ErrDetails(error.number(), error.description(), error.source(), kWindowName, proc);
    ShowErrStr(LoadText(textId).arg(device), kWindowName, proc);
    FocusMainWindow();
}

} // namespace

frmKeyboard::frmKeyboard(QWidget* parent)
    : QWidget(parent), m_lblVolume(new QLabel(this)),
      m_sldVolume(new QSlider(Qt::Horizontal, this)), m_lblChannel(new QLabel(this)),
      m_sldChannel(new QSlider(Qt::Horizontal, this)), m_lblChannelNum(new QLabel(this)),
      m_lblProgram(new QLabel(this)), m_cboProgram(new QComboBox(this)),
      m_cmdMIDI(new QPushButton(this)), m_picKbd(new CKbdView(this))
{
    setObjectName(kWindowName);
    buildControls();
    // The player draws on the keyboard object that the view owns.
    m_player = std::make_unique<CSeqPlayer>(m_picKbd->Keyboard());
    // On the real clock notes go out from a thread of their own, on time while this window's
    // thread paints; a test's clock keeps every send on its ticks.
    if (dynamic_cast<CRealTimeSource*>(&CTimeSource::current()))
        m_player->setSendSchedule(std::make_unique<CSendSchedule>(
            [] { return CTimeSource::current().elapsedMs(); }, true));
    // Player failures are shown with this window's name, then focus returns to the main window.
    m_player->setErrorReporter([this](const CError& error, int textId, const QString& proc) {
        reportPlayback(error, textId, proc);
    });
    // The keyboard starts with the sliders' default volume and channel; InitMIDI replaces them
    // with the stored ones.
    m_picKbd->setVolume(m_sldVolume->value());
    m_picKbd->setChannel(Channel());
    m_lblChannelNum->setText(QString::number(m_sldChannel->value()));
    // The settings stay off until an output device is opened.
    enableSettings(false);
    ChangeLang();
}

frmKeyboard::~frmKeyboard()
{
    // The player and the keyboard must not send to devices that are being closed.
    m_player.reset();
    m_picKbd->setMIDI(nullptr);
}

void frmKeyboard::buildControls()
{
    m_lblVolume->setObjectName(QStringLiteral("lblVolume"));
    m_sldVolume->setObjectName(QStringLiteral("sldVolume"));
    m_lblChannel->setObjectName(QStringLiteral("lblChannel"));
    m_sldChannel->setObjectName(QStringLiteral("sldChannel"));
    m_lblChannelNum->setObjectName(QStringLiteral("lblChannelNum"));
    m_lblProgram->setObjectName(QStringLiteral("lblProgram"));
    m_cboProgram->setObjectName(QStringLiteral("cboProgram"));
    m_cmdMIDI->setObjectName(QStringLiteral("cmdMIDI"));

    m_sldVolume->setRange(0, kMaxVelocity);
    // Until InitMIDI loads the profile, the sliders hold the defaults of CMIDIOpts.
    m_sldVolume->setValue(CMIDIOpts().Volume());
    m_sldVolume->setFixedWidth(84);
    m_sldChannel->setRange(1, kChannels);
    // The slider shows channels 1 to 16; Channel() subtracts 1 to give MIDI's 0 to 15.
    m_sldChannel->setValue(CMIDIOpts().Channel() + 1);
    m_sldChannel->setPageStep(1);
    m_sldChannel->setFixedWidth(64);
    // Room for the widest label, "16", plus a small margin.
    m_lblChannelNum->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("16")) + 4);
    // Sized by a fixed count of characters, not the longest instrument name, so the window
    // fits the main window's default width in either language.
    m_cboProgram->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cboProgram->setMinimumContentsLength(12);
    // Off until the program hands over the options dialog.
    m_cmdMIDI->setEnabled(false);
    m_lblVolume->setBuddy(m_sldVolume);
    m_lblChannel->setBuddy(m_sldChannel);
    // Tab reaches the drawn keyboard too; the keys typed there play as typed anywhere here.
    m_picKbd->setFocusPolicy(Qt::StrongFocus);
    setFocusPolicy(Qt::StrongFocus);

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_lblVolume);
    controls->addWidget(m_sldVolume);
    controls->addSpacing(8);
    controls->addWidget(m_lblChannel);
    controls->addWidget(m_sldChannel);
    controls->addWidget(m_lblChannelNum);
    controls->addSpacing(8);
    controls->addWidget(m_lblProgram);
    controls->addWidget(m_cboProgram, 1);
    controls->addWidget(m_cmdMIDI);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(controls);
    layout->addWidget(m_picKbd);
    // The window has the keyboard's size: only its place is ever stored.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_sldVolume, &QSlider::valueChanged, this, &frmKeyboard::sldVolume_Change);
    connect(m_sldChannel, &QSlider::valueChanged, this, &frmKeyboard::sldChannel_Change);
    // The release sends the program that sldChannel_Change skipped while the thumb was being
    // dragged.
    connect(m_sldChannel, &QSlider::sliderReleased, this, &frmKeyboard::cboProgram_Click);
    connect(m_cboProgram, &QComboBox::currentIndexChanged, this, &frmKeyboard::cboProgram_Click);
    connect(m_cmdMIDI, &QPushButton::clicked, this, [this] {
        // The button does nothing until a dialog is handed over.
        if (m_optionsDialog)
            m_optionsDialog();
    });
}

void frmKeyboard::setOptionsDialog(std::function<void()> open)
{
    m_optionsDialog = std::move(open);
    // The button is on only with both a dialog and MIDI allowed; EnableMIDI keeps the same rule.
    m_cmdMIDI->setEnabled(m_optionsDialog && m_midiAllowed);
}

void frmKeyboard::EnableMIDI(bool enabled)
{
    m_midiAllowed = enabled;
    m_cmdMIDI->setEnabled(m_optionsDialog && m_midiAllowed);
}

// ---- playback

bool frmKeyboard::PlaySequence(std::shared_ptr<CSequence> seq, bool bSetVolChan, int lStep,
                               int lLastStep)
{
    return m_player->PlaySequence(std::move(seq), bSetVolChan, lStep, lLastStep);
}

bool frmKeyboard::LoadPlaySequence(int lSequence, const CNote& note, bool bSetVolChan)
{
    return m_player->LoadPlaySequence(lSequence, note, bSetVolChan);
}

void frmKeyboard::EndSequence()
{
    m_player->EndSequence();
}

void frmKeyboard::PlayInterval(const CInterval* interval)
{
    m_player->PlayInterval(interval);
}

void frmKeyboard::PlayChord(const CChord* chord)
{
    m_player->PlayChord(chord);
}

void frmKeyboard::PlayScale(const CScale* scale, int lShow, int lSpeed)
{
    m_player->PlayScale(scale, lShow, lSpeed);
}

void frmKeyboard::PlayError()
{
    const std::shared_ptr<CUserProf> profile = RunState().CurrentUserProf();
    // Without a profile, error sound 0 plays.
    m_player->PlayError(profile ? profile->ErrSound() : 0);
}

void frmKeyboard::PlayChordInContext(int label, int scaleType, const CChord* chord)
{
    m_player->PlayChordInContext(label, scaleType, chord);
}

bool frmKeyboard::Playing() const
{
    return m_player->Playing();
}

void frmKeyboard::reportPlayback(const CError& error, int textId, const QString& proc)
{
    ShowErr(error, textId, kWindowName, proc);
    FocusMainWindow();
}

// ---- keyboard

void frmKeyboard::ShowNote(int lMIDIVal, bool bShow)
{
    m_picKbd->ShowNote(lMIDIVal, bShow);
}

void frmKeyboard::HoldKey(int lMIDIVal)
{
    m_picKbd->HoldKey(lMIDIVal);
}

void frmKeyboard::ClearKeys()
{
    m_picKbd->ClearKeys();
}

void frmKeyboard::HiRegister()
{
    m_picKbd->HiRegister();
}

void frmKeyboard::LowRegister()
{
    m_picKbd->LowRegister();
}

int frmKeyboard::MinMIDIVal() const
{
    return m_picKbd->MinMIDIVal();
}

int frmKeyboard::MaxMIDIVal() const
{
    return m_picKbd->MaxMIDIVal();
}

int frmKeyboard::KBMode() const
{
    return m_picKbd->KBMode();
}

void frmKeyboard::setKBMode(int mode)
{
    m_picKbd->setKBMode(mode);
}

bool frmKeyboard::HoldNotes() const
{
    return m_picKbd->HoldNotes();
}

void frmKeyboard::setHoldNotes(bool hold)
{
    m_picKbd->setHoldNotes(hold);
}

void frmKeyboard::setNotifyNote(IKbdNoteReceiver* receiver)
{
    m_picKbd->setNotifyNote(receiver);
}

void frmKeyboard::setNotifySeqStep(ISeqReceiver* receiver)
{
    m_player->setNotifySeqStep(receiver);
}

void frmKeyboard::setNotifySeqEnd(ISeqReceiver* receiver)
{
    m_player->setNotifySeqEnd(receiver);
}

void frmKeyboard::keyPressEvent(QKeyEvent* event)
{
    // A key the router handles goes no further.
    if (m_keyRouter && m_keyRouter(event))
        return;
    // Keys without text, such as arrows and function keys, get the default handling.
    if (event->text().isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    m_picKbd->TypeKey(event->text());
}

// ---- MIDI settings

bool frmKeyboard::InitMIDI()
{
    // newMIDI detaches the old object from the keyboard and player before it is replaced.
    newMIDI();
    const CMIDIOpts opts = storedMIDIOpts();
    {
        // Blocked, so setting the values neither saves the settings part way nor sends a program
        // before the devices are open.
        const QSignalBlocker volume(m_sldVolume);
        const QSignalBlocker channel(m_sldChannel);
        m_sldVolume->setValue(opts.Volume());
        m_sldChannel->setValue(opts.Channel() + 1);
    }
    // Set by hand because the blocked signals did not reach the keyboard.
    m_picKbd->setVolume(m_sldVolume->value());
    m_picKbd->setChannel(Channel());

    const CAurSys& sys = RunState().SysSettings();
    // Both devices are tried even when the first fails, each failure told on its own.
    const bool outOpened = openOut(sys.outdev());
    const bool inOpened = openIn(sys.indev());
    m_lblChannelNum->setText(QString::number(m_sldChannel->value()));
    // A negative stored program is treated as 0, the Default entry.
    showOutput(std::max<int>(opts.Program(), 0));

    // Thru needs both devices open and must be on in the stored options.
    if (m_midi->MIDIIn() && m_midi->MIDIOut() && opts.MIDIThu()) {
        try {
            m_midi->setMIDIThru(true);
        } catch (const CError&) {
            // Thru is a convenience; playing and listening work without it.
        }
        // The instrument choice above stored the settings while Thru was still off.
        SaveMIDISettings();
    }
    // True only when both devices opened.
    return outOpened && inOpened;
}

void frmKeyboard::newMIDI()
{
    // The old devices close before the new object lists them, so they can be opened again.
    m_picKbd->setMIDI(nullptr);
    m_player->setMIDI(nullptr);
    m_midi.reset();
    m_midi = std::make_unique<CMIDI>();
    m_picKbd->setMIDI(m_midi.get());
    m_player->setMIDI(m_midi.get());

    // Each list is queried and reported on its own, so a failing output list does not stop the
    // input list.
    try {
        m_midi->QueryMIDIOutDevs();
    } catch (const CError& error) {
        ShowErr(error, kOutListErrText, kWindowName, QStringLiteral("InitMIDI"));
        FocusMainWindow();
    }
    try {
        m_midi->QueryMIDIInDevs();
    } catch (const CError& error) {
        ShowErr(error, kInListErrText, kWindowName, QStringLiteral("InitMIDI"));
        FocusMainWindow();
    }
    try {
        m_midi->CloseMIDIIn();
        m_midi->CloseMIDIOut();
    } catch (const CError&) {
        // A fresh object has nothing open; there is nothing to undo.
    }
}

void frmKeyboard::showOutput(int program)
{
    // With no output open, the list is cleared with its signals blocked, so clearing it neither
    // sends a program nor saves settings.
    if (!m_midi->MIDIOut()) {
        const QSignalBlocker list(m_cboProgram);
        m_cboProgram->clear();
        enableSettings(false);
        return;
    }
    fillPrograms(m_midi->OutDevice()->Name(), program);
    enableSettings(true);
    // Sends the chosen program to the new device and saves the settings.
    cboProgram_Click();
}

bool frmKeyboard::openOut(const QString& name)
{
    try {
        m_midi->OpenMIDIOut(name);
        // Records the successful open with the device notices.
        CDeviceNotices().Opened(CDeviceNotices::Direction::Out);
        return true;
    } catch (const CError& error) {
        // An empty name means the default device; the report then names the first listed device
        // (lists start at 1).
        const QString device =
            name.isEmpty() && m_midi->OutDevices() > 0 ? m_midi->OutDevs().Item(1)->Name() : name;
        reportDevice(error, CDeviceNotices::Direction::Out, device, QStringLiteral("OpenMIDIOut"));
        return false;
    }
}

bool frmKeyboard::openIn(const QString& name)
{
    try {
        m_midi->OpenMIDIIn(name);
        CDeviceNotices().Opened(CDeviceNotices::Direction::In);
        return true;
    } catch (const CError& error) {
        const QString device =
            name.isEmpty() && m_midi->InDevices() > 0 ? m_midi->InDevs().Item(1)->Name() : name;
        reportDevice(error, CDeviceNotices::Direction::In, device, QStringLiteral("OpenMIDIIn"));
        return false;
    }
}

void frmKeyboard::fillPrograms(const QString& devName, int selected)
{
    // A read failure is reported, and the list is filled with default names.
    CDevPrgNames stored;
    try {
        stored.ReadNames();
    } catch (const CError& error) {
        ShowErr(error, CDevPrgNames::kReadErrTextId, QStringLiteral("CDevPrgNames"),
                QStringLiteral("ReadNames"));
        FocusMainWindow();
    }
    const CPrgNames names = stored.DevPrgNames(devName).value_or(CPrgNames());
    const QSignalBlocker list(m_cboProgram);
    m_cboProgram->clear();
    // Entry 0 is Default, so program p sits at index p + 1.
    m_cboProgram->addItem(LoadText(kDefaultProgramText));
    for (int program = 0; program < CPrgNames::kProgramCount; ++program)
        m_cboProgram->addItem(names.PrgName(program));
    // Kept within the Default entry and the last program.
    m_cboProgram->setCurrentIndex(std::clamp(selected, 0, CPrgNames::kProgramCount));
}

void frmKeyboard::enableSettings(bool enabled)
{
    m_sldVolume->setEnabled(enabled);
    m_sldChannel->setEnabled(enabled);
    m_cboProgram->setEnabled(enabled);
}

int frmKeyboard::Volume() const
{
    return m_sldVolume->value();
}

int frmKeyboard::Channel() const
{
    // 0-based, the value MIDI messages use.
    return m_sldChannel->value() - 1;
}

void frmKeyboard::sldVolume_Change(int value)
{
    m_picKbd->setVolume(value);
    SaveMIDISettings();
}

void frmKeyboard::sldChannel_Change(int value)
{
    m_lblChannelNum->setText(QString::number(value));
    // The keyboard is given the 0-based channel.
    m_picKbd->setChannel(value - 1);
    // While the thumb is dragged only the label follows; the release sends the program.
    if (!m_sldChannel->isSliderDown())
        cboProgram_Click();
}

void frmKeyboard::cboProgram_Click()
{
    const int index = m_cboProgram->currentIndex();
    // Index 0, Default, sends no program change; index 1 sends program 0.
    if (index > 0 && m_midi) {
        try {
            m_midi->ProgramChange(index - 1, Channel());
        } catch (const CError& error) {
            ShowErr(error, kProgramErrText, kWindowName, QStringLiteral("cboProgram_Click"));
            FocusMainWindow();
        }
    }
    // Saved even when the program change failed.
    SaveMIDISettings();
}

void frmKeyboard::SaveMIDISettings()
{
    if (!m_midi)
        return;
    CAurSys& sys = RunState().SysSettings();
    // The options and the output device are stored only when output devices are listed.
    if (m_midi->OutDevices() > 0) {
        if (const std::shared_ptr<CUserProf> profile = RunState().CurrentUserProf()) {
            CMIDIOpts& opts = profile->MIDI();
            opts.setVolume(qint16(Volume()));
            opts.setChannel(qint16(Channel()));
            // Index -1 means an empty list, and then the stored program is kept.
            if (m_cboProgram->currentIndex() >= 0)
                opts.setProgram(qint16(m_cboProgram->currentIndex()));
            opts.setMIDIThu(m_midi->MIDIThru());
        }
        if (m_midi->MIDIOut() && m_midi->OutDevice())
            sys.setoutdev(m_midi->OutDevice()->Name());
    }
    // The input device is stored even when no output device is listed.
    if (m_midi->MIDIIn() && m_midi->InDevice())
        sys.setindev(m_midi->InDevice()->Name());
}

void frmKeyboard::UpdatePrgNames()
{
    if (!m_midi || !m_midi->MIDIOut() || !m_midi->OutDevice())
        return;
    // Refilled from the updated names, keeping the current selection.
    fillPrograms(m_midi->OutDevice()->Name(), m_cboProgram->currentIndex());
}

// ---- window protocol

void frmKeyboard::ChangeLang()
{
    setWindowTitle(LoadText(kCaptionText));
    m_lblVolume->setText(LoadText(kVolumeText));
    m_lblChannel->setText(LoadText(kChannelText));
    m_lblProgram->setText(LoadText(kProgramText));
    m_picKbd->setAccessibleName(LoadText(TextId::PianoKeyboard));
    m_cmdMIDI->setText(LoadText(kOptionsText));
    // Only entry 0 is translated text; the others are the device's program names.
    if (m_cboProgram->count() > 0)
        m_cboProgram->setItemText(0, LoadText(kDefaultProgramText));
}

void frmKeyboard::SaveWPos()
{
    StoreWinPos(this, QLatin1String(kWindowKey));
}

void frmKeyboard::UpdateWPos()
{
    ApplyWinPos(this, QLatin1String(kWindowKey));
}

void frmKeyboard::ArrangeWPos()
{
    QWidget* window = PlaceFrame(this);
    // Minimized and maximized are cleared first so the move places a normal window.
    window->setWindowState(window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    window->move(0, 0);
}

void frmKeyboard::Unload()
{
    SaveWPos();
    SaveMIDISettings();
    // Lets closeEvent accept this close instead of hiding the frame.
    m_unloading = true;
    PlaceFrame(this)->close();
}

void frmKeyboard::closeEvent(QCloseEvent* event)
{
    if (m_unloading) {
        event->accept();
        return;
    }
    // A close by the user only hides the frame, and hiddenByUser lets the program know.
    event->ignore();
    PlaceFrame(this)->hide();
    emit hiddenByUser();
}
