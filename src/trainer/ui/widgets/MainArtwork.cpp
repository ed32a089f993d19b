#include "trainer/ui/widgets/MainArtwork.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <cmath>

namespace {

QPixmap blank(QSize size) {
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The symbol of a page button, drawn into the square r in colour c.
void drawPageSymbol(QPainter &p, int button, const QRectF &r, const QColor &c) {
    const qreal w = r.width();
    QPen pen(c, w * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QPointF o = r.topLeft();
    auto at = [&](qreal x, qreal y) { return o + QPointF(x * w, y * w); };
    switch (button) {
    case 1: { // a sheet with lines and a pen
        p.drawRect(QRectF(at(0.18, 0.14), at(0.68, 0.86)));
        for (qreal y : {0.32, 0.48, 0.64})
            p.drawLine(at(0.28, y), at(0.58, y));
        QPen thick(c, w * 0.12, Qt::SolidLine, Qt::RoundCap);
        p.setPen(thick);
        p.drawLine(at(0.86, 0.26), at(0.58, 0.80));
        break;
    }
    case 2: { // an open book
        QPainterPath left, right;
        left.moveTo(at(0.5, 0.3));
        left.quadTo(at(0.32, 0.2), at(0.12, 0.26));
        left.lineTo(at(0.12, 0.78));
        left.quadTo(at(0.32, 0.72), at(0.5, 0.82));
        right.moveTo(at(0.5, 0.3));
        right.quadTo(at(0.68, 0.2), at(0.88, 0.26));
        right.lineTo(at(0.88, 0.78));
        right.quadTo(at(0.68, 0.72), at(0.5, 0.82));
        p.drawPath(left);
        p.drawPath(right);
        p.drawLine(at(0.5, 0.3), at(0.5, 0.82));
        break;
    }
    case 3: { // a check mark in a box
        p.drawRoundedRect(QRectF(at(0.16, 0.16), at(0.84, 0.84)), w * 0.08, w * 0.08);
        QPen thick(c, w * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(thick);
        p.drawPolyline(QPolygonF({at(0.3, 0.52), at(0.45, 0.68), at(0.72, 0.34)}));
        break;
    }
    case 4: { // a gear
        const QPointF centre = at(0.5, 0.5);
        QPen teeth(c, w * 0.12, Qt::SolidLine, Qt::FlatCap);
        p.setPen(teeth);
        for (int k = 0; k < 8; ++k) {
            const qreal a = k * M_PI / 4;
            p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * w * 0.24,
                       centre + QPointF(std::cos(a), std::sin(a)) * w * 0.38);
        }
        p.setPen(pen);
        p.drawEllipse(centre, w * 0.24, w * 0.24);
        p.drawEllipse(centre, w * 0.09, w * 0.09);
        break;
    }
    case 5: { // "i" in a circle
        p.drawEllipse(at(0.5, 0.5), w * 0.36, w * 0.36);
        p.setBrush(c);
        p.drawEllipse(at(0.5, 0.32), w * 0.035, w * 0.035);
        QPen thick(c, w * 0.1, Qt::SolidLine, Qt::RoundCap);
        p.setPen(thick);
        p.drawLine(at(0.5, 0.46), at(0.5, 0.7));
        break;
    }
    case 6: { // a globe
        p.drawEllipse(at(0.5, 0.5), w * 0.36, w * 0.36);
        p.drawEllipse(at(0.5, 0.5), w * 0.15, w * 0.36);
        p.drawLine(at(0.14, 0.5), at(0.86, 0.5));
        p.drawLine(at(0.2, 0.32), at(0.8, 0.32));
        p.drawLine(at(0.2, 0.68), at(0.8, 0.68));
        break;
    }
    case 7: { // a door with an arrow leaving it
        p.drawPolyline(QPolygonF({at(0.5, 0.3), at(0.5, 0.16), at(0.18, 0.16), at(0.18, 0.84),
                                  at(0.5, 0.84), at(0.5, 0.7)}));
        QPen thick(c, w * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(thick);
        p.drawLine(at(0.36, 0.5), at(0.86, 0.5));
        p.drawPolyline(QPolygonF({at(0.72, 0.36), at(0.86, 0.5), at(0.72, 0.64)}));
        break;
    }
    default:
        break;
    }
}

} // namespace

QPixmap MainArt_PageButton(int button, PageButtonLook look, QSize size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    QColor fill, edge, symbol;
    switch (look) {
    case PageButtonLook::Normal:
        fill = QColor(44, 62, 92);
        edge = QColor(90, 110, 150);
        symbol = QColor(235, 240, 250);
        break;
    case PageButtonLook::Highlighted:
        fill = QColor(66, 120, 200);
        edge = QColor(170, 200, 255);
        symbol = Qt::white;
        break;
    case PageButtonLook::Selected:
        fill = QColor(240, 180, 40);
        edge = QColor(255, 225, 140);
        symbol = QColor(40, 30, 10);
        break;
    }
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, fill.lighter(125));
    gradient.setColorAt(1, fill.darker(115));
    p.setPen(QPen(edge, 1.5));
    p.setBrush(gradient);
    p.drawRoundedRect(r, r.width() * 0.18, r.width() * 0.18);
    drawPageSymbol(p, button, r.adjusted(r.width() * 0.14, r.height() * 0.14, -r.width() * 0.14,
                                         -r.height() * 0.14),
                   symbol);
    return pixmap;
}

QPixmap MainArt_Toolbar(int picture, QSize size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = size.width();
    const QColor ink(40, 70, 120);
    const QColor accent(230, 150, 30);
    QPen pen(ink, w * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    auto at = [&](qreal x, qreal y) { return QPointF(x * w, y * w); };
    auto sheet = [&] {
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({at(0.22, 0.1), at(0.62, 0.1), at(0.78, 0.26), at(0.78, 0.9),
                                 at(0.22, 0.9)}));
        p.setBrush(Qt::NoBrush);
    };
    switch (picture) {
    case 1: // new: a sheet with a star
        sheet();
        p.setPen(QPen(accent, w * 0.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at(0.5, 0.42), at(0.5, 0.74));
        p.drawLine(at(0.34, 0.58), at(0.66, 0.58));
        break;
    case 2: // load: an open folder
        p.setBrush(QColor(250, 215, 110));
        p.drawPolygon(QPolygonF({at(0.1, 0.25), at(0.38, 0.25), at(0.46, 0.34), at(0.9, 0.34),
                                 at(0.9, 0.82), at(0.1, 0.82)}));
        break;
    case 3: // save: a disk
        p.setBrush(QColor(120, 150, 200));
        p.drawRoundedRect(QRectF(at(0.14, 0.14), at(0.86, 0.86)), w * 0.06, w * 0.06);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(at(0.3, 0.14), at(0.7, 0.42)));
        p.drawRect(QRectF(at(0.26, 0.58), at(0.74, 0.86)));
        break;
    case 4: // import: arrow into a tray
    case 5: { // export: arrow out of a tray
        p.drawPolyline(QPolygonF({at(0.14, 0.6), at(0.14, 0.88), at(0.86, 0.88), at(0.86, 0.6)}));
        p.setPen(QPen(accent, w * 0.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(at(0.5, 0.1), at(0.5, 0.7));
        if (picture == 4)
            p.drawPolyline(QPolygonF({at(0.32, 0.52), at(0.5, 0.7), at(0.68, 0.52)}));
        else
            p.drawPolyline(QPolygonF({at(0.32, 0.28), at(0.5, 0.1), at(0.68, 0.28)}));
        break;
    }
    case 6: // print: a printer
        p.setBrush(Qt::white);
        p.drawRect(QRectF(at(0.28, 0.1), at(0.72, 0.4)));
        p.setBrush(QColor(150, 160, 180));
        p.drawRoundedRect(QRectF(at(0.1, 0.38), at(0.9, 0.74)), w * 0.06, w * 0.06);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(at(0.28, 0.6), at(0.72, 0.9)));
        break;
    case 7: // search: a magnifier
        p.drawEllipse(at(0.42, 0.42), w * 0.24, w * 0.24);
        p.setPen(QPen(ink, w * 0.14, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at(0.6, 0.6), at(0.86, 0.86));
        break;
    case 8: { // special characters
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(int(w * 0.62));
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, w, w), Qt::AlignCenter, QStringLiteral("\u00E9"));
        break;
    }
    case 9: // online: a globe
        p.setBrush(QColor(200, 225, 255));
        p.drawEllipse(at(0.5, 0.5), w * 0.38, w * 0.38);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at(0.5, 0.5), w * 0.16, w * 0.38);
        p.drawLine(at(0.12, 0.5), at(0.88, 0.5));
        break;
    case 10: // close: a cross
        p.setPen(QPen(QColor(190, 40, 40), w * 0.14, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at(0.24, 0.24), at(0.76, 0.76));
        p.drawLine(at(0.76, 0.24), at(0.24, 0.76));
        break;
    default:
        break;
    }
    return pixmap;
}

QPixmap MainArt_Minimize(QSize size) {
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.setBrush(QColor(50, 50, 50));
    p.drawRoundedRect(r, 3, 3);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(r.width() * 0.28, r.height() * 0.7), QPointF(r.width() * 0.72, r.height() * 0.7));
    return pixmap;
}

QPixmap MainArt_Key(int hint, QSize size) {
    static const char *const Labels[] = {"Tab", "\u2191\u2193", "Enter", "\u21E7Tab", "F2"};
    QPixmap pixmap = blank(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, size.width() - 1, size.height() - 1);
    p.setPen(QPen(QColor(200, 200, 200), 1));
    p.setBrush(QColor(70, 70, 70));
    p.drawRoundedRect(r, 3, 3);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(qMax(8, int(size.height() * 0.45)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    if (hint >= 0 && hint < 5)
        p.drawText(r, Qt::AlignCenter, QString::fromUtf8(Labels[hint]));
    return pixmap;
}
