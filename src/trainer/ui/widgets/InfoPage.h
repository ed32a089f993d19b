#pragma once

#include "trainer/ui/widgets/MainPage.h"

#include <QObject>

#include <array>

class QLabel;
struct Trainer;

// The info page: the product name, the version, the texts about the program, the maker's
// home page (a label that opens it when clicked) and the support address.
class InfoPage : public QObject, public MainPage {
    Q_OBJECT
public:
    InfoPage(Trainer &trainer, QObject *parent);

    void Page_Build(QWidget *frame) override;
    QWidget *frameWidget() const override { return m_body; }
    void Texts_Apply() override;
    void Page_Enter() override { Info_GUIInitialize(); }

    // Shows the program's version.
    void Info_GUIInitialize();

    QLabel *infoLabel(int i) const { return lblInfo[i]; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Trainer &m_trainer;
    QWidget *m_body = nullptr;
    std::array<QLabel *, 12> lblInfo{};
};
