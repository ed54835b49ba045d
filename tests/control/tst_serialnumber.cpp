// The serial-number dialog: its two states, what it shows while the
// operator edits, and what it sends.

#include "commands.h"
#include "controltesthelpers.h"
#include "serialnumber.h"

#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QtTest>

class TestSerialNumber : public QObject
{
    Q_OBJECT

    struct Dialog {
        PageBench bench;
        SerialNumber window;
        QLineEdit *line;
        QPushButton *button;
        QPushButton *cancel;
        QLabel *warning;
        const QList<DeviceRequest> &sent;
        Dialog()
            : line(window.findChild<QLineEdit *>("serialNum_line")),
              button(window.findChild<QPushButton *>("pushButton")),
              cancel(window.findChild<QPushButton *>("pushButton_cancel")),
              warning(window.findChild<QLabel *>("warning_lbl")), sent(bench.sent)
        {
            window.setCommands(bench.context().commands);
            window.myShow();
        }
        QString numberSent() const { return bench.last(COMMAND_SET_SERIAL_NUMBER).get<request::SerialNumber>().text; }
        // Types into the emptied field; \x01 moves the cursor one place on.
        void type(const QString &keys)
        {
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Delete);
            line->home(false);
            for (const QChar c : keys) {
                if (c == QChar(1))
                    QTest::keyClick(line, Qt::Key_Right);
                else
                    QTest::keyClick(line, c.toLatin1());
            }
        }
        void verifyShowing(const QString &text)
        {
            QVERIFY(!window.isEditing());
            QCOMPARE(button->text(), QStringLiteral("Change"));
            QVERIFY(line->isReadOnly());
            QCOMPARE(line->styleSheet(), QStringLiteral("QLineEdit{background-color: #ffffff}"));
            QVERIFY(cancel->isHidden());
            QVERIFY(warning->isHidden());
            QCOMPARE(line->text(), text);
        }
    };

private slots:

    void numberArrivingWhileEditingIsNotShown()
    {
        Dialog d;
        d.window.updateSerialNumber("123 45");
        d.verifyShowing("123 45");
        d.button->click();
        QVERIFY(d.window.isEditing());
        QCOMPARE(d.button->text(), QStringLiteral("Set"));
        QVERIFY(!d.line->isReadOnly());
        QCOMPARE(d.line->styleSheet(), QStringLiteral("QLineEdit{background-color: #fad4ec}"));
        QVERIFY(!d.cancel->isHidden());
        d.type("98765");
        d.window.updateSerialNumber("555 55");
        QCOMPARE(d.line->text(), QStringLiteral("987 65"));
        // Cancel puts back what was shown before editing, not what arrived.
        d.cancel->click();
        d.verifyShowing("123 45");
        QCOMPARE(d.sent.size(), 0);
        // Showing again, the device's numbers come through.
        d.window.updateSerialNumber("555 55");
        QCOMPARE(d.line->text(), QStringLiteral("555 55"));
    }

    void incompleteNumberIsRefused_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::newRow("four of five digits") << "1234";
        QTest::newRow("nothing typed") << "";
        // Digits skipped with the cursor leave blanks inside the six characters.
        QTest::newRow("a gap in the first group") << "1\x01\x01" "45";
    }
    void incompleteNumberIsRefused()
    {
        QFETCH(QString, keys);
        Dialog d;
        d.window.updateSerialNumber("123 45");
        d.button->click();
        d.type(keys);
        QVERIFY(!SerialNumber::isComplete(d.line->text()));
        d.button->click();
        QVERIFY(!d.warning->isHidden());
        QCOMPARE(d.warning->text(), QStringLiteral("Incorrect format: five digits are needed, as in 123 45."));
        QVERIFY(d.window.isEditing());
        QCOMPARE(d.button->text(), QStringLiteral("Set"));
        QCOMPARE(d.sent.size(), 0);
    }

    void completeNumberIsSentAndReadBack()
    {
        Dialog d;
        d.window.updateSerialNumber("123 45");
        d.button->click();
        d.type("1234");
        d.button->click();
        QVERIFY(!d.warning->isHidden());
        d.type("12346");
        d.button->click();
        QCOMPARE(d.numberSent(), QStringLiteral("123 46"));
        QCOMPARE(d.sent.size(), 2);
        QCOMPARE(d.bench.commands(), (QList<int>{COMMAND_SET_SERIAL_NUMBER, COMMAND_GET_DEVICE_INFO}));
        d.verifyShowing("123 46");
    }

    // Without a link nothing is sent and the typed number is not shown as
    // the device's: the entry stays open, to be set once the link is back.
    void setIsRefusedWhileTheLinkIsDown()
    {
        Dialog d;
        d.bench.linkUp = false;
        d.window.updateSerialNumber("123 45");
        d.button->click();
        d.type("12346");
        {
            MessageBoxCatcher boxes;
            d.button->click();
            QCOMPARE(boxes.texts(), QStringList{"No connection to the device: nothing was sent."});
        }
        QCOMPARE(d.sent.size(), 0);
        QVERIFY(d.window.isEditing());
        QCOMPARE(d.line->text(), QStringLiteral("123 46"));
        d.bench.linkUp = true;
        d.button->click();
        QCOMPARE(d.sent.size(), 2);
        d.verifyShowing("123 46");
    }

    void languageChangeKeepsTheState()
    {
        Dialog d;
        d.window.updateSerialNumber("123 45");
        d.button->click();
        d.type("777");
        d.window.translate();
        QVERIFY(d.window.isEditing());
        QCOMPARE(d.button->text(), QStringLiteral("Set"));
        QCOMPARE(d.line->text(), QStringLiteral("777 "));
        QVERIFY(!d.cancel->isHidden());
    }
};

QTEST_MAIN(TestSerialNumber)
#include "tst_serialnumber.moc"
