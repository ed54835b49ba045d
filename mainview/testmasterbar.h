#pragma once

// The main window's line for a test-master run: while a run goes on it says
// so plainly, with the iteration and the seconds to the next switch, and
// offers a Stop button that needs no developer mode. Hidden while no test
// runs.

#include <QWidget>

class QLabel;
class QPushButton;
class TestMasterRun;

class TestMasterBar : public QWidget
{
    Q_OBJECT

public:
    explicit TestMasterBar(TestMasterRun &run, QWidget *parent = nullptr);

    QString text() const;
    QPushButton *stopButton() const { return m_stop; }

public slots:
    // The texts in the current language.
    void retranslate();

signals:
    // The line appeared or went (a run started or ended).
    void shownChanged(bool shown);

private:
    void follow(bool running);
    void showProgress();

    TestMasterRun &m_run;
    QLabel *m_label;
    QPushButton *m_stop;
};
