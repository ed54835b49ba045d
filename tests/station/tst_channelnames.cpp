// The channels' names as every window shows them: "Channel n" for a name
// left empty, a long name's beginning with an ellipsis, the whole name for
// the result files, and one change notice per change.

#include "channelnames.h"

#include <QSignalSpy>
#include <QtTest>

class TestChannelNames : public QObject
{
    Q_OBJECT

private slots:
    void shownAndFull_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("full");
        QTest::newRow("named") << "GPS" << 0 << "GPS" << "GPS";
        QTest::newRow("empty") << "" << 2 << "Channel 3" << "Channel 3";
        QTest::newRow("blanks only") << "   " << 3 << "Channel 4" << "Channel 4";
        QTest::newRow("blanks around") << "  Cs 1 " << 1 << "Cs 1" << "Cs 1";
        QTest::newRow("exactly the length") << "ГЛОНАСС-прием1" << 0 << "ГЛОНАСС-прием1" << "ГЛОНАСС-прием1";
        QTest::newRow("one more") << "ГЛОНАСС-прием12" << 0 << "ГЛОНАСС-прием…" << "ГЛОНАСС-прием12";
        QTest::newRow("cut in a word") << "Hydrogen maser B" << 1 << "Hydrogen mase…" << "Hydrogen maser B";
        QTest::newRow("blank before the cut") << "Caesium beam tube" << 1 << "Caesium beam…"
                                              << "Caesium beam tube";
        // A character outside the basic plane is never cut in half.
        QTest::newRow("surrogate pair at the cut") << QStringLiteral("Rb standard \U0001D53Ax") << 0
                                                   << QStringLiteral("Rb standard…") << QStringLiteral("Rb standard \U0001D53Ax");
    }
    void shownAndFull()
    {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, shown);
        QFETCH(QString, full);
        QCOMPARE(ChannelNames::shownName(name, index), shown);
        QCOMPARE(ChannelNames::fullName(name, index), full);
        QVERIFY(ChannelNames::shownName(name, index).size() <= ChannelNames::ShownLength);
    }

    void changesAreAnnouncedOnce()
    {
        ChannelNames names;
        QSignalSpy changed(&names, &ChannelNames::changed);
        QCOMPARE(names.shownNames(), (QStringList{"Channel 1", "Channel 2", "Channel 3", "Channel 4"}));
        names.setNames({"GPS", " Cs "});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(names.names(), (QStringList{"GPS", "Cs", "", ""}));
        QCOMPARE(names.shownName(1), QStringLiteral("Cs"));
        QCOMPARE(names.fullName(3), QStringLiteral("Channel 4"));
        // The same names again, with other blanks, change nothing.
        names.setNames({"GPS ", "Cs", "", " "});
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestChannelNames)
#include "tst_channelnames.moc"
