#include "steering.h"

float steeringStep(int n, int N, float phaseTerm, float offsetTerm, int T)
{
    if (N < 1)
        return 0.0f;
    if (N == 1)
        return offsetTerm;
    if (phaseTerm == 0.0f && offsetTerm == 0.0f)
        return 0.0f;
    const float steps = float(N);
    const float step = float(n);
    // A step interval below one second would divide by zero; one second is
    // the shortest the loop can keep.
    const float interval = float(T < 1 ? 1 : T);
    return (phaseTerm * (1.0f - 2.0f * step / (steps - 1.0f)) / interval
            + offsetTerm * ((2.0f * steps - 1.0f) / 3.0f - step))
        * 6.0f / (steps * (steps + 1.0f));
}
