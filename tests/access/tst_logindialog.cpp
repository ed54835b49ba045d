// The login dialog on its own: frame, places, the attempts bar as painted,
// the Login signal, closing by the title bar, and the wait for a check.

#include "logindialog.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

class TestLoginDialog : public QObject
{
    Q_OBJECT

    static QImage shown(LoginDialog &dialog)
    {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            qWarning("dialog not exposed");
        return dialog.grab().toImage();
    }

private slots:
    void frame()
    {
        LoginDialog dialog(3);
        QCOMPARE(dialog.minimumSize(), QSize(335, 155));
        QCOMPARE(dialog.maximumSize(), QSize(335, 155));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Authentication"));
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);

        const Qt::WindowFlags flags = dialog.windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));

        auto *password = dialog.findChild<QLineEdit *>(QStringLiteral("password_line"));
        QVERIFY(password);
        QCOMPARE(password->echoMode(), QLineEdit::Password);

        // The dialog's own background, between the check box and the bar.
        const QImage image = shown(dialog);
        QCOMPARE(image.size(), QSize(335, 155));
        QCOMPARE(QColor(image.pixel(150, 135)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(2, 125)), QColor(Qt::white));
    }

    void widgets_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");   // placeholder or label

        QTest::newRow("user name") << "userName_line" << QRect(0, 0, 335, 45) << "Username";
        QTest::newRow("password") << "password_line" << QRect(0, 45, 335, 45) << "Password";
        QTest::newRow("remember me") << "rememberMe_chBox" << QRect(5, 95, 245, 25) << "Remember me";
        QTest::newRow("login") << "login_pBtn" << QRect(255, 95, 75, 25) << "Login";
        QTest::newRow("attempts bar") << "attempts_table" << QRect(0, 149, 335, 6) << QString();
    }

    void widgets()
    {
        QFETCH(QString, objectName);
        QFETCH(QRect, geometry);
        QFETCH(QString, text);

        LoginDialog dialog(3);
        auto *widget = dialog.findChild<QWidget *>(objectName);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), geometry);
        if (auto *line = qobject_cast<QLineEdit *>(widget))
            QCOMPARE(line->placeholderText(), text);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            QCOMPARE(button->text(), text);
    }

    void attemptsBarIsInert()
    {
        LoginDialog dialog(3);
        auto *bar = dialog.findChild<QTableWidget *>(QStringLiteral("attempts_table"));
        QVERIFY(bar);
        QCOMPARE(bar->rowCount(), 1);
        QCOMPARE(bar->columnCount(), 3);
        QVERIFY(!bar->showGrid());
        QVERIFY(bar->horizontalHeader()->isHidden());
        QVERIFY(bar->verticalHeader()->isHidden());
        QCOMPARE(bar->focusPolicy(), Qt::NoFocus);
        QCOMPARE(bar->selectionMode(), QAbstractItemView::NoSelection);
        QCOMPARE(bar->editTriggers(), QAbstractItemView::NoEditTriggers);
        for (int column = 0; column < 3; ++column)
            QCOMPARE(bar->item(0, column)->flags(), Qt::NoItemFlags);

        // Clicking a cell selects nothing and takes no focus.
        shown(dialog);
        QTest::mouseClick(bar->viewport(), Qt::LeftButton, {}, QPoint(50, 3));
        QVERIFY(bar->selectedItems().isEmpty());
        QVERIFY(!bar->hasFocus());
    }

    void remainingAttempts_data()
    {
        QTest::addColumn<int>("cells");
        QTest::addColumn<int>("remaining");
        QTest::addColumn<QString>("pattern");   // G gray, W white

        QTest::newRow("3 of 3") << 3 << 3 << "GGG";
        QTest::newRow("2 of 3") << 3 << 2 << "GGW";
        QTest::newRow("1 of 3") << 3 << 1 << "GWW";
        QTest::newRow("0 of 3") << 3 << 0 << "WWW";
        QTest::newRow("below 0") << 3 << -1 << "WWW";
        QTest::newRow("above the cells") << 3 << 7 << "GGG";
        QTest::newRow("2 of 5") << 5 << 2 << "GGWWW";
        QTest::newRow("1 of 1") << 1 << 1 << "G";
    }

    void remainingAttempts()
    {
        QFETCH(int, cells);
        QFETCH(int, remaining);
        QFETCH(QString, pattern);

        LoginDialog dialog(cells);
        dialog.setRemainingAttempts(0);   // start from the opposite picture
        dialog.setRemainingAttempts(cells);
        dialog.setRemainingAttempts(remaining);

        const QColor gray(190, 190, 190);
        QString reported;
        for (const QColor &colour : dialog.attemptCellColours())
            reported += colour == gray ? QLatin1Char('G') : colour == QColor(Qt::white) ? QLatin1Char('W') : QLatin1Char('?');
        QCOMPARE(reported, pattern);

        // What the operator sees: equal cells along the bottom 6 pixels.
        const QImage image = shown(dialog);
        auto *bar = dialog.findChild<QTableWidget *>(QStringLiteral("attempts_table"));
        int total = 0;
        for (int column = 0; column < cells; ++column) {
            QVERIFY(qAbs(bar->columnWidth(column) - 335 / cells) <= 1);
            total += bar->columnWidth(column);
        }
        QCOMPARE(total, 335);
        QString painted;
        for (int column = 0; column < cells; ++column) {
            const int x = (2 * column + 1) * 335 / (2 * cells);
            const QColor top(image.pixel(x, 149));
            const QColor bottom(image.pixel(x, 154));
            QCOMPARE(top, bottom);
            painted += top == gray ? QLatin1Char('G') : top == QColor(Qt::white) ? QLatin1Char('W') : QLatin1Char('?');
        }
        QCOMPARE(painted, pattern);
    }

    void loginEmitsClickButtonEnter()
    {
        LoginDialog dialog(3);
        shown(dialog);
        QSignalSpy spy(&dialog, &LoginDialog::clickButtonEnter);
        auto *login = dialog.findChild<QPushButton *>(QStringLiteral("login_pBtn"));
        QTest::mouseClick(login, Qt::LeftButton);
        QCOMPARE(spy.count(), 1);

        // Enter in the password field presses Login as well.
        auto *password = dialog.findChild<QLineEdit *>(QStringLiteral("password_line"));
        password->setFocus();
        QTest::keyClick(password, Qt::Key_Return);
        QCOMPARE(spy.count(), 2);
        QVERIFY(dialog.isVisible());
    }

    void closingHidesAndEndsTheModalRun()
    {
        QPointer<LoginDialog> dialog = new LoginDialog(3);
        dialog->setUserName(QStringLiteral("alice"));
        dialog->setRememberChecked(true);
        QTimer::singleShot(0, dialog, [dialog] {
            QVERIFY(QApplication::activeModalWidget() == dialog);
            dialog->close();
        });
        dialog->exec();
        QVERIFY(dialog);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->userName(), QStringLiteral("alice"));
        QVERIFY(dialog->isRememberChecked());
        delete dialog;
    }

    // While a password is checked nothing can be typed, pressed or closed;
    // afterwards all of it works again.
    void checkingHoldsTheDialog_data()
    {
        QTest::addColumn<QString>("closing");
        QTest::newRow("title bar") << "close";
        QTest::newRow("Escape") << "escape";
    }

    void checkingHoldsTheDialog()
    {
        QFETCH(QString, closing);
        LoginDialog dialog(3);
        shown(dialog);
        QSignalSpy clicks(&dialog, &LoginDialog::clickButtonEnter);
        const auto tryToClose = [&] {
            if (closing == QLatin1String("close"))
                dialog.close();
            else
                QTest::keyClick(&dialog, Qt::Key_Escape);
        };
        const QStringList inputs = {"userName_line", "password_line", "rememberMe_chBox", "login_pBtn"};

        dialog.setChecking(true);
        QVERIFY(dialog.isChecking());
        for (const QString &name : inputs)
            QVERIFY2(!dialog.findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("login_pBtn")), Qt::LeftButton);
        QCOMPARE(clicks.count(), 0);
        tryToClose();
        QVERIFY(dialog.isVisible());

        dialog.setChecking(false);
        for (const QString &name : inputs)
            QVERIFY2(dialog.findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
        tryToClose();
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TestLoginDialog)
#include "tst_logindialog.moc"
