#pragma once

#include <QtGlobal>

// What a predefined level of the harmonic-function options selects.
struct FunctionLevel {
    qint32 mask;        // checked families, family 0 at bit 0
    qint32 scaleChoice; // CFunctionRecord::kMajors, kMinors or kBoth
    bool limitKey;
};

// Levels 1..18: three per family, in family order: the family alone in major keys, alone in
// minor keys, then every family up to it in both without the key limit. A level outside the
// range is taken as the nearest one.
namespace FunctionLevels {

constexpr int kCount = 18;

FunctionLevel Preset(int level);

} // namespace FunctionLevels
