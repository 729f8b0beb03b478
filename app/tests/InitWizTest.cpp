/*
 * Drives the first-run setup wizard as a user would: language choice, MIDI output page and MIDI
 * input page, checking page order, captions, stored settings, device lists, the sound and note
 * tests, failure messages and the mouse pointer. Each test builds the wizard with open() on the
 * shared run state, then walks it with Next and Back through control lookups by object name. The
 * fake MIDI platform and fake clock from StartupFixture stand in for devices and timers, and
 * ModalDriver answers the modal boxes the wizard raises. Settings are checked in
 * RunState().SysSettings() after each click that should store them.
 */
#include "app/frmInitWiz.h"
#include "app/tests/StartupFixture.h"
#include "midi/backends/CFluidSynthPlatform.h"
#include "midi/backends/CMidiPlatformMux.h"
#include "text/frmError.h"
#include "text/frmMessBox.h"
#include "text/frmYesNoBox.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class InitWiz : public StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        // Every test starts with the options-file path set to the default, so tests that read it
        // back begin from a known value.
        RunState().SysSettings().setPFile(AppPaths::DefaultOptionsFile());
    }

    void open()
    {
        // Built fresh each time, so a loop in a test gets a new wizard per case and the old one is
        // destroyed here.
        wizard = std::make_unique<frmInitWiz>(RunState());
        wizard->show();
    }

    template <class T = QWidget> T* control(const char* name) const
    {
        // Lookup is by object name among all descendants, so controls on hidden pages are found
        // too.
        T* found = wizard->findChild<T*>(QLatin1String(name));
        // A missing control records a failure naming it and the null pointer is still returned.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    QString label(const char* name) const { return control<QLabel>(name)->text(); }
    // Visibility relative to the wizard, so the answer depends on the wizard's own pages and
    // buttons, not on whether a window is on screen.
    bool shown(const char* name) const { return control(name)->isVisibleTo(wizard.get()); }

    QStringList names(const char* list) const
    {
        QStringList result;
        auto* lw = control<QListWidget>(list);
        for (int row = 0; row < lw->count(); ++row)
            result << lw->item(row)->text();
        return result;
    }
    QString selected(const char* list) const
    {
        const QListWidgetItem* item = control<QListWidget>(list)->currentItem();
        // An empty string when the list has no current item.
        return item ? item->text() : QString();
    }

    // Assumes the wizard starts on page 1 and Next goes to the output page and then the input
    // page. Page 1 needs no click, the output page one and the input page two, and the assert
    // catches any other result.
    void toPage(int page)
    {
        if (page >= frmInitWiz::kOutputPage)
            button("cmdNext")->click();
        if (page >= frmInitWiz::kInputPage)
            button("cmdNext")->click();
        ASSERT_EQ(wizard->Page(), page);
    }

    // The MIDI service of a desktop: the built-in synthesizer, then the system's ports.
    std::shared_ptr<CMidiTestPlatform> installDesktopLike()
    {
        // Two output and two input ports, so tests can tell a stored choice from the default first
        // entry.
        auto ports = std::make_shared<CMidiTestPlatform>();
        ports->addOutDevice(QStringLiteral("Port A"));
        ports->addOutDevice(QStringLiteral("Port B"));
        ports->addInDevice(QStringLiteral("Keys In"));
        ports->addInDevice(QStringLiteral("Pads In"));
        // The mux puts the offline synthesizer ahead of the ports, which is why it heads the
        // output list.
        IMidiPlatform::install(std::make_shared<CMidiPlatformMux>(
            std::make_shared<CFluidSynthPlatform>(CFluidSynthPlatform::Audio::Offline), ports));
        // Returned so a test can reach the port platform behind the mux.
        return ports;
    }

    std::unique_ptr<frmInitWiz> wizard;
};

TEST_F(InitWiz, NextAndBackWalkThePagesWithTheirButtons)
{
    open();
    // Cancel() is true from the start and stays true until the wizard is finished.
    EXPECT_TRUE(wizard->Cancel());
    EXPECT_TRUE(control<QRadioButton>("optLang_0")->isChecked());
    EXPECT_EQ(control<QRadioButton>("optLang_0")->text(),
              QStringLiteral("I would like to use the program in English"));
    EXPECT_EQ(control<QRadioButton>("optLang_1")->text(),
              QStringLiteral("Deseo utilizar el programa en castellano"));
    // For each step: the button pressed (null for the opening state), the page expected, the Next
    // caption, and whether Back and Cancel are visible.
    const struct {
        const char* press;
        int page;
        const char* next;
        bool backAndCancel;
    } steps[] = {
        {nullptr, 1, "Next / Próximo", false}, {"cmdNext", 6, "&Next >", true},
        {"cmdNext", 7, "&Finish", true},       {"cmdBack", 6, "&Next >", true},
        {"cmdBack", 1, "&Next >", false},      {"cmdNext", 6, "&Next >", true},
        {"cmdNext", 7, "&Finish", true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.press ? s.press : "start") + " to " + std::to_string(s.page));
        if (s.press)
            button(s.press)->click();
        EXPECT_EQ(wizard->Page(), s.page);
        // Exactly one of the three page frames is visible at each step.
        for (int page : {1, 6, 7})
            EXPECT_EQ(
                control(("fraPage_" + std::to_string(page)).c_str())->isVisibleTo(wizard.get()),
                page == s.page);
        EXPECT_EQ(button("cmdNext")->text(), QString::fromUtf8(s.next));
        EXPECT_TRUE(button("cmdNext")->isEnabled());
        EXPECT_EQ(shown("cmdBack"), s.backAndCancel);
        EXPECT_EQ(shown("cmdCancel"), s.backAndCancel);
    }
    EXPECT_TRUE(wizard->Cancel());
    // On page 7 Next reads "&Finish"; pressing it accepts the dialog, clears Cancel() and hides
    // the wizard.
    button("cmdNext")->click();
    EXPECT_FALSE(wizard->Cancel());
    EXPECT_EQ(wizard->result(), QDialog::Accepted);
    EXPECT_FALSE(wizard->isVisible());
}

TEST_F(InitWiz, TheLanguagePageSetsTheLanguageCaptionsAndTheSystemFile)
{
    const struct {
        const char* option;
        qint16 lang;
    } cases[] = {{"optLang_0", Lang::English}, {"optLang_1", Lang::Spanish}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // Each case starts from a new run state and with no system file, so the file checked below
        // can only be the one this wizard wrote.
        resetRunState();
        QFile::remove(AppPaths::SysFile());
        RunState().SysSettings().setPFile(path("remembered.p"));
        open();
        // Only the path the wizard found when it loaded is written.
        RunState().SysSettings().setPFile(path("other.p"));
        control<QRadioButton>(c.option)->setChecked(true);
        button("cmdNext")->click();

        // Leaving the language page applies the choice at once.
        EXPECT_EQ(RunState().PrgOpts().Lang(), c.lang);
        for (const auto& [name, id] : {std::pair{"cmdBack", 1275},
                                       {"cmdNext", 1276},
                                       {"cmdCancel", 1035},
                                       {"cmdTestOut", 1702},
                                       {"cmdTestIn", 1702}})
            EXPECT_EQ(button(name)->text(), RawText(id + c.lang)) << name;
        EXPECT_EQ(label("lblOut"), RawText(1668 + c.lang));
        // The path the wizard found when loading is kept in memory as well as in the file, even
        // though it was changed after open().
        EXPECT_EQ(RunState().SysSettings().PFile(), path("remembered.p"));
        CAurSys written;
        written.Read(AppPaths::SysFile());
        EXPECT_EQ(written.PFile(), path("remembered.p"));
    }
}

TEST_F(InitWiz, CancelTheCloseBoxAndEscapeHideItCancelled)
{
    const struct {
        const char* how;
        int page;
    } cases[] = {{"cmdCancel", 6}, {"close box", 1}, {"Escape", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        open();
        toPage(c.page);
        const QString how = QLatin1String(c.how);
        if (how == QStringLiteral("cmdCancel"))
            button("cmdCancel")->click();
        else if (how == QStringLiteral("close box"))
            wizard->close();
        else
            QTest::keyClick(wizard.get(), Qt::Key_Escape);
        // All three ways end as rejected, with Cancel() still true.
        EXPECT_TRUE(wizard->Cancel());
        EXPECT_FALSE(wizard->isVisible());
        EXPECT_EQ(wizard->result(), QDialog::Rejected);
    }
}

TEST_F(InitWiz, DeviceListsStartWithTheBuiltInSynthesizerAndSelectTheStoredDevice)
{
    installDesktopLike();
    const struct {
        const char* outdev;
        const char* indev;
        const char* outSelected;
        const char* inSelected;
    } cases[] = {
        {"", "", "Built-in Synthesizer (FluidSynth)", "Keys In"},
        {"Port B", "Pads In", "Port B", "Pads In"},
        {"Gone", "Gone too", "Built-in Synthesizer (FluidSynth)", "Keys In"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outdev);
        RunState().SysSettings().setoutdev(QLatin1String(c.outdev));
        RunState().SysSettings().setindev(QLatin1String(c.indev));
        open();
        toPage(frmInitWiz::kOutputPage);
        EXPECT_EQ(names("lwOutDevs"),
                  (QStringList{CFluidSynthPlatform::DeviceName(), "Port A", "Port B"}));
        EXPECT_EQ(selected("lwOutDevs"), QString::fromUtf8(c.outSelected));
        EXPECT_TRUE(control("lwOutDevs")->isEnabled());
        // With devices present the output list has focus.
        EXPECT_EQ(wizard->focusWidget(), control("lwOutDevs"));
        // Row 1 is "Port A" because the synthesizer takes row 0.
        control<QListWidget>("lwOutDevs")->setCurrentRow(1);
        button("cmdNext")->click();
        // Next from the output page stores the selected device name.
        EXPECT_EQ(RunState().SysSettings().outdev(), QStringLiteral("Port A"));
        EXPECT_EQ(names("lwInDevs"), (QStringList{"Keys In", "Pads In"}));
        EXPECT_EQ(selected("lwInDevs"), QString::fromUtf8(c.inSelected));
        button("cmdNext")->click();
        // The stored input device is whatever was selected on arrival, since this test changes
        // nothing on the input page.
        EXPECT_EQ(RunState().SysSettings().indev(), QString::fromUtf8(c.inSelected));
    }
}

TEST_F(InitWiz, WithoutDevicesThePagesSayNoneAndStillGoOn)
{
    // A platform with no devices at all.
    IMidiPlatform::install(std::make_shared<CMidiTestPlatform>());
    RunState().SysSettings().setoutdev(QStringLiteral("Old Port"));
    open();
    toPage(frmInitWiz::kOutputPage);
    EXPECT_EQ(label("lblOut"), QStringLiteral("aurilo didi not found any MIDI Out device."));
    // The list is disabled and the test button too, and focus goes to Next so the user can still
    // go on.
    EXPECT_FALSE(control("lwOutDevs")->isEnabled());
    EXPECT_FALSE(button("cmdTestOut")->isEnabled());
    EXPECT_EQ(wizard->focusWidget(), button("cmdNext"));
    button("cmdNext")->click();
    EXPECT_EQ(label("lblIn"), QStringLiteral("aurilo did not found any MIDI In device."));
    EXPECT_FALSE(control("lwInDevs")->isEnabled());
    button("cmdNext")->click();
    // Finishing still works, and the stored output device is left as it was.
    EXPECT_FALSE(wizard->Cancel());
    EXPECT_EQ(RunState().SysSettings().outdev(), QStringLiteral("Old Port"));
}

TEST_F(InitWiz, TheOutputTestPlaysMiddleCAsksAndStopsTheNoteEitherWay)
{
    for (const bool heard : {true, false}) {
        SCOPED_TRACE(heard);
        // Messages from the previous case are cleared so the check below sees only this test's
        // sends.
        midi->clearMessages();
        open();
        toPage(frmInitWiz::kOutputPage);
        QString question;
        bool buttonsDisabled = false;
        std::size_t soundingWhileAsked = 0;
        // The callback runs while the question box is shown, so it sees the wizard's state in the
        // middle of the test.
        ModalDriver<frmYesNoBox> ask([&](frmYesNoBox* box) {
            question = box->findChild<QLabel*>(QStringLiteral("lblMess"))->text();
            buttonsDisabled = !button("cmdTestOut")->isEnabled() &&
                              !button("cmdBack")->isEnabled() && !button("cmdNext")->isEnabled() &&
                              !button("cmdCancel")->isEnabled();
            // At question time 2 messages have been sent; the note still sounds while the user
            // answers.
            soundingWhileAsked = midi->messages().size();
            box->findChild<QPushButton*>(heard ? "cmdYes" : "cmdNo")->click();
        });
        QString retry;
        ModalDriver<frmMessBox> message([&](frmMessBox* box) {
            retry = box->findChild<QLabel*>(QStringLiteral("lblMess"))->text();
            box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        button("cmdTestOut")->click();

        EXPECT_EQ(question, QStringLiteral("Did you heard a sound?"));
        EXPECT_TRUE(buttonsDisabled);
        EXPECT_EQ(soundingWhileAsked, 2u);
        // The retry message is raised only when the sound was not heard.
        EXPECT_EQ(message.ran(), !heard);
        if (!heard) {
            EXPECT_EQ(retry, QStringLiteral("Select another device and retry"));
        }
        std::vector<quint32> sent;
        for (const auto& m : midi->messages()) {
            EXPECT_EQ(m.device, QStringLiteral("MIDI Mapper"));
            sent.push_back(m.message);
        }
        // Short MIDI messages with the status byte lowest: a program change, a note-on for note 60
        // at velocity 127, then the note-off for note 60. The note-off goes out after either
        // answer.
        EXPECT_EQ(sent, (std::vector<quint32>{0xC0, 0x7F3C90, 0x3C80}));
        // The output device is closed again when the test ends.
        EXPECT_EQ(midi->openOutputs(), 0);
        for (const char* name : {"cmdTestOut", "cmdBack", "cmdNext", "cmdCancel"})
            EXPECT_TRUE(button(name)->isEnabled()) << name;
    }
}

TEST_F(InitWiz, DeviceFailuresAreReportedWithTheirOwnText)
{
    const struct {
        MidiOp op;
        quint32 code;
        int page;
        const char* test;
        const char* text;
    } cases[] = {
        {MidiOp::OutOpen, 4, 6, "cmdTestOut",
         "Another program is using this device. Close other programs and try again"},
        {MidiOp::OutOpen, 6, 6, "cmdTestOut", "Error opening MIDI Out Device."},
        {MidiOp::InOpen, 4, 7, "cmdTestIn",
         "Another program is using this device. Close other programs and try again"},
        {MidiOp::InStart, 67, 7, "cmdTestIn", "Error opening MIDI In Device."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // On a first run the program title is not loaded before the wizard.
        SetLangSource([] { return -100000; });
        LoadAppTitle();
        RunState().InstallLangSource();
        // Failures from the previous case are cleared first, so only the one for this case is
        // active.
        midi->clearFailures();
        midi->failWith(c.op, c.code);
        open();
        toPage(c.page);
        QString shownText, caption;
        ModalDriver<frmError> report([&](frmError* box) {
            shownText = box->findChild<QLabel*>(QStringLiteral("lblErr"))->text();
            caption = box->windowTitle();
            box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        button(c.test)->click();
        EXPECT_EQ(shownText, QString::fromUtf8(c.text));
        EXPECT_EQ(caption, QStringLiteral("aurilo"));
        // After the error box is closed the user can still go on.
        EXPECT_TRUE(button("cmdNext")->isEnabled());
        // No poll timer is left behind after a failed start.
        EXPECT_EQ(clock.activeTimers(), 0);
    }
}

TEST_F(InitWiz, TheInputTestShowsTheIconAtTheFirstPollAfterANote)
{
    open();
    toPage(frmInitWiz::kInputPage);
    EXPECT_FALSE(shown("Image1"));
    button("cmdTestIn")->click();
    const QString waiting = QStringLiteral("Waiting to receive notes from MIDI device Keys In...");
    EXPECT_EQ(label("lblIn"), waiting);
    // While waiting, the label is bold.
    EXPECT_TRUE(control<QLabel>("lblIn")->font().bold());
    EXPECT_TRUE(midi->inputStarted());

    // A note that came before the test started again is forgotten.
    midi->playNoteOn(62);
    button("cmdTestIn")->click();
    clock.advance(frmInitWiz::kPollMs);
    EXPECT_EQ(label("lblIn"), waiting);
    EXPECT_FALSE(shown("Image1"));

    // This note-on, with a zero second argument, is not taken as a note either.
    midi->playNoteOn(60, 0);
    clock.advance(frmInitWiz::kPollMs);
    EXPECT_EQ(label("lblIn"), waiting);
    midi->playNoteOn(60);
    // Nothing changes before a full poll interval has passed; the label and icon update only on
    // the poll tick.
    clock.advance(frmInitWiz::kPollMs - 1);
    EXPECT_EQ(label("lblIn"), waiting);
    clock.advance(1);
    EXPECT_EQ(label("lblIn"), QStringLiteral("We have received notes from MIDI device Keys In"));
    EXPECT_TRUE(shown("Image1"));
    // Once a note is seen, polling stops.
    EXPECT_EQ(clock.activeTimers(), 0);

    // Coming back to the page starts over: the icon waits for the next test.
    button("cmdBack")->click();
    button("cmdNext")->click();
    EXPECT_FALSE(shown("Image1"));
    // The label goes back to its page text (text id 1669), not bold.
    EXPECT_EQ(label("lblIn"), RawText(1669));
    EXPECT_FALSE(control<QLabel>("lblIn")->font().bold());

    // Finishing closes the input device and stores the device tested.
    button("cmdNext")->click();
    EXPECT_FALSE(midi->inputOpen());
    EXPECT_EQ(RunState().SysSettings().indev(), QStringLiteral("Keys In"));
}

TEST_F(InitWiz, AnInputTestLeftRunningDoesNotCutShortTheOutputTest)
{
    open();
    toPage(frmInitWiz::kInputPage);
    button("cmdTestIn")->click();
    // Leaving the input page closes the input device and stops its poll timer.
    button("cmdBack")->click();
    EXPECT_FALSE(midi->inputOpen());
    EXPECT_EQ(clock.activeTimers(), 0);

    midi->clearMessages();
    std::size_t sentWhileAsked = 0;
    bool buttonsStillDisabled = false;
    ModalDriver<frmYesNoBox> ask([&](frmYesNoBox* box) {
        // Advancing the clock while the question is shown must not fire a leftover input poll that
        // ends the output test early.
        clock.advance(frmInitWiz::kPollMs);
        sentWhileAsked = midi->messages().size();
        buttonsStillDisabled = !button("cmdNext")->isEnabled();
        box->findChild<QPushButton*>(QStringLiteral("cmdYes"))->click();
    });
    button("cmdTestOut")->click();
    ASSERT_TRUE(ask.ran());
    EXPECT_EQ(sentWhileAsked, 2u);
    EXPECT_TRUE(buttonsStillDisabled);
    // The note-off is the third message and is sent only after the answer.
    EXPECT_EQ(midi->messages().size(), 3u);
    EXPECT_EQ(midi->openOutputs(), 0);
}

TEST_F(InitWiz, ShowsTheNormalPointerAndLeavesTheWaitPointerWhenItUnloads)
{
    const struct {
        const char* when;
        std::vector<Qt::CursorShape> before;
    } cases[] = {
        {"busy", {Qt::WaitCursor}},
        {"start-up already showing the normal pointer", {Qt::WaitCursor, Qt::ArrowCursor}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        for (Qt::CursorShape shape : c.before)
            QGuiApplication::setOverrideCursor(shape);
        open();
        // While the wizard is open the top override is the normal pointer.
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        wizard.reset();
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        // After the wizard is destroyed the wait pointer is on top again in both cases.
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // The override stack is emptied, so the next case starts with no overrides.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
}

} // namespace
