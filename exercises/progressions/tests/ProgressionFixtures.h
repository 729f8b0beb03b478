#pragma once

#include "exercises/progressions/CAnalysis.h"
#include "exercises/progressions/CSeqLib.h"
#include "exercises/progressions/CStepAnalysis.h"
#include "midi/sequence/CSequence.h"

#include <QDir>
#include <QList>
#include <QString>

#include <memory>
#include <utility>

// Progressions made in code, so the exercise is tested on packs of known shape.
namespace ProgressionFixtures {

// Code and inversion of each chord.
using Chords = QList<std::pair<qint32, qint32>>;

// A progression in C: one step per chord sounding C4 + the chord's number of semitones, a step
// releasing it, then the tonic chord (C4 E4 G4) and its release.
inline std::shared_ptr<CSeqPack> Pack(const Chords& chords, qint16 mode = 0)
{
    auto pack = std::make_shared<CSeqPack>();
    CSequence& seq = *pack->Sequence();
    int previous = -1;
    for (const auto& [code, inversion] : chords) {
        CSeqStep& step = seq.AddStep(1000);
        if (previous >= 0)
            step.AddNoteOffMIDIVal(previous, 0);
        previous = 48 + code % 12;
        step.AddNoteOnMIDIVal(previous, 80, 0);
        auto analysis = std::make_shared<CStepAnalysis>();
        analysis->setAnalysis(code);
        analysis->setInversion(inversion);
        pack->Analysis()->AddStepAnalysis(analysis);
    }
    seq.AddStep(1000).AddNoteOffMIDIVal(previous, 0);
    CSeqStep& reference = seq.AddStep(1000);
    for (int key : {48, 52, 55})
        reference.AddNoteOnMIDIVal(key, 80, 0);
    CSeqStep& release = seq.AddStep(1000);
    for (int key : {48, 52, 55})
        release.AddNoteOffMIDIVal(key, 0);
    pack->Analysis()->setMode(mode);
    return pack;
}

// A library file of `packs` copies of chords, with the inversion flag when asked.
inline QString Library(const QDir& folder, const QString& name, int packs, const Chords& chords,
                       bool inversions = false, bool sevenths = false)
{
    CSeqLib lib;
    lib.setName(name);
    lib.setKey_en(QStringLiteral("Major"));
    lib.setKey_es(QStringLiteral("Mayor"));
    lib.setUseInversions(inversions);
    lib.setUse7ths(sevenths);
    for (int i = 0; i < packs; ++i)
        lib.AddSeqPack(Pack(chords));
    const QString path = folder.filePath(name + QStringLiteral(".slb"));
    lib.SaveFile(path);
    return path;
}

} // namespace ProgressionFixtures
