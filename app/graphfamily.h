#pragma once

// The graph window: a window of its own (no parent), created hidden over the
// station's live samples and opened from the menu; its period, shown graphs,
// save folders and position written back. It goes with the main window,
// after the configuration has been written.

#include "windowfamily.h"

class QAction;
class graphDialog;

class GraphFamily : public WindowFamily
{
    Q_OBJECT

public:
    GraphFamily(const FamilyContext &context, QAction *open);
    ~GraphFamily() override;

    graphDialog *window() const { return m_window; }

    void close() override;
    void store(ConfigValues &config) const override;

public slots:
    void translate() override;

private:
    graphDialog *m_window = nullptr;
};
