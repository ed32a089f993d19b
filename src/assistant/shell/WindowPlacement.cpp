#include "assistant/shell/WindowPlacement.h"

#include <algorithm>

int WindowPlacement_PixelsFromTwips(int twips) {
    return twips / 15;
}

int WindowPlacement_TwipsFromPixels(int pixels) {
    return pixels * 15;
}

namespace {

qint64 overlap(const QRect &a, const QRect &b) {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// Moves the window inside the area; a window larger than the area keeps its top-left
// corner on it.
QPoint inside(QPoint corner, QSize size, const QRect &area) {
    const int x = std::max(area.left(), std::min(corner.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - size.height()));
    return {x, y};
}

} // namespace

QPoint WindowPlacement_Place(int leftTwips, int topTwips, QSize frameSize, const QList<QRect> &areas) {
    const bool stored = leftTwips != WindowPlacement_NotStored && topTwips != WindowPlacement_NotStored;
    const QPoint wanted(WindowPlacement_PixelsFromTwips(leftTwips), WindowPlacement_PixelsFromTwips(topTwips));
    if (areas.isEmpty())
        return stored ? wanted : QPoint(0, 0);
    const QRect &primary = areas.first();
    if (!stored)
        return inside(primary.bottomRight() + QPoint(1, 1) - QPoint(frameSize.width(), frameSize.height()),
                      frameSize, primary);
    const QRect window(wanted, frameSize);
    const QRect *best = &primary;
    qint64 bestOverlap = 0;
    for (const QRect &area : areas) {
        const qint64 common = overlap(window, area);
        if (common > bestOverlap) {
            bestOverlap = common;
            best = &area;
        }
    }
    return inside(wanted, frameSize, *best);
}
