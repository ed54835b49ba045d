// The device's model by one name per interface language wherever the
// operator reads it: a port entry, the pane's connection line, the about
// window (its device view and its program view).

#include "aboutdialog.h"
#include "devicenames.h"
#include "linkmessages.h"
#include "russiancatalogue.h"

#include <QLabel>
#include <QtTest>
#include <memory>

class TestDeviceNames : public QObject
{
    Q_OBJECT

    static std::unique_ptr<RussianCatalogue> catalogueFor(const QString &language)
    {
        if (language != QLatin1String("RU"))
            return nullptr;
        auto catalogue = std::make_unique<RussianCatalogue>();
        return catalogue->loaded() ? std::move(catalogue) : nullptr;
    }

private slots:
    void localised_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en: russian name") << "EN" << "COM3 Ч7-Tarvo #123 45" << "COM3 Korvel-Tarvo #123 45";
        QTest::newRow("en: TarvoM") << "EN" << "COM3 Ч7-TarvoM #1" << "COM3 Korvel-TarvoM #1";
        QTest::newRow("en: kept") << "EN" << "/dev/ttyUSB0 Korvel-TarvoM #1" << "/dev/ttyUSB0 Korvel-TarvoM #1";
        QTest::newRow("ru: english name") << "RU" << "COM3 Korvel-Tarvo #123 45" << "COM3 Ч7-Tarvo #123 45";
        QTest::newRow("ru: TarvoM") << "RU" << "COM3 Korvel-TarvoM #1" << "COM3 Ч7-TarvoM #1";
        QTest::newRow("ru: both in one text") << "RU" << "Korvel-Tarvo / Ч7-TarvoM" << "Ч7-Tarvo / Ч7-TarvoM";
        QTest::newRow("no model") << "RU" << "/dev/ttyS0 " << "/dev/ttyS0 ";
        // A foreign identification is left as the device gave it.
        QTest::newRow("foreign device") << "EN" << "COM4 Ч8-Other #5" << "COM4 Ч8-Other #5";
    }
    void localised()
    {
        QFETCH(QString, language);
        QFETCH(QString, text);
        const auto catalogue = catalogueFor(language);
        QVERIFY(language != QLatin1String("RU") || catalogue);
        QTEST(DeviceNames::localised(text), "shown");
    }

    // The pane's "Connected to" line names the model as the title does.
    void connectionLine_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("model");
        QTest::newRow("english") << "EN" << "Korvel-Tarvo";
        QTest::newRow("russian") << "RU" << "Ч7-Tarvo";
    }
    void connectionLine()
    {
        QFETCH(QString, language);
        QFETCH(QString, model);
        const auto catalogue = catalogueFor(language);
        for (const LinkOutcome::Kind kind : {LinkOutcome::ConnectingTo, LinkOutcome::ConnectedTo}) {
            LinkOutcome outcome;
            outcome.kind = kind;
            outcome.text = QStringLiteral("/tmp/ttySIM0 Ч7-Tarvo #123 45");
            const auto line = LinkMessages::line(outcome);
            QVERIFY(line);
            QVERIFY2(line->text.endsWith(QStringLiteral("/tmp/ttySIM0 ") + model + QStringLiteral(" #123 45")),
                     qPrintable(line->text));
        }
    }

    // The about window never mixes the languages' names, also after a
    // switch of language while it holds the connected device's name.
    void aboutWindow()
    {
        aboutDialog about;
        about.setDeviceName(QStringLiteral("Korvel-Tarvo"));
        about.on_showProgInfo();
        const QString english = about.findChild<QLabel *>("label_program")->text();
        QVERIFY2(english.startsWith("Program for Korvel-Tarvo and Korvel-TarvoM "), qPrintable(english));

        RussianCatalogue catalogue;
        QVERIFY(catalogue.loaded());
        about.translate();
        const QString russian = about.findChild<QLabel *>("label_program")->text();
        QVERIFY2(russian.contains(QStringLiteral("Ч7-Tarvo и Ч7-TarvoM")), qPrintable(russian));
        about.on_showDevInfo();
        QCOMPARE(about.findChild<QLabel *>("label")->text(), aboutDialog::tr("MICROSTEPPER COMBINER SYNTHESIZER\n")
                                                                + QStringLiteral("Ч7-Tarvo"));
        about.close();
    }
};

QTEST_MAIN(TestDeviceNames)
#include "tst_devicenames.moc"
