#pragma once

#include "score/CScores.h"
#include "store/CAllExeOpts.h"
#include "store/CMIDIOpts.h"
#include "store/CWOpts.h"

#include <QList>
#include <QString>

class IArchive;

// One user's own settings: language, preferences, the stored options of every exercise,
// the score formulas, MIDI settings and window places. Read once at start-up, written at
// shutdown. Its parts are shared objects, so a profile is not copied.
class CUserProf {
public:
    static constexpr const char* kIdentifier = "AURUSERPROF";
    static constexpr qint16 kVersion = 1;
    // Window keys.
    static constexpr const char* kMainWindow = "WMain";
    static constexpr const char* kKeyboardWindow = "WKeyb";
    static constexpr const char* kScoreWindow = "WScore";

    CUserProf() = default;
    CUserProf(const CUserProf&) = delete;
    CUserProf& operator=(const CUserProf&) = delete;

    // Start-up sets it from the program options before reading.
    qint16 Lang() const { return m_lang; }
    void setLang(qint16 value) { m_lang = value; }
    // Show the exercise's options window before each exercise.
    bool EditOpts() const { return m_editOpts; }
    void setEditOpts(bool value) { m_editOpts = value; }
    qint16 ErrSound() const { return m_errSound; }
    void setErrSound(qint16 value) { m_errSound = value; }
    // Ear-training answers may come from a MIDI keyboard.
    bool MIDIAnswer() const { return m_midiAnswer; }
    void setMIDIAnswer(bool value) { m_midiAnswer = value; }

    CAllExeOpts& AllExeOpts() { return m_allExeOpts; }
    const CAllExeOpts& AllExeOpts() const { return m_allExeOpts; }
    // Only its formula set is stored.
    CScores& Scores() { return m_scores; }
    const CScores& Scores() const { return m_scores; }
    CMIDIOpts& MIDI() { return m_midi; }
    const CMIDIOpts& MIDI() const { return m_midi; }

    // Throws CError (invalid key) when no record has that name.
    CWOpts& WinOpts(const QString& sWindow);
    const CWOpts& WinOpts(const QString& sWindow) const;
    // nullptr when no record has that name.
    CWOpts* FindWinOpts(const QString& sWindow);
    // Replaces any record of the same name; the new one goes last.
    void AddWinOpts(const CWOpts& record);
    // Window records in file order; WinOptsAt is one-based.
    qint32 WinOptsCount() const { return qint32(m_windows.size()); }
    const CWOpts& WinOptsAt(qint32 position) const;

    // Throws CError. A failed read leaves the defaults plus whatever was read before the
    // failure; callers then go on as with a new user.
    void Read(const QString& sPath);
    // Throws CError; a failed save leaves the old file untouched.
    void Save(const QString& sPath) const;

    void Serialize(IArchive& arch) const;
    // Exercise and window records are replaced by those read; a repeated window name
    // ends the read with a duplicate-key error.
    void Deserialize(IArchive& arch);

private:
    qsizetype windowIndex(const QString& name) const;
    void serializeFormulas(IArchive& arch) const;
    void deserializeFormulas(IArchive& arch);
    void deserializeWindows(IArchive& arch);

    qint16 m_lang = -1;
    bool m_editOpts = true;
    qint16 m_errSound = 0;
    bool m_midiAnswer = true;
    CAllExeOpts m_allExeOpts;
    CScores m_scores;
    CMIDIOpts m_midi;
    QList<CWOpts> m_windows;
};
