#pragma once

#include <QList>
#include <QVariantList>
#include <QtGlobal>

class COptionsReader;
class COptionsWriter;

// The stored options of melodic dictation (key "10"), twelve 32-bit items: key choice, key
// list position, timed (1/0), duration, chkReference (1/0), speed (beats per minute), Play1
// (-1/0), Play2 (-1/0), note-count position (0 for 3 notes .. 12 for 15), user-defined flag
// (-1/0), level, clef.
struct CMEStoredOptions {
    // Key choices.
    static constexpr qint32 kSelectedKey = 0;
    static constexpr qint32 kMajorKeys = 1;
    static constexpr qint32 kMinorKeys = 2;
    static constexpr qint32 kMajorAndMinorKeys = 3;
    static constexpr qint32 kChromatic = 4;
    static constexpr int kKeyPositions = 24;
    static constexpr int kFewestNotes = 3;
    static constexpr int kMostNotes = 15;

    static CMEStoredOptions Read(const COptionsReader& record);
    void Write(COptionsWriter& record) const;

    int Notes() const { return kFewestNotes + notesPosition; }
    // A beat in ms: nearest(60000 / bpm).
    qint32 Tempo() const;
    // Scale ids the key is drawn from for the choices that draw it; empty for a fixed key.
    QList<qint32> KeyScales() const;
    // The scale before the melody, and on repeat, as the boxes say; never for the chromatic.
    bool PlaysScaleFirst() const { return play1 && choice != kChromatic; }
    bool PlaysScaleOnRepeat() const { return play1 && play2 && choice != kChromatic; }
    // Clef, choice, key position, notes, tempo, reference: the score's items after the type.
    QVariantList ScoreProperties() const;

    qint32 choice = kSelectedKey;
    qint32 keyPosition = 0;
    bool timed = false;
    qint32 duration = 60;
    bool reference = true;
    qint32 speed = 60;
    bool play1 = true;
    bool play2 = true;
    qint32 notesPosition = 1;
    bool userDefined = false;
    qint32 level = 1;
    qint32 clef = 1;
};
