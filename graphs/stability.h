#pragma once

// Frequency stability: the overlapping Allan deviation (ADEV) and the
// modified Allan deviation (MDEV) of a series of fractional frequency
// samples, at averaging times tau = m * tau0.
//
// What is analysed: the RFD values of the data files are fractional
// frequency differences y_i (dimensionless) of a channel against the
// device's reference, one every sample period tau0 (the graph window's
// update period). The phase (time error) is their running sum,
// x_k = tau0 * (y_0 + ... + y_(k-1)), and with n samples, i.e. n + 1 phase
// points, the usual estimators are (tau = m * tau0):
//
//   ADEV^2(tau) = sum_i (x_(i+2m) - 2 x_(i+m) + x_i)^2 / (2 tau^2 (n + 1 - 2m))
//                 over the n + 1 - 2m terms i = 0 .. n - 2m,
//   MDEV^2(tau) = sum_j (sum_(i=j..j+m-1) (x_(i+2m) - 2 x_(i+m) + x_i))^2
//                 / (2 m^2 tau^2 (n + 2 - 3m)) over the n + 2 - 3m terms.
//
// Both take O(n) per tau: with the cumulative sums C_k = y_0 + ... + y_(k-1)
// of one segment, each second difference of the phase is
// tau0 * (C_(i+2m) - 2 C_(i+m) + C_i), and the inner sum of the MDEV is a
// running sum of those (the entering term added, the leaving one taken
// away). A second cumulative sum would do the MDEV too, but it grows as n^3
// under a frequency drift and its differences would lose every digit; the
// running sum only carries the rounding of its own terms. The mean of each
// segment is taken off first (a constant frequency does not change either
// deviation), which keeps the cumulative sums small.
//
// A series with gaps is a list of segments of regular sampling; the terms of
// every segment are pooled (summed, and divided by the total number of
// terms), never taken across a gap. A non-finite sample splits its segment
// likewise.
//
// The 1-sigma error of an estimate is the simple deviation / sqrt(terms):
// the overlapping terms are not independent, so at large tau it is a lower
// bound of the true uncertainty.

#include <cstdint>
#include <limits>
#include <vector>

namespace Stability {

struct Estimate {
    double deviation = std::numeric_limits<double>::quiet_NaN();
    double error = std::numeric_limits<double>::quiet_NaN();
    std::int64_t terms = 0;  // 0: the segments are too short for this tau
};

struct Point {
    std::int64_t factor = 0;  // m
    double tau = 0;           // m * tau0, seconds
    Estimate adev;
    Estimate mdev;
};

// m = 1, 2, 4, 8, ... as long as m * tau0 <= span / 4.
std::vector<std::int64_t> octaveFactors(double tau0, double span);

// The frequency samples of one channel, ready for any tau.
class FrequencySeries
{
public:
    explicit FrequencySeries(double tau0);

    // One segment of n samples taken every tau0.
    void addSegment(const float *y, std::size_t n);
    void addSegment(const double *y, std::size_t n);

    double tau0() const { return m_tau0; }
    std::size_t sampleCount() const { return m_samples; }

    // ADEV and MDEV at tau = m * tau0, in O(samples).
    Point at(std::int64_t m) const;

private:
    template <class T>
    void add(const T *y, std::size_t n);
    template <class T>
    void addFinite(const T *y, std::size_t n);

    double m_tau0;
    std::size_t m_samples = 0;
    // Per finite run of samples: C_0 = 0, C_1, ..., C_n of the mean-free samples.
    std::vector<std::vector<double>> m_sums;
};

// The slope of log(deviation) over log(tau) by least squares, over the
// points with tau in [fromTau, toTau] whose estimate has terms; NaN with
// fewer than two of them.
double logLogSlope(const std::vector<Point> &points, bool modified, double fromTau = 0,
                   double toTau = std::numeric_limits<double>::infinity());

// The power-law noise that a slope of the deviation over tau points to.
enum class NoiseType {
    Unknown,
    WhitePhase,          // ADEV ~ tau^-1, MDEV ~ tau^-1.5
    FlickerPhase,        // ADEV ~ tau^-1, MDEV ~ tau^-1
    WhiteFrequency,      // tau^-0.5
    FlickerFrequency,    // tau^0
    RandomWalkFrequency, // tau^+0.5
    FrequencyDrift       // tau^+1
};

// The nearest of the slopes above (the MDEV slope tells white from flicker
// phase noise, whose ADEV slopes are the same).
NoiseType noiseType(double adevSlope, double mdevSlope);

// The point of lowest ADEV (with terms); none: factor 0.
Point lowestAdev(const std::vector<Point> &points);

} // namespace Stability
