#pragma once

#include "midi/CMIDI.h"
#include "midi/CMIDIInput.h"
#include "midi/testing/CMidiTestPlatform.h"
#include "store/CRunState.h"
#include "store/CUserProf.h"

#include <memory>

// A MIDI keyboard "Keys" on the test platform, opened as the input the exercises read, under a
// profile whose MIDI answers are on or off. Keys are pressed with platform->playNoteOn.
struct MidiKeyboardRig {
    void PlugIn(bool midiAnswer = true)
    {
        auto profile = std::make_shared<CUserProf>();
        profile->setMIDIAnswer(midiAnswer);
        RunState().SetCurrentUserProf(profile);
        midi.reset();
        platform = std::make_shared<CMidiTestPlatform>();
        platform->addInDevice(QStringLiteral("Keys"));
        midi = std::make_unique<CMIDI>(platform);
        midi->QueryMIDIDevices();
        midi->OpenMIDIIn(QString());
        CMIDIInput().ClearBuf();
    }
    // The keyboard closed and the profile gone, as before PlugIn.
    void Unplug()
    {
        midi.reset();
        RunState().SetCurrentUserProf(nullptr);
    }

    std::shared_ptr<CMidiTestPlatform> platform = std::make_shared<CMidiTestPlatform>();
    std::unique_ptr<CMIDI> midi;
};
