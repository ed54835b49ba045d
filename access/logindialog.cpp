#include "logindialog.h"
#include "ui_cmainwindow.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QTableWidgetItem>

LoginDialog::LoginDialog(int attempts, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , ui(new Ui::CMainWindow)
{
    ui->setupUi(this);
    setFixedSize(335, 155);
    setWindowModality(Qt::ApplicationModal);

    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    QTableWidget *bar = ui->attempts_table;
    bar->setRowCount(1);
    bar->setColumnCount(qMax(attempts, 0));
    bar->horizontalHeader()->setMinimumSectionSize(1);
    bar->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    bar->verticalHeader()->setMinimumSectionSize(1);
    bar->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int column = 0; column < bar->columnCount(); ++column) {
        auto *cell = new QTableWidgetItem;
        cell->setFlags(Qt::NoItemFlags);
        bar->setItem(0, column, cell);
    }
    setRemainingAttempts(attempts);

    connect(ui->login_pBtn, &QPushButton::clicked, this, &LoginDialog::clickButtonEnter);
}

LoginDialog::~LoginDialog()
{
    delete ui;
}

QString LoginDialog::userName() const { return ui->userName_line->text(); }
QString LoginDialog::password() const { return ui->password_line->text(); }
void LoginDialog::setUserName(const QString &name) { ui->userName_line->setText(name); }
void LoginDialog::setPassword(const QString &password) { ui->password_line->setText(password); }
bool LoginDialog::isRememberChecked() const { return ui->rememberMe_chBox->isChecked(); }
void LoginDialog::setRememberChecked(bool checked) { ui->rememberMe_chBox->setChecked(checked); }

void LoginDialog::setChecking(bool checking)
{
    m_checking = checking;
    for (QWidget *input : {static_cast<QWidget *>(ui->userName_line), static_cast<QWidget *>(ui->password_line),
                           static_cast<QWidget *>(ui->rememberMe_chBox), static_cast<QWidget *>(ui->login_pBtn)})
        input->setEnabled(!checking);
    // Disabling took the focus away: give it back where typing goes on.
    if (!checking)
        (ui->userName_line->text().isEmpty() ? ui->userName_line : ui->password_line)->setFocus();
}

void LoginDialog::setRemainingAttempts(int remaining)
{
    QTableWidget *bar = ui->attempts_table;
    for (int column = 0; column < bar->columnCount(); ++column)
        bar->item(0, column)->setBackground(column < remaining ? remainingColour() : usedColour());
}

QVector<QColor> LoginDialog::attemptCellColours() const
{
    QVector<QColor> colours;
    const QTableWidget *bar = ui->attempts_table;
    for (int column = 0; column < bar->columnCount(); ++column)
        colours.append(bar->item(0, column)->background().color());
    return colours;
}

void LoginDialog::translate()
{
    ui->retranslateUi(this);
}

void LoginDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QDialog::changeEvent(event);
}

void LoginDialog::closeEvent(QCloseEvent *event)
{
    // Keep the object: the caller reads the fields after the modal run.
    if (!m_checking)
        hide();
    event->ignore();
}

void LoginDialog::reject()
{
    if (!m_checking)
        QDialog::reject();
}
