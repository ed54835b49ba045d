#include "graphslog.h"

Q_LOGGING_CATEGORY(lcGraphs, "quelmar.graphs", QtInfoMsg)
