#include "shared/ui/Artwork.h"

#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <algorithm>

namespace {

// A transparent pixmap of the requested size in device-independent pixels, at the
// screen's pixel ratio.
QPixmap blankPixmap(QSize size, const QColor &fill = Qt::transparent)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const QSize safe(std::max(1, size.width()), std::max(1, size.height()));
    QPixmap pixmap(safe * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(fill);
    return pixmap;
}

struct Palette {
    QColor top, bottom, accent1, accent2, accent3, text;
};

Palette logoPalette(bool german)
{
    if (german)
        return {QColor(38, 38, 44), QColor(70, 20, 24), QColor(20, 20, 20), QColor(221, 0, 0),
                QColor(255, 206, 0), QColor(255, 255, 255)};
    return {QColor(16, 48, 110), QColor(8, 24, 64), QColor(255, 255, 255), QColor(200, 16, 46),
            QColor(1, 33, 105), QColor(255, 255, 255)};
}

// An open book drawn into rect; turn is -1..1, the position of the turning page.
void drawBook(QPainter &p, const QRectF &rect, qreal turn, const QColor &cover, const QColor &page)
{
    const qreal w = rect.width();
    const qreal h = rect.height();
    const QPointF spineTop(rect.center().x(), rect.top() + h * 0.12);
    const QPointF spineBottom(rect.center().x(), rect.bottom());

    // Cover.
    p.setPen(Qt::NoPen);
    p.setBrush(cover);
    QPainterPath coverPath;
    coverPath.moveTo(rect.left(), rect.top() + h * 0.2);
    coverPath.lineTo(spineTop.x(), spineTop.y() + h * 0.08);
    coverPath.lineTo(rect.right(), rect.top() + h * 0.2);
    coverPath.lineTo(rect.right(), rect.bottom() - h * 0.04);
    coverPath.lineTo(spineBottom);
    coverPath.lineTo(rect.left(), rect.bottom() - h * 0.04);
    coverPath.closeSubpath();
    p.drawPath(coverPath);

    // The two resting pages.
    p.setBrush(page);
    p.setPen(QPen(page.darker(130), std::max<qreal>(1.0, w / 120.0)));
    auto pageSide = [&](qreal dir) {
        QPainterPath side;
        const qreal outer = rect.center().x() + dir * w * 0.46;
        side.moveTo(spineTop.x(), spineTop.y() + h * 0.05);
        side.quadTo(spineTop.x() + dir * w * 0.22, rect.top() + h * 0.02, outer, rect.top() + h * 0.12);
        side.lineTo(outer, rect.bottom() - h * 0.1);
        side.quadTo(spineTop.x() + dir * w * 0.22, rect.bottom() - h * 0.18, spineBottom.x(), spineBottom.y() - h * 0.04);
        side.closeSubpath();
        p.drawPath(side);
        // Lines of text on the page.
        p.save();
        p.setPen(QPen(page.darker(160), std::max<qreal>(1.0, h / 40.0), Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 4; ++i) {
            const qreal y = rect.top() + h * (0.32 + 0.13 * i);
            const qreal a = spineTop.x() + dir * w * 0.08;
            const qreal b = spineTop.x() + dir * w * (i == 3 ? 0.28 : 0.38);
            p.drawLine(QPointF(a, y), QPointF(b, y));
        }
        p.restore();
    };
    pageSide(-1);
    pageSide(1);

    // The turning page.
    if (turn != 0) {
        QPainterPath leaf;
        const qreal tip = spineTop.x() + turn * w * 0.42;
        leaf.moveTo(spineTop.x(), spineTop.y() + h * 0.05);
        leaf.quadTo(spineTop.x() + turn * w * 0.2, rect.top() - h * 0.02, tip, rect.top() + h * 0.04);
        leaf.lineTo(tip, rect.bottom() - h * 0.2);
        leaf.quadTo(spineTop.x() + turn * w * 0.2, rect.bottom() - h * 0.24, spineBottom.x(), spineBottom.y() - h * 0.04);
        leaf.closeSubpath();
        p.setBrush(page.lighter(104));
        p.drawPath(leaf);
    }
}

void drawBackground(QPainter &p, const QRectF &r, const Palette &pal)
{
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, pal.top);
    g.setColorAt(1, pal.bottom);
    p.fillRect(r, g);

    // A soft light in the upper left.
    QRadialGradient light(QPointF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.2),
                          std::max(r.width(), r.height()) * 0.7);
    light.setColorAt(0, QColor(255, 255, 255, 45));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(r, light);
}

// Three coloured stripes along the bottom edge.
void drawStripes(QPainter &p, const QRectF &r, const Palette &pal)
{
    const qreal stripe = std::max<qreal>(2.0, r.height() * 0.025);
    const QColor colours[3] = {pal.accent1, pal.accent2, pal.accent3};
    for (int i = 0; i < 3; ++i)
        p.fillRect(QRectF(r.left(), r.bottom() - stripe * (3 - i), r.width(), stripe), colours[i]);
}

} // namespace

QPixmap Artwork_Logo(bool german, QSize size)
{
    QPixmap pixmap = blankPixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, size.width(), size.height());
    const Palette pal = logoPalette(german);
    drawBackground(p, r, pal);
    drawStripes(p, r, pal);

    // Book on the left, word mark on the right.
    const qreal bookH = r.height() * 0.42;
    const QRectF book(r.width() * 0.08, r.height() * 0.22, bookH * 1.45, bookH);
    drawBook(p, book, 0.0, pal.accent2, QColor(250, 247, 238));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(8, int(r.height() * 0.24)));
    p.setFont(font);
    const QRectF textRect(book.right() + r.width() * 0.05, r.height() * 0.12,
                          r.right() - book.right() - r.width() * 0.08, r.height() * 0.6);
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(textRect.translated(2, 2), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lexitor"));
    p.setPen(pal.text);
    p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lexitor"));

    // An underline in the accent colour.
    const QFontMetricsF fm(font);
    const qreal textW = std::min(fm.horizontalAdvance(QStringLiteral("Lexitor")), textRect.width());
    const qreal y = textRect.center().y() + fm.height() * 0.45;
    p.fillRect(QRectF(textRect.left(), y, textW, std::max<qreal>(2.0, r.height() * 0.015)),
               german ? pal.accent3 : pal.accent2);
    return pixmap;
}

QPixmap Artwork_LoginBackground(bool german, QSize size)
{
    QPixmap pixmap = blankPixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, size.width(), size.height());
    const Palette pal = logoPalette(german);
    drawBackground(p, r, pal);
    drawStripes(p, r, pal);

    // A small book and the word mark in the top band; the rest stays calm for the controls.
    const qreal bandH = r.height() * 0.28;
    const QRectF book(r.width() * 0.05, bandH * 0.2, bandH * 0.6 * 1.45, bandH * 0.6);
    drawBook(p, book, 0.0, pal.accent2, QColor(250, 247, 238));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(std::max(8, int(bandH * 0.42)));
    p.setFont(font);
    p.setPen(pal.text);
    p.drawText(QRectF(book.right() + r.width() * 0.04, 0, r.width(), bandH),
               Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Lexitor"));
    return pixmap;
}

QPixmap Artwork_LanguageFlag(bool german, QSize size)
{
    QPixmap pixmap = blankPixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, size.width(), size.height());
    if (german) {
        const qreal h = r.height() / 3.0;
        p.fillRect(QRectF(0, 0, r.width(), h), QColor(0, 0, 0));
        p.fillRect(QRectF(0, h, r.width(), h), QColor(221, 0, 0));
        p.fillRect(QRectF(0, 2 * h, r.width(), r.height() - 2 * h), QColor(255, 206, 0));
    } else {
        const QColor blue(1, 33, 105), red(200, 16, 46);
        p.fillRect(r, blue);
        p.setClipRect(r);
        const qreal unit = r.height() / 30.0;
        // White diagonals, then the red ones.
        p.setPen(QPen(Qt::white, unit * 6));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        p.setPen(QPen(red, unit * 2));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        // White cross, then the red cross.
        p.fillRect(QRectF(r.center().x() - unit * 5, 0, unit * 10, r.height()), Qt::white);
        p.fillRect(QRectF(0, r.center().y() - unit * 5, r.width(), unit * 10), Qt::white);
        p.fillRect(QRectF(r.center().x() - unit * 3, 0, unit * 6, r.height()), red);
        p.fillRect(QRectF(0, r.center().y() - unit * 3, r.width(), unit * 6), red);
        p.setClipping(false);
    }
    p.setPen(QPen(QColor(0, 0, 0, 110), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    return pixmap;
}

QPixmap Artwork_LoadAnimation(int frame, QSize size)
{
    QPixmap pixmap = blankPixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, size.width(), size.height());
    const qreal h = std::min(r.height() * 0.8, r.width() * 0.8 / 1.45);
    const QRectF book(r.center().x() - h * 0.725, r.center().y() - h / 2, h * 1.45, h);
    drawBook(p, book, frame == 2 ? 0.55 : -0.55, QColor(16, 48, 110), QColor(250, 247, 238));
    return pixmap;
}

QPixmap Artwork_AppIcon(QSize size)
{
    QPixmap pixmap = blankPixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, size.width(), size.height());
    const qreal m = r.width() * 0.08;
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(30, 80, 160));
    g.setColorAt(1, QColor(10, 30, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(m, m, -m, -m), r.width() * 0.15, r.width() * 0.15);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(std::max(6, int(r.height() * 0.62)));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("L"));
    return pixmap;
}
