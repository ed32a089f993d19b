#pragma once

#include "shared/files/Places.h"
#include "trainer/exchange/widgets/ExchangeWindowContext.h"

#include <QDialog>
#include <QList>

#include <array>

class ManagerLineEdit;
class ManagerTextEdit;
class QComboBox;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTreeView;

// The exchange dialog: a unit file from any folder into the editor (import), or the
// editor's unit out of the program as a unit file or as a web page (export). The places
// (home, the data root, the learner's folder, the mounted volumes) stand beside a folder
// tree; the file list shows the files of the chosen format in the chosen folder. What is
// allowed and what is written are the exchange logic's rules; the dialog asks and tells.
class frmFileExchange : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Import, Export };
    enum Format { FormatUnit = 0, FormatHtml = 1 };

    frmFileExchange(Mode mode, const ExchangeWindowContext &context, QWidget *parent);

    Mode mode() const { return m_mode; }
    QString folder() const { return m_folder; }
    // Shows folder's files (a click in the folder tree does the same).
    void Folder_Choose(const QString &folder);
    // Import mode: the learner asked for the sample collection instead (cmdButton(3)).
    bool sampleCollectionWanted() const { return m_wantsSamples; }
    // The web page written last (export), for the learner to open.
    QString writtenPage() const { return m_writtenPage; }

    // The controls, named as the dialog's parts are known.
    QComboBox *cboPlaces = nullptr;
    QTreeView *DirBox = nullptr;
    QLabel *lblFolder = nullptr;
    QListWidget *lstFileList = nullptr;
    ManagerLineEdit *txtFileName = nullptr;
    QComboBox *cmbFormat = nullptr;
    std::array<QPushButton *, 4> cmdButton{}; // 0 cancel, 1 action, 2 properties, 3 samples
    std::array<QGroupBox *, 2> Frame_Props{}; // 0 unit, 1 web page
    ManagerLineEdit *txtDescription = nullptr; // txtProperty(0)
    ManagerTextEdit *txtIntro = nullptr;       // txtProperty(1)
    ManagerLineEdit *txtTitle = nullptr;       // txtProperty(2)
    ManagerTextEdit *txtHints = nullptr;       // txtProperty(3)
    std::array<QRadioButton *, 2> optFont{};   // the program's fonts, a chosen font
    QComboBox *cmbTypeFace = nullptr;
    QComboBox *cmbTypeSize = nullptr;
    QComboBox *cmbTypeColour = nullptr;

private:
    void buildControls();
    QWidget *buildUnitProperties();
    QWidget *buildHtmlProperties();
    void Texts_Set();
    void FontList_GetFonts();
    void placeChosen(int index);
    void Files_LoadList();
    void folderTree_Show();
    int arialIndex() const;
    void format_Change();
    void fileClicked(QListWidgetItem *item);
    void FileLXU_ShowProperties(const QString &name);
    void Buttons_Show();
    void details_Toggle();
    void action_Click();
    void Import_BeginProcess();
    void Export_BeginProcess();
    void Export_BeginProcessHTML();
    int format() const;

    Mode m_mode;
    ExchangeWindowContext m_context;
    QList<FilePlace> m_places;
    QFileSystemModel *m_folders = nullptr;
    QString m_folder;
    bool m_details = true;
    bool m_wantsSamples = false;
    QString m_writtenPage;
};
