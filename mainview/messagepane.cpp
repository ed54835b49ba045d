#include "messagepane.h"
#include "clock.h"

#include <QLabel>
#include <QPlainTextEdit>

MessagePane::MessagePane(QPlainTextEdit *pane, QLabel *controlLabel, const Clock &clock, QObject *parent)
    : QObject(parent), m_pane(pane), m_control(controlLabel), m_clock(clock)
{
    m_pane->setMaximumBlockCount(1000);
}

QString MessagePane::lineHtml(const QDateTime &localTime, const QString &text, const QString &colour)
{
    // The text is escaped so a device text with '<' or '&' shows as it is.
    return QStringLiteral("<html><body><p style=\"color:") + colour + QStringLiteral(";\">")
        + localTime.toString(QStringLiteral("dd.MM.yy hh:mm:ss")) + QLatin1Char(' ') + text.toHtmlEscaped()
        + QStringLiteral("</p></body></html>");
}

void MessagePane::showLine(const QString &text, const QString &colour)
{
    m_pane->appendHtml(lineHtml(m_clock.currentLocal(), text, colour));
}

void MessagePane::followActivity(const LinkOutcome &outcome)
{
    switch (outcome.kind) {
    case LinkOutcome::SteeringFinished:
        m_control->clear();
        emit smartControlIsFinished();
        break;
    case LinkOutcome::SteeringStarted:
        m_control->setText(tr("Smooth Correction is in progress..."));
        break;
    case LinkOutcome::PhaseCorrectionFinished:
        m_control->clear();
        break;
    case LinkOutcome::PhaseCorrectionStarted:
        m_control->setText(tr("Phase Offset Correction is in progress..."));
        break;
    default:
        break;
    }
}
