#include "trainer/manager/widgets/ManagerViews.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <array>

namespace {

// Drawn on a 16 x 16 grid at twice the resolution, so that the pictures stay sharp on
// dense screens.
QPixmap draw(ManagerPicture picture) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(2, 2);
    const QColor ink(60, 60, 60);
    const QColor folder(230, 180, 60);
    const QColor paper(250, 250, 250);
    auto folderShape = [&](QColor fill) {
        QPainterPath path;
        path.moveTo(1.5, 4);
        path.lineTo(6, 4);
        path.lineTo(7.5, 5.5);
        path.lineTo(14.5, 5.5);
        path.lineTo(14.5, 13.5);
        path.lineTo(1.5, 13.5);
        path.closeSubpath();
        p.setPen(QPen(fill.darker(150), 1));
        p.setBrush(fill);
        p.drawPath(path);
    };
    auto page = [&](double x, double y, double w, double h) {
        p.setPen(QPen(ink, 1));
        p.setBrush(paper);
        p.drawRect(QRectF(x, y, w, h));
    };
    switch (picture) {
    case ManagerPicture::UpperDir:
        folderShape(folder);
        p.setPen(QPen(QColor(30, 90, 170), 1.6));
        p.drawLine(QPointF(8, 12), QPointF(8, 7));
        p.drawLine(QPointF(8, 7), QPointF(5.5, 9.5));
        p.drawLine(QPointF(8, 7), QPointF(10.5, 9.5));
        break;
    case ManagerPicture::NewFolder:
        folderShape(folder);
        p.setPen(QPen(QColor(0, 130, 0), 1.6));
        p.drawLine(QPointF(8, 7), QPointF(8, 12));
        p.drawLine(QPointF(5.5, 9.5), QPointF(10.5, 9.5));
        break;
    case ManagerPicture::Cut:
        p.setPen(QPen(ink, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(5, 1.5), QPointF(10, 10));
        p.drawLine(QPointF(11, 1.5), QPointF(6, 10));
        p.drawEllipse(QPointF(5, 12.5), 2.2, 2.2);
        p.drawEllipse(QPointF(11, 12.5), 2.2, 2.2);
        break;
    case ManagerPicture::Copy:
        page(1.5, 1.5, 8, 10);
        page(6.5, 4.5, 8, 10);
        break;
    case ManagerPicture::Paste:
        p.setPen(QPen(QColor(120, 80, 30), 1));
        p.setBrush(QColor(200, 150, 80));
        p.drawRect(QRectF(2.5, 2.5, 10, 12));
        p.setBrush(QColor(160, 160, 160));
        p.drawRect(QRectF(5, 1.5, 5, 2.5));
        page(6.5, 6.5, 8, 8);
        break;
    case ManagerPicture::Delete:
        p.setPen(QPen(QColor(200, 30, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case ManagerPicture::Rename:
        p.setPen(QPen(ink, 1));
        p.setBrush(paper);
        p.drawRect(QRectF(1.5, 4.5, 13, 7));
        p.setPen(QPen(QColor(30, 90, 170), 1.4));
        p.drawLine(QPointF(4, 6.5), QPointF(4, 9.5));
        p.drawLine(QPointF(6, 6.5), QPointF(6, 9.5));
        p.setPen(QPen(ink, 1));
        p.drawLine(QPointF(10, 3), QPointF(10, 13));
        p.drawLine(QPointF(8.5, 3), QPointF(11.5, 3));
        p.drawLine(QPointF(8.5, 13), QPointF(11.5, 13));
        break;
    case ManagerPicture::Folder:
        folderShape(folder);
        break;
    case ManagerPicture::Unit:
        page(3, 1.5, 10, 13);
        p.setPen(QPen(QColor(30, 90, 170), 1));
        for (double y : {5.0, 7.5, 10.0, 12.5})
            p.drawLine(QPointF(5, y), QPointF(11, y));
        break;
    case ManagerPicture::Records: {
        p.setPen(QPen(ink, 1));
        p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
        const std::array<QColor, 3> colors{QColor(200, 60, 60), QColor(230, 180, 60), QColor(60, 160, 60)};
        const std::array<double, 3> heights{5, 8, 11};
        for (int i = 0; i < 3; ++i) {
            p.setBrush(colors[i]);
            p.drawRect(QRectF(2.5 + i * 4, 14.5 - heights[i], 3, heights[i]));
        }
        break;
    }
    }
    p.end();
    pixmap.setDevicePixelRatio(2);
    return pixmap;
}

} // namespace

QIcon ManagerPicture_Icon(ManagerPicture picture) {
    static std::array<QIcon, 10> icons;
    QIcon &icon = icons[size_t(picture)];
    if (icon.isNull())
        icon = QIcon(draw(picture));
    return icon;
}

QList<QTreeWidgetItem *> ManagerTree_Fill(QTreeWidget *widget, const FolderTree &tree) {
    const bool updates = widget->updatesEnabled();
    widget->setUpdatesEnabled(false);
    widget->clear();
    QList<QTreeWidgetItem *> items(tree.Nodes.size(), nullptr);
    if (!tree.isEmpty()) {
        const QIcon icon = ManagerPicture_Icon(ManagerPicture::Folder);
        auto make = [&](int node) {
            auto *item = new QTreeWidgetItem(QStringList{tree.Nodes[node].Text});
            item->setData(0, Qt::UserRole, node);
            item->setIcon(0, icon);
            items[node] = item;
            return item;
        };
        make(0);
        // Parents before children; each parent takes its children at once.
        QList<int> pending{0};
        while (!pending.isEmpty()) {
            const int node = pending.takeLast();
            const QList<int> &children = tree.Nodes[node].Children;
            if (children.isEmpty())
                continue;
            QList<QTreeWidgetItem *> made;
            made.reserve(children.size());
            for (int child : children) {
                made.append(make(child));
                pending.append(child);
            }
            items[node]->addChildren(made);
        }
        widget->addTopLevelItem(items[0]);
        items[0]->setExpanded(true);
    }
    widget->setUpdatesEnabled(updates);
    return items;
}

void ManagerList_Fill(QTreeWidget *widget, const UnitManager &manager) {
    const bool updates = widget->updatesEnabled();
    widget->setUpdatesEnabled(false);
    widget->clear();
    const int count = int(manager.items().size());
    QList<QTreeWidgetItem *> rows;
    rows.reserve(count);
    const QIcon icon = ManagerPicture_Icon(ManagerPicture::Unit);
    for (int i = 0; i < count; ++i) {
        auto *row = new QTreeWidgetItem(QStringList{manager.itemText(i, 1), manager.itemText(i, 2),
                                                    manager.itemText(i, 3), manager.itemText(i, 4)});
        row->setIcon(0, icon);
        row->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        rows.append(row);
    }
    widget->addTopLevelItems(rows);
    widget->setUpdatesEnabled(updates);
}
