// The help window's geometry: the contents tree with the two buttons under
// it, the divider and the page fill the window without overlapping, and the
// divider stops where either pane would become too narrow.

#include "helplayout.h"

#include <QtTest>

class TestHelpLayout : public QObject
{
    Q_OBJECT

private slots:
    void fillsTheWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("dividerX");
        QTest::addColumn<int>("expectedDividerX");
        QTest::newRow("default") << QSize(1150, 720) << 326 << 326;
        QTest::newRow("dragged right") << QSize(1600, 900) << 900 << 900;
        QTest::newRow("too far left") << QSize(1150, 500) << 20 << HelpLayout::kMargin + HelpLayout::kMinTreeWidth;
        QTest::newRow("too far right") << QSize(1150, 500) << 1140
                                       << 1150 - HelpLayout::kMargin - HelpLayout::kMinPageWidth
                                              - HelpLayout::kDividerWidth;
    }
    void fillsTheWindow()
    {
        QFETCH(QSize, window);
        QFETCH(int, dividerX);
        QFETCH(int, expectedDividerX);
        const HelpLayout l = HelpLayout::arrange(window, dividerX, 28);
        QCOMPARE(l.divider.x(), expectedDividerX);
        const QList<QRect> parts = {l.tree, l.divider, l.page, l.prevButton, l.nextButton};
        const QRect inside(QPoint(0, 0), window);
        for (int i = 0; i < parts.size(); ++i) {
            QVERIFY2(inside.contains(parts[i]), qPrintable(QStringLiteral("part %1 leaves the window").arg(i)));
            for (int j = i + 1; j < parts.size(); ++j)
                QVERIFY2(!parts[i].intersects(parts[j]), qPrintable(QStringLiteral("parts %1 and %2 overlap").arg(i).arg(j)));
        }
        QVERIFY(l.tree.width() >= HelpLayout::kMinTreeWidth);
        QVERIFY(l.page.width() >= HelpLayout::kMinPageWidth);
        // The tree and its buttons share the left column; the page reaches
        // the right and bottom margins.
        QCOMPARE(l.prevButton.left(), l.tree.left());
        QCOMPARE(l.nextButton.right(), l.tree.right());
        QCOMPARE(l.page.right(), window.width() - 1 - HelpLayout::kMargin);
        QCOMPARE(l.page.bottom(), window.height() - 1 - HelpLayout::kMargin);
        QCOMPARE(l.prevButton.bottom(), l.page.bottom());
        QCOMPARE(l.divider.left(), l.tree.right() + 1);
        QCOMPARE(l.page.left(), l.divider.right() + 1);
    }
};

QTEST_GUILESS_MAIN(TestHelpLayout)
#include "tst_helplayout.moc"
