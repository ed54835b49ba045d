#include "phaseexplanation.h"

#include <QCoreApplication>
#include <QDebug>
#include <limits>

namespace {

// One nanosecond of phase per second of a 1e-9 shift, in the step's direction.
QString wholeNanosecondsText(qint64 nanoseconds, bool negative)
{
    const QString head = negative
        ? QCoreApplication::translate("OFFSET_command", "Frequency will be shifted on: \n-1e-9 during ")
        : QCoreApplication::translate("OFFSET_command", "Frequency will be shifted on: \n1e-9 during ");
    return head + QString::number(nanoseconds);
}

QString shiftDuringOneSecond(double shift)
{
    return QString::number(shift, 'g', 6) + QCoreApplication::translate("OFFSET_command", " during 1 s!");
}

QString secondsEnd()
{
    return QCoreApplication::translate("OFFSET_command", " s!");
}

} // namespace

PhaseExplanation explainPhaseStep(qint32 value, PhaseUnit unit)
{
    const qint64 v = value;
    const bool negative = v < 0;
    const qint64 magnitude = negative ? -v : v;
    PhaseExplanation result;
    if (unit == PhaseUnit::Nanoseconds) {
        result.text = wholeNanosecondsText(magnitude, negative) + secondsEnd();
        result.seconds = qint32(magnitude);
    } else if (magnitude < 1000) {
        result.text = QCoreApplication::translate("OFFSET_command", "Frequency will be shifted on: \n")
            + shiftDuringOneSecond(double(v) * 1e-12);
        result.seconds = 2;
    } else {
        // Whole nanoseconds at 1e-9, then the picoseconds left over in one
        // more second (the rest has the sign of the step).
        const qint64 nanoseconds = magnitude / 1000;
        const qint64 rest = v - (negative ? -nanoseconds : nanoseconds) * 1000;
        qDebug() << "part = " << double(rest) / 1000.0;
        result.text = wholeNanosecondsText(nanoseconds, negative);
        result.seconds = qint32(nanoseconds);
        if (rest == 0) {
            result.text += secondsEnd();
        } else {
            result.text += QCoreApplication::translate("OFFSET_command", " s and  \n")
                + shiftDuringOneSecond(double(rest) * 1e-12);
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
