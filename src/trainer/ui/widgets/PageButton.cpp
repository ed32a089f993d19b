#include "trainer/ui/widgets/PageButton.h"

#include "shared/ui/Twips.h"
#include "trainer/ui/widgets/MainArtwork.h"

#include <QPainter>

PageButton::PageButton(int number, QWidget *parent) : QAbstractButton(parent), m_number(number) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(sizeHint());
    setObjectName(QStringLiteral("imgButton_") + QString::number(number));
}

void PageButton::setLook(PageButtonLook look) {
    if (m_look == look)
        return;
    m_look = look;
    update();
}

QSize PageButton::sizeHint() const {
    return QSize(Twips_ToPixels(675), Twips_ToPixels(675));
}

void PageButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, MainArt_PageButton(m_number, m_look, size()));
}

void PageButton::enterEvent(QEnterEvent *event) {
    QAbstractButton::enterEvent(event);
    emit hovered(m_number);
}
