#include "trainer/manager/UnitTree.h"

#include "shared/files/Paths.h"
#include "trainer/manager/ManagerPaths.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

bool Files_NodeTextLess(const QString &a, const QString &b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

int FolderTree::addNode(int parent, const QString &text) {
    FolderNode node;
    node.Text = text;
    node.Parent = parent;
    node.Path = parent < 0 ? text : Nodes[parent].Path + u'\\' + text;
    const int index = int(Nodes.size());
    m_index.insert(node.Path, index);
    Nodes.append(std::move(node));
    if (parent >= 0)
        Nodes[parent].Children.append(index);
    return index;
}

void FolderTree::sortAll() {
    for (FolderNode &node : Nodes)
        std::sort(node.Children.begin(), node.Children.end(),
                  [this](int a, int b) { return Files_NodeTextLess(Nodes[a].Text, Nodes[b].Text); });
}

QList<int> FolderTree::displayOrder() const {
    QList<int> order;
    if (Nodes.isEmpty())
        return order;
    order.reserve(Nodes.size());
    QList<int> stack{0};
    while (!stack.isEmpty()) {
        const int node = stack.takeLast();
        order.append(node);
        const QList<int> &children = Nodes[node].Children;
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            stack.append(*it);
    }
    return order;
}

FolderTree Files_GetAll(const QString &dataRoot, const QString &userName,
                        const std::function<void()> &onFolder) {
    FolderTree tree;
    tree.addNode(-1, userName);

    // Depth first with an explicit stack of nodes still to be read.
    QList<int> pending{0};
    while (!pending.isEmpty()) {
        const int node = pending.takeLast();
        if (onFolder)
            onFolder();
        const QString folder = Files_NodeFolder(tree.Nodes[node].Path, dataRoot);
        const QFileInfo info(folder);
        if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
            tree.Problems.append(QStringLiteral("The folder \"") + folder +
                                 QStringLiteral("\" cannot be read."));
            continue;
        }
        QStringList names = QDir(folder).entryList(
            QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks,
            QDir::Unsorted);
        std::sort(names.begin(), names.end(), Files_NodeTextLess);
        QList<int> added;
        added.reserve(names.size());
        for (const QString &name : names) {
            if (name == u"options" || name.contains(u'\\'))
                continue;
            added.append(tree.addNode(node, name));
        }
        // The first child is read first.
        for (auto it = added.crbegin(); it != added.crend(); ++it)
            pending.append(*it);
    }
    tree.sortAll();
    return tree;
}
