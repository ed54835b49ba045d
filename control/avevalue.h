#pragma once

// The AVE correction values the device takes: single precision, between
// -1e-9 and 1e-9, and 0 or at least one step of 1e-21 in magnitude (negative
// and positive values alike). The checks are made on the single-precision
// value the device receives, against the limits in the same precision, so
// that the limits typed as written are accepted.

constexpr float kAveLimit = 1.0e-9f;
constexpr float kAveStep = 1.0e-21f;

bool aveValueAccepted(float value);
