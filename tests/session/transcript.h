#pragma once

// The session's transcript: what the device, the operator and the files saw,
// with every field that differs between two runs of the same console made
// the same (see transcript.cpp for each).

#include "sessionoperator.h"
#include "simprocess.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct SessionRecord {
    QStringList steps;
    QVector<SimProcess::LoggedFrame> frames;
    QVector<SessionOperator::PaneLine> pane;
    // The temporary folders of the console and of the simulator.
    QString consoleFolder;
    QString simFolder;
    // The simulator's internal temperature before its slow swing.
    double temperature = 0;
};

// Reads the console's files (message log, parameter log, graph data,
// journal, configuration) from its folders and writes the transcript.
QString transcript(const SessionRecord &record);
