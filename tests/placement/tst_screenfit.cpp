// Where windows open, as geometry: beside the main window where there is
// room, centred on it where there is none, always inside the screen's
// available area; stored frames kept on the screen they are on, or brought
// back whole onto a screen that is there.

#include "screenfit.h"

#include <QtTest>

namespace {

// A 1024 x 768 screen with a panel of 32 px at the bottom, and a larger one
// on its right.
const QRect kSmall(0, 0, 1024, 736);
const QRect kLarge(1024, 0, 1920, 1080);

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void inside_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("already inside") << QRect(100, 100, 300, 200) << QRect(100, 100, 300, 200);
        QTest::newRow("over the right edge") << QRect(900, 100, 300, 200) << QRect(724, 100, 300, 200);
        QTest::newRow("below the panel") << QRect(100, 700, 300, 200) << QRect(100, 536, 300, 200);
        QTest::newRow("above and left") << QRect(-50, -20, 300, 200) << QRect(0, 0, 300, 200);
        QTest::newRow("taller than the screen") << QRect(200, 100, 788, 881) << QRect(200, 0, 788, 736);
        QTest::newRow("larger every way") << QRect(-10, -10, 2000, 2000) << QRect(0, 0, 1024, 736);
    }

    void inside()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, expected);
        QCOMPARE(ScreenFit::inside(frame, kSmall), expected);
    }

    void firstPlace_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("expected");
        const QRect left(0, 100, 618, 448);   // the main window at the left edge
        const QRect right(406, 100, 618, 448);  // at the right edge
        const QRect middle(203, 150, 618, 448);
        QTest::newRow("room on the right") << left << QSize(400, 300) << QRect(618, 100, 400, 300);
        QTest::newRow("room on the left only") << right << QSize(400, 300) << QRect(6, 100, 400, 300);
        QTest::newRow("no room beside: centred on it") << middle << QSize(668, 272) << QRect(178, 238, 668, 272);
        QTest::newRow("centred, kept above the panel") << QRect(203, 280, 618, 448) << QSize(788, 600)
                                                       << QRect(118, 136, 788, 600);
        QTest::newRow("beside, lifted above the panel") << QRect(0, 500, 618, 200) << QSize(400, 300)
                                                        << QRect(618, 436, 400, 300);
        QTest::newRow("larger than the screen") << middle << QSize(1158, 754) << QRect(0, 0, 1024, 736);
        QTest::newRow("no main window: the middle") << QRect() << QSize(400, 300) << QRect(312, 218, 400, 300);
    }

    void firstPlace()
    {
        QFETCH(QRect, anchor);
        QFETCH(QSize, frame);
        QFETCH(QRect, expected);
        const QRect place = ScreenFit::firstPlace(frame, anchor, kSmall);
        QCOMPARE(place, expected);
        QVERIFY(kSmall.contains(place));
    }

    void restored_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<bool>("largeThere");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("on the small screen") << QRect(100, 100, 400, 300) << true << QRect(100, 100, 400, 300);
        QTest::newRow("on the large screen") << QRect(1500, 600, 788, 400) << true << QRect(1500, 600, 788, 400);
        QTest::newRow("large screen gone") << QRect(1500, 600, 788, 400) << false << QRect(236, 336, 788, 400);
        QTest::newRow("across both, mostly the large") << QRect(900, 100, 400, 300) << true
                                                       << QRect(1024, 100, 400, 300);
        QTest::newRow("across both, mostly the small") << QRect(800, 100, 400, 300) << true
                                                       << QRect(624, 100, 400, 300);
        QTest::newRow("far away, no screen") << QRect(30000, 30000, 400, 300) << true << QRect(624, 436, 400, 300);
        QTest::newRow("negative, left of every screen") << QRect(-2000, 50, 400, 300) << true
                                                        << QRect(0, 50, 400, 300);
    }

    void restored()
    {
        QFETCH(QRect, frame);
        QFETCH(bool, largeThere);
        QFETCH(QRect, expected);
        const QVector<QRect> areas = largeThere ? QVector<QRect>{kSmall, kLarge} : QVector<QRect>{kSmall};
        QCOMPARE(ScreenFit::restored(frame, areas), expected);
    }
};

QTEST_GUILESS_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
