// The visibility menu and the plot menu.

#include "mymenu.h"
#include "mymenu_graph.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

const QStringList kNames = {"RFD1", "RFD2", "RFD3", "RFD4", "RFDEG1", "RFDEG2", "RFDEG3", "RFDEG4"};

QAction *entry(MyMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

class TestMyMenu : public QObject
{
    Q_OBJECT

private slots:
    void namesThenTheLastEntry()
    {
        MyMenu menu;
        menu.setNames({"a", "b"});
        menu.setNames(kNames);  // a second load replaces the first
        const QList<QAction *> actions = menu.actions();
        QCOMPARE(actions.size(), 9);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(actions.at(i)->text(), kNames.at(i));
            QVERIFY(actions.at(i)->isCheckable());
        }
        QCOMPARE(actions.last()->text(), QStringLiteral("Uncheck all"));
        QVERIFY(!actions.last()->isCheckable());
    }

    void setCheckedChecksExactlyTheNames_data()
    {
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QString>("lastEntry");
        QTest::newRow("all") << kNames << "Uncheck all";
        QTest::newRow("some") << QStringList{"RFD2", "RFDEG4", "unknown"} << "Uncheck all";
        QTest::newRow("none") << QStringList{} << "Check all";
    }

    void setCheckedChecksExactlyTheNames()
    {
        QFETCH(QStringList, checked);
        QFETCH(QString, lastEntry);
        MyMenu menu;
        menu.setNames(kNames);
        menu.setChecked(kNames);
        menu.setChecked(checked);
        QStringList expected;
        for (const QString &name : kNames) {
            if (checked.contains(name))
                expected << name;
        }
        QCOMPARE(menu.checkedNames(), expected);
        QCOMPARE(menu.actions().last()->text(), lastEntry);
    }

    // "Uncheck all" unchecks everything and becomes "Check all"; ticking the
    // graphs again by hand turns it back into "Uncheck all" with the last one.
    void uncheckAllThenCheckingByHand()
    {
        MyMenu menu;
        menu.setNames(kNames);
        menu.setChecked(kNames);
        QSignalSpy reported(&menu, &MyMenu::updateVisibility);

        menu.actions().last()->trigger();
        QCOMPARE(menu.checkedNames(), QStringList());
        QCOMPARE(menu.actions().last()->text(), QStringLiteral("Check all"));
        QCOMPARE(reported.takeLast().at(0).toStringList(), QStringList());

        for (int i = 0; i < kNames.size(); ++i) {
            entry(menu, kNames.at(i))->trigger();
            QCOMPARE(reported.takeLast().at(0).toStringList(), kNames.mid(0, i + 1));
            QCOMPARE(menu.actions().last()->text(),
                     i + 1 < kNames.size() ? QStringLiteral("Check all") : QStringLiteral("Uncheck all"));
        }
    }

    void checkAllChecksEverything()
    {
        MyMenu menu;
        menu.setNames(kNames);
        menu.setChecked({"RFD3"});
        entry(menu, "RFD3")->trigger();  // now none is checked
        QCOMPARE(menu.actions().last()->text(), QStringLiteral("Check all"));
        QSignalSpy reported(&menu, &MyMenu::updateVisibility);
        menu.actions().last()->trigger();
        QCOMPARE(menu.checkedNames(), kNames);
        QCOMPARE(menu.actions().last()->text(), QStringLiteral("Uncheck all"));
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.at(0).at(0).toStringList(), kNames);
    }

    // Unchecking one graph of all leaves "Uncheck all" as it is.
    void partialChoiceKeepsTheLastText()
    {
        MyMenu menu;
        menu.setNames(kNames);
        menu.setChecked(kNames);
        QSignalSpy reported(&menu, &MyMenu::updateVisibility);
        entry(menu, "RFDEG2")->trigger();
        QStringList expected = kNames;
        expected.removeOne("RFDEG2");
        QCOMPARE(reported.takeLast().at(0).toStringList(), expected);
        QCOMPARE(menu.actions().last()->text(), QStringLiteral("Uncheck all"));
    }

    void menuStaysOpenAfterAChoice()
    {
        MyMenu menu;
        menu.setNames(kNames);
        menu.setChecked(kNames);
        menu.popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        menu.hide();  // what the menu does itself before it reports a choice
        entry(menu, "RFD1")->trigger();
        QVERIFY(menu.isVisible());
    }

    void plotMenuEmitsTheChosenAction_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("save") << 0 << "Save";
        QTest::newRow("copy") << 1 << "Copy to clipboard";
        QTest::newRow("print") << 2 << "Print";
    }

    void plotMenuEmitsTheChosenAction()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        MyMenu_Graph menu;
        QCOMPARE(menu.actions().size(), 3);
        QCOMPARE(menu.actions().at(index)->text(), text);
        QSignalSpy save(&menu, &MyMenu_Graph::saveGraph);
        QSignalSpy copy(&menu, &MyMenu_Graph::copyGraph);
        QSignalSpy print(&menu, &MyMenu_Graph::printGraph);
        menu.actions().at(index)->trigger();
        QCOMPARE(QList<int>({save.size(), copy.size(), print.size()}),
                 QList<int>({index == 0, index == 1, index == 2}));
    }
};

QTEST_MAIN(TestMyMenu)
#include "tst_mymenu.moc"
