#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The Assistant's info window: its title and version, two lines about it, its web page as
// a link and OK. Centred on the screen, modal over the main window.
class frmInfo : public QDialog {
    Q_OBJECT
public:
    frmInfo(const QString &title, QWidget *parent = nullptr);

    QLabel *lblTitle = nullptr;
    QLabel *lblText = nullptr;
    QLabel *lblLink = nullptr;
    QPushButton *cmdOK = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};
