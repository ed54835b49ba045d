#pragma once

// Image export of one plot: save as PNG (whatever the extension chosen),
// copy to the clipboard, print through a preview on A4. The folder of the
// last saved image is remembered as the next proposal. A copy or a save says
// what became of it in a short note over the plot.

#include <QCoreApplication>
#include <QString>
#include <functional>

class Clock;
class QCustomPlot;
class QPrinter;
class QWidget;

class PlotExport
{
    Q_DECLARE_TR_FUNCTIONS(PlotExport)

public:
    // Asks for a file name: (parent, caption, proposed name, filter) -> the
    // chosen name, empty when cancelled.
    using FileChooser = std::function<QString(QWidget *, const QString &, const QString &, const QString &)>;

    // `prefix` begins the proposed file name ("RFDEG_", "Temperature_").
    PlotExport(QCustomPlot *plot, const QString &prefix, const Clock &clock, QWidget *dialogParent);

    QString saveDirectory() const { return m_saveDirectory; }
    // A non-empty folder that exists or can be created becomes the save
    // folder; otherwise the current one stays. Returns whether it was taken.
    bool setSaveDirectory(const QString &folder);
    // Replaces the file dialog (the default is QFileDialog::getSaveFileName).
    void setFileChooser(FileChooser chooser);

    // The proposed name: save folder + "/" + prefix + local time + ".png".
    QString proposedFileName() const;
    // Asks for a name and saves there; returns whether an image was written.
    bool save();
    // Writes the plot as PNG to `fileName` and remembers its folder.
    bool saveTo(const QString &fileName);
    // Puts the plot on the clipboard; false when the clipboard did not take it.
    bool copy();
    // The note shown last over the plot ("The plot was copied to the clipboard.").
    QString lastNote() const { return m_lastNote; }
    // The print preview (modal).
    void print();
    // Draws the plot onto an A4 page of `printer`, scaled to the page width.
    void render(QPrinter *printer);

private:
    void note(const QString &text);

    QCustomPlot *m_plot;
    QString m_prefix;
    const Clock &m_clock;
    QWidget *m_dialogParent;
    QString m_saveDirectory;
    FileChooser m_chooseFile;
    QString m_lastNote;
};
