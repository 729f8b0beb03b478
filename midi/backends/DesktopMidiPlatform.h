#pragma once

#include "midi/IMidiPlatform.h"

#include <memory>

// The program's MIDI service: the built-in synthesizer first, then the system's MIDI ports.
std::shared_ptr<IMidiPlatform> CreateDesktopMidiPlatform();
