#include "trainer/startup/widgets/frmUserDirSelect.h"

#include "shared/ui/Forms.h"
#include "shared/ui/Twips.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

QString withTrailingSlash(QString folder) {
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

} // namespace

frmUserDirSelect::frmUserDirSelect(const QString &startFolder, bool german, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmUserDirSelect"));
    setWindowTitle(QStringLiteral("Select User Directory"));

    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setTextFormat(Qt::PlainText);
    lblInfo->setWordWrap(true);
    lblInfo->setText(german ? QStringLiteral("Bitte w\u00e4hlen Sie das Verzeichnis aus, in dem Lexitor Ihre "
                                             "Benutzerdateien abspeichern soll. Falls es in dem Verzeichnis kein "
                                             "Unterverzeichnis namens 'Lexitor' gibt, wird dieses automatisch "
                                             "erstellt.")
                            : QStringLiteral("Please select an accessible user directory, in which Lexitor can save "
                                             "your files. If the subfolder 'Lexitor' does not exist, it will be "
                                             "created."));

    // The "drives": the root, the home folder and every mounted volume, each once.
    drives = new QComboBox(this);
    drives->setObjectName(QStringLiteral("drives"));
    QStringList roots{QStringLiteral("/"), QDir::homePath()};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    }
    for (const QString &root : roots)
        drives->addItem(root, root);

    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    m_model->setReadOnly(true);
    m_model->setRootPath(QStringLiteral("/"));

    dirs = new QTreeView(this);
    dirs->setObjectName(QStringLiteral("dirs"));
    dirs->setModel(m_model);
    for (int column = 1; column < m_model->columnCount(); ++column)
        dirs->hideColumn(column);
    dirs->header()->hide();
    dirs->setSelectionMode(QAbstractItemView::SingleSelection);
    dirs->setMinimumSize(Twips_ToPixels(5400), Twips_ToPixels(4200));

    lblSelected = new QLabel(this);
    lblSelected->setObjectName(QStringLiteral("lblSelected"));
    lblSelected->setTextFormat(Qt::PlainText);
    lblSelected->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = lblSelected->font();
    bold.setBold(true);
    lblSelected->setFont(bold);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { done(QDialog::Accepted); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblInfo);
    layout->addWidget(drives);
    layout->addWidget(dirs, 1);
    layout->addWidget(lblSelected);
    layout->addWidget(buttons);
    setMinimumWidth(Twips_ToPixels(6600));

    connect(drives, &QComboBox::currentIndexChanged, this, &frmUserDirSelect::drives_Change);
    connect(dirs->selectionModel(), &QItemSelectionModel::currentChanged, this, &frmUserDirSelect::showSelected);
    selectFolder(startFolder.isEmpty() ? QDir::homePath() : startFolder);
}

QString frmUserDirSelect::choose(const QString &startFolder, bool german, QWidget *parent) {
    frmUserDirSelect dialog(startFolder, german, parent);
    dialog.adjustSize();
    Forms_CentreOnScreen(&dialog, QGuiApplication::primaryScreen());
    dialog.exec();
    return dialog.selectedFolder();
}

QString frmUserDirSelect::selectedFolder() const {
    const QModelIndex current = dirs->currentIndex();
    QString folder = current.isValid() ? m_model->filePath(current) : m_root;
    if (folder.isEmpty())
        folder = QDir::homePath();
    return withTrailingSlash(folder);
}

void frmUserDirSelect::selectFolder(const QString &folder) {
    QString path = QDir::cleanPath(folder);
    // The drive is the longest root that holds the folder.
    int best = 0;
    for (int i = 0; i < drives->count(); ++i) {
        const QString root = drives->itemData(i).toString();
        const QString prefix = withTrailingSlash(root);
        if ((path == root || path.startsWith(prefix) || root == QStringLiteral("/")) &&
            root.size() > drives->itemData(best).toString().size())
            best = i;
    }
    {
        const QSignalBlocker block(drives);
        drives->setCurrentIndex(best);
    }
    showDrive(drives->itemData(best).toString());
    if (!QFileInfo(path).isDir())
        return;
    const QModelIndex index = m_model->index(path);
    if (index.isValid()) {
        dirs->setCurrentIndex(index);
        dirs->scrollTo(index);
    }
    showSelected();
}

void frmUserDirSelect::showSelected() {
    lblSelected->setText(selectedFolder());
}

void frmUserDirSelect::drives_Change(int index) {
    showDrive(drives->itemData(index).toString());
}

void frmUserDirSelect::showDrive(const QString &root) {
    QString shown = root;
    // A volume that cannot be read falls back to the home folder.
    const QFileInfo info(shown);
    if (!info.isDir() || !info.isReadable())
        shown = QDir::homePath();
    m_root = shown;
    const QModelIndex index = m_model->index(shown);
    dirs->setRootIndex(index);
    dirs->setCurrentIndex(QModelIndex());
    showSelected();
}
