#pragma once

// Reads control lines from standard input and answers on standard output.
// The end of standard input only ends the control channel; the simulator
// keeps running (it is often started in the background with no input).

#include <QByteArray>
#include <QObject>

class ControlInterpreter;
class QSocketNotifier;

class ControlChannel : public QObject
{
    Q_OBJECT
public:
    explicit ControlChannel(ControlInterpreter &interpreter, QObject *parent = nullptr);

signals:
    void quitRequested();

private:
    void onReadable();

    ControlInterpreter &m_interpreter;
    QSocketNotifier *m_notifier;
    QByteArray m_pending;
};
