#include "plotexport.h"

#include "clock.h"
#include "graphslog.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QToolTip>

#include <qcustomplot.h>

PlotExport::PlotExport(QCustomPlot *plot, const QString &prefix, const Clock &clock, QWidget *dialogParent)
    : m_plot(plot),
      m_prefix(prefix),
      m_clock(clock),
      m_dialogParent(dialogParent),
      m_saveDirectory(QDir::currentPath()),
      m_chooseFile([](QWidget *parent, const QString &caption, const QString &proposed, const QString &filter) {
          return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
      })
{
}

bool PlotExport::setSaveDirectory(const QString &folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    m_saveDirectory = folder;
    return true;
}

void PlotExport::setFileChooser(FileChooser chooser)
{
    m_chooseFile = std::move(chooser);
}

QString PlotExport::proposedFileName() const
{
    return m_saveDirectory + QLatin1Char('/') + m_prefix
        + m_clock.currentLocal().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) + QStringLiteral(".png");
}

bool PlotExport::save()
{
    const QString fileName =
        m_chooseFile(m_dialogParent, tr("Save file"), proposedFileName(), tr("Images (*.png *.jpg)"));
    // A cancelled file dialog is its own answer.
    if (fileName.isEmpty())
        return false;
    return saveTo(fileName);
}

bool PlotExport::saveTo(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        qCDebug(lcGraphs) << "cannot write" << fileName << file.errorString();
        note(tr("The image could not be saved to %1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
        return false;
    }
    file.close();
    // The format is named, so the image is PNG whatever the extension.
    const bool saved = m_plot->savePng(fileName, m_plot->width(), m_plot->height(), 1.0, -1, 96);
    m_saveDirectory = QFileInfo(fileName).absolutePath();
    note(saved ? tr("The image was saved to %1").arg(QDir::toNativeSeparators(fileName))
               : tr("The image could not be saved to %1").arg(QDir::toNativeSeparators(fileName)));
    return saved;
}

bool PlotExport::copy()
{
    QClipboard *clipboard = QApplication::clipboard();
    clipboard->setPixmap(m_plot->toPixmap(0, 0, 1.0));
    const bool copied = !clipboard->pixmap().isNull();
    note(copied ? tr("The plot was copied to the clipboard.") : tr("The plot could not be copied to the clipboard."));
    return copied;
}

void PlotExport::note(const QString &text)
{
    m_lastNote = text;
    // Over the middle of the plot for a few seconds; it needs no answer.
    QToolTip::showText(m_plot->mapToGlobal(m_plot->rect().center()), text, m_plot, QRect(), 4000);
}

void PlotExport::print()
{
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintPreviewDialog preview(&printer, m_dialogParent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [this](QPrinter *p) { render(p); });
    preview.exec();
}

void PlotExport::render(QPrinter *printer)
{
    printer->setPageSize(QPageSize(QPageSize::A4));
    QCPPainter painter(printer);
    painter.setMode(QCPPainter::pmVectorized);
    painter.setMode(QCPPainter::pmNoCaching);
    painter.setMode(QCPPainter::pmNonCosmetic);
    const int plotWidth = m_plot->viewport().width();
    const int plotHeight = m_plot->viewport().height();
    const double scale = printer->pageRect(QPrinter::DevicePixel).width() / double(plotWidth);
    painter.scale(scale, scale);
    m_plot->toPainter(&painter, plotWidth, plotHeight);
}
