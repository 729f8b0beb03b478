#pragma once

// The speed slider of the ear-training options: beats per minute for melodic intervals (type 3),
// tenths of a second of sounding for harmonic intervals (type 4).
namespace IESpeed {

struct SliderRange {
    int min;
    int max;
    int smallStep;
    int largeStep;
};

SliderRange RangeFor(int testType);
// Milliseconds a note sounds at slider value for the type.
int Tempo(int testType, int value);
// The label before the slider: text 1257 for type 3, text 1101 for type 4.
int LabelText(int testType);
// Only the melodic type shows the slider's value beside the label.
bool ShowsValue(int testType);

} // namespace IESpeed
