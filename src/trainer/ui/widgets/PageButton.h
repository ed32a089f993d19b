#pragma once

#include "trainer/ui/PageSwitch.h"

#include <QAbstractButton>

// A page button of the main window: a picture in one of three looks (normal, highlighted
// under the mouse, selected while its page is shown), with a hand cursor. A disabled
// button keeps its picture (the button of the shown page takes no clicks but does not
// turn grey).
class PageButton : public QAbstractButton {
    Q_OBJECT
public:
    PageButton(int number, QWidget *parent = nullptr);

    int number() const { return m_number; }
    void setLook(PageButtonLook look);
    PageButtonLook look() const { return m_look; }

    QSize sizeHint() const override;

signals:
    void hovered(int number);

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;

private:
    int m_number;
    PageButtonLook m_look = PageButtonLook::Normal;
};
