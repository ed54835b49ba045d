#include "mymenu_graph.h"

MyMenu_Graph::MyMenu_Graph(QWidget *parent)
    : QMenu(parent), m_save(addAction(QString())), m_copy(addAction(QString())), m_print(addAction(QString()))
{
    retranslate();
    connect(this, &QMenu::triggered, this, &MyMenu_Graph::onClick);
}

void MyMenu_Graph::retranslate()
{
    m_save->setText(tr("Save"));
    m_copy->setText(tr("Copy to clipboard"));
    m_print->setText(tr("Print"));
}

void MyMenu_Graph::onClick(QAction *action)
{
    const QString text = action->text();
    if (text == tr("Save"))
        emit saveGraph();
    else if (text == tr("Copy to clipboard"))
        emit copyGraph();
    else if (text == tr("Print"))
        emit printGraph();
}
