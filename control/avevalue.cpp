#include "avevalue.h"

#include <cmath>

bool aveValueAccepted(float value)
{
    if (!std::isfinite(value))
        return false;
    const float magnitude = std::fabs(value);
    return magnitude <= kAveLimit && (magnitude == 0.0f || magnitude >= kAveStep);
}
