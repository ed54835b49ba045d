#include "valuerange.h"

#include <cmath>

std::optional<double> parseEntry(const QString &text)
{
    QString number = text.trimmed();
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool ValueRange::accepts(double value) const
{
    if (!(value >= minimum && value <= maximum))
        return false;
    return value == 0.0 || std::fabs(value) >= step;
}
