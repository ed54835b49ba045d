#pragma once

// The numbers the operator types into the offset, drift and limit fields: a
// decimal comma counts as a point, and a value is taken only inside its range
// and, where the device works in steps, when it is 0 or at least one step in
// magnitude (negative and positive values alike).

#include <QString>
#include <optional>

// The text as a number ("5,0e-10" reads as 5.0e-10); nothing when it does not
// read as one.
std::optional<double> parseEntry(const QString &text);

struct ValueRange {
    double minimum;
    double maximum;
    double step = 0;  // 0: any value inside the range

    bool accepts(double value) const;
};

// The output frequency offset (relative frequency).
constexpr ValueRange kFrequencyOffsetRange{-1.0e-8, 1.0e-8, 1.0e-18};
// The frequency drift (relative frequency per day).
constexpr ValueRange kDriftOffsetRange{-8.64e-12, 8.64e-12, 1.0e-18};
// The limit of the inputs' frequency difference (RFDEG).
constexpr ValueRange kFreqDiffLimitRange{1.0e-13, 1.0e-8};
