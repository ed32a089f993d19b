#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The folder tree of the unit manager: the user's own folder and every folder below it.
//
// Folders named "options" (exact comparison: the user's option sets and learning records)
// are never part of the tree, at any depth; hidden folders are. Symbolic links are neither
// shown nor entered, so the tree never leads out of the user's folder and never loops.
// Folders whose name holds a backslash are left out: their path cannot be stored. A folder
// that cannot be read is kept as a node without children and noted in Problems.

struct FolderNode {
    QString Text;     // the folder's own name (the user's name for the root)
    QString Path;     // node path: relative to the data root, stored form, no trailing "\"
    int Parent = -1;  // index of the parent node; -1 for the root
    QList<int> Children; // sorted by text, ignoring letter case
};

struct FolderTree {
    QList<FolderNode> Nodes; // Nodes[0] is the root once built
    QStringList Problems;    // English: the folders that could not be read, and why

    bool isEmpty() const { return Nodes.isEmpty(); }
    // The node with this node path (exact comparison), or -1.
    int indexOf(const QString &nodePath) const { return m_index.value(nodePath, -1); }
    // The node's key: its node path and a backslash.
    QString key(int node) const { return Nodes[node].Path + u'\\'; }
    // The nodes in the order a tree widget shows them when everything is expanded.
    QList<int> displayOrder() const;

    // Adds a node below parent (-1: the root) and returns its index.
    int addNode(int parent, const QString &text);
    // Keeps every node's children sorted by text.
    void sortAll();

private:
    QHash<QString, int> m_index;
};

// Builds the tree of the user's folder (dataRoot + "/" + userName), depth first.
// onFolder, if given, runs before each folder is read (to keep a window responsive).
FolderTree Files_GetAll(const QString &dataRoot, const QString &userName,
                        const std::function<void()> &onFolder = {});

// The order of folder names in the tree: ignoring letter case, then exact.
bool Files_NodeTextLess(const QString &a, const QString &b);
