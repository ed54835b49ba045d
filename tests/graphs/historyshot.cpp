// Shows the history window on three days of made-up data files (one sample
// every 5 s, the console off for two hours on the second day), for
// screenshots and for trying the window by hand. Runs until closed.
//
//   historyshot [--stability] [--days N] [--folder DIR] [--existing] [--export FILE]
//     --stability  opens the stability tab
//     --days N     days of files (default 3)
//     --folder     where the files go (default a temporary folder)
//     --existing   shows the files already in --folder (none are written)
//     --export     writes the samples' CSV to FILE once read, then quits
//     --translation FILE.qm   shows the window in that catalogue's language

#include "clock.h"
#include "historydialog.h"
#include "samplefiles.h"

#include <QApplication>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int daysAt = args.indexOf(QStringLiteral("--days"));
    const int days = daysAt > 0 && daysAt + 1 < args.size() ? args.at(daysAt + 1).toInt() : 3;
    const int folderAt = args.indexOf(QStringLiteral("--folder"));
    QTemporaryDir temporary;
    const QString folder = folderAt > 0 && folderAt + 1 < args.size() ? args.at(folderAt + 1) : temporary.path();

    QTranslator translator;
    const int translationAt = args.indexOf(QStringLiteral("--translation"));
    if (translationAt > 0 && translationAt + 1 < args.size() && translator.load(args.at(translationAt + 1)))
        QCoreApplication::installTranslator(&translator);

    Clock clock;
    const QDateTime now = clock.currentUtc();
    SampleFilesPlan plan;
    plan.start = now.addDays(-days);
    plan.seconds = qint64(days) * 86400;
    plan.period = 5;
    plan.gaps = {{86400 + 10 * 3600, 2 * 3600}};
    QString error;
    if (!args.contains(QStringLiteral("--existing")) && writeSampleFiles(folder, plan, &error) < 0) {
        std::fprintf(stderr, "historyshot: %s\n", qPrintable(error));
        return 1;
    }

    HistoryDialog dialog(clock, folder);
    dialog.setStoredPosition(QPoint(0, 0));
    dialog.myShow();  // reads the last 24 hours; then the whole run instead
    dialog.setRange(plan.start, now);
    dialog.readRange();
    const int exportAt = args.indexOf(QStringLiteral("--export"));
    if (exportAt > 0 && exportAt + 1 < args.size()) {
        const QString file = args.at(exportAt + 1);
        dialog.setFileChooser([file](QWidget *, const QString &, const QString &, const QString &) { return file; });
        QObject::connect(&dialog, &HistoryDialog::readFinished, &dialog, &HistoryDialog::exportSamples);
        QObject::connect(&dialog, &HistoryDialog::exportFinished, &app, [](bool ok) { QCoreApplication::exit(ok ? 0 : 1); });
    }
    if (args.contains(QStringLiteral("--stability")))
        dialog.findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
    return app.exec();
}
