#pragma once

#include <QList>

class CScale;

// Where the identification exercise draws a scale's notes after its key signature.
namespace IdentificationLayout {

constexpr int kSignatureX = 55;
constexpr int kStepX = 25;
constexpr int kAccidentalRoom = 10;

struct Place {
    int x;
    int signMode; // 0 none, 1 the sign, 2 also a natural
};

// One place per note, the first a step after afterSignature. Signs show where the signature
// does not say them (a scale without one), and always on the raised or chromatic notes the
// signature cannot carry.
QList<Place> Places(const CScale& scale, int afterSignature);

} // namespace IdentificationLayout
