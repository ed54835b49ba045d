#include "stability.h"

#include <cmath>

namespace Stability {

std::vector<std::int64_t> octaveFactors(double tau0, double span)
{
    std::vector<std::int64_t> factors;
    if (!(tau0 > 0))
        return factors;
    for (std::int64_t m = 1; double(m) * tau0 <= span / 4; m *= 2)
        factors.push_back(m);
    return factors;
}

FrequencySeries::FrequencySeries(double tau0) : m_tau0(tau0) {}

void FrequencySeries::addSegment(const float *y, std::size_t n)
{
    add(y, n);
}

void FrequencySeries::addSegment(const double *y, std::size_t n)
{
    add(y, n);
}

template <class T>
void FrequencySeries::add(const T *y, std::size_t n)
{
    std::size_t begin = 0;
    for (std::size_t i = 0; i <= n; ++i) {
        if (i == n || !std::isfinite(double(y[i]))) {
            addFinite(y + begin, i - begin);
            begin = i + 1;
        }
    }
}

template <class T>
void FrequencySeries::addFinite(const T *y, std::size_t n)
{
    if (n < 2)
        return;
    double mean = 0;
    for (std::size_t i = 0; i < n; ++i)
        mean += double(y[i]);
    mean /= double(n);
    std::vector<double> sums;
    sums.reserve(n + 1);
    double sum = 0;
    sums.push_back(0);
    for (std::size_t i = 0; i < n; ++i) {
        sum += double(y[i]) - mean;
        sums.push_back(sum);
    }
    m_samples += n;
    m_sums.push_back(std::move(sums));
}

namespace {

Estimate estimate(double sumOfSquares, std::int64_t terms, double norm)
{
    Estimate e;
    e.terms = terms;
    if (terms > 0) {
        e.deviation = std::sqrt(sumOfSquares / (norm * double(terms)));
        e.error = e.deviation / std::sqrt(double(terms));
    }
    return e;
}

} // namespace

Point FrequencySeries::at(std::int64_t m) const
{
    Point point;
    point.factor = m;
    point.tau = double(m) * m_tau0;
    if (m < 1)
        return point;
    double adevSum = 0;
    double mdevSum = 0;
    std::int64_t adevTerms = 0;
    std::int64_t mdevTerms = 0;
    const std::size_t step = std::size_t(m);
    for (const std::vector<double> &sums : m_sums) {
        const std::size_t n = sums.size() - 1;
        if (n < 2 * step)
            continue;
        const double *c = sums.data();
        // T_i = C_(i+2m) - 2 C_(i+m) + C_i for i = 0 .. n - 2m (the phase's
        // second differences over tau0); B_j = T_j + ... + T_(j+m-1).
        const std::size_t last = n - 2 * step;
        const auto term = [c, step](std::size_t i) { return c[i + 2 * step] - 2 * c[i + step] + c[i]; };
        double running = 0;
        std::size_t i = 0;
        for (; i <= last && i < step; ++i) {
            const double t = term(i);
            adevSum += t * t;
            running += t;
        }
        if (i == step) {
            mdevSum += running * running;
            ++mdevTerms;
        }
        for (; i <= last; ++i) {
            const double t = term(i);
            adevSum += t * t;
            running += t - term(i - step);
            mdevSum += running * running;
            ++mdevTerms;
        }
        adevTerms += std::int64_t(last + 1);
    }
    const double mm = double(m) * double(m);
    point.adev = estimate(adevSum, adevTerms, 2 * mm);
    point.mdev = estimate(mdevSum, mdevTerms, 2 * mm * mm);
    return point;
}

double logLogSlope(const std::vector<Point> &points, bool modified, double fromTau, double toTau)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int n = 0;
    for (const Point &p : points) {
        const Estimate &e = modified ? p.mdev : p.adev;
        if (e.terms <= 0 || !(e.deviation > 0) || p.tau < fromTau || p.tau > toTau)
            continue;
        const double x = std::log(p.tau);
        const double y = std::log(e.deviation);
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
        ++n;
    }
    if (n < 2)
        return std::numeric_limits<double>::quiet_NaN();
    return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

NoiseType noiseType(double adevSlope, double mdevSlope)
{
    if (!std::isfinite(adevSlope))
        return NoiseType::Unknown;
    if (adevSlope < -0.75)
        return std::isfinite(mdevSlope) && mdevSlope < -1.25 ? NoiseType::WhitePhase : NoiseType::FlickerPhase;
    if (adevSlope < -0.25)
        return NoiseType::WhiteFrequency;
    if (adevSlope < 0.25)
        return NoiseType::FlickerFrequency;
    if (adevSlope < 0.75)
        return NoiseType::RandomWalkFrequency;
    return NoiseType::FrequencyDrift;
}

Point lowestAdev(const std::vector<Point> &points)
{
    Point lowest;
    for (const Point &p : points) {
        if (p.adev.terms > 0 && (lowest.factor == 0 || p.adev.deviation < lowest.adev.deviation))
            lowest = p;
    }
    return lowest;
}

} // namespace Stability
