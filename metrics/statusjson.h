#pragma once

// The snapshot as one JSON document, for scripts: the same values as the
// exposition, with null for a value that is not known.

#include <QByteArray>

struct MetricsSnapshot;

namespace StatusJson {

QByteArray document(const MetricsSnapshot &snapshot);

} // namespace StatusJson
