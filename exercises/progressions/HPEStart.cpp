/*
 * Builds the score's property list; with no library loaded, each of the five chord-family entries
 * is false.
 */
#include "exercises/progressions/HPEStart.h"

QVariantList HPEStart::ScoreProperties() const
{
    const bool loaded = bool(lib);
    return {loaded && lib->Use7ths(),
            loaded && lib->UseSecDom(),
            loaded && lib->UseSecDim(),
            loaded && lib->Use6ths(),
            loaded && lib->UseInversions(),
            scales,
            reference,
            tempo,
            QVariant(libs)};
}
