#include "assistant/shell/widgets/frmMain.h"

#include "assistant/collector/widgets/WordCollectorPage.h"
#include "assistant/shell/Assistant.h"
#include "assistant/shell/AssistantSettings.h"
#include "assistant/shell/WindowPlacement.h"
#include "assistant/reminders/widgets/ReminderWindowPage.h"
#include "assistant/shell/widgets/AssistantArtwork.h"
#include "assistant/shell/widgets/AssistantTray.h"
#include "assistant/shell/widgets/frmInfo.h"
#include "shared/Deployment.h"
#include "shared/lang/LangTexts.h"
#include "shared/ui/Shell.h"
#include "shared/ui/Twips.h"
#include "shared/ui/UserFont.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The window's design in twips: a fixed width, and the height of the word list page
// without the special-character panel.
constexpr int WindowWidthTwips = 8100;
constexpr int WindowHeightTwips = 3000;

const QColor ModeBarColour(30, 70, 150);
const QColor FrameCaptionColour(30, 60, 110);

// The tooltip of toolbar button n is text 905 + n.
int toolTipText(int position) {
    return TextNo(905) + position;
}

} // namespace

frmMain::frmMain(Assistant &assistant, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_assistant(assistant),
      m_title(assistant.app.Title) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(AssistantArtwork_AppIcon());
    m_tray = new AssistantTray(this);
    Pages_Create();
    Form_Build();
    Tray_Connect();
    Texts_Apply();
    Caption_Set(QString());
    qApp->installEventFilter(this);
    Commands_Refresh();
}

frmMain::~frmMain() {
    qApp->removeEventFilter(this);
}

// The two pages, each behind the page interface: the word collector's and the reminders'
// behaviour comes in through them.
void frmMain::Pages_Create() {
    m_pages[WordListPageNo] = new WordCollectorPage(*this, m_assistant, this);
    m_pages[ReminderPageNo] = new ReminderWindowPage(*this, this);
}

AssistantPage *frmMain::page(int page) const {
    return page == WordListPageNo || page == ReminderPageNo ? m_pages[page] : nullptr;
}

// ---------------------------------------------------------------------------------------
// Building the window (GUI_Output)

void frmMain::Form_Build() {
    setFixedSize(Twips_ToPixels(WindowWidthTwips), Twips_ToPixels(WindowHeightTwips));
    Toolbar_Build();

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    auto *row = new QHBoxLayout(central);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(ModeBar_Build());
    auto *pages = new QVBoxLayout;
    pages->setContentsMargins(Pixels_Scaled(3), Pixels_Scaled(3), Pixels_Scaled(3), 0);
    for (int i : {WordListPageNo, ReminderPageNo}) {
        frmPage[i] = Frame_Build(i);
        pages->addWidget(frmPage[i], 1);
    }
    frmPage[ReminderPageNo]->hide();
    row->addLayout(pages, 1);
    setCentralWidget(central);

    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("sbrMain"));
    status->setSizeGripEnabled(false);
    for (int i = 1; i <= 3; ++i) {
        lblPanel[i] = new QLabel(status);
        lblPanel[i]->setObjectName(QStringLiteral("sbrPanel_%1").arg(i));
    }
    status->addWidget(lblPanel[1], 1);
    status->addPermanentWidget(lblPanel[2]);
    status->addPermanentWidget(lblPanel[3]);
    setStatusBar(status);
}

void frmMain::Toolbar_Build() {
    tbrMain = new QToolBar(this);
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    tbrMain->setMovable(false);
    tbrMain->setFloatable(false);
    tbrMain->setContextMenuPolicy(Qt::PreventContextMenu);
    tbrMain->setIconSize(QSize(Pixels_Scaled(16), Pixels_Scaled(16)));
    addToolBar(Qt::TopToolBarArea, tbrMain);
    for (int position = 1; position <= ToolPositions; ++position) {
        if (!AssistantToolbar_IsButton(position)) {
            tbrMain->addSeparator();
            continue;
        }
        QAction *action = tbrMain->addAction(AssistantArtwork_ToolIcon(position), QString());
        action->setObjectName(QStringLiteral("tbrButton_%1").arg(position));
        if (position == ToolAutoInsert || position == ToolSpecialChars)
            action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, position] { Tool_Run(position); });
        m_tool[position] = action;
    }
    // Save has a drop-down item for saving under a name.
    auto *saveMenu = new QMenu(this);
    m_saveUnderName = saveMenu->addAction(QString());
    m_saveUnderName->setObjectName(QStringLiteral("mnuSaveUnderName"));
    connect(m_saveUnderName, &QAction::triggered, this, [this] {
        if (AssistantPage *shown = shownPage())
            shown->Command_SaveUnderName();
    });
    m_tool[ToolSave]->setMenu(saveMenu);
    if (auto *saveButton = qobject_cast<QToolButton *>(tbrMain->widgetForAction(m_tool[ToolSave])))
        saveButton->setPopupMode(QToolButton::MenuButtonPopup);
}

QWidget *frmMain::ModeBar_Build() {
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("picModeBar"));
    bar->setAutoFillBackground(true);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, ModeBarColour);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Button, ModeBarColour.lighter(150)); // the pressed page's button
    bar->setPalette(palette);
    bar->setFixedWidth(Pixels_Scaled(92));
    auto *column = new QVBoxLayout(bar);
    column->setContentsMargins(Pixels_Scaled(2), Pixels_Scaled(4), Pixels_Scaled(2), Pixels_Scaled(4));
    column->setSpacing(Pixels_Scaled(2));
    auto *group = new QButtonGroup(bar);
    for (int i = 1; i <= 3; ++i) {
        auto *button = new QToolButton(bar);
        button->setObjectName(QStringLiteral("cmdMode_%1").arg(i));
        button->setIcon(AssistantArtwork_ModeIcon(i));
        button->setIconSize(QSize(Pixels_Scaled(22), Pixels_Scaled(22)));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        QFont font = button->font();
        font.setPointSizeF(font.pointSizeF() * 0.85);
        button->setFont(font);
        if (i < 3) {
            button->setCheckable(true);
            group->addButton(button, i);
            connect(button, &QToolButton::clicked, this, [this, i] { Mode_Change(i); });
        } else {
            connect(button, &QToolButton::clicked, this,
                    [] { Shell_Open(QString::fromLatin1(Deployment::WebPageAssistant)); });
        }
        column->addWidget(button);
        cmdMode[i] = button;
    }
    column->addStretch(1);
    return bar;
}

// The mode bar is as wide as its longest caption, so that no caption is cut off in any
// language; it never gets narrower than its design width, and the window grows with it so
// that the pages keep their room.
void frmMain::ModeBar_FitCaptions() {
    int width = Pixels_Scaled(92);
    for (int i = 1; i <= 3; ++i)
        width = std::max(width, cmdMode[i]->sizeHint().width() + Pixels_Scaled(4)); // the bar's margins
    cmdMode[1]->parentWidget()->setFixedWidth(width);
    setFixedWidth(Twips_ToPixels(WindowWidthTwips) + width - Pixels_Scaled(92));
}

QFrame *frmMain::Frame_Build(int page) {
    auto *frame = new QFrame(this);
    frame->setObjectName(page == WordListPageNo ? QStringLiteral("frmWordList") : QStringLiteral("frmReminders"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto *column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *caption = new QLabel(frame);
    caption->setObjectName(QStringLiteral("lblFrameCaption_%1").arg(page));
    caption->setAutoFillBackground(true);
    QPalette palette = caption->palette();
    palette.setColor(QPalette::Window, FrameCaptionColour);
    palette.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(palette);
    caption->setContentsMargins(Pixels_Scaled(4), Pixels_Scaled(1), Pixels_Scaled(4), Pixels_Scaled(1));
    QFont font = caption->font();
    font.setBold(true);
    caption->setFont(font);
    lblFrameCaption[page] = caption;
    column->addWidget(caption);
    column->addWidget(m_pages[page]->Page_Build(frame), 1);
    return frame;
}

void frmMain::Texts_Apply() {
    for (int position = 1; position <= ToolPositions; ++position)
        if (m_tool[position])
            m_tool[position]->setToolTip(LangText(toolTipText(position)));
    m_saveUnderName->setText(LangText(943));
    cmdMode[1]->setText(LangText(923));
    cmdMode[2]->setText(LangText(924));
    cmdMode[3]->setText(LangText(925));
    for (int i = 1; i <= 2; ++i)
        cmdMode[i]->setToolTip(cmdMode[i]->text());
    cmdMode[3]->setToolTip(QString::fromLatin1(Deployment::WebPageAssistant));
    ModeBar_FitCaptions();
    lblFrameCaption[WordListPageNo]->setText(LangText(926));
    lblFrameCaption[ReminderPageNo]->setText(LangText(927));
    for (AssistantPage *each : {m_pages[1], m_pages[2]})
        each->Texts_Apply();
    m_tray->Texts_Apply();
}

// ---------------------------------------------------------------------------------------
// The tray

void frmMain::Tray_Connect() {
    connect(m_tray, &AssistantTray::available, this, &frmMain::Tray_Changed);
    connect(m_tray, &AssistantTray::showRequested, this, &frmMain::Window_Show);
    connect(m_tray, &AssistantTray::settingsRequested, this, [this] {
        Window_Show();
        emit settingsRequested();
    });
    connect(m_tray, &AssistantTray::autoInsertToggled, this, [this](bool on) { AutoInsert_Activate(on, false); });
    connect(m_tray, &AssistantTray::infoRequested, this, &frmMain::Info_Show);
    connect(m_tray, &AssistantTray::endRequested, this, &frmMain::endRequested);
}

void frmMain::Tray_Start(int lookForMs) {
    if (m_trayLooked)
        return;
    m_trayLooked = true;
    m_tray->start(lookForMs);
}

// With a tray the window leaves the task bar (a tool window) and hiding puts it away;
// the flags change once, when the tray appears.
void frmMain::Tray_Changed(bool available) {
    if (available == m_hasTray)
        return;
    m_hasTray = available;
    const bool shown = isVisible() && !isMinimized();
    const bool minimised = isMinimized();
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | (available ? Qt::Tool : Qt::Window));
    if (shown)
        Window_Show();
    else if (minimised && !available)
        showMinimized();
}

// ---------------------------------------------------------------------------------------
// Pages and commands

void frmMain::Mode_Change(int page) {
    if (page != WordListPageNo && page != ReminderPageNo)
        return;
    const int before = m_modes.page();
    const WordListSwitches now{autoInsertOn(), specialCharsShown()};
    const WordListSwitches after = m_modes.change(page, now);
    if (!cmdMode[page]->isChecked())
        cmdMode[page]->setChecked(true);
    if (before != page) {
        if (AssistantPage *left = this->page(before))
            left->Page_Leave();
        frmPage[WordListPageNo]->setVisible(page == WordListPageNo);
        frmPage[ReminderPageNo]->setVisible(page == ReminderPageNo);
    }
    if (after.charPanel != now.charPanel)
        SpecialChars_Show(after.charPanel);
    if (after.autoInsert != now.autoInsert)
        AutoInsert_Activate(after.autoInsert, true);
    Commands_Refresh();
    if (before != page)
        m_pages[page]->Page_Enter();
    if (page == WordListPageNo && isEnabled())
        if (QWidget *field = m_pages[page]->focusField())
            field->setFocus();
}

void frmMain::Menues_ChangeMode(bool on) {
    m_loggedIn = on;
    if (!on)
        m_modes.reset();
    Commands_Refresh();
}

void frmMain::Commands_Refresh() {
    AssistantCommandInput input;
    input.page = m_modes.page();
    input.loggedIn = m_loggedIn;
    input.openDialogs = m_openDialogs;
    input.wordListChanged = m_pages[WordListPageNo]->hasUnsavedChanges();
    const AssistantCommandStates states = AssistantCommands_States(input);
    for (int position = 1; position <= ToolPositions; ++position)
        if (m_tool[position])
            m_tool[position]->setEnabled(states.toolbar[position]);
    m_saveUnderName->setEnabled(states.toolbar[ToolSave] || (input.page == WordListPageNo && states.toolbar[ToolLoad]));
    m_tray->setCommandsEnabled(states.menuSettings, states.menuAutoInsert, states.menuInfo, states.menuEnd);
    if (states.reminderTimer != m_timersOn) {
        m_timersOn = states.reminderTimer;
        for (AssistantPage *each : {m_pages[1], m_pages[2]})
            each->Timers_Set(m_timersOn);
    }
}

void frmMain::Tool_Run(int position) {
    switch (position) {
    case ToolAutoInsert:
        AutoInsert_Activate(m_tool[ToolAutoInsert]->isChecked(), false);
        return;
    case ToolSpecialChars:
        SpecialChars_Show(m_tool[ToolSpecialChars]->isChecked());
        return;
    case ToolSettings:
        emit settingsRequested();
        return;
    case ToolInfo:
        Info_Show();
        return;
    case ToolUserChange:
        emit userChangeRequested();
        return;
    case ToolEnd:
        emit endRequested();
        return;
    default:
        if (AssistantPage *shown = shownPage())
            shown->Command_Run(position);
    }
}

void frmMain::AutoInsert_Activate(bool on, bool keepWindow) {
    m_tool[ToolAutoInsert]->setChecked(on);
    m_tray->setAutoInsertChecked(on);
    m_pages[WordListPageNo]->AutoInsert_Switch(on);
    if (on && !keepWindow)
        Window_Hide();
}

bool frmMain::autoInsertOn() const {
    return m_tool[ToolAutoInsert]->isChecked();
}

void frmMain::SpecialChars_Show(bool shown) {
    m_tool[ToolSpecialChars]->setChecked(shown);
    m_pages[WordListPageNo]->SpecialChars_Show(shown);
}

bool frmMain::specialCharsShown() const {
    return m_tool[ToolSpecialChars]->isChecked();
}

void frmMain::Info_Show() {
    Window_Show();
    DialogScope scope(*this);
    frmInfo info(m_title, this);
    info.exec();
}

frmMain::DialogScope::DialogScope(frmMain &window) : m_window(window) {
    ++m_window.m_openDialogs;
    m_window.Commands_Refresh();
}

frmMain::DialogScope::~DialogScope() {
    --m_window.m_openDialogs;
    m_window.Commands_Refresh();
}

void frmMain::Dialog_Opened(bool open) {
    m_openDialogs += open ? 1 : -1;
    Commands_Refresh();
}

void frmMain::Tray_Message(const QString &title, const QString &text) {
    m_tray->message(title, text);
}

// Offered once, at the end of the toolbar and in the tray's menu before "end".
void frmMain::ClipboardTake_Offer(const QString &caption) {
    if (m_clipboardTake)
        return;
    m_clipboardTake = tbrMain->addAction(AssistantArtwork_ToolIcon(ToolPaste), caption);
    m_clipboardTake->setObjectName(QStringLiteral("tbrClipboardTake"));
    m_clipboardTake->setToolTip(caption);
    auto take = [this] { m_pages[WordListPageNo]->Clipboard_Take(); };
    connect(m_clipboardTake, &QAction::triggered, this, take);
    m_tray->Command_Add(caption, take);
}

void frmMain::Status_Set(int panel, const QString &text) {
    if (panel >= 1 && panel <= 3)
        lblPanel[panel]->setText(text);
}

void frmMain::Status_SetPicture(int panel, const QPixmap &picture, const QString &meaning) {
    if (panel < 1 || panel > 3)
        return;
    lblPanel[panel]->setPixmap(picture);
    lblPanel[panel]->setToolTip(meaning);
    lblPanel[panel]->setAccessibleName(meaning);
}

// ---------------------------------------------------------------------------------------
// The window on the screen

void frmMain::Caption_Set(const QString &userName) {
    setWindowTitle(userName.isEmpty() ? m_title : m_title + QStringLiteral(" (") + userName + u')');
}

void frmMain::Window_ShowOnTop(bool inFront) {
    if (isMinimized())
        showNormal();
    else
        show();
    if (inFront) {
        raise();
        activateWindow();
    }
}

void frmMain::Window_Show() {
    Window_ShowOnTop(true);
    if (m_modes.page() == WordListPageNo)
        if (QWidget *field = m_pages[WordListPageNo]->focusField())
            field->setFocus();
}

void frmMain::Window_Hide() {
    if (m_hasTray)
        hide();
    else
        showMinimized();
}

void frmMain::GUI_SetUserFonts(const AssistantUserSettings &user) {
    const auto &settings = user.UseTrainerFonts ? user.TrainerFonts : user.AssistantFonts;
    std::array<QFont, 4> fonts;
    for (int i = 0; i < 4; ++i)
        fonts[i] = UserFont(settings[i]);
    for (AssistantPage *each : {m_pages[1], m_pages[2]})
        each->Fonts_Apply(fonts);
}

void frmMain::Window_Place(int leftTwips, int topTwips) {
    QList<QRect> areas;
    if (QScreen *primary = QGuiApplication::primaryScreen())
        areas.append(primary->availableGeometry());
    for (QScreen *screen : QGuiApplication::screens())
        if (screen != QGuiApplication::primaryScreen())
            areas.append(screen->availableGeometry());
    move(WindowPlacement_Place(leftTwips, topTwips, frameGeometry().size(), areas));
}

int frmMain::windowLeftTwips() const {
    return WindowPlacement_TwipsFromPixels(frameGeometry().left());
}

int frmMain::windowTopTwips() const {
    return WindowPlacement_TwipsFromPixels(frameGeometry().top());
}

void frmMain::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    Tray_Start();
}

// The close box only hides the window; the program ends from its end command.
void frmMain::closeEvent(QCloseEvent *event) {
    if (m_quitting) {
        event->accept();
        return;
    }
    event->ignore();
    Window_Hide();
}

// The window sees its keys before its controls: Esc hides it; on the word list page F2
// shows or hides the special characters and Enter saves the entry.
bool frmMain::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == this)
        return windowKey(static_cast<QKeyEvent *>(event)->key()) || QMainWindow::eventFilter(watched, event);
    return QMainWindow::eventFilter(watched, event);
}

bool frmMain::windowKey(int key) {
    const bool wordList = m_modes.page() == WordListPageNo && m_loggedIn;
    switch (key) {
    case Qt::Key_Escape:
        Window_Hide();
        return true;
    case Qt::Key_F2:
        if (!wordList || !m_tool[ToolSpecialChars]->isEnabled())
            return false;
        SpecialChars_Show(!specialCharsShown());
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!wordList)
            return false;
        m_pages[WordListPageNo]->Key_Enter();
        return true;
    default:
        return false;
    }
}
