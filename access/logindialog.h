#pragma once

// The login dialog: user name, masked password, "Remember me", "Login" and a
// thin bar with one cell per attempt, gray for each attempt left. It only
// collects the input; CAuthentication decides what a click means.
// Closing it with the title-bar button hides it (ending a modal run); the
// owner deletes it. While a password is being checked its fields and button
// are disabled and it cannot be closed, so every attempt gets its answer.

#include <QColor>
#include <QDialog>
#include <QVector>

namespace Ui { class CMainWindow; }

class LoginDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LoginDialog(int attempts, QWidget *parent = nullptr);
    ~LoginDialog() override;

    QString userName() const;
    QString password() const;
    void setUserName(const QString &name);
    void setPassword(const QString &password);
    bool isRememberChecked() const;
    void setRememberChecked(bool checked);

    void setChecking(bool checking);
    bool isChecking() const { return m_checking; }

    // Paints the first `remaining` cells gray and the rest white.
    void setRemainingAttempts(int remaining);
    // The colours of the attempt cells, left to right.
    QVector<QColor> attemptCellColours() const;

    static QColor remainingColour() { return QColor(190, 190, 190); }
    static QColor usedColour() { return QColor(Qt::white); }

public slots:
    void translate();
    void reject() override;

signals:
    void clickButtonEnter();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Ui::CMainWindow *ui;
    bool m_checking = false;
};
