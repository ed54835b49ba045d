#pragma once

// The message pane: coloured, time-stamped lines, and the control-activity
// label that follows the smooth correction and the phase correction.

#include "linkoutcome.h"

#include <QObject>
#include <QString>

class Clock;
class QDateTime;
class QLabel;
class QPlainTextEdit;

class MessagePane : public QObject
{
    Q_OBJECT

public:
    MessagePane(QPlainTextEdit *pane, QLabel *controlLabel, const Clock &clock, QObject *parent = nullptr);

    // "<html><body><p style="color:COLOUR;">dd.MM.yy hh:mm:ss TEXT</p></body></html>"
    static QString lineHtml(const QDateTime &localTime, const QString &text, const QString &colour);

    // Appends the line.
    void showLine(const QString &text, const QString &colour);
    // The control-activity label follows the outcomes that start and end a
    // correction.
    void followActivity(const LinkOutcome &outcome);

signals:
    void smartControlIsFinished();

private:
    QPlainTextEdit *m_pane;
    QLabel *m_control;
    const Clock &m_clock;
};
