/*
 * Describes the speed slider for each type; every type other than harmonic counts as melodic. A
 * slider value converts to milliseconds by beats per minute for melodic questions and by tenths of
 * a second for harmonic ones.
 */
#include "exercises/intervals/IESpeed.h"

#include "exercises/ExerciseCatalogue.h"
#include "text/TextIds.h"

#include <cmath>

namespace IESpeed {

namespace {

constexpr int kTempoText = TextId::Tempo;
constexpr int kNoteDurationText = TextId::NoteDuration;
constexpr int kTenthMs = 100;

bool melodic(int testType)
{
    // Any type that is not harmonic, including an unknown one, gets the melodic behaviour.
    return testType != TestTypes::HarmonicIntervalEarTraining;
}

} // namespace

SliderRange RangeFor(int testType)
{
    // Melodic runs 30 to 190 beats per minute and harmonic 1 to 60 tenths of a second, with steps
    // of 1 and 10.
    return melodic(testType) ? SliderRange{30, 190, 1, 10} : SliderRange{1, 60, 1, 10};
}

int Tempo(int testType, int value)
{
    // Harmonic value 15 gives 1500 ms.
    if (!melodic(testType))
        return value * kTenthMs;
    // A value of zero or less gives 0 ms and avoids dividing by zero; 60 gives 1000 ms and 90
    // gives 666.67, rounded to 667.
    if (value <= 0)
        return 0;
    // Nearest whole millisecond, halves to the even neighbour (the default rounding mode).
    return static_cast<int>(std::nearbyint(60.0 / value * 1000.0));
}

int LabelText(int testType)
{
    // Melodic shows the tempo label and harmonic shows the note-duration label.
    return melodic(testType) ? kTempoText : kNoteDurationText;
}

bool ShowsValue(int testType)
{
    return melodic(testType);
}

} // namespace IESpeed
