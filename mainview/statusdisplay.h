#pragma once

// The main window's channel table and status fields, shown from the device
// state: each cell's text and colour, the values in normal or dimmed colour,
// the overall status and the mode. A cell is changed only when its text or
// palette differs.

#include "statuspalettes.h"

#include <QList>
#include <QObject>
#include <QString>

class DeviceState;
class QLabel;
class QLineEdit;
enum class Tone;

struct StatusWidgets {
    QLineEdit *name[4] = {};
    QLineEdit *stat[4] = {};
    QLabel *fave[4] = {};
    QLabel *avar[4] = {};
    QLineEdit *overall = nullptr;
    QLabel *offset = nullptr;
    QLabel *drift = nullptr;
    QLabel *mode = nullptr;
    QLabel *offset1PPS = nullptr;
};

class StatusDisplay : public QObject
{
    Q_OBJECT

public:
    StatusDisplay(const StatusWidgets &widgets, const DeviceState &state, QObject *parent = nullptr);

    // The 1PPS offset as the label shows it: nanoseconds, or "UNAVAILABLE"
    // when the device has no external 1PPS.
    static QString ppsText(qint32 delay, qint16 available);

public slots:
    // Shows the device state as it is now, in the current language.
    void show();

private:
    void setCell(QLineEdit *cell, const QString &text, const QPalette &palette);
    void setLabelPalette(QLabel *label, const QPalette &palette);
    void setLabelText(QLabel *label, const QString &text);
    const QPalette &palette(Tone tone) const;
    QString overallText() const;
    const QPalette &overallPalette() const;

    StatusWidgets w;
    const DeviceState &m_state;
    StatusPalettes m_palettes;
};
