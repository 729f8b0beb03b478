#include "midi/backends/CFluidSynth.h"

#include <fluidsynth.h>

#include <QFile>

#include <atomic>
#include <mutex>
#include <vector>

namespace {
// Past this many waiting messages the oldest would be stale anyway; later ones are dropped.
constexpr size_t QueueLimit = 4096;

void apply(fluid_synth_t* synth, quint32 message)
{
    const int status = static_cast<int>(message & 0xFFu);
    const int channel = status & 0x0F;
    const int data1 = static_cast<int>((message >> 8) & 0x7Fu);
    const int data2 = static_cast<int>((message >> 16) & 0x7Fu);
    switch (status & 0xF0) {
    case 0x80:
        fluid_synth_noteoff(synth, channel, data1);
        break;
    case 0x90:
        if (data2 == 0)
            fluid_synth_noteoff(synth, channel, data1);
        else
            fluid_synth_noteon(synth, channel, data1, data2);
        break;
    case 0xA0:
        fluid_synth_key_pressure(synth, channel, data1, data2);
        break;
    case 0xB0:
        fluid_synth_cc(synth, channel, data1, data2);
        break;
    case 0xC0:
        fluid_synth_program_change(synth, channel, data1);
        break;
    case 0xD0:
        fluid_synth_channel_pressure(synth, channel, data1);
        break;
    case 0xE0:
        fluid_synth_pitch_bend(synth, channel, data1 | (data2 << 7));
        break;
    default:
        break;
    }
}
} // namespace

struct CFluidSynth::Impl {
    QString soundFont;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_audio_driver_t* audio = nullptr;
    QString audioDriver;

    std::shared_future<void> gate;
    std::shared_future<bool> load;
    std::atomic<bool> ready{false};
    mutable std::mutex queueMutex;
    std::vector<quint32> queue;
    bool loadFailed = false;

    bool readSoundFont()
    {
        if (gate.valid())
            gate.wait();
        const QByteArray path = QFile::encodeName(soundFont);
        const bool ok = fluid_synth_sfload(synth, path.constData(), 1) != FLUID_FAILED;
        std::lock_guard lock(queueMutex);
        if (ok)
            for (quint32 message : queue)
                apply(synth, message);
        queue.clear();
        loadFailed = !ok;
        ready.store(ok);
        return ok;
    }
};

CFluidSynth::CFluidSynth(QString soundFont) : d(std::make_unique<Impl>())
{
    d->soundFont = std::move(soundFont);
    d->settings = new_fluid_settings();
    fluid_settings_setnum(d->settings, "synth.gain", 0.5);
    fluid_settings_setint(d->settings, "audio.jack.autoconnect", 1);
    d->synth = new_fluid_synth(d->settings);
}

CFluidSynth::~CFluidSynth()
{
    stopAudio();
    if (d->load.valid())
        d->load.wait();
    delete_fluid_synth(d->synth);
    delete_fluid_settings(d->settings);
}

QString CFluidSynth::DefaultSoundFont()
{
    return QStringLiteral(AURILO_SOUNDFONT);
}

void CFluidSynth::setLoadGate(std::shared_future<void> gate)
{
    d->gate = std::move(gate);
}

void CFluidSynth::startLoading()
{
    if (d->load.valid())
        return;
    d->load =
        std::async(std::launch::async, [impl = d.get()] { return impl->readSoundFont(); }).share();
}

std::shared_future<bool> CFluidSynth::loaded()
{
    startLoading();
    return d->load;
}

bool CFluidSynth::isLoaded() const
{
    return d->ready.load();
}

int CFluidSynth::pending() const
{
    std::lock_guard lock(d->queueMutex);
    return static_cast<int>(d->queue.size());
}

void CFluidSynth::send(quint32 message)
{
    if (!d->ready.load()) {
        std::lock_guard lock(d->queueMutex);
        if (!d->ready.load()) {
            if (!d->loadFailed && d->queue.size() < QueueLimit)
                d->queue.push_back(message);
            return;
        }
    }
    apply(d->synth, message);
}

bool CFluidSynth::startAudio()
{
    if (d->audio)
        return true;
    // A JACK client must not spawn a server of its own: that takes seconds and plays nowhere.
    if (qEnvironmentVariableIsEmpty("JACK_NO_START_SERVER"))
        qputenv("JACK_NO_START_SERVER", "1");
    for (const char* driver : {"pulseaudio", "pipewire", "alsa", "jack"}) {
        if (fluid_settings_setstr(d->settings, "audio.driver", driver) != FLUID_OK)
            continue;
        d->audio = new_fluid_audio_driver(d->settings, d->synth);
        if (d->audio) {
            d->audioDriver = QString::fromLatin1(driver);
            return true;
        }
    }
    return false;
}

void CFluidSynth::stopAudio()
{
    if (d->audio)
        delete_fluid_audio_driver(d->audio);
    d->audio = nullptr;
    d->audioDriver.clear();
}

bool CFluidSynth::hasAudio() const
{
    return d->audio != nullptr;
}

QString CFluidSynth::audioDriver() const
{
    return d->audioDriver;
}

void CFluidSynth::render(float* out, int frames)
{
    fluid_synth_write_float(d->synth, frames, out, 0, 2, out, 1, 2);
}

double CFluidSynth::sampleRate() const
{
    double rate = 44100.0;
    fluid_settings_getnum(d->settings, "synth.sample-rate", &rate);
    return rate;
}

int CFluidSynth::polyphony() const
{
    return fluid_synth_get_polyphony(d->synth);
}
