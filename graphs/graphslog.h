#pragma once

// The graph and history windows' developer traces: off by default, switched
// on with QT_LOGGING_RULES="quelmar.graphs.debug=true".

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcGraphs)
