#pragma once

// What a phase step does in the device: it shifts the output frequency for a
// while. The operator sees that shift and its duration before sending the
// step; the duration also tells the link when the correction ends.

#include <QString>
#include <QtGlobal>
#include <optional>

enum class PhaseUnit { Nanoseconds = 0, Picoseconds = 1 };

struct PhaseExplanation {
    QString text;     // "Frequency will be shifted by: \n1e-9 during 5 s!"
    qint32 seconds;   // how long the shift lasts; never 1 (the device needs 2)
};

// The explanation of a non-zero step of `value` in `unit`.
PhaseExplanation explainPhaseStep(qint32 value, PhaseUnit unit);

// The step in picoseconds as the device link sends it, or nothing when it
// does not fit the 32-bit field (nanosecond steps beyond 2147483 ns).
std::optional<qint32> phaseStepPicoseconds(qint32 value, PhaseUnit unit);
