#pragma once

// "About device" / "About program": the device's identity and versions from
// the last successful information read, or the program's version and contact.

#include <QDialog>

namespace Ui {
class aboutDialog;
}

class aboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit aboutDialog(QWidget *parent = nullptr);
    ~aboutDialog() override;

    void setContactText(const QString &text);
    bool showsDeviceInformation() const;

public slots:
    void setDeviceName(QString devName);
    void setDeviceInfo(QString softwareVersNumber, QString softwareVersDate, QString serialNumber,
                       QString comparatorVers, QString outherComparatorVers, QString PLIS_CPUvers,
                       QString OSFvers);
    void on_showDevInfo();
    void on_showProgInfo();
    void translate();

private slots:
    void on_pushButton_clicked();

private:
    void fillDeviceView();
    void fillProgramView();

    Ui::aboutDialog *ui;
    QString deviceName;
    QString m_softwareVersNumber, m_softwareVersDate, m_serialNumber, m_comparatorVers,
        m_outherComparatorVers, m_PLIS_CPUvers, m_OSFvers;
    QString m_contact;
};
