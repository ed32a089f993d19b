#include "assistant/shell/widgets/AssistantArtwork.h"

#include "assistant/shell/AssistantModes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Paints a rounded square in colour over the whole pixmap, the ground of every picture,
// and leaves painter open on it.
void tile(QPixmap &pixmap, QPainter &painter, const QColor &colour) {
    const int size = pixmap.width();
    pixmap.fill(Qt::transparent);
    painter.begin(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
    painter.fillPath(shape, colour);
}

// The tile with a short sign on it.
QIcon signIcon(const QString &sign, const QColor &colour, int size = 32) {
    QPixmap pixmap(size, size);
    QPainter painter;
    tile(pixmap, painter, colour);
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(sign.size() > 1 ? size * 9 / 20 : size * 5 / 8);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, sign);
    painter.end();
    return QIcon(pixmap);
}

struct ToolPicture {
    const char *theme;
    const char *sign;
    QColor colour;
};

ToolPicture toolPicture(int position) {
    const QColor file(40, 90, 160), edit(90, 110, 130), mode(200, 120, 20), program(60, 130, 70), end(170, 40, 40);
    switch (position) {
    case ToolNew: return {"document-new", "N", file};
    case ToolLoad: return {"document-open", "O", file};
    case ToolSave: return {"document-save", "S", file};
    case ToolExport: return {"document-export", "E", file};
    case ToolCut: return {"edit-cut", "X", edit};
    case ToolCopy: return {"edit-copy", "C", edit};
    case ToolPaste: return {"edit-paste", "V", edit};
    case ToolAutoInsert: return {"", "A+", mode};
    case ToolSpecialChars: return {"", "\u00e9", mode};
    case ToolSettings: return {"preferences-system", "\u2699", program};
    case ToolInfo: return {"help-about", "i", program};
    case ToolUserChange: return {"system-users", "U", program};
    case ToolEnd: return {"application-exit", "\u00d7", end};
    default: return {"", "", edit};
    }
}

// The tile with a clock face: the reminders.
QIcon clockIcon(const QColor &colour, int size = 48) {
    QPixmap pixmap(size, size);
    QPainter painter;
    tile(pixmap, painter, colour);
    const QPointF centre(size / 2.0, size / 2.0);
    painter.setPen(QPen(Qt::white, size / 14.0));
    painter.drawEllipse(centre, size * 0.32, size * 0.32);
    painter.drawLine(centre, centre + QPointF(0, -size * 0.22));
    painter.drawLine(centre, centre + QPointF(size * 0.16, 0));
    painter.end();
    return QIcon(pixmap);
}

} // namespace

QIcon AssistantArtwork_AppIcon() {
    return signIcon(QStringLiteral("LA"), QColor(30, 60, 110), 64);
}

QIcon AssistantArtwork_ToolIcon(int position) {
    const ToolPicture picture = toolPicture(position);
    const QString theme = QString::fromLatin1(picture.theme);
    if (!theme.isEmpty() && QIcon::hasThemeIcon(theme))
        return QIcon::fromTheme(theme);
    return signIcon(QString::fromUtf8(picture.sign), picture.colour);
}

QIcon AssistantArtwork_ModeIcon(int button) {
    switch (button) {
    case 1:
        return signIcon(QStringLiteral("Ab"), QColor(40, 90, 160), 48);
    case 2:
        return clockIcon(QColor(200, 120, 20));
    default:
        return signIcon(QStringLiteral("www"), QColor(60, 130, 70), 48);
    }
}
