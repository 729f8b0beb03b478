#pragma once

#include <QString>

#include <future>
#include <memory>

// The built-in General MIDI synthesizer. The soundfont loads on a worker thread; messages sent
// before it is in are queued in order and played the moment it is. Sound goes either to the
// desktop's audio output or, for tests and benchmarks, into buffers rendered on request.
class CFluidSynth {
public:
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
    // Messages waiting for the soundfont.
    int pending() const;

    // One short message, status + data1 * 256 + data2 * 65536. Safe from any thread.
    void send(quint32 message);

    // Opens the first desktop audio output that answers (PulseAudio, PipeWire, ALSA, JACK).
    bool startAudio();
    void stopAudio();
    bool hasAudio() const;
    // The audio driver in use, empty without audio.
    QString audioDriver() const;

    // Renders frames of interleaved stereo into out (2 * frames floats), without audio output.
    void render(float* out, int frames);
    double sampleRate() const;
    int polyphony() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
