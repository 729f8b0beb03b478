#pragma once

#include "midi/CMidiThruLink.h"
#include "midi/IMidiPlatform.h"
#include "midi/testing/MidiOp.h"

#include <QStringList>

#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// A MIDI service for tests: devices are declared by the test, every message sent is recorded
// with the time of the current CTimeSource, notes can be played into the open input, and any
// operation can be made to fail with a given code.
class CMidiTestPlatform : public IMidiPlatform {
public:
    struct SentMessage {
        qint64 timeMs = 0;
        QString device;
        quint32 message = 0;

        int status() const { return static_cast<int>(message & 0xFFu); }
        int data1() const { return static_cast<int>((message >> 8) & 0xFFu); }
        int data2() const { return static_cast<int>((message >> 16) & 0xFFu); }
        bool operator==(const SentMessage&) const = default;
    };
    static constexpr qint32 AnyDevice = INT_MIN;

    void addOutDevice(const QString& name);
    void addOutDevice(const MidiOutCaps& caps);
    void addInDevice(const QString& name);
    void addInDevice(const MidiInCaps& caps);
    // Without a call, a mapper named "MIDI Mapper" exists while there is at least one output.
    void setMapper(std::optional<MidiOutCaps> caps);
    // The device vanishes from the lists; sends to an open handle of it fail with 68.
    void removeOutDevice(const QString& name);

    // Every later call of op (for deviceId, or any device) returns code until cleared.
    void failWith(MidiOp op, quint32 code, qint32 deviceId = AnyDevice);
    void clearFailures();

    // Delivers a message from every open, started input, as the device's driver would.
    void playMessage(quint32 kind, quint32 param1, quint32 param2 = 0);
    void playNoteOn(int key, int velocity = 100, int channel = 0);
    void playNoteOff(int key, int channel = 0);

    const std::vector<SentMessage>& messages() const { return m_messages; }
    void clearMessages() { m_messages.clear(); }
    // The operations that succeeded, in order ("outOpen -1", "connect", "inClose", ...).
    const QStringList& calls() const { return m_calls; }
    int openOutputs() const { return static_cast<int>(m_outs.size()); }
    bool inputOpen() const { return !m_ins.empty(); }
    bool inputStarted() const;
    bool thruConnected() const;

    quint32 outGetNumDevs() override;
    quint32 outGetDevCaps(qint32 id, MidiOutCaps& caps) override;
    quint32 outOpen(qint32 id, MidiHandle& handle) override;
    quint32 outShortMsg(MidiHandle handle, quint32 message) override;
    quint32 outClose(MidiHandle handle) override;
    quint32 inGetNumDevs() override;
    quint32 inGetDevCaps(qint32 id, MidiInCaps& caps) override;
    quint32 inOpen(qint32 id, MidiHandle& handle, MidiInProc callback, quintptr instance) override;
    quint32 inStart(MidiHandle handle) override;
    quint32 inStop(MidiHandle handle) override;
    quint32 inClose(MidiHandle handle) override;
    quint32 connect(MidiHandle in, MidiHandle out) override;
    quint32 disconnect(MidiHandle in, MidiHandle out) override;
    std::function<void(quint32)> threadSafeSender(MidiHandle out) override;
    QString errorText(quint32 code) const override;

private:
    struct OpenIn {
        QString name;
        MidiInProc callback = nullptr;
        quintptr instance = 0;
        bool started = false;
        CMidiThruLink thru;
    };

    quint32 failure(MidiOp op, qint32 id) const;
    std::optional<MidiOutCaps> mapper() const;
    void record(const QString& call) { m_calls << call; }

    std::vector<MidiOutCaps> m_outDevs;
    std::vector<MidiInCaps> m_inDevs;
    std::optional<MidiOutCaps> m_mapper;
    bool m_mapperSet = false;
    std::map<std::pair<MidiOp, qint32>, quint32> m_failures;
    std::map<MidiHandle, QString> m_outs;
    std::map<MidiHandle, std::unique_ptr<OpenIn>> m_ins;
    MidiHandle m_nextHandle = 1;
    std::vector<SentMessage> m_messages;
    QStringList m_calls;
};
