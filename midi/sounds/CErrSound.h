#pragma once

#include "midi/sequence/CSequence.h"

#include <QString>
#include <QtGlobal>

// The short sound that signals a wrong answer: one of eight, chosen in the options dialog.
// IDs 0..6 are single percussion hits on channel 9 (drawn nowhere on the keyboard);
// ID 7 is a melodic figure on channel 0 that the keyboard shows.
class CErrSound {
public:
    static constexpr int kCount = 8;
    static constexpr int kMelodicID = 7;
    static constexpr int kPercussionChannel = 9;
    static constexpr int kSpanish = 1000;

    int ID() const { return m_id; }
    // Below 7 (and not negative) the percussion key follows the ID; otherwise it is kept.
    void setID(int id);
    int Volume() const { return m_volume; }
    void setVolume(int volume) { m_volume = volume; }
    // 1000 names in Spanish, anything else in English.
    int Language() const { return m_language; }
    void setLanguage(int language) { m_language = language; }
    int Count() const { return kCount; }

    // Empty for an ID outside 0..7.
    QString Name() const;

    // ID 7 plays the melodic figure; any other ID a hit of the current percussion key.
    CSequence ErrSeq() const;

    // The key a given ID 0..6 strikes; 0 outside that range.
    static int PercussionKey(int id);

private:
    CSequence percussionSeq() const;
    CSequence melodicSeq() const;

    qint32 m_id = 0;
    qint32 m_volume = 60;
    qint32 m_language = 0;
    qint16 m_percussionKey = 36;
};
