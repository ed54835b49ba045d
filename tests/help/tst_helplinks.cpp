// The guide's addresses as the help browser reads them: backslashes and ".."
// segments in links, and the spellings of an image's suffix to try.

#include "helplinks.h"

#include <QtTest>

class TestHelpLinks : public QObject
{
    Q_OBJECT

private slots:
    void normalisedPath_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a/b/../c") << "a/b/../c" << "a/c";
        QTest::newRow("nothing to do") << "qthelp://org.quelmar.guide.en/doc/help/en/graphs.html"
                                       << "qthelp://org.quelmar.guide.en/doc/help/en/graphs.html";
        QTest::newRow("backslashes") << "qthelp://ns/doc/help\\en\\graphs.html" << "qthelp://ns/doc/help/en/graphs.html";
        QTest::newRow("backslashes and ..") << "qthelp://ns/doc/help\\en\\..\\..\\screenshots\\en\\main-window.png"
                                            << "qthelp://ns/doc/screenshots/en/main-window.png";
        QTest::newRow("two levels") << "qthelp://ns/doc/a/b/c/../../d.html" << "qthelp://ns/doc/a/d.html";
        QTest::newRow("place in a page kept") << "qthelp://ns/doc/help/x/../en/logs.html#parameter-log"
                                              << "qthelp://ns/doc/help/en/logs.html#parameter-log";
    }
    void normalisedPath()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(HelpLinks::normalisedPath(text), expected);
        QCOMPARE(HelpLinks::normalisedUrl(QUrl(text)), QUrl(expected));
    }

    void resourceSpellings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("lower case") << "qthelp://ns/doc/screenshots/en/help.png"
                                    << QStringList{"qthelp://ns/doc/screenshots/en/help.png",
                                                   "qthelp://ns/doc/screenshots/en/help.PNG"};
        QTest::newRow("upper case") << "qthelp://ns/doc/shot.PNG"
                                    << QStringList{"qthelp://ns/doc/shot.PNG", "qthelp://ns/doc/shot.png"};
        QTest::newRow("no picture") << "qthelp://ns/doc/help/en/index.html"
                                    << QStringList{"qthelp://ns/doc/help/en/index.html"};
    }
    void resourceSpellings()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(HelpLinks::resourceSpellings(text), expected);
    }
};

QTEST_GUILESS_MAIN(TestHelpLinks)
#include "tst_helplinks.moc"
