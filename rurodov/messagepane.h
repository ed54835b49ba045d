#pragma once

// The message pane: coloured, time-stamped lines, and the control-activity
// label that follows the steering and phase-correction messages.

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

    // Appends the line and updates the control-activity label.
    void showLine(const QString &text, const QString &colour);

signals:
    void smartControlIsFinished();

private:
    QPlainTextEdit *m_pane;
    QLabel *m_control;
    const Clock &m_clock;
};
