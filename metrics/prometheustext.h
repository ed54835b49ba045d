#pragma once

// The snapshot in the Prometheus text exposition format (version 0.0.4):
// every name prefixed quelmar_, units in the names, a HELP and a TYPE line
// for each. A value that is not known is left out rather than made up.

#include <QByteArray>

struct MetricsSnapshot;

namespace PrometheusText {

// The Content-Type of the exposition.
QByteArray contentType();
QByteArray exposition(const MetricsSnapshot &snapshot);

} // namespace PrometheusText
