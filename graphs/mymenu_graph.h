#pragma once

// The menu of one plot: "Save", "Copy to clipboard", "Print".

#include <QMenu>

class MyMenu_Graph : public QMenu
{
    Q_OBJECT

public:
    explicit MyMenu_Graph(QWidget *parent = nullptr);

    // Re-applies the captions in the current language.
    void retranslate();

signals:
    void saveGraph();
    void copyGraph();
    void printGraph();

public slots:
    void onClick(QAction *action);

private:
    QAction *m_save;
    QAction *m_copy;
    QAction *m_print;
};
