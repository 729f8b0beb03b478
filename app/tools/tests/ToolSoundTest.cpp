/*
 * Plays the chord tool's C major triad through the keyboard window on an offline built-in
 * synthesizer and checks the rendered sound by pitch. A manual clock drives the playback while the
 * synthesizer renders in step, so sound and time advance together. The power at each chord note is
 * then compared with the power at two pitches that lie outside the chord.
 */
#include "app/tools/frmCCTool.h"

#include "base/testing/CManualTimeSource.h"
#include "exercises/protocol/CKeyboardLink.h"
#include "exercises/protocol/testing/ProtocolFakes.h"
#include "midi/backends/CFluidSynth.h"
#include "midi/backends/CFluidSynthPlatform.h"
#include "midi/keyboard/frmKeyboard.h"
#include "midi/piano/CKbdView.h"
#include "midi/tests/PitchProbe.h"
#include "store/CRunState.h"
#include "text/TextTable.h"
#include "text/testing/ModalDriver.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cmath>

namespace {

double hzOf(int key)
{
    // Equal-tempered frequency of a MIDI key, with key 69 at 440 Hz; key 72 gives 440·2^(3/12) ≈
    // 523.3 Hz.
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

// Left channel of the synthesizer's offline sound, after the attack.
std::vector<float> listen(CFluidSynth& synth, double seconds)
{
    const int frames = int(synth.sampleRate() * seconds);
    std::vector<float> stereo(size_t(frames) * 2);
    synth.render(stereo.data(), frames);
    std::vector<float> left;
    // Skips the first 0.1 s and takes every second float, the left channel of the interleaved
    // pairs. A 50 ms render is shorter than the skip, so it returns nothing and only moves the
    // synthesizer along.
    for (size_t i = size_t(synth.sampleRate() * 0.1); i < size_t(frames); ++i)
        left.push_back(stereo[2 * i]);
    return left;
}

TEST(ToolSound, TheChordToolsCMajorTriadSoundsItsThreeNotesOnTheBuiltInSynthesizer)
{
    TestApplication();
    CManualTimeSource clock;
    CTimeSource::install(&clock);
    SetLangSource([] { return Lang::English; });
    auto platform = std::make_shared<CFluidSynthPlatform>(CFluidSynthPlatform::Audio::Offline);
    IMidiPlatform::install(platform);
    RunState().SysSettings().setoutdev(QString());
    {
        frmKeyboard keyboardWindow;
        keyboardWindow.InitMIDI();
        ASSERT_TRUE(platform->synth().loaded().get());
        CKeyboardLink keyboard(keyboardWindow.Player(), keyboardWindow.KbdView().Keyboard(),
                               [&] { return keyboardWindow.MIDI(); });
        FakeHost host;
        frmCCTool tool(host, &keyboard);
        tool.Load();
        auto* tree = tool.findChild<QTreeWidget*>(QStringLiteral("tvChords"));
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toInt() == 1)
                tree->setCurrentItem(*it);
        }
        ASSERT_EQ(tool.ChosenID(), 1);
        tool.PlayButton()->click();
        ASSERT_TRUE(tool.Chord().has_value());
        // The chord is heard note by note, then as a block: sound and clock go on together
        // until the block has begun.
        const int blockStartsMs = tool.Chord()->Notes() * 500 + 250;
        // With three notes the block begins at 1750 ms, so the loop runs 36 rounds of 50 ms of
        // sound and 50 ms of clock.
        for (int ms = 0; ms <= blockStartsMs; ms += 50) {
            listen(platform->synth(), 0.05);
            clock.advance(50);
        }
        const std::vector<float> sound = listen(platform->synth(), 0.9);

        const double rate = platform->synth().sampleRate();
        double quietest = -1;
        for (int i = 1; i <= tool.Chord()->Notes(); ++i) {
            const double p = PitchProbe::power(sound, rate, hzOf(tool.Chord()->Note(i)->MIDIVal()));
            // Keeps the lowest power among the chord's notes; -1 marks that none has been measured
            // yet.
            quietest = quietest < 0 ? p : std::min(quietest, p);
        }
        // C, E and G each sound far above the semitones no note of the chord or its
        // overtones lies on.
        const int c = tool.Chord()->Note(1)->MIDIVal();
        // Three and six semitones above the root: E flat and F sharp over C.
        for (int other : {c + 3, c + 6}) {
            const double p = PitchProbe::power(sound, rate, hzOf(other));
            EXPECT_GT(quietest, 10 * p) << other;
        }
        tool.close();
    }
    // Uninstalled only after the inner block has destroyed the tool and the keyboard window.
    IMidiPlatform::install(nullptr);
    SetLangSource(nullptr);
    CTimeSource::install(nullptr);
}

} // namespace
