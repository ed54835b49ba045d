#pragma once

// The step of a smooth correction: N steps T seconds apart move the output
// offset by offsetTerm in total while removing a phase, in single precision
// as the device takes it.

// Step n (0 .. N-1) of N, with phaseTerm = -(phase to remove, s) and
// offsetTerm = present offset - target offset.
float steeringStep(int n, int N, float phaseTerm, float offsetTerm, int T);
