// The navigation history the two help windows share: entries appended as the
// operator chooses them, Prev and Next stepping through them.

#include "helphistory.h"

#include <QStandardItemModel>
#include <QtTest>

class TestHelpHistory : public QObject
{
    Q_OBJECT

    QStandardItemModel m_model;
    QModelIndex entry(int row) const { return m_model.index(row, 0); }

    // The rows of the entries, in order, and the row at the position.
    QList<int> rows(const HelpHistory &history) const
    {
        QList<int> result;
        for (int i = 0; i < history.size(); ++i)
            result.append(history.at(i).row());
        return result;
    }

private slots:
    void initTestCase()
    {
        for (int row = 0; row < 5; ++row)
            m_model.appendRow(new QStandardItem(QStringLiteral("page %1").arg(row)));
    }

    void startsEmpty()
    {
        HelpHistory history;
        QCOMPARE(history.position(), -1);
        QVERIFY(!history.back().isValid());
        QVERIFY(!history.forward().isValid());
        QCOMPARE(history.position(), -1);
    }

    void sameEntryTwiceIsRecordedOnce()
    {
        HelpHistory history;
        history.choose(entry(1));
        QCOMPARE(history.position(), 0);
        history.choose(entry(1));
        QCOMPARE(rows(history), (QList<int>{1}));
        QCOMPARE(history.position(), 0);
        history.choose(entry(2));
        history.choose(entry(2));
        QCOMPARE(rows(history), (QList<int>{1, 2}));
        QCOMPARE(history.position(), 1);
    }

    void stepsBackAndForward()
    {
        HelpHistory history;
        for (int row : {0, 1, 2})
            history.choose(entry(row));
        QVERIFY(!history.canGoForward());
        QCOMPARE(history.back(), entry(1));
        QCOMPARE(history.back(), entry(0));
        QVERIFY(!history.canGoBack());
        QVERIFY(!history.back().isValid());
        QCOMPARE(history.position(), 0);
        QCOMPARE(history.forward(), entry(1));
        QCOMPARE(history.forward(), entry(2));
        QVERIFY(!history.forward().isValid());
        QCOMPARE(history.position(), 2);
    }

    // Showing the entry a step leads to goes through the contents-entry
    // operation again, which must append nothing.
    void showingTheSteppedEntryAppendsNothing()
    {
        HelpHistory history;
        for (int row : {0, 1, 2})
            history.choose(entry(row));
        history.choose(history.back());
        QCOMPARE(rows(history), (QList<int>{0, 1, 2}));
        QCOMPARE(history.position(), 1);
    }

    void afterGoingBackANewEntryGoesAtTheEnd()
    {
        HelpHistory history;
        for (int row : {0, 1, 2})
            history.choose(entry(row));
        history.back();
        history.back();
        history.choose(entry(3));
        QCOMPARE(rows(history), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(history.position(), 3);
        QVERIFY(history.canGoBack());
        QVERIFY(!history.canGoForward());
    }

    void invalidEntryAndClear()
    {
        HelpHistory history;
        history.choose(QModelIndex());
        QCOMPARE(history.size(), 0);
        history.choose(entry(4));
        history.clear();
        QCOMPARE(history.size(), 0);
        QCOMPARE(history.position(), -1);
    }
};

QTEST_GUILESS_MAIN(TestHelpHistory)
#include "tst_helphistory.moc"
