#include "midi/backends/CFluidSynth.h"

#include <fluidsynth.h>

#include "base/CTimeSource.h"
#include "midi/backends/CSoundFontSubset.h"
#include "midi/backends/CSoundFontView.h"
#include "midi/backends/CSynthAudio.h"

#include <QFile>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace {
// Past this many waiting messages the oldest would be stale anyway; later ones are dropped.
constexpr size_t QueueLimit = 4096;
// Frames per period while the output is open: quiet enough, and 2 periods keep the latency of
// FluidSynth's default of 16 periods of 64.
constexpr int PeriodFrames = 512;
constexpr int Periods = 2;
// Voices at once: a chord of seven notes with its stereo samples and the tails of the last
// one fit many times over, and each voice less is memory the program does not hold.
constexpr int Polyphony = 64;
// General MIDI's percussion channel.
constexpr int DrumChannel = 9;

// The program a program change selects.
int programOf(quint32 message)
{
    return static_cast<int>((message >> 8) & 0x7Fu);
}

int channelOf(quint32 message)
{
    return static_cast<int>(message & 0x0Fu);
}

bool selectsProgram(quint32 message)
{
    return (message & 0xF0u) == 0xC0u;
}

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
    QByteArray path;
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;

    // The desktop output: the driver in use and the name it answered to.
    mutable std::mutex driverMutex;
    fluid_audio_driver_t* driver = nullptr;
    QString audioDriver;
    CFluidSynth::AudioDevice device;
    std::unique_ptr<CSynthAudio> audio;

    std::shared_future<void> gate;
    std::promise<bool> loadPromise;
    std::shared_future<bool> load = loadPromise.get_future().share();
    std::thread worker;
    std::atomic<bool> ready{false};

    // Messages wait here while holding: before the soundfont is in and while the worker plays
    // a program change that may read samples.
    mutable std::mutex queueMutex;
    std::condition_variable wake;
    std::condition_variable drained;
    std::vector<quint32> queue;
    bool holding = true;
    bool loadFailed = false;
    bool ending = false;
    // A message for the drum channel has gone to the worker, which selects the kit first.
    bool drumsAsked = false;
    // Worker only: the drum kit's samples are in.
    bool drumsIn = false;
    // Worker only: the soundfont's presets, when it is loaded a program number at a time, and
    // the program numbers loaded so far.
    std::optional<CSoundFontSubset> subset;
    std::set<int> programsIn;

    void run()
    {
        if (gate.valid())
            gate.wait();
        // The drum kit holds more samples than the piano: they are read when the drum channel
        // is first used, not with the soundfont.
        fluid_synth_set_channel_type(synth, DrumChannel, CHANNEL_TYPE_MELODIC);
        fluid_synth_bank_select(synth, DrumChannel, 0);
        const bool ok = loadSoundFont();
        {
            std::lock_guard lock(queueMutex);
            loadFailed = !ok;
            if (!ok)
                queue.clear();
        }
        drain();
        ready.store(ok);
        loadPromise.set_value(ok);
        for (;;) {
            {
                std::unique_lock lock(queueMutex);
                wake.wait(lock, [this] { return ending || !queue.empty(); });
                if (ending && queue.empty())
                    return;
            }
            drain();
        }
    }

    // Program 0 in every bank, the piano and the drum kit, where every channel starts and
    // where the synthesizer falls back to for a program the soundfont lacks; other programs
    // come when selected.
    bool loadSoundFont()
    {
        path = QFile::encodeName(soundFont);
        subset = CSoundFontSubset::Read(soundFont);
        if (subset && loadProgram(0, true))
            return true;
        // A file whose presets we cannot follow, or without program 0, is loaded whole.
        subset.reset();
        return fluid_synth_sfload(synth, path.constData(), 1) != FLUID_FAILED;
    }

    // Loads the presets of program in every bank, once; the first load resets the channels,
    // so that each selects its instrument from it.
    bool loadProgram(int program, bool first = false)
    {
        if (!subset || !programsIn.insert(program).second)
            return false;
        const QByteArray presetData = subset->presetData({program});
        if (presetData.isEmpty())
            return false;
        const CSoundFontView view(path, subset->header(presetData.size()),
                                  subset->presetDataOffset(), presetData);
        return fluid_synth_sfload(synth, path.constData(), first ? 1 : 0) != FLUID_FAILED;
    }

    // Plays the queue in order, outside the lock, until it stays empty.
    void drain()
    {
        for (;;) {
            std::vector<quint32> batch;
            {
                std::lock_guard lock(queueMutex);
                if (queue.empty()) {
                    holding = false;
                    drained.notify_all();
                    return;
                }
                batch.swap(queue);
            }
            for (quint32 message : batch) {
                if (channelOf(message) == DrumChannel)
                    selectDrums();
                if (selectsProgram(message))
                    loadProgram(programOf(message));
                apply(synth, message);
            }
        }
    }

    void selectDrums()
    {
        if (drumsIn)
            return;
        fluid_synth_set_channel_type(synth, DrumChannel, CHANNEL_TYPE_DRUM);
        fluid_synth_program_change(synth, DrumChannel, 0);
        drumsIn = true;
    }

    bool openDriver()
    {
        std::lock_guard lock(driverMutex);
        if (driver)
            return true;
        // A JACK client must not spawn a server of its own: that takes seconds and plays nowhere.
        if (qEnvironmentVariableIsEmpty("JACK_NO_START_SERVER"))
            qputenv("JACK_NO_START_SERVER", "1");
        // Once one answered, only that one is asked again.
        const QList<QByteArray> names =
            audioDriver.isEmpty() ? QList<QByteArray>{"pulseaudio", "pipewire", "alsa", "jack"}
                                  : QList<QByteArray>{audioDriver.toLatin1()};
        for (const QByteArray& name : names) {
            if (fluid_settings_setstr(settings, "audio.driver", name.constData()) != FLUID_OK)
                continue;
            driver = new_fluid_audio_driver(settings, synth);
            if (driver) {
                audioDriver = QString::fromLatin1(name);
                return true;
            }
        }
        return false;
    }

    void closeDriver()
    {
        std::lock_guard lock(driverMutex);
        if (driver)
            delete_fluid_audio_driver(driver);
        driver = nullptr;
    }

    CSynthAudio& output()
    {
        if (!audio) {
            CSynthAudio::Device out;
            out.open = [this] { return device.open ? device.open() : openDriver(); };
            out.close = [this] { device.close ? device.close() : closeDriver(); };
            out.voices = [this] { return fluid_synth_get_active_voice_count(synth); };
            audio = std::make_unique<CSynthAudio>(
                std::move(out), [] { return CTimeSource::current().elapsedMs(); });
        }
        return *audio;
    }
};

CFluidSynth::CFluidSynth(QString soundFont) : d(std::make_unique<Impl>())
{
    d->soundFont = std::move(soundFont);
    d->settings = new_fluid_settings();
    fluid_settings_setnum(d->settings, "synth.gain", 0.5);
    fluid_settings_setint(d->settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(d->settings, "synth.polyphony", Polyphony);
    fluid_settings_setint(d->settings, "audio.period-size", PeriodFrames);
    fluid_settings_setint(d->settings, "audio.periods", Periods);
    fluid_settings_setint(d->settings, "audio.jack.autoconnect", 1);
    d->synth = new_fluid_synth(d->settings);
    fluid_synth_add_sfloader(d->synth, CSoundFontView::NewLoader(d->settings));
    d->output();
}

CFluidSynth::~CFluidSynth()
{
    {
        std::lock_guard lock(d->queueMutex);
        d->ending = true;
    }
    d->wake.notify_all();
    if (d->worker.joinable())
        d->worker.join();
    d->audio.reset();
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
    std::lock_guard lock(d->queueMutex);
    if (!d->worker.joinable())
        d->worker = std::thread([impl = d.get()] { impl->run(); });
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

void CFluidSynth::settle()
{
    std::unique_lock lock(d->queueMutex);
    if (!d->worker.joinable())
        return;
    d->drained.wait(lock, [this] { return !d->holding || d->loadFailed; });
}

void CFluidSynth::send(quint32 message)
{
    d->output().activity();
    std::lock_guard lock(d->queueMutex);
    if (d->loadFailed)
        return;
    // A program change, or the first use of the drum channel, may read samples from the disk:
    // the worker plays it, and what follows waits behind it in order.
    const bool firstDrums = channelOf(message) == DrumChannel && !d->drumsAsked;
    if (d->holding || selectsProgram(message) || firstDrums) {
        if (d->queue.size() < QueueLimit) {
            d->queue.push_back(message);
            d->drumsAsked = d->drumsAsked || channelOf(message) == DrumChannel;
        }
        d->holding = true;
        d->wake.notify_one();
        return;
    }
    apply(d->synth, message);
}

bool CFluidSynth::startAudio()
{
    return d->output().start();
}

void CFluidSynth::stopAudio()
{
    d->output().stop();
}

bool CFluidSynth::hasAudio() const
{
    return d->audio && d->audio->started();
}

bool CFluidSynth::audioOpen() const
{
    return d->audio && d->audio->isOpen();
}

int CFluidSynth::audioOpens() const
{
    return d->audio ? d->audio->opens() : 0;
}

QString CFluidSynth::audioDriver() const
{
    if (!hasAudio())
        return QString();
    std::lock_guard lock(d->driverMutex);
    return d->audioDriver;
}

void CFluidSynth::setAudioDevice(AudioDevice device)
{
    d->device = std::move(device);
}

void CFluidSynth::closeWhenIdle()
{
    d->output().watch();
}

qint64 CFluidSynth::pollAudio()
{
    return d->output().poll();
}

void CFluidSynth::render(float* out, int frames)
{
    // Offline there is no deadline: an instrument being selected is waited for, the soundfont
    // itself is not.
    if (d->ready.load())
        settle();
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

int CFluidSynth::activeVoices() const
{
    return fluid_synth_get_active_voice_count(d->synth);
}

int CFluidSynth::presets() const
{
    int count = 0;
    for (int i = 0; i < fluid_synth_sfcount(d->synth); ++i) {
        fluid_sfont_t* font = fluid_synth_get_sfont(d->synth, i);
        fluid_sfont_iteration_start(font);
        while (fluid_sfont_iteration_next(font))
            ++count;
    }
    return count;
}
