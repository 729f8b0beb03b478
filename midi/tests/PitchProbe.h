#pragma once

#include <cmath>
#include <numbers>
#include <vector>

// Measures rendered sound: loudness and the strongest frequency (Goertzel scan, 1 Hz steps).
namespace PitchProbe {

inline double rms(const std::vector<float>& mono)
{
    double sum = 0;
    for (float s : mono)
        sum += double(s) * s;
    return mono.empty() ? 0 : std::sqrt(sum / double(mono.size()));
}

inline double power(const std::vector<float>& mono, double rate, double hz)
{
    const double coeff = 2 * std::cos(2 * std::numbers::pi * hz / rate);
    double s1 = 0, s2 = 0;
    for (float x : mono) {
        const double s0 = x + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - coeff * s1 * s2;
}

inline double peakHz(const std::vector<float>& mono, double rate, double lowHz = 60,
                     double highHz = 2000)
{
    double best = lowHz, bestPower = -1;
    for (double hz = lowHz; hz <= highHz; hz += 1) {
        const double p = power(mono, rate, hz);
        if (p > bestPower) {
            bestPower = p;
            best = hz;
        }
    }
    return best;
}

// True when hz is the fundamental f0 or one of its octaves above, within 2%.
inline bool isPitchOrOctave(double hz, double f0)
{
    for (double f : {f0, 2 * f0})
        if (std::abs(hz - f) <= 0.02 * f)
            return true;
    return false;
}

} // namespace PitchProbe
