#pragma once

#include <QString>

#include <functional>
#include <future>
#include <memory>

// The built-in General MIDI synthesizer. Only the instruments in use are read: on a worker
// thread, the piano and the drum kit's presets with the soundfont, the drum kit's samples when
// the percussion channel is first used, any other instrument when a program change selects
// it. Messages sent while a load is under way are queued in order and played the moment it is
// done, so no caller waits for the disk. Sound goes either to the desktop's audio output, which rests after a few
// seconds of silence, or, for tests and benchmarks, into buffers rendered on request.
class CFluidSynth {
public:
    // The audio output as the synthesizer drives it; tests give their own.
    struct AudioDevice {
        std::function<bool()> open;
        std::function<void()> close;
    };

    explicit CFluidSynth(QString soundFont = DefaultSoundFont());
    // Waits for a load in progress.
    ~CFluidSynth();
    CFluidSynth(const CFluidSynth&) = delete;
    CFluidSynth& operator=(const CFluidSynth&) = delete;

    static QString DefaultSoundFont();

    // Test hook: the worker waits for gate before reading the soundfont.
    void setLoadGate(std::shared_future<void> gate);
    // Starts reading the soundfont; later calls do nothing.
    void startLoading();
    // The load's outcome, true when the soundfont is in; starts loading when not yet started.
    std::shared_future<bool> loaded();
    bool isLoaded() const;
    // Messages waiting for the soundfont or for the samples of a new instrument.
    int pending() const;
    // Returns once every message sent so far has been played (or dropped).
    void settle();

    // One short message, status + data1 * 256 + data2 * 65536. Safe from any thread; never
    // waits for samples to load.
    void send(quint32 message);

    // Opens the first desktop audio output that answers (PulseAudio, PipeWire, ALSA, JACK).
    bool startAudio();
    void stopAudio();
    // The output is ours, open or resting.
    bool hasAudio() const;
    // The output device is open now (not resting).
    bool audioOpen() const;
    // Times the output device was opened.
    int audioOpens() const;
    // The audio driver in use, empty without audio.
    QString audioDriver() const;
    // Test hook, before startAudio: the device to open in place of the desktop's.
    void setAudioDevice(AudioDevice device);
    // A thread closes the output after a few seconds of silence; without it, pollAudio does.
    void closeWhenIdle();
    // Closes the output when the silence has lasted; milliseconds until the next look, or -1.
    qint64 pollAudio();

    // Renders frames of interleaved stereo into out (2 * frames floats), without audio output,
    // once the soundfont is in after the messages sent so far.
    void render(float* out, int frames);
    double sampleRate() const;
    int polyphony() const;
    int activeVoices() const;
    // Presets the synthesizer holds; call after settle().
    int presets() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
