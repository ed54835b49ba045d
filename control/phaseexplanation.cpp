#include "phaseexplanation.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <limits>

namespace {

// The control pages' developer traces: off by default, switched on with
// QT_LOGGING_RULES="quelmar.control.debug=true".
Q_LOGGING_CATEGORY(lcControl, "quelmar.control", QtInfoMsg)

// A shift of `shift` (a frequency offset) during `seconds` seconds.
QString oneShift(const QString &shift, qint64 seconds)
{
    return QCoreApplication::translate("OFFSET_command", "Frequency will be shifted by: \n%1 during %2 s!")
        .arg(shift, QString::number(seconds));
}

// Whole nanoseconds at 1e-9, then the rest during one second.
QString twoShifts(const QString &shift, qint64 seconds, double rest)
{
    return QCoreApplication::translate("OFFSET_command",
                                       "Frequency will be shifted by: \n%1 during %2 s and  \n%3 during 1 s!")
        .arg(shift, QString::number(seconds), QString::number(rest, 'g', 6));
}

// One nanosecond of phase per second of a 1e-9 shift, in the step's direction.
QString nanosecondShift(bool negative)
{
    return negative ? QStringLiteral("-1e-9") : QStringLiteral("1e-9");
}

} // namespace

PhaseExplanation explainPhaseStep(qint32 value, PhaseUnit unit)
{
    const qint64 v = value;
    const bool negative = v < 0;
    const qint64 magnitude = negative ? -v : v;
    PhaseExplanation result;
    if (unit == PhaseUnit::Nanoseconds) {
        result.text = oneShift(nanosecondShift(negative), magnitude);
        result.seconds = qint32(magnitude);
    } else if (magnitude < 1000) {
        result.text = oneShift(QString::number(double(v) * 1e-12, 'g', 6), 1);
        result.seconds = 2;
    } else {
        // Whole nanoseconds at 1e-9, then the picoseconds left over in one
        // more second (the rest has the sign of the step).
        const qint64 nanoseconds = magnitude / 1000;
        const qint64 rest = v - (negative ? -nanoseconds : nanoseconds) * 1000;
        qCDebug(lcControl) << "phase step" << value << "ps:" << nanoseconds << "ns, then" << rest << "ps";
        result.seconds = qint32(nanoseconds);
        if (rest == 0) {
            result.text = oneShift(nanosecondShift(negative), nanoseconds);
        } else {
            result.text = twoShifts(nanosecondShift(negative), nanoseconds, double(rest) * 1e-12);
            result.seconds += 1;
        }
    }
    // A correction lasts at least two seconds.
    if (result.seconds == 1)
        result.seconds = 2;
    return result;
}

std::optional<qint32> phaseStepPicoseconds(qint32 value, PhaseUnit unit)
{
    const qint64 picoseconds = unit == PhaseUnit::Nanoseconds ? qint64(value) * 1000 : qint64(value);
    if (picoseconds > std::numeric_limits<qint32>::max() || picoseconds < std::numeric_limits<qint32>::min())
        return std::nullopt;
    return qint32(picoseconds);
}
