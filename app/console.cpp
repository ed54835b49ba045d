#include "console.h"

#include "mainwindow.h"

Console::Console(QObject *parent) : QObject(parent), m_window(std::make_unique<MainWindow>()) {}

Console::~Console() = default;

void Console::show()
{
    m_window->show();
}

void Console::close()
{
    m_window->closeWithoutQuestions();
}

QWidget *Console::mainWindow() const
{
    return m_window.get();
}
