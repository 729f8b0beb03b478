/*
 * Drives a real frmKeyboard against a scripted MIDI platform and checks what it sends, shows and
 * stores. The fixture installs global state in order: the test application, a manual clock, a
 * language source read from a field, folders in a temporary directory, the current profile, empty
 * device names and a platform double with one output and one input. TearDown undoes these in
 * reverse. Tests find the window's controls by object name, collect reports through
 * ReportCollector, and read every message sent to the platform as a (status, data1, data2) tuple.
 */
#include "midi/keyboard/frmKeyboard.h"

#include "base/testing/CManualTimeSource.h"
#include "midi/CMIDI.h"
#include "midi/keyboard/tests/QtPrinters.h"
#include "midi/keyboard/tests/ReportCollector.h"
#include "midi/piano/CKbdView.h"
#include "midi/testing/CMidiTestPlatform.h"
#include "store/AppPaths.h"
#include "store/CDevPrgNames.h"
#include "store/CRunState.h"
#include "text/TextTable.h"
#include "text/testing/ModalDriver.h"
#include "theory/CInterval.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>
#include <vector>

namespace {

using Message = std::tuple<int, int, int>;

class KeyboardWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        // The clock is manual, so sequence timing only moves when a test calls clock.advance.
        CTimeSource::install(&clock);
        // The lambda reads lang at every text lookup, so a test switches language just by
        // assigning lang.
        SetLangSource([this] { return lang; });
        ASSERT_TRUE(folder.isValid());
        // Both folders point at a fresh temporary directory. Stored program names, settings and
        // remembered device failures therefore start empty in each test, and windows created
        // within one test share them.
        AppPaths::setWritableFolder(folder.path());
        AppPaths::setProgramFolder(folder.path());
        RunState().SetCurrentUserProf(profile);
        // Empty device names: as the "output busy" case shows, an empty output name opens, and
        // reports under, "MIDI Mapper".
        RunState().SysSettings().setoutdev(QString());
        RunState().SysSettings().setindev(QString());
        installPlatform();
        collector = std::make_unique<ReportCollector>();
        // The window is built last, so its construction already sees the platform, the profile and
        // the collector.
        window = std::make_unique<frmKeyboard>();
    }
    void TearDown() override
    {
        // The window goes first, while the platform and profile it uses still exist.
        window.reset();
        collector.reset();
        IMidiPlatform::install(nullptr);
        RunState().SetCurrentUserProf(nullptr);
        AppPaths::setWritableFolder(QString());
        AppPaths::setProgramFolder(QString());
        SetLangSource(nullptr);
        CTimeSource::install(nullptr);
    }

    // A fresh double with one output "Synth" and one input "Keys" (and the mapper before them).
    void installPlatform()
    {
        // Each call replaces the double, so a test starts again with no messages, no injected
        // failures and only these two devices.
        platform = std::make_shared<CMidiTestPlatform>();
        platform->addOutDevice(QStringLiteral("Synth"));
        platform->addInDevice(QStringLiteral("Keys"));
        IMidiPlatform::install(platform);
    }
    void storeNames(const QString& device, const std::vector<std::pair<int, QString>>& renamed)
    {
        CDevPrgNames all;
        CPrgNames names;
        for (const auto& [program, name] : renamed)
            names.setPrgName(program, name);
        all.setDevPrgNames(device, names);
        // The names are written to the folder, where the window reads them during InitMIDI or
        // UpdatePrgNames. Programs left out keep their default names.
        all.SaveNames();
    }
    template <class T> T* child(const char* name) const
    {
        T* found = window->findChild<T*>(QLatin1String(name));
        // A missing child fails the test with its object name and returns nullptr.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    std::vector<Message> sent() const
    {
        std::vector<Message> out;
        // These are the messages sent since the double was installed or last cleared, in sending
        // order.
        for (const auto& m : platform->messages())
            out.emplace_back(m.status(), m.data1(), m.data2());
        return out;
    }
    QStringList programs() const
    {
        QStringList items;
        auto* list = child<QComboBox>("cboProgram");
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }

    int lang = Lang::English;
    CManualTimeSource clock;
    QTemporaryDir folder;
    std::shared_ptr<CUserProf> profile = std::make_shared<CUserProf>();
    std::shared_ptr<CMidiTestPlatform> platform;
    std::unique_ptr<ReportCollector> collector;
    std::unique_ptr<frmKeyboard> window;
};

TEST_F(KeyboardWindowTest, InitMIDIReportsEachDeviceThatFailsWithItsTextAndDetails)
{
    struct Case {
        const char* name;
        std::function<void(CMidiTestPlatform&)> arrange;
        QString outdev, indev;
        bool result, outOpen, inOpen;
        QStringList messages, details;
    };
    const auto none = [](CMidiTestPlatform&) {};
    // The device that fails stays closed while the other one opens. Each detail joins the
    // platform's error text and code with where the error arose, split by CR LF. Two outputs with
    // the same name are reported, yet InitMIDI returns true with both devices open.
    const Case cases[] = {
        {"both open", none, "", "", true, true, true, {}, {}},
        {"output busy",
         [](CMidiTestPlatform& p) { p.failWith(MidiOp::OutOpen, 4); },
         "",
         "",
         false,
         false,
         true,
         {LoadText(1703).arg("MIDI Mapper")},
         {"The specified resource is already allocated. (4)\r\nsonvek.CMIDI : frmKeyboard : "
          "OpenMIDIOut"}},
        {"stored output gone",
         none,
         "Gone",
         "",
         false,
         false,
         true,
         {LoadText(1703).arg("Gone")},
         {"The specified device identifier is out of range. (2)\r\nsonvek.CMIDI : frmKeyboard : "
          "OpenMIDIOut"}},
        {"input will not start",
         [](CMidiTestPlatform& p) { p.failWith(MidiOp::InStart, 67); },
         "Synth",
         "Keys",
         false,
         true,
         false,
         {LoadText(1704).arg("Keys")},
         {"The hardware is busy with other data. (67)\r\nsonvek.CMIDI : frmKeyboard : OpenMIDIIn"}},
        {"two outputs of one name",
         [](CMidiTestPlatform& p) { p.addOutDevice(QStringLiteral("Synth")); },
         "",
         "",
         true,
         true,
         true,
         {"Error initializing MIDI Out."},
         {"This key is already associated with an element of this collection (457)\r\n"
          "sonvek.CMIDI : frmKeyboard : InitMIDI\r\nSynth"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new platform each case keeps one case's injected failure from carrying over; the same
        // window reopens its devices.
        installPlatform();
        c.arrange(*platform);
        RunState().SysSettings().setoutdev(c.outdev);
        RunState().SysSettings().setindev(c.indev);
        collector->clear();

        EXPECT_EQ(window->InitMIDI(), c.result);
        ASSERT_NE(window->MIDI(), nullptr);
        EXPECT_EQ(window->MIDI()->MIDIOut(), c.outOpen);
        EXPECT_EQ(window->MIDI()->MIDIIn(), c.inOpen);
        EXPECT_EQ(collector->messages, c.messages);
        EXPECT_EQ(collector->details, c.details);
        // The controls follow the output alone. They are enabled and filled with 129 entries,
        // "(Default)" plus 128 programs, only when the output opened.
        for (const char* control : {"sldVolume", "sldChannel", "cboProgram"})
            EXPECT_EQ(child<QWidget>(control)->isEnabled(), c.outOpen) << control;
        EXPECT_EQ(programs().size(), c.outOpen ? 129 : 0);
    }
}

TEST_F(KeyboardWindowTest, ADeviceFailureIsToldOnceInTheInterfaceLanguageUntilSomethingChanges)
{
    struct Step {
        const char* name;
        int language;
        std::function<void(CMidiTestPlatform&)> arrange;
        QStringList messages;
    };
    const auto busy = [](CMidiTestPlatform& p) { p.failWith(MidiOp::OutOpen, 4); };
    const auto noKeys = [](CMidiTestPlatform& p) { p.failWith(MidiOp::InStart, 67); };
    const auto both = [&](CMidiTestPlatform& p) {
        busy(p);
        noKeys(p);
    };
    const auto fine = [](CMidiTestPlatform&) {};
    lang = Lang::Spanish;
    // Both languages' texts are loaded up front, because LoadText reads lang at the time of the
    // call.
    const QString noSoundEs = LoadText(1703).arg(QStringLiteral("Synth"));
    const QString noKeysEs = LoadText(1704).arg(QStringLiteral("Keys"));
    lang = Lang::English;
    const QString noSoundEn = LoadText(1703).arg(QStringLiteral("Synth"));
    ASSERT_NE(noSoundEn, noSoundEs);
    // Each step is a new start: a new window over the same state file.
    const Step steps[] = {
        {"first start without sound", Lang::Spanish, busy, {noSoundEs}},
        {"same failure at the next start", Lang::Spanish, busy, {}},
        {"same failure in the other language", Lang::English, busy, {}},
        {"the MIDI keyboard fails too", Lang::Spanish, both, {noKeysEs}},
        {"sound comes back", Lang::English, noKeys, {}},
        {"sound goes again", Lang::English, both, {noSoundEn}},
        {"both work", Lang::English, fine, {}},
        {"both fail once more", Lang::Spanish, both, {noSoundEs, noKeysEs}},
    };
    RunState().SysSettings().setoutdev(QStringLiteral("Synth"));
    RunState().SysSettings().setindev(QStringLiteral("Keys"));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        lang = step.language;
        installPlatform();
        step.arrange(*platform);
        // A new window each step stands for a fresh start; only what was stored in the folder
        // links the steps.
        window = std::make_unique<frmKeyboard>();
        collector->clear();
        window->InitMIDI();
        EXPECT_EQ(collector->messages, step.messages);
    }
    // The Spanish text sets the device name in guillemets.
    EXPECT_TRUE(noSoundEs.contains(QStringLiteral("«Synth»")));
}

TEST_F(KeyboardWindowTest, TheInstrumentListHoldsTheNamesOfTheOpenDevice)
{
    // Names are stored for "Synth" only; the mapper case shows that other devices get the default
    // list.
    storeNames(QStringLiteral("Synth"), {{0, "My Piano"}, {127, "My Shot"}});
    struct Case {
        QString outdev, first, last;
    };
    const Case cases[] = {
        {"Synth", "My Piano", "My Shot"},
        {"MIDI Mapper", "Piano 1", "Gun Shot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outdev.toStdString());
        RunState().SysSettings().setoutdev(c.outdev);
        ASSERT_TRUE(window->InitMIDI());
        const QStringList items = programs();
        ASSERT_EQ(items.size(), 129);
        // Index 0 is "(Default)", so program n sits at index n+1.
        EXPECT_EQ(items.front(), QStringLiteral("(Default)"));
        EXPECT_EQ(items.at(1), c.first);
        EXPECT_EQ(items.back(), c.last);
    }
    EXPECT_TRUE(collector->messages.isEmpty());
}

TEST_F(KeyboardWindowTest, UpdatePrgNamesShowsEditedNamesAndKeepsTheChoice)
{
    RunState().SysSettings().setoutdev(QStringLiteral("Synth"));
    ASSERT_TRUE(window->InitMIDI());
    auto* list = child<QComboBox>("cboProgram");
    // Index 5 is program 4, the program renamed below.
    list->setCurrentIndex(5);
    storeNames(QStringLiteral("Synth"), {{4, "Renamed"}});
    window->UpdatePrgNames();
    EXPECT_EQ(list->itemText(5), QStringLiteral("Renamed"));
    EXPECT_EQ(list->currentIndex(), 5);
}

TEST_F(KeyboardWindowTest, StoredSettingsSetTheControlsTheInstrumentAndThru)
{
    struct Case {
        qint16 volume, channel, program;
        bool thru;
        int listIndex;
        std::vector<Message> sent;
    };
    // The stored program is the list index. A stored 3 selects index 3 and sends program change
    // 0xC5 (channel 5) with program 2, the index minus one. Stored -1 and 0 both leave "(Default)"
    // selected and send nothing.
    const Case cases[] = {
        {100, 5, 3, true, 3, {{0xC5, 2, 0}}},
        {64, 0, -1, false, 0, {}},
        {127, 15, 0, true, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " " << c.channel << " " << c.program);
        installPlatform();
        profile->MIDI().setVolume(c.volume);
        profile->MIDI().setChannel(c.channel);
        profile->MIDI().setProgram(c.program);
        profile->MIDI().setMIDIThu(c.thru);
        ASSERT_TRUE(window->InitMIDI());
        EXPECT_EQ(child<QSlider>("sldVolume")->value(), c.volume);
        // The slider and label count channels 1-16, while Channel() and the profile keep 0-15.
        EXPECT_EQ(child<QSlider>("sldChannel")->value(), c.channel + 1);
        EXPECT_EQ(child<QLabel>("lblChannelNum")->text(), QString::number(c.channel + 1));
        EXPECT_EQ(window->Volume(), c.volume);
        EXPECT_EQ(window->Channel(), c.channel);
        EXPECT_EQ(child<QComboBox>("cboProgram")->currentIndex(), c.listIndex);
        EXPECT_EQ(sent(), c.sent);
        EXPECT_EQ(platform->thruConnected(), c.thru);
        // Choosing the instrument stores the settings; the stored wish must survive that.
        EXPECT_EQ(profile->MIDI().MIDIThu(), c.thru);
    }
}

TEST_F(KeyboardWindowTest, TheSlidersSetWhatIsPlayedAndAreStored)
{
    RunState().SysSettings().setoutdev(QStringLiteral("Synth"));
    ASSERT_TRUE(window->InitMIDI());
    auto* volume = child<QSlider>("sldVolume");
    auto* channel = child<QSlider>("sldChannel");
    auto* label = child<QLabel>("lblChannelNum");
    // Index 11 sends program 10 on the current channel; that message is cleared just below.
    child<QComboBox>("cboProgram")->setCurrentIndex(11);
    platform->clearMessages();

    volume->setValue(80);
    // Slider value 4 is channel 3, so the program is sent again as 0xC3 with program 10. The
    // volume, channel and program are all stored at once.
    channel->setValue(4);
    EXPECT_EQ(label->text(), QStringLiteral("4"));
    EXPECT_EQ(sent(), (std::vector<Message>{{0xC3, 10, 0}}));
    EXPECT_EQ(profile->MIDI().Volume(), 80);
    EXPECT_EQ(profile->MIDI().Channel(), 3);
    EXPECT_EQ(profile->MIDI().Program(), 11);

    platform->clearMessages();
    // While the slider is held down, the label follows but nothing is sent. Letting go sends the
    // program change on channel 8 (0xC8).
    channel->setSliderDown(true);
    channel->setValue(9);
    EXPECT_EQ(label->text(), QStringLiteral("9"));
    EXPECT_TRUE(sent().empty());
    channel->setSliderDown(false);
    EXPECT_EQ(sent(), (std::vector<Message>{{0xC8, 10, 0}}));

    platform->clearMessages();
    // Typing "1n" plays note 60 at the slider's velocity 80 on channel 8 (0x98).
    QTest::keyClicks(window.get(), QStringLiteral("1n"));
    EXPECT_EQ(sent(), (std::vector<Message>{{0x98, 60, 80}}));
}

TEST_F(KeyboardWindowTest, TabReachesTheDrawnKeyboardWhereTypedNotesPlay)
{
    RunState().SysSettings().setoutdev(QStringLiteral("Synth"));
    ASSERT_TRUE(window->InitMIDI());
    auto* piano = child<CKbdView>("picKbd");
    EXPECT_EQ(piano->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    platform->clearMessages();
    // Keys typed on the drawn keyboard also play. Only the note-on status nibble and the key are
    // checked, not the channel.
    QTest::keyClicks(piano, QStringLiteral("1n"));
    const std::vector<Message> notes = sent();
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(std::get<0>(notes.front()) & 0xF0, 0x90);
    EXPECT_EQ(std::get<1>(notes.front()), 60);
}

TEST_F(KeyboardWindowTest, SaveMIDISettingsStoresTheSettingsOnlyWhenOutputsAreListed)
{
    struct Case {
        bool outputs;
        qint16 volume, channel, program;
        QString outdev, indev;
    };
    const Case cases[] = {
        {true, 77, 6, 4, "Synth", "Keys"},
        {false, 127, 0, 0, "", "Keys"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outputs);
        // Default options make the no-output case show what SaveMIDISettings leaves untouched:
        // 127, 0 and 0.
        profile->MIDI() = CMIDIOpts();
        RunState().SysSettings().setoutdev(c.outputs ? QStringLiteral("Synth") : QString());
        RunState().SysSettings().setindev(QStringLiteral("Keys"));
        platform = std::make_shared<CMidiTestPlatform>();
        if (c.outputs)
            platform->addOutDevice(QStringLiteral("Synth"));
        platform->addInDevice(QStringLiteral("Keys"));
        IMidiPlatform::install(platform);
        ASSERT_TRUE(window->InitMIDI());
        // The names are cleared after InitMIDI so that only SaveMIDISettings can write them back.
        // Without outputs, the output name stays empty while the input's name is stored.
        RunState().SysSettings().setoutdev(QString());
        RunState().SysSettings().setindev(QString());
        {
            // Only the call under test may store anything.
            const QSignalBlocker volume(child<QSlider>("sldVolume"));
            const QSignalBlocker channel(child<QSlider>("sldChannel"));
            const QSignalBlocker list(child<QComboBox>("cboProgram"));
            child<QSlider>("sldVolume")->setValue(77);
            child<QSlider>("sldChannel")->setValue(7);
            // Slider value 7 is stored as channel 6, and list index 4 as program 4.
            child<QComboBox>("cboProgram")->setCurrentIndex(4);
        }
        window->SaveMIDISettings();
        EXPECT_EQ(profile->MIDI().Volume(), c.volume);
        EXPECT_EQ(profile->MIDI().Channel(), c.channel);
        EXPECT_EQ(profile->MIDI().Program(), c.program);
        EXPECT_FALSE(profile->MIDI().MIDIThu());
        EXPECT_EQ(RunState().SysSettings().outdev(), c.outdev);
        EXPECT_EQ(RunState().SysSettings().indev(), c.indev);
    }
}

TEST_F(KeyboardWindowTest, PlaybacksSoundThroughTheWindowsDeviceAtItsVolume)
{
    profile->MIDI().setVolume(100);
    profile->MIDI().setChannel(1);
    profile->setErrSound(3);
    ASSERT_TRUE(window->InitMIDI());
    platform->clearMessages();

    // The error sound goes out on channel index 9 (0x99) at the window's volume 100, not on the
    // profile's channel 1.
    window->PlayError();
    clock.advance(1000);
    auto third = CInterval(std::make_shared<CNote>(), std::make_shared<CNote>());
    third.Note2()->setMIDIVal(64);
    // By the time the interval starts, the error note has been released (0x89).
    window->PlayInterval(&third);
    EXPECT_TRUE(window->Playing());
    // Ending at once means only the first step's 60 has sounded. EndSequence releases it, and 64
    // is never played.
    window->EndSequence();
    EXPECT_FALSE(window->Playing());
    EXPECT_EQ(sent(), (std::vector<Message>{
                          {0x99, 63, 100}, {0x89, 63, 0}, {0x91, 60, 100}, {0x81, 60, 0}}));
}

TEST_F(KeyboardWindowTest, TypedKeysGoToARunningExerciseFirst)
{
    ASSERT_TRUE(window->InitMIDI());
    struct Case {
        bool exerciseRunning;
        QString typed;
        std::vector<Message> sent;
    };
    // "3b" plays key 63 at the default velocity 127 on channel 0. "0" sends controller 123, MIDI's
    // All Notes Off. When the router takes keys, nothing is sent and every typed character reaches
    // it in order.
    const Case cases[] = {
        {false, "3b", {{0x90, 63, 127}}},
        {false, "0", {{0xB0, 123, 0}}},
        {true, "3b0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QString routed;
        window->setKeyRouter([&](QKeyEvent* event) {
            if (c.exerciseRunning)
                routed += event->text();
            return c.exerciseRunning;
        });
        platform->clearMessages();
        QTest::keyClicks(window.get(), c.typed);
        EXPECT_EQ(sent(), c.sent);
        EXPECT_EQ(routed, c.exerciseRunning ? c.typed : QString());
    }
    // The router captures the loop's locals by reference, so it is removed before they go out of
    // scope.
    window->setKeyRouter(nullptr);
}

TEST_F(KeyboardWindowTest, CaptionsFollowTheLanguageAndTheOptionsButtonIsOff)
{
    ASSERT_TRUE(window->InitMIDI());
    struct Case {
        int lang;
        QString caption, volume, channel, program, options, defaultProgram, piano;
    };
    const Case cases[] = {
        {Lang::English, "Keyboard", "Volume", "Channel", "Program", "Options", "(Default)",
         "Piano keyboard"},
        {Lang::Spanish, "Teclado", "Volumen", "Canal", "Programa", "Opciones", "(Predeterminado)",
         "Teclado de piano"},
    };
    for (const Case& c : cases) {
        lang = c.lang;
        window->ChangeLang();
        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_EQ(child<QLabel>("lblVolume")->text(), c.volume);
        EXPECT_EQ(child<QLabel>("lblChannel")->text(), c.channel);
        EXPECT_EQ(child<QLabel>("lblProgram")->text(), c.program);
        EXPECT_EQ(child<QPushButton>("cmdMIDI")->text(), c.options);
        EXPECT_EQ(child<QComboBox>("cboProgram")->itemText(0), c.defaultProgram);
        EXPECT_EQ(child<CKbdView>("picKbd")->accessibleName(), c.piano);
    }
    // No options dialog is set in this test, so the button stays disabled.
    EXPECT_FALSE(child<QPushButton>("cmdMIDI")->isEnabled());
    EXPECT_NE(child<CKbdView>("picKbd"), nullptr);
}

TEST_F(KeyboardWindowTest, TheCloseBoxOnlyHidesAndUnloadStoresPlaceAndSettings)
{
    ASSERT_TRUE(window->InitMIDI());
    QSignalSpy hidden(window.get(), &frmKeyboard::hiddenByUser);
    window->show();
    // close() returns false: the close event is refused, the window is only hidden, and
    // hiddenByUser is emitted once.
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(hidden.count(), 1);

    window->show();
    window->move(40, 20);
    child<QSlider>("sldVolume")->setValue(90);
    // Volume is set to 1 so that a stored 90 can only come from Unload saving the slider.
    profile->MIDI().setVolume(1);
    window->Unload();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(hidden.count(), 1);
    const CWOpts* place = profile->FindWinOpts(QStringLiteral("WKeyb"));
    ASSERT_NE(place, nullptr);
    // The 40,20 pixels are stored as 600,300, fifteen units per pixel.
    EXPECT_EQ(place->LeftPos(), 600);
    EXPECT_EQ(place->TopPos(), 300);
    // Visible is stored because the window was shown when Unload ran. Unload then hides the window
    // without emitting hiddenByUser again.
    EXPECT_TRUE(place->Visible());
    EXPECT_EQ(profile->MIDI().Volume(), 90);
}

TEST_F(KeyboardWindowTest, PlacesAreStoredAndAppliedOnTheSubWindowWhenThereIsOne)
{
    QMdiArea area;
    area.resize(900, 700);
    // The sub-window owns the keyboard; the QPointer below checks that closing does not destroy
    // it.
    auto* keyboard = new frmKeyboard;
    QPointer<QMdiSubWindow> sub = area.addSubWindow(keyboard);
    area.show();
    sub->show();
    sub->move(20, 10);

    // The sub-window's place, 20,10, is stored as 300,150 with zero sizes, not the keyboard
    // widget's place inside it.
    keyboard->SaveWPos();
    const CWOpts stored = profile->WinOpts(QStringLiteral("WKeyb"));
    EXPECT_EQ(stored.LeftPos(), 300);
    EXPECT_EQ(stored.TopPos(), 150);
    EXPECT_TRUE(stored.Visible());
    EXPECT_EQ(stored.WState(), CWOpts::kNormal);
    EXPECT_EQ(stored.SizeX(), 0);
    EXPECT_EQ(stored.SizeY(), 0);

    // ArrangeWPos moves the sub-window to the area's corner.
    keyboard->ArrangeWPos();
    EXPECT_EQ(sub->pos(), QPoint(0, 0));

    QSignalSpy hidden(keyboard, &frmKeyboard::hiddenByUser);
    // Closing the sub-window only hides it, and the keyboard emits hiddenByUser.
    sub->close();
    ASSERT_TRUE(sub);
    EXPECT_FALSE(sub->isVisible());
    EXPECT_EQ(hidden.count(), 1);

    // UpdateWPos puts the sub-window back at the stored place and shows it again.
    keyboard->UpdateWPos();
    EXPECT_EQ(sub->pos(), QPoint(20, 10));
    EXPECT_TRUE(sub->isVisible());

    CWOpts hiddenPlace = stored;
    hiddenPlace.setVisible(false);
    // A stored place marked invisible makes UpdateWPos hide the sub-window.
    profile->AddWinOpts(hiddenPlace);
    keyboard->UpdateWPos();
    EXPECT_FALSE(sub->isVisible());
}

} // namespace
