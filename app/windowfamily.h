#pragma once

// One family of the console's windows (the control window, the graphs, the
// help, ...): it builds its windows over the station at start-up, closes them
// before the main window goes, and writes what they keep back into the
// configuration. The main window holds the families and calls them in turn.

#include <QObject>
#include <QWidget>

class Clock;
class Station;
struct ConfigValues;

// What every family is built from.
struct FamilyContext {
    Station *station = nullptr;
    const ConfigValues *config = nullptr;  // as read at start-up
    const Clock *clock = nullptr;
    QWidget *mainWindow = nullptr;         // the parent of the dialogs that go with it
};

class WindowFamily : public QObject
{
    Q_OBJECT

public:
    explicit WindowFamily(const FamilyContext &context)
        : QObject(context.mainWindow), m_context(context)
    {
    }

    // Closes the family's windows; a job running in one of them stops.
    virtual void close() = 0;
    // Writes the values the family keeps into `config`.
    virtual void store(ConfigValues &config) const { Q_UNUSED(config) }

public slots:
    // The interface language changed: the windows take their texts again.
    virtual void translate() = 0;

protected:
    Station &station() const { return *m_context.station; }
    const ConfigValues &config() const { return *m_context.config; }
    const Clock &clock() const { return *m_context.clock; }
    QWidget *mainWindow() const { return m_context.mainWindow; }

private:
    FamilyContext m_context;
};
