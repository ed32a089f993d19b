#pragma once

#include <QDialog>
#include <QPointer>

#include <array>

class EditorPage;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The search window over the editor's unit: a tool window of the main window, not modal,
// in front of it while the learner works on. Each search goes on from the cell after the
// last match and puts the editor's cursor on the next cell holding the text; at the end of
// the unit a message says so and the next search starts at the top. While the window is
// active the editor takes no typing; the window closes with the editor's unit.
class frmSearch : public QDialog {
    Q_OBJECT
public:
    // The open search window is brought to the front as it stands; otherwise a new one
    // opens, searching from the top. title: the program's title, for the message.
    static frmSearch *Search_Show(EditorPage &editor, QWidget &mainWindow, const QString &title);

    frmSearch(EditorPage &editor, QWidget &mainWindow, const QString &title);

    // One search: the search button's action.
    void Search_Start();

    QLineEdit *searchBox() const { return txtSearchString; }
    QComboBox *rangeBox() const { return cmbSearch; }
    QCheckBox *option(int i) const { return chkCheck[i]; }
    QPushButton *button(int i) const { return cmdButton[i]; }

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    void GUI_Initialize();
    void Texts_Apply();
    void Form_Activate();
    void Form_Unload();

    QPointer<EditorPage> m_editor;
    QWidget &m_mainWindow;
    QString m_title;
    bool m_unloaded = false;

    std::array<QLabel *, 2> Label{};
    QLineEdit *txtSearchString = nullptr;
    QGroupBox *Frame = nullptr;
    QComboBox *cmbSearch = nullptr;
    std::array<QCheckBox *, 3> chkCheck{};
    std::array<QPushButton *, 2> cmdButton{};
};
