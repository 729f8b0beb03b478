/*
 * Keeps the one process-wide platform and installs a device-less one lazily.
 */
#include "midi/IMidiPlatform.h"

#include "midi/CNullMidiPlatform.h"

namespace {
std::shared_ptr<IMidiPlatform>& installed()
{
    static std::shared_ptr<IMidiPlatform> platform;
    return platform;
}
} // namespace

std::shared_ptr<IMidiPlatform> IMidiPlatform::current()
{
    // The first call creates a fresh CNullMidiPlatform, and so does the next call after
    // install(nullptr).
    if (!installed())
        installed() = std::make_shared<CNullMidiPlatform>();
    return installed();
}

void IMidiPlatform::install(std::shared_ptr<IMidiPlatform> platform)
{
    installed() = std::move(platform);
}
