#pragma once

#include "trainer/exchange/widgets/ExchangeWindowContext.h"

#include <QDialog>

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The sample collection: the seven English-German units the program carries, as a tree of
// folders and units. A unit goes into the editor as a new, unsaved unit (the dialog then
// closes) or is copied into the learner's own folder (the dialog stays open).
class frmImport : public QDialog {
    Q_OBJECT
public:
    frmImport(const ExchangeWindowContext &context, QWidget *parent);

    // True when a unit was put into the editor.
    bool importedToEditor() const { return m_toEditor; }

    // The controls, named as the dialog's parts are known.
    QTreeWidget *TreeView = nullptr;
    QPlainTextEdit *txtInfo = nullptr;
    std::array<QLabel *, 3> lblLabel{}; // texts 642 to 644; 2 opens the online archive
    std::array<QPushButton *, 3> cmdAction{}; // 0 into the editor, 1 into the folder, 2 close

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void TreeView_LoadDatabase();
    void TreeView_NodeClick(QTreeWidgetItem *item);
    void File_ImportToEditor();
    void File_ImportToUserDir();
    QString selectedKey() const;

    ExchangeWindowContext m_context;
    bool m_toEditor = false;
};
