/*
 * Builds the MIDI service as a mux over the built-in FluidSynth synthesizer and the RtMidi system
 * ports, with the synthesizer passed first.
 */
#include "midi/backends/DesktopMidiPlatform.h"

#include "midi/backends/CFluidSynthPlatform.h"
#include "midi/backends/CMidiPlatformMux.h"
#include "midi/backends/CRtMidiPlatform.h"

std::shared_ptr<IMidiPlatform> CreateDesktopMidiPlatform()
{
    return std::make_shared<CMidiPlatformMux>(std::make_shared<CFluidSynthPlatform>(),
                                              std::make_shared<CRtMidiPlatform>());
}
