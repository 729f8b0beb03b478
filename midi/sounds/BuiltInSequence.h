#pragma once

#include "midi/sequence/CSequence.h"

#include <optional>

// Fixed musical contexts written around middle C (60); callers transpose them.
// 2000/2001 Neapolitan sixth resolving to major/minor, 2002/2003 Italian sixth,
// 2004/2005 French sixth, 2006/2007 German sixth, 2009/2010 major/minor scale and cadence.
// Every event is on channel 0 and shown; note-ons have velocity 60 (2000-2007) or 100.
enum BuiltInSeq : int {
    kSeqNeapolitanMajor = 2000,
    kSeqNeapolitanMinor = 2001,
    kSeqItalianMajor = 2002,
    kSeqItalianMinor = 2003,
    kSeqFrenchMajor = 2004,
    kSeqFrenchMinor = 2005,
    kSeqGermanMajor = 2006,
    kSeqGermanMinor = 2007,
    kSeqScaleMajor = 2009,
    kSeqScaleMinor = 2010,
};

// None for a number with no built-in sequence (2008 among them).
std::optional<CSequence> BuiltInSequence(int number);
