#pragma once

#include "exercises/progressions/CSeqLib.h"

#include <QStringList>
#include <QVariantList>

#include <memory>

// What the progression exercise starts with: the packs of the loaded libraries and the
// options that shape each question.
struct HPEStart {
    std::shared_ptr<const CSeqLib> lib;
    QStringList libs;
    // 0 a selected key, 3 any key (the values the score keeps).
    qint32 scales = 0;
    // 0..11, C to B.
    qint32 selectedKey = 0;
    bool askKey = false;
    bool reference = true;
    // Milliseconds a chord.
    qint32 tempo = 1000;

    static constexpr qint32 kSelectedKey = 0;
    static constexpr qint32 kAnyKey = 3;

    // The score items after the type number: the five chord families, key choice, reference,
    // tempo and the libraries' names.
    QVariantList ScoreProperties() const;
};
