#pragma once

#include "trainer/manager/UnitManager.h"

#include <QIcon>
#include <QList>

class QTreeWidget;
class QTreeWidgetItem;

// The unit manager's pictures, drawn (no image files needed).
enum class ManagerPicture {
    UpperDir,
    NewFolder,
    Cut,
    Copy,
    Paste,
    Delete,
    Rename,
    Folder, // every tree node
    Unit,   // every list item
    Records,
};
QIcon ManagerPicture_Icon(ManagerPicture picture);

// Fills the folder tree widget from the folder tree: every node an item with the folder's
// name, its node index as Qt::UserRole data of column 0, children in the tree's order. Only
// the root is expanded. Returns the items by node index.
QList<QTreeWidgetItem *> ManagerTree_Fill(QTreeWidget *widget, const FolderTree &tree);

// Fills the unit list widget with the manager's list items in their order (row = item
// index), the four columns as the manager gives their texts.
void ManagerList_Fill(QTreeWidget *widget, const UnitManager &manager);
