#include "trainer/ui/widgets/EditorFrame.h"

#include "shared/errors/Messages.h"
#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/ui/Shell.h"
#include "shared/ui/Twips.h"
#include "trainer/exchange/UnitFileExchange.h"
#include "trainer/exchange/widgets/frmFileExchange.h"
#include "trainer/exchange/widgets/frmImport.h"
#include "trainer/exchange/widgets/frmImportExcel.h"
#include "trainer/exchange/widgets/frmPrinter.h"
#include "trainer/manager/UnitOpening.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/Users.h"
#include "trainer/ui/UnitRecovery.h"
#include "trainer/ui/editor/RecentFiles.h"
#include "trainer/ui/widgets/EditorPage.h"
#include "trainer/ui/widgets/MainArtwork.h"
#include "trainer/ui/widgets/ToolWindows.h"
#include "trainer/ui/widgets/UnitManagerOpener.h"
#include "trainer/ui/widgets/WindowLook.h"
#include "trainer/ui/widgets/frmSearch.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The desktop's usual shortcuts of the toolbar's commands, beside each button's access
// key. They hold Ctrl (and Shift) only, so they never meet the accent composition's
// Ctrl+Alt keys: a shortcut matches its exact modifiers.
struct DesktopShortcut {
    int button;
    QKeyCombination key;
};
constexpr DesktopShortcut DesktopShortcuts[] = {
    {1, Qt::CTRL | Qt::Key_N}, // new unit
    {2, Qt::CTRL | Qt::Key_O}, // load
    {3, Qt::CTRL | Qt::Key_S}, // save
    {6, Qt::CTRL | Qt::Key_P}, // print
    {7, Qt::CTRL | Qt::Key_F}, // search
};
constexpr QKeyCombination SaveAsShortcut = Qt::CTRL | Qt::SHIFT | Qt::Key_S;

// A shortcut as the learner's keyboard names it ("Strg+N" with the German pack).
QString shortcutName(QKeyCombination key) {
    QString name;
    if (key.keyboardModifiers() & Qt::ControlModifier)
        name += LangText(2244) + u'+';
    if (key.keyboardModifiers() & Qt::ShiftModifier)
        name += LangText(2245) + u'+';
    return name + QKeySequence(QKeyCombination(key.key())).toString(QKeySequence::NativeText);
}

// Sets a toolbar action's caption with its access key: tool buttons made from actions do
// not show the "&" nor take the key, so the key is given to the action as a shortcut,
// together with the desktop's usual shortcut of the command, which its tool tip names.
void setActionCaption(QAction *action, int button, const QString &caption, const QString &toolTip) {
    action->setText(caption); // the button shows it without the "&"
    QList<QKeySequence> keys{QKeySequence::mnemonic(caption)};
    QString tip = toolTip;
    for (const DesktopShortcut &shortcut : DesktopShortcuts)
        if (shortcut.button == button) {
            keys.append(QKeySequence(shortcut.key));
            tip += QStringLiteral(" (") + shortcutName(shortcut.key) + u')';
        }
    action->setShortcuts(keys);
    action->setToolTip(tip);
}

// Saving in place asks whether the unit's learning records are to be renewed (text 563).
constexpr int AskAboutLearningRecords = 2;

} // namespace

EditorFrame::EditorFrame(Trainer &trainer, QWidget &window, UnitManagerOpener &unitManager,
                         ToolWindows &toolWindows)
    : QObject(&window), m_trainer(trainer), m_window(window), m_unitManager(unitManager),
      m_toolWindows(toolWindows) {}

// ---------------------------------------------------------------------------------------
// Building and texts

void EditorFrame::Page_Build(QWidget *frame) {
    m_body = new QWidget(frame);
    QWidget *body = m_body;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Toolbar = new QToolBar(body);
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar->setIconSize(QSize(Pixels_Scaled(24), Pixels_Scaled(24)));
    Toolbar->setMovable(false);
    Toolbar->setFloatable(false);
    for (int i = 1; i <= 10; ++i) {
        QAction *action = Toolbar->addAction(QIcon(MainArt_Toolbar(i, QSize(Pixels_Scaled(24), Pixels_Scaled(24)))), QString());
        action->setObjectName(QStringLiteral("Toolbar_") + QString::number(i));
        connect(action, &QAction::triggered, this, [this, i] { Toolbar_ButtonClick(i); });
        ToolbarActions[i] = action;
    }
    mnuLoad = new QMenu(&m_window); // recent files, filled by the editor
    mnuSave = new QMenu(&m_window);
    mnuSaveAs = mnuSave->addAction(QString());
    mnuSaveAs->setShortcut(QKeySequence(SaveAsShortcut));
    mnuImport = new QMenu(&m_window);
    for (int item = 1; item <= 4; ++item) {
        QAction *entry = item == 3 ? mnuImport->addSeparator() : mnuImport->addAction(QString());
        if (item != 3)
            connect(entry, &QAction::triggered, this, [this, item] { ImportMenu_Click(item); });
        mnuImportItems[item] = entry;
    }
    const std::pair<int, QMenu *> menus[] = {{2, mnuLoad}, {3, mnuSave}, {4, mnuImport}};
    for (const auto &[button, menu] : menus) {
        ToolbarActions[button]->setMenu(menu);
        if (auto *toolButton = qobject_cast<QToolButton *>(Toolbar->widgetForAction(ToolbarActions[button])))
            toolButton->setPopupMode(QToolButton::MenuButtonPopup);
    }
    layout->addWidget(Toolbar);

    connect(mnuSaveAs, &QAction::triggered, this, [this] { Editor_SaveAs(); });
    connect(mnuLoad, &QMenu::triggered, this, [this](QAction *item) { RecentFile_Click(item->data().toString()); });

    // The unit's two lists; shown while the editor holds a unit.
    picEditorGUI = new EditorPage(m_trainer, body);
    connect(picEditorGUI, &EditorPage::statusText, this, [this](const QString &text) {
        if (m_trainer.session.CurrentPage == PageEditor)
            emit statusText(text);
    });
    connect(picEditorGUI, &EditorPage::stateChanged, this, [this] { Editor_ShowState(); });
    picEditorGUI->hide();
    layout->addWidget(picEditorGUI, 1);
    // Where the lists stand while no unit is open: where to begin.
    lblWelcome = plainLabel(body, QStringLiteral("lblWelcome"));
    lblWelcome->setAlignment(Qt::AlignCenter);
    lblWelcome->setWordWrap(true);
    QFont welcomeFont = lblWelcome->font();
    welcomeFont.setPointSizeF(Points_Scaled(14));
    lblWelcome->setFont(welcomeFont);
    setTextColour(lblWelcome, QColor(30, 60, 110));
    lblWelcome->hide();
    layout->addWidget(lblWelcome, 1);
    layout->addStretch();
    Editor_Close(false);
}

void EditorFrame::KeyBar_Build(QWidget *parent) {
    picButtonBar = new QWidget(parent);
    picButtonBar->setObjectName(QStringLiteral("picButtonBar"));
    fillBackground(picButtonBar, Qt::black);
    auto *layout = new QHBoxLayout(picButtonBar);
    layout->setContentsMargins(Pixels_Scaled(4), Pixels_Scaled(2), Pixels_Scaled(4), Pixels_Scaled(2));
    layout->setSpacing(Pixels_Scaled(6));
    for (int i = 0; i < 5; ++i) {
        auto *picture = new QLabel(picButtonBar);
        picture->setObjectName(QStringLiteral("imgBtnHelp_") + QString::number(i));
        picture->setPixmap(MainArt_Key(i, QSize(Pixels_Scaled(38), Pixels_Scaled(20))));
        imgBtnHelp[i] = picture;
        layout->addWidget(picture);
        lblbtnhelp[i] = plainLabel(picButtonBar, QStringLiteral("lblbtnhelp_") + QString::number(i));
        QFont font = lblbtnhelp[i]->font();
        font.setBold(true);
        lblbtnhelp[i]->setFont(font);
        setTextColour(lblbtnhelp[i], Qt::white);
        lblbtnhelp[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        layout->addWidget(lblbtnhelp[i]);
        layout->addSpacing(Pixels_Scaled(4));
    }
    layout->addStretch();
    picButtonBar->hide();
}

void EditorFrame::Texts_Apply() {
    picEditorGUI->applyTexts();
    Editor_ShowState();
    const int captionTexts[11] = {0,           TextNo(193), TextNo(195), TextNo(197), TextNo(200), TextNo(205),
                                  TextNo(207), TextNo(209), TextNo(211), TextNo(219), TextNo(213)};
    const int tipTexts[11] = {0,           TextNo(194), TextNo(196), TextNo(198), TextNo(201), TextNo(206),
                              TextNo(208), TextNo(210), TextNo(212), TextNo(220), TextNo(214)};
    for (int i = 1; i <= 10; ++i)
        setActionCaption(ToolbarActions[i], i, LangText(captionTexts[i]), LangText(tipTexts[i]));
    // The menu shows what follows the tab as the item's shortcut.
    mnuSaveAs->setText(LangText(199) + u'\t' + shortcutName(SaveAsShortcut));
    setPlainLabel(lblWelcome, LangText(2240));
    mnuImportItems[1]->setText(LangText(202));
    mnuImportItems[2]->setText(LangText(203));
    mnuImportItems[4]->setText(LangText(204));
}

void EditorFrame::Page_Enter() {
    Editor_AddRecentFilesToLoadMenue();
    Editor_ShowState();
}

bool EditorFrame::Page_Leave() {
    Editor_Close(false);
    return true;
}

// ---------------------------------------------------------------------------------------
// The unit shown

void EditorFrame::Editor_Close(bool askFirst) {
    picEditorGUI->editor().Editor_Close(askFirst);
    Editor_ShowState();
}

// The toolbar, the key bar and the unit area as the editor's state has them.
void EditorFrame::Editor_ShowState() {
    const EditorController &editor = picEditorGUI->editor();
    for (int button = 1; button <= 10; ++button)
        ToolbarActions[button]->setEnabled(editor.toolbarEnabled(button));
    // "Save as" is an item of the save button's menu: it goes with that button.
    mnuSaveAs->setEnabled(ToolbarActions[3]->isEnabled());
    lblWelcome->setVisible(Editor_WelcomeWanted());
    const EditorKeyBar &keys = editor.keyBar();
    for (int i = 0; i < 5; ++i) {
        imgBtnHelp[i]->setVisible(keys.hintShown[i]);
        lblbtnhelp[i]->setVisible(keys.hintShown[i]);
        setPlainLabel(lblbtnhelp[i], LangText(keys.textNo[i]));
    }
    picButtonBar->setVisible(keys.visible && m_trainer.session.CurrentPage == PageEditor);
}

// The welcome stands in the empty editor while the learner wants to be shown the first
// steps after a login (the start dialog's setting on the settings page).
bool EditorFrame::Editor_WelcomeWanted() const {
    return m_trainer.isLoggedIn() && !picEditorGUI->editor().unitShown() &&
           m_trainer.users[m_trainer.session.CurrentUser].ShowStartDialogue;
}

bool EditorFrame::Editor_KeyBarWanted() const {
    return m_trainer.isLoggedIn() && m_trainer.users[m_trainer.session.CurrentUser].ButtonHelpActive;
}

void EditorFrame::Unit_New() {
    picEditorGUI->editor().Editor_New(Editor_KeyBarWanted());
}

void EditorFrame::Unit_Show(const VocTable &table) {
    // The loader has put the unit's name and header into the editor's state.
    const EditorState &state = m_trainer.session.Editor;
    const QString fileName = state.FileName;
    const UnitInfo info = state.Info;
    picEditorGUI->editor().Editor_Open(table, info, fileName, Editor_KeyBarWanted());
}

VocTable EditorFrame::Unit_Table() {
    EditorController &editor = picEditorGUI->editor();
    editor.commitPendingInput();
    return editor.unitTable();
}

void EditorFrame::RecentFiles_Add(const QString &storedPath) {
    if (m_trainer.isLoggedIn() && ::RecentFiles_Add(m_trainer.currentUser().RecentFiles, storedPath))
        Editor_AddRecentFilesToLoadMenue();
}

void EditorFrame::FileName_Show() {
    if (m_trainer.session.CurrentPage == PageEditor)
        picEditorGUI->editor().Editor_StatusOutPut_FileName();
}

// ---------------------------------------------------------------------------------------
// Toolbar commands

void EditorFrame::Toolbar_ButtonClick(int button) {
    m_toolWindows.hide();
    if (button == 7) {
        // The search window comes to the front and keeps the focus; a special-character
        // window hidden above stays hidden.
        if (picEditorGUI->editor().unitShown())
            frmSearch::Search_Show(*picEditorGUI, m_window, m_trainer.app.ProgramTitle);
        return;
    }
    bool listFocus = true;
    switch (button) {
    case 1:
        Editor_NewUnit();
        listFocus = m_trainer.session.Editor.UnitShown;
        break;
    case 2:
        Editor_Load();
        break;
    case 3:
        Editor_Save();
        break;
    case 4:
        Import_ShowDialogue(2);
        break;
    case 5:
        Export_ShowDialogue();
        break;
    case 6:
        Print_ShowDialogue();
        break;
    case 8:
        // The list keeps the focus, so that typing goes on where it was.
        if (m_trainer.session.Editor.UnitShown)
            picEditorGUI->specialChars_Show();
        break;
    case 9:
        Web_OpenPage(2);
        listFocus = false;
        break;
    case 10:
        Editor_Close(true);
        break;
    default:
        break;
    }
    m_toolWindows.restore();
    Editor_FocusAfterCommand(listFocus);
}

void EditorFrame::Editor_FocusAfterCommand(bool list) {
    if (list && m_trainer.session.Editor.UnitShown && picEditorGUI->isVisible())
        picEditorGUI->focusActiveList();
    else
        m_window.setFocus(Qt::OtherFocusReason);
}

void EditorFrame::Editor_NewUnit() {
    EditorController &editor = picEditorGUI->editor();
    if (!editor.Editor_ConfirmDiscard(TextNo(225)))
        return;
    editor.Editor_New(Editor_KeyBarWanted());
    picEditorGUI->setFonts(m_trainer.isLoggedIn() ? m_trainer.currentUser().Fonts : std::array<FontSetting, 4>{});
}

void EditorFrame::Editor_Load() {
    if (picEditorGUI->editor().Editor_ConfirmDiscard(TextNo(228)))
        UnitManager_Open(LoadModeEditor);
}

void EditorFrame::Editor_Save() {
    SessionState &session = m_trainer.session;
    EditorController &editor = picEditorGUI->editor();
    if (!editor.unitShown())
        return;
    // What is still in the input box or the sub list belongs to what is saved.
    editor.commitPendingInput();
    const QString fileName = session.Editor.FileName;
    bool inPlace = false;
    if (!fileName.isEmpty()) {
        const QString question = LangText(226) + QStringLiteral("\n\"") + Path_ToNative(fileName) +
                                 QStringLiteral("\"\n") + LangText(227);
        inPlace = Message_Ask(MessageIcon::Question, question, m_trainer.app.ProgramTitle,
                              MessageButtons::YesNo) == MessageAnswer::Yes;
    }
    if (inPlace)
        Editor_SaveInPlace();
    else
        UnitManager_Open(LoadModeSave);
}

void EditorFrame::Editor_SaveAs() {
    m_toolWindows.hide();
    if (picEditorGUI->editor().unitShown())
        UnitManager_Open(LoadModeSave);
    m_toolWindows.restore();
    Editor_FocusAfterCommand(true);
}

// Writes the unit to its own file without the unit manager's window and without the
// overwrite question. A failed write is reported and leaves the unit marked as changed.
bool EditorFrame::Editor_SaveInPlace() {
    if (!m_trainer.isLoggedIn())
        return false;
    SessionState &session = m_trainer.session;
    const QString path = Path_FromDataRoot(session.Editor.FileName, m_trainer.app.DataRoot);
    const ManagerContext context = m_unitManager.FileHandler_Context(LoadModeSave);
    session.UnitLoadMode = LoadModeSave;
    const UnitSaveOutcome outcome =
        Files_SaveUnit(path, false, AskAboutLearningRecords, context.Opening, m_unitManager.port());
    session.UnitLoadMode = LoadModeImport;
    picEditorGUI->editor().Editor_StatusOutPut_FileName();
    return outcome == UnitSaveOutcome::Saved;
}

void EditorFrame::RecentFile_Click(const QString &key) {
    m_toolWindows.hide();
    EditorController &editor = picEditorGUI->editor();
    const QString path = editor.Editor_ChooseRecentFile(key, m_trainer.app.DataRoot);
    if (!path.isEmpty()) {
        m_trainer.session.UnitLoadMode = LoadModeEditor;
        Editor_OpenFile(path);
        m_trainer.session.UnitLoadMode = LoadModeImport;
    }
    m_toolWindows.restore();
    if (m_trainer.session.Editor.UnitShown && picEditorGUI->isVisible()) {
        editor.EditorLists_FocusReset();
        picEditorGUI->focusActiveList();
    } else {
        m_window.setFocus(Qt::OtherFocusReason);
    }
}

bool EditorFrame::Editor_OpenFile(const QString &fullPath) {
    if (!m_trainer.isLoggedIn())
        return false;
    const ManagerContext context = m_unitManager.FileHandler_Context(LoadModeEditor);
    const bool shown = Files_LoadUnitForEditor(fullPath, context.Opening, m_unitManager.port());
    if (shown)
        picEditorGUI->setFonts(m_trainer.currentUser().Fonts);
    picEditorGUI->editor().Editor_StatusOutPut_FileName();
    return shown;
}

bool EditorFrame::Editor_OpenHandedFile(const QString &fullPath) {
    if (!m_trainer.isLoggedIn() || !picEditorGUI->editor().Editor_ConfirmDiscard(TextNo(228)))
        return false;
    const ManagerContext context = m_unitManager.FileHandler_Context(LoadModeEditor);
    const bool shown = Exchange_OpenUnitFile(fullPath, context.Opening, m_unitManager.port());
    if (shown)
        picEditorGUI->setFonts(m_trainer.currentUser().Fonts);
    picEditorGUI->editor().Editor_StatusOutPut_FileName();
    return shown;
}

void EditorFrame::Editor_AddRecentFilesToLoadMenue() {
    mnuLoad->clear();
    if (!m_trainer.isLoggedIn())
        return;
    for (const RecentFileItem &item : RecentFiles_MenuItems(m_trainer.currentUser().RecentFiles,
                                                            m_trainer.app.DataRoot)) {
        QAction *action = mnuLoad->addAction(item.label);
        action->setData(item.key);
    }
}

void EditorFrame::UnitManager_Open(int mode) {
    if (!m_trainer.isLoggedIn())
        return;
    picEditorGUI->editor().commitPendingInput();
    m_unitManager.LoadFileHandlerProcess_Begin(mode);
    if (m_trainer.session.Editor.UnitShown)
        picEditorGUI->setFonts(m_trainer.currentUser().Fonts);
    FileName_Show();
}

void EditorFrame::ImportMenu_Click(int item) {
    m_toolWindows.hide();
    if (item == 1)
        Import_ShowDialogue(1);
    else if (item == 2)
        Import_ShowDialogue(3);
    else if (item == 4)
        Web_OpenPage(Language_IsGermanPack(m_trainer.app.LangPack) ? 2 : 3);
    m_toolWindows.restore();
    if (m_trainer.session.Editor.UnitShown && picEditorGUI->isVisible()) {
        picEditorGUI->editor().EditorLists_FocusReset();
        picEditorGUI->focusActiveList();
    } else {
        m_window.setFocus(Qt::OtherFocusReason);
    }
}

// ---------------------------------------------------------------------------------------
// Exchange: import, export and printing

ExchangeWindowContext EditorFrame::Exchange_Context() {
    ExchangeWindowContext context;
    context.Opening = m_unitManager.FileHandler_Context(LoadModeImport).Opening;
    context.Port = &m_unitManager.port();
    const UserSettings &user = m_trainer.currentUser();
    context.UserDir = Users_UserDir(m_trainer.app, user.Name);
    context.Fonts = user.Fonts;
    context.DefaultFont = m_trainer.app.DefaultFont;
    context.German = Language_IsGermanPack(m_trainer.app.LangPack);
    context.TimeFormatId = m_trainer.app.TimeFormatID;
    context.ProgramTitle = m_trainer.app.ProgramTitle;
    context.SheetProgram = &m_trainer.app.ExcelPath;
    return context;
}

// Import_ShowDialogue: a unit with unsaved changes is given up only when the learner says
// so; then the editor's unit is closed and the import window opens (1 the sample
// collection, 2 a unit file from any folder). The spreadsheet import (3) keeps the unit
// shown until the rows were read whole and replace it, so that a cancelled import or a
// source that cannot be read leaves it as it was.
void EditorFrame::Import_ShowDialogue(int windowId) {
    if (!m_trainer.isLoggedIn())
        return;
    EditorController &editor = picEditorGUI->editor();
    if (!editor.Editor_ConfirmDiscard(TextNo(231), MessageButtons::OkCancel))
        return;
    const ExchangeWindowContext context = Exchange_Context();
    if (windowId == 3) {
        editor.commitPendingInput();
        frmImportExcel dialog(context, &m_window);
        dialog.exec();
        if (dialog.imported()) {
            picEditorGUI->setFonts(m_trainer.currentUser().Fonts);
            editor.setModified(true);
        }
        Editor_ShowState();
        editor.Editor_StatusOutPut_FileName();
        return;
    }
    Editor_Close(false);
    bool samples = windowId == 1;
    if (windowId == 2) {
        frmFileExchange dialog(frmFileExchange::Mode::Import, context, &m_window);
        dialog.exec();
        samples = dialog.sampleCollectionWanted();
    }
    if (samples) {
        frmImport dialog(context, &m_window);
        dialog.exec();
    }
    if (editor.unitShown())
        picEditorGUI->setFonts(m_trainer.currentUser().Fonts);
    Editor_ShowState();
    editor.Editor_StatusOutPut_FileName();
}

void EditorFrame::Export_ShowDialogue() {
    EditorController &editor = picEditorGUI->editor();
    if (!m_trainer.isLoggedIn() || !editor.unitShown())
        return;
    editor.commitPendingInput();
    frmFileExchange dialog(frmFileExchange::Mode::Export, Exchange_Context(), &m_window);
    dialog.exec();
    editor.Editor_StatusOutPut_FileName();
}

void EditorFrame::Print_ShowDialogue() {
    EditorController &editor = picEditorGUI->editor();
    if (!m_trainer.isLoggedIn() || !editor.unitShown())
        return;
    editor.commitPendingInput();
    frmPrinter dialog(Exchange_Context(), editor.unitTable(), &m_window);
    dialog.exec();
}

// ---------------------------------------------------------------------------------------
// Recovery copy

bool EditorFrame::Editor_KeepUnsaved() {
    EditorController &editor = picEditorGUI->editor();
    if (!m_trainer.isLoggedIn() || !editor.unitShown() || !editor.modified())
        return true;
    editor.commitPendingInput();
    const EditorState &state = m_trainer.session.Editor;
    const UnitRecoveryCopy copy{editor.unitTable(), state.Info, state.FileName};
    const RecoveryResult written = UnitRecovery_Write(Users_UserDir(m_trainer.app, m_trainer.currentUser().Name), copy);
    if (written.status == RecoveryStatus::Ok) {
        m_recoveryKept = true;
        return true;
    }
    // The desktop is ending the program: there is no time for a dialog.
    qWarning("The unsaved unit could not be kept: %s", qUtf8Printable(written.message));
    return false;
}

void EditorFrame::Recovery_Forget() {
    // The session went on after the cancelled log-out, and its unsaved changes were dealt
    // with before this log-out.
    if (m_recoveryKept && m_trainer.isLoggedIn())
        UnitRecovery_Delete(Users_UserDir(m_trainer.app, m_trainer.currentUser().Name));
    m_recoveryKept = false;
}

// Yes shows the copy in the editor under its own file name, marked as changed, and removes
// the copy (the editor holds it now, and a session end keeps it again). No asks whether
// the copy is to be deleted; kept, it is offered again at the next login.
bool EditorFrame::Recovery_Offer() {
    const QString userDir = Users_UserDir(m_trainer.app, m_trainer.currentUser().Name);
    if (!UnitRecovery_Exists(userDir))
        return false;
    const QString title = m_trainer.app.ProgramTitle;
    UnitRecoveryRead read = UnitRecovery_Read(userDir);
    if (read.result.status != RecoveryStatus::Ok) {
        Message_Show(MessageIcon::Error, LangText(2103), title);
        return false;
    }
    const QString fileName = read.copy.FileName;
    const QString name = fileName.isEmpty() ? LangText(605) : u'"' + Path_ToNative(fileName) + u'"';
    const QString question = LangText(2100) + QStringLiteral("\n\n") + name + QStringLiteral("\n\n") + LangText(2101);
    if (Message_Ask(MessageIcon::Question, question, title, MessageButtons::YesNo) != MessageAnswer::Yes) {
        if (Message_Ask(MessageIcon::Warning, LangText(2102), title, MessageButtons::YesNoDefaultNo) == MessageAnswer::Yes &&
            UnitRecovery_Delete(userDir).status != RecoveryStatus::Ok)
            Message_Show(MessageIcon::Error, LangText(2105), title);
        return false;
    }
    emit showRequested();
    EditorController &editor = picEditorGUI->editor();
    editor.Editor_Open(std::move(read.copy.Table), read.copy.Info, fileName, Editor_KeyBarWanted());
    picEditorGUI->setFonts(m_trainer.currentUser().Fonts);
    editor.setModified(true);
    picEditorGUI->focusActiveList();
    if (UnitRecovery_Delete(userDir).status != RecoveryStatus::Ok)
        Message_Show(MessageIcon::Warning, LangText(2105), title);
    return true;
}
