#pragma once

// The history window: a window of its own (no parent), created hidden like
// the graph window, reading the data files the station's samples go to; its
// export folder and position written back. A read or an analysis still
// running is stopped when it closes.

#include "windowfamily.h"

class HistoryDialog;
class QAction;

class HistoryFamily : public WindowFamily
{
    Q_OBJECT

public:
    HistoryFamily(const FamilyContext &context, const QString &dataFolder, QAction *open);
    ~HistoryFamily() override;

    HistoryDialog *window() const { return m_window; }

    void close() override;
    void store(ConfigValues &config) const override;

public slots:
    void translate() override;

private:
    HistoryDialog *m_window = nullptr;
};
