#pragma once

#include "text/TextIds.h"

#include <QString>

#include <optional>

// The duration of a timed exercise: held in seconds, shown and typed in minutes.
namespace ExerciseDuration {
constexpr int MinSeconds = 60;
constexpr int MaxSeconds = 3600;
constexpr int StepSeconds = 30;
constexpr int DefaultSeconds = 60;
// Refusal of a typed duration.
constexpr int InvalidText = TextId::YouMustSpecifyANumberBetween;

// Minutes with one decimal ("1.5" for 90 seconds); the tenth is rounded half up.
QString MinutesText(int seconds);

// Seconds of a typed number of minutes, rounded to the whole second (halves to even), when the
// text is a number and the seconds lie in MinSeconds..MaxSeconds; a comma counts as the decimal
// point too.
std::optional<int> SecondsFromMinutesText(const QString& text);
} // namespace ExerciseDuration
