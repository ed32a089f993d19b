#include "trainer/ui/widgets/FRMMain.h"

#include "shared/errors/Messages.h"
#include "shared/ipc/TrainerChannel.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/settings/UserSettings.h"
#include "shared/ui/Shell.h"
#include "shared/ui/Twips.h"
#include "trainer/startup/widgets/FRMIntro.h"
#include "trainer/startup/widgets/FRMLogin.h"
#include "trainer/startup/Trainer.h"
#include "shared/ui/Artwork.h"
#include "trainer/study/StudyRandom.h"
#include "trainer/ui/HelpFiles.h"
#include "trainer/ui/MainLayout.h"
#include "trainer/ui/MainWindowLogic.h"
#include "shared/ipc/SessionEndSignals.h"
#include "trainer/ui/widgets/EditorFrame.h"
#include "trainer/ui/widgets/EditorPage.h"
#include "trainer/ui/widgets/InfoPage.h"
#include "trainer/ui/widgets/MainArtwork.h"
#include "trainer/ui/widgets/MainPage.h"
#include "trainer/ui/widgets/PageButton.h"
#include "trainer/ui/widgets/SettingsPage.h"
#include "trainer/ui/widgets/StudyPagesController.h"
#include "trainer/ui/widgets/ToolWindows.h"
#include "trainer/ui/widgets/TourPanel.h"
#include "trainer/ui/widgets/UnitManagerOpener.h"
#include "trainer/ui/widgets/WindowLook.h"
#include "trainer/ui/widgets/frmHints.h"
#include "trainer/ui/widgets/frmStartScreen.h"
#include "trainer/units/widgets/TypedKeys.h"

#include <QAction>
#include <utility>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace MainLayout;

const QColor FrameCaptionColour(30, 60, 110);

} // namespace

FRMMain::FRMMain(Trainer &trainer)
    : QMainWindow(nullptr, Qt::FramelessWindowHint), m_trainer(trainer), m_pageSwitch(trainer.session, *this),
      m_unitManager(std::make_unique<UnitManagerOpener>(trainer, *this)),
      m_toolWindows(std::make_unique<ToolWindows>()), m_systemRandom(std::make_unique<StudyRandom_System>()),
      m_minimisedToolWindows(std::make_unique<ToolWindows>()) {
    setObjectName(QStringLiteral("FRMMain"));
    TypedKeys_Composition().reset();

    m_now = [] { return QDateTime::currentDateTime(); };
    setWindowIcon(QIcon(Artwork_AppIcon(QSize(64, 64))));
    // Full screen; the size is set as well for desktops without a window manager.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    setWindowState(Qt::WindowFullScreen);
    QFont windowFont(QStringLiteral("Arial"));
    windowFont.setPointSizeF(Points_Scaled(9));
    setFont(windowFont);

    Pages_Create();
    Form_Build();
    qApp->installEventFilter(this);
    Shell_SetBeforeOpen([this] { Window_Minimize(); });
    // A desktop log-out ends the program without the login. A session manager asks first:
    // when the editor's unsaved unit could not be kept, the user may cancel the log-out.
    // Without session management the desktop ends the program with SIGTERM or SIGHUP.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager &manager) {
        if (!Desktop_SessionEnd() && manager.allowsInteraction()) {
            if (Message_Ask(MessageIcon::Warning, LangText(2104), m_trainer.app.ProgramTitle,
                            MessageButtons::YesNo) == MessageAnswer::Yes)
                manager.cancel();
            manager.release();
        }
    });
    auto *endSignals = new SessionEndSignals(this);
    connect(endSignals, &SessionEndSignals::received, this, [this] {
        Desktop_SessionEnd();
        TimerTime->stop();
        m_unloading = true;
        QCoreApplication::exit(0); // every event loop ends, also those of open dialogs
    });

    WindowChange = false;
    GUI_Initialize(false);
    setWindowTitle(MainWindow_Caption(m_trainer));
    Status_OutPut(LangText(6));
}

FRMMain::~FRMMain() {
    qApp->removeEventFilter(this);
    Shell_SetBeforeOpen({});
}

// The pages in the order of their frames, and what they ask of the window.
void FRMMain::Pages_Create() {
    m_editorFrame = new EditorFrame(m_trainer, *this, *m_unitManager, *m_toolWindows);
    m_studyPages = new StudyPagesController(m_trainer, *this, *m_unitManager);
    m_settingsPage = new SettingsPage(m_trainer, this);
    m_infoPage = new InfoPage(m_trainer, this);
    m_pages = {m_editorFrame, &m_studyPages->learningFrame(), &m_studyPages->testFrame(), m_settingsPage,
               m_infoPage};
    m_unitManager->setPages(m_editorFrame, m_studyPages);
    m_unitManager->setStatusOutput([this](const QString &text) { Status_OutPut(text); });
    m_tasks = new frmTasks(m_trainer, *this, this);
    connect(m_studyPages, &StudyPagesController::tasksRequested, this, [this] { TaskWindow_Show(); });

    connect(m_editorFrame, &EditorFrame::statusText, this, [this](const QString &text) { Status_OutPut(text); });
    connect(m_editorFrame, &EditorFrame::showRequested, this, [this] { Mode_Switch(PageEditor); });
    connect(m_settingsPage, &SettingsPage::userOptionsChanged, this, [this] { Session_ShowUserOptions(); });
    connect(m_settingsPage, &SettingsPage::userDeleted, this, [this] { UnloadProcess_Begin(); });
    connect(m_settingsPage, &SettingsPage::languageChanged, this, [this] {
        GUI_Initialize(true);
        TimerTime_Timer();
    });
}

// ---------------------------------------------------------------------------------------
// Building the window

void FRMMain::Form_Build() {
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    fillBackground(central, Qt::black);
    setCentralWidget(central);
    fillBackground(this, Qt::black);

    picBackground = new QWidget(central);
    picBackground->setObjectName(QStringLiteral("picBackground"));
    picBackground->setFixedSize(Twips_ToPixels(PageAreaWidth), Twips_ToPixels(PageAreaHeight));
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, QColor(16, 28, 52));
    gradient.setColorAt(1, QColor(4, 8, 18));
    fillBackground(picBackground, gradient);
    picBackground->setMouseTracking(true);
    picBackground->installEventFilter(this);
    m_editorFrame->KeyBar_Build(central);

    // The page buttons with their titles and descriptions.
    for (int i = 1; i <= 7; ++i) {
        auto *button = new PageButton(i, picBackground);
        const int top = Twips_ToPixels(FrameTop + (i - 1) * ButtonPitch);
        button->move(Twips_ToPixels(ButtonLeft), top);
        connect(button, &PageButton::clicked, this, [this, i] { m_pageSwitch.click(i); });
        connect(button, &PageButton::hovered, this, [this](int number) {
            m_pageSwitch.buttons().hover(number);
            buttons_Show(m_pageSwitch.buttons());
        });
        imgButton[i] = button;

        for (int line = 0; line < 2; ++line) {
            const int index = (i - 1) * 2 + line;
            QLabel *label = plainLabel(picBackground, QStringLiteral("lblCaption_") + QString::number(index));
            QFont font = label->font();
            font.setPointSizeF(Points_Scaled(line == 0 ? 12 : 9));
            font.setBold(line == 0);
            label->setFont(font);
            setTextColour(label, line == 0 ? QColor(255, 255, 255) : QColor(190, 200, 220));
            label->setGeometry(Twips_ToPixels(FrameLeft), top + Pixels_Scaled(line == 0 ? 2 : 24),
                               Twips_ToPixels(FrameWidth), Pixels_Scaled(line == 0 ? 22 : 18));
            label->hide();
            lblCaption[index] = label;
        }
    }

    for (int i = 0; i < 5; ++i)
        frmFrame[i] = Frame_Build(i);

    lblStatus = plainLabel(picBackground, QStringLiteral("lblStatus"));
    setTextColour(lblStatus, Qt::white);
    lblStatus->setGeometry(Twips_ToPixels(StatusLeft), 0,
                           Twips_ToPixels(FrameLeft + FrameWidth - UpperBarWidth - StatusLeft - 60),
                           Twips_ToPixels(FrameTop));

    picUpperBar = new QWidget(picBackground);
    picUpperBar->setObjectName(QStringLiteral("picUpperBar"));
    fillBackground(picUpperBar, Qt::white);
    picUpperBar->setGeometry(Twips_ToPixels(FrameLeft + FrameWidth - UpperBarWidth), 0,
                             Twips_ToPixels(UpperBarWidth), Twips_ToPixels(FrameTop));
    auto *barLayout = new QHBoxLayout(picUpperBar);
    barLayout->setContentsMargins(Pixels_Scaled(6), 0, Pixels_Scaled(6), 0);
    lblUser = plainLabel(picUpperBar, QStringLiteral("lblUser"));
    lblUser->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont userFont = lblUser->font();
    userFont.setBold(true);
    lblUser->setFont(userFont);
    setTextColour(lblUser, QColor(0, 0, 200));
    barLayout->addWidget(lblUser);

    // The clock and the minimise picture at the top right of the window.
    imgWinControl = new QToolButton(central);
    imgWinControl->setObjectName(QStringLiteral("imgWinControl"));
    imgWinControl->setAutoRaise(true);
    imgWinControl->setFocusPolicy(Qt::NoFocus);
    imgWinControl->setCursor(Qt::PointingHandCursor);
    const int iconSide = Twips_ToPixels(WinControlSize) - Pixels_Scaled(2);
    imgWinControl->setIcon(QIcon(MainArt_Minimize(QSize(iconSide, iconSide))));
    imgWinControl->setIconSize(QSize(iconSide, iconSide));
    imgWinControl->setFixedSize(Twips_ToPixels(WinControlSize), Twips_ToPixels(WinControlSize));
    imgWinControl->hide();
    connect(imgWinControl, &QToolButton::clicked, this, [this] { Window_Minimize(); });

    lblTime = plainLabel(central, QStringLiteral("lblTime"));
    setTextColour(lblTime, Qt::white);
    lblTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTime->setFixedSize(Twips_ToPixels(ClockWidth), Twips_ToPixels(ClockHeight));
    lblTime->hide();

    TimerTime = new QTimer(this);
    TimerTime->setObjectName(QStringLiteral("TimerTime"));
    TimerTime->setInterval(1000);
    connect(TimerTime, &QTimer::timeout, this, [this] { TimerTime_Timer(); });

    m_tour = new TourPanel(m_trainer, central);
    m_tour->setAfterStep([this] {
        if (m_trainer.session.CurrentPage == PageEditor && m_trainer.session.Editor.UnitShown)
            m_editorFrame->editorPage()->focusActiveList();
    });
    m_tour->setSettingChanged([this] { Aid_SettingStore(CheckTour, m_trainer.currentUser().ShowTour); });

    Layout_Place();
}

QFrame *FRMMain::Frame_Build(int index) {
    auto *frame = new QFrame(picBackground);
    frame->setObjectName(QStringLiteral("frmFrame_") + QString::number(index));
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(Twips_ToPixels(FrameLeft), Twips_ToPixels(FrameTop), Twips_ToPixels(FrameWidth),
                       Twips_ToPixels(FrameHeight));
    fillBackground(frame, QColor(245, 246, 250));
    setTextColour(frame, Qt::black);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);

    auto *captionBar = new QWidget(frame);
    fillBackground(captionBar, FrameCaptionColour);
    auto *captionLayout = new QHBoxLayout(captionBar);
    captionLayout->setContentsMargins(Pixels_Scaled(8), Pixels_Scaled(2), Pixels_Scaled(2), Pixels_Scaled(2));
    QLabel *caption = plainLabel(captionBar, QStringLiteral("frameCaption_") + QString::number(index));
    QFont captionFont = caption->font();
    captionFont.setBold(true);
    captionFont.setPointSizeF(Points_Scaled(10));
    caption->setFont(captionFont);
    setTextColour(caption, Qt::white);
    captionLayout->addWidget(caption, 1);
    auto *close = new QToolButton(captionBar);
    close->setObjectName(QStringLiteral("cmdClose_") + QString::number(index));
    close->setText(QStringLiteral("x"));
    close->setAutoRaise(true);
    close->setFocusPolicy(Qt::NoFocus);
    close->setCursor(Qt::PointingHandCursor);
    close->setFixedSize(Pixels_Scaled(20), Pixels_Scaled(20));
    QPalette closePalette = close->palette();
    closePalette.setColor(QPalette::ButtonText, Qt::white);
    close->setPalette(closePalette);
    captionLayout->addWidget(close);
    connect(close, &QToolButton::clicked, this, [this] { m_pageSwitch.click(PageClosed); });
    layout->addWidget(captionBar);

    MainPage *page = m_pages[index];
    page->Page_Build(frame);
    QWidget *body = page->frameWidget();
    body->setObjectName(QStringLiteral("frameBody_") + QString::number(index));
    layout->addWidget(body, 1);
    frameCaption[index] = caption;
    cmdClose[index] = close;
    frame->hide();
    return frame;
}

// The clock row at the top; below it the page area with the key bar under it, centred in
// the room that is left (at the top when there is none).
void FRMMain::Layout_Place() {
    QWidget *central = centralWidget();
    const QSize area = picBackground->size();
    const int keyBarTop = area.height() + Twips_ToPixels(KeyBarGap);
    const int keyBarHeight = Twips_ToPixels(KeyBarHeight);
    const int rowHeight = Twips_ToPixels(ClockRowHeight);
    const int left = qMax(0, (central->width() - area.width()) / 2);
    const int room = central->height() - rowHeight - keyBarTop - keyBarHeight;
    const int top = rowHeight + qMax(0, room / 2);
    picBackground->move(left, top);
    m_editorFrame->keyBar()->setGeometry(left, top + keyBarTop, area.width(), keyBarHeight);
    imgWinControl->move(central->width() - Twips_ToPixels(WinControlRight) - imgWinControl->width(),
                        Twips_ToPixels(ClockTop));
    lblTime->move(imgWinControl->x() - Twips_ToPixels(ClockGap) - lblTime->width(), Twips_ToPixels(ClockTop));
    lblTime->raise();
    imgWinControl->raise();
    m_tour->Tour_Place();
    m_tour->raise();
}

// ---------------------------------------------------------------------------------------
// Texts

void FRMMain::GUI_Initialize(bool jumpToLangItems) {
    if (!jumpToLangItems) {
        Layout_Place();
        frames_Show(-1);
        m_editorFrame->keyBar()->hide();
        picUpperBar->raise();
        setPlainLabel(lblUser, QStringLiteral("<Login>"));
        m_studyPages->Tasks_Show();
    }
    Texts_Apply();
}

void FRMMain::Texts_Apply() {
    const int frameTexts[5] = {TextNo(190), TextNo(150), TextNo(100), TextNo(240), TextNo(89)};
    for (int i = 0; i < 5; ++i)
        setPlainLabel(frameCaption[i], LangText(frameTexts[i]));
    for (int i = 1; i <= 7; ++i)
        imgButton[i]->setToolTip(LangText(TextNoRun(330, 7)[i - 1]));
    for (int i = 0; i < 14; ++i)
        setPlainLabel(lblCaption[i], LangText(TextNoRun(310, 14)[i]));

    // Each page sets its own captions.
    for (MainPage *page : m_pages)
        page->Texts_Apply();
    m_tasks->Texts_Apply();
    m_tour->Texts_Apply();
}

// ---------------------------------------------------------------------------------------
// Login and log-out

void FRMMain::LoginProcess_Begin() {
    Status_OutPut(QStringLiteral("Login..."));
    TimerTime->stop();
    lblTime->hide();
    imgWinControl->hide();

    FRMLogin login(m_trainer, this);
    if (login.exec() == QDialog::Accepted && m_trainer.isLoggedIn())
        Login_Finish();
    else
        Program_Unload();
}

void FRMMain::Login_Finish() {
    Session_BeginAfterLogin(m_trainer);
    // Tasks handed over for this learner come first: no start dialog or tips over them.
    const QStringList taskNotes = HandOver_OfferAtLogin(m_trainer);
    const bool tasksOffered = Tasks_Any(m_trainer.app) || !taskNotes.isEmpty();
    m_pageSwitch.reset();
    setWindowTitle(MainWindow_Caption(m_trainer));
    setPlainLabel(lblUser, m_trainer.currentUser().Name);
    Session_ShowUserOptions();
    lblTime->clear();
    TimerTime_Timer();
    TimerTime->start();
    Status_OutPut(QString());
    RejectStartDialogue = false;
    // A unit restored from the last session is the first thing to work on: no start
    // dialog over it.
    if (m_editorFrame->Recovery_Offer() || tasksOffered)
        RejectStartDialogue = true;
    StartFile_Open();
    NewUser_Check();
    m_studyPages->Tasks_Show();
    if (tasksOffered)
        TaskWindow_Show(taskNotes);
}

// The unit file the program was started with comes up in the editor after the first
// login of the run; it is then the first thing to work on, with no start dialog over it.
void FRMMain::StartFile_Open() {
    const QString file = std::exchange(m_trainer.StartFile, QString());
    if (file.isEmpty())
        return;
    Mode_Switch(PageEditor);
    if (m_editorFrame->Editor_OpenHandedFile(file))
        RejectStartDialogue = true;
}

// After a login: the tips, then the start dialog, as the learner's settings say (not
// while the window is minimised, and neither after the tips opened a web page); then the
// tour, once. The tour does not start again when the window is activated later: the
// questions and windows of the program and other programs activate it all the time.
void FRMMain::NewUser_Check() {
    if (m_trainer.currentUser().ShowVocHints && !RejectStartDialogue && !isMinimized())
        Hints_Show();
    if (m_trainer.currentUser().ShowStartDialogue && !RejectStartDialogue && !isMinimized())
        StartScreen_Show();
    if (m_trainer.currentUser().ShowTour)
        Tour_Start();
}

// What the user's options show on the window itself: the button captions, the clock
// and the minimise picture.
void FRMMain::Session_ShowUserOptions() {
    if (!m_trainer.isLoggedIn())
        return;
    const UserSettings &user = m_trainer.currentUser();
    for (QLabel *caption : lblCaption)
        caption->setVisible(user.HelpTextsActive);
    imgWinControl->setVisible(user.WindowSizeControl);
    lblTime->setVisible(user.ShowTime);
}

void FRMMain::UnloadProcess_Begin() {
    // A copy kept for a desktop log-out that was then cancelled is out of date.
    m_editorFrame->Recovery_Forget();
    m_editorFrame->Editor_Close(false);
    m_pageSwitch.reset();
    m_tasks->hide();
    Params_Clear();
    Session_End(m_trainer);
    m_studyPages->Tasks_Show();
    m_tour->Tour_Hide();
    for (QLabel *caption : lblCaption)
        caption->hide();
    setWindowTitle(MainWindow_Caption(m_trainer));
    setPlainLabel(lblUser, QStringLiteral("<Login>"));
    LoginProcess_Begin();
}

bool FRMMain::Desktop_SessionEnd() {
    const bool kept = m_editorFrame->Editor_KeepUnsaved();
    Settings_Save(m_trainer.store, m_trainer.app, m_trainer.users);
    return kept;
}

void FRMMain::Params_Clear() {
    ::Params_Clear(m_trainer.app);
}

// ---------------------------------------------------------------------------------------
// Tasks handed over by the Assistant

void FRMMain::TaskWindow_Show(const QStringList &notes) {
    if (m_trainer.isLoggedIn())
        m_tasks->GUI_OutPut(notes);
}

HandOverReceipt FRMMain::Tasks_Receive(const QString &line) {
    const HandOverReceived received = HandOver_Receive(m_trainer, line);
    if (received.Receipt != HandOverReceipt::Taken)
        return received.Receipt;
    m_studyPages->Tasks_Show();
    // Over a modal window the task window could not be used: the tasks buttons offer them.
    if (!QApplication::activeModalWidget()) {
        if (isMinimized())
            showNormal();
        raise();
        TaskWindow_Show(received.Notes);
    }
    return received.Receipt;
}

bool FRMMain::task_Prepare(const TaskPick &task) {
    const int page = task.Kind == TaskKind::Learning ? PageLearning : PageTest;
    if (task.Kind == TaskKind::None || !m_trainer.isLoggedIn())
        return false;
    if (m_trainer.session.CurrentPage != page)
        Mode_Switch(page);
    // The page switch may be refused (an unsaved unit kept in the editor).
    if (m_trainer.session.CurrentPage != page)
        return false;
    return m_studyPages->Task_Prepare(task);
}

void FRMMain::task_Start(TaskKind kind) {
    m_studyPages->Task_Start(kind);
}

void FRMMain::tasks_Changed() {
    m_studyPages->Tasks_Show();
}

// The end of the program (from the login): every setting is written, then the
// application quits.
void FRMMain::Program_Unload() {
    TimerTime->stop();
    Settings_Save(m_trainer.store, m_trainer.app, m_trainer.users);
    m_unloading = true;
    close();
    QCoreApplication::quit();
}

void FRMMain::closeEvent(QCloseEvent *event) {
    // The program ends only from the login.
    if (m_unloading)
        event->accept();
    else
        event->ignore();
}

// ---------------------------------------------------------------------------------------
// Page switch

void FRMMain::Mode_Switch(int page) {
    m_pageSwitch.click(page);
}

MessageAnswer FRMMain::ask(int textNo, MessageIcon icon, MessageButtons buttons) {
    return Message_Ask(icon, LangText(textNo), m_trainer.app.ProgramTitle, buttons);
}

void FRMMain::toolWindows_Hide() {
    m_toolWindows->hide();
}

void FRMMain::toolWindows_Restore() {
    m_toolWindows->restore();
}

void FRMMain::editor_ShowFileName() {
    // The file name line belongs to the editor; without a unit the status line is empty.
    if (!m_trainer.session.Editor.UnitShown)
        Status_OutPut(QString());
}

void FRMMain::frames_Show(int frame) {
    for (int i = 0; i < 5; ++i)
        frmFrame[i]->setVisible(i == frame);
    picUpperBar->raise();
}

// Leaving and entering the pages: each page knows what that means for it, and may refuse
// to be left.
bool FRMMain::editor_Close() {
    return m_pages[PageEditor - 1]->Page_Leave();
}

bool FRMMain::settings_SaveFromGUI() {
    return m_pages[PageSettings - 1]->Page_Leave();
}

bool FRMMain::testPage_Leave() {
    return m_pages[PageTest - 1]->Page_Leave();
}

bool FRMMain::learningPage_Leave() {
    return m_pages[PageLearning - 1]->Page_Leave();
}

void FRMMain::editorPage_Enter() {
    m_pages[PageEditor - 1]->Page_Enter();
}

void FRMMain::learningPage_Enter() {
    m_pages[PageLearning - 1]->Page_Enter();
}

void FRMMain::testPage_Enter() {
    m_pages[PageTest - 1]->Page_Enter();
}

void FRMMain::settings_LoadToGUI() {
    m_pages[PageSettings - 1]->Page_Enter();
}

void FRMMain::infoPage_Enter() {
    m_pages[PageInfo - 1]->Page_Enter();
}

void FRMMain::studyUnits_Show() {
    m_studyPages->studyUnits_Show();
}

void FRMMain::homePage_Open() {
    Web_OpenPage(0);
}

void FRMMain::buttons_Show(const PageButtonStates &states) {
    for (int i = 1; i <= 7; ++i) {
        imgButton[i]->setLook(states.look[i]);
        imgButton[i]->setEnabled(states.enabled[i]);
    }
}

// ---------------------------------------------------------------------------------------
// Status line, clock, minimising

void FRMMain::Status_OutPut(const QString &statusText) {
    setPlainLabel(lblStatus, Status_Format(statusText));
    lblStatus->repaint();
}

void FRMMain::TimerTime_Timer() {
    const QString text = clockText(m_now(), m_trainer.app.TimeFormatID, clockLocale(m_trainer.app.LangPack, QLocale()));
    if (lblTime->text() != text)
        setPlainLabel(lblTime, text);
}

void FRMMain::Window_Minimize() {
    WindowChange = true;
    m_minimisedToolWindows->hide();
    showMinimized();
}

void FRMMain::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    // A resize only centres the page area again: the page shown stays.
    Layout_Place();
}

void FRMMain::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    // Back from the search window: the editor takes typing again. (A tool window of this
    // window being active counts as this window being active, but is not coming back.)
    if (event->type() == QEvent::ActivationChange && QApplication::activeWindow() == this && m_editorFrame)
        m_editorFrame->editorPage()->editor().Search_Left();
    const bool restored = (event->type() == QEvent::WindowStateChange && !isMinimized())
                          || event->type() == QEvent::ActivationChange;
    if (restored && WindowChange && !isMinimized() && isVisible()) {
        // The restore after the program's own minimise: the tool windows come back.
        WindowChange = false;
        m_minimisedToolWindows->restore();
    }
}

// ---------------------------------------------------------------------------------------
// Window keys

bool FRMMain::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress) {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->window() == this && !QApplication::activeModalWidget())
            return windowKey(static_cast<QKeyEvent *>(event));
        return false;
    }
    if (watched == picBackground && event->type() == QEvent::MouseMove) {
        m_pageSwitch.buttons().hoverBackground();
        buttons_Show(m_pageSwitch.buttons());
    }
    return QMainWindow::eventFilter(watched, event);
}

bool FRMMain::windowKey(QKeyEvent *event) {
    const bool editorPage = m_trainer.session.CurrentPage == PageEditor;
    EditorController &editor = m_editorFrame->editorPage()->editor();
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return true;
    case Qt::Key_F1:
        StartScreen_Show();
        return true;
    case Qt::Key_F4:
        Hints_Show();
        return true;
    case Qt::Key_F5:
        Tour_Start();
        return true;
    case Qt::Key_F2:
        if (!editorPage)
            return false;
        editor.Key_F2();
        return true;
    case Qt::Key_F3:
        if (!editorPage)
            return false;
        editor.Key_F3();
        return true;
    case Qt::Key_Tab:
        if (!editorPage || !m_trainer.session.Editor.UnitShown || (event->modifiers() & Qt::ControlModifier))
            return false;
        editor.Key_Tab();
        return true;
    case Qt::Key_Backtab:
        // Consumed on the editor page, with a unit or without.
        if (!editorPage)
            return false;
        editor.Key_ShiftTab();
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------
// Start dialog, tips and tour

void FRMMain::Tour_Start() {
    m_tour->Tour_Start();
}

void FRMMain::Hints_Show() {
    frmHints hints(m_hintsRandom ? *m_hintsRandom : *m_systemRandom, Aid_Setting(CheckVocHints), this);
    hints.exec();
    Aid_SettingStore(CheckVocHints, hints.showAtStart());
    const int link = hints.linkChosen();
    if (link < 0)
        return;
    // The learner goes to the web page: no start dialog after the tips at a login. The
    // window minimises itself before the page opens.
    RejectStartDialogue = true;
    Web_OpenPage(HintPicker::linkPage(link, Language_IsGerman(m_trainer.app.LangPack)));
}

// The special-character and search windows are hidden while the dialog is shown.
void FRMMain::StartScreen_Show() {
    m_toolWindows->hide();
    frmStartScreen start(m_trainer, Aid_Setting(CheckStartDialogue), this);
    start.exec();
    Aid_SettingStore(CheckStartDialogue, start.showAtStart());
    m_toolWindows->restore();
    StartScreen_Command(start.command());
}

// The start dialog's commands go the ways of the page buttons and the toolbar, with their
// questions: a unit with unsaved changes in the editor is never dropped without one.
void FRMMain::StartScreen_Command(StartCommand command) {
    const bool germanPack = Language_IsGermanPack(m_trainer.app.LangPack);
    SessionState &session = m_trainer.session;
    switch (command) {
    case StartCommand::NewUnit:
        if (session.CurrentPage != PageEditor)
            Mode_Switch(PageEditor);
        if (session.CurrentPage == PageEditor)
            m_editorFrame->toolbarAction(1)->trigger();
        break;
    case StartCommand::TestUnit:
        if (session.CurrentPage != PageTest)
            Mode_Switch(PageTest);
        if (session.CurrentPage == PageTest)
            m_studyPages->StudyUnit_Choose(LoadModeTestList);
        break;
    case StartCommand::Archive:
        Web_OpenPage(germanPack ? 2 : 3);
        break;
    case StartCommand::HomePage:
    case StartCommand::WebHelp:
        Web_OpenPage(0);
        break;
    case StartCommand::Questions:
        Shell_Open(HelpFile_Path(m_trainer.app.ProgramDir, HelpDocument::Questions, germanPack));
        break;
    case StartCommand::Manual:
        Shell_Open(HelpFile_Path(m_trainer.app.ProgramDir, HelpDocument::Manual, germanPack));
        break;
    case StartCommand::None:
        break;
    }
}

// A setting of the first-step aids as the learner sees it: on the settings page while it
// is shown (its boxes are stored when the page is left), otherwise in the learner's record.
bool FRMMain::Aid_Setting(int check) const {
    if (m_trainer.session.CurrentPage == PageSettings)
        return m_settingsPage->settingsCheck(check)->isChecked();
    return m_trainer.isLoggedIn() && Settings_CheckValue(m_trainer.currentUser(), SettingsCheck(check));
}

void FRMMain::Aid_SettingStore(int check, bool value) {
    if (!m_trainer.isLoggedIn())
        return;
    Settings_SetCheckValue(m_trainer.currentUser(), SettingsCheck(check), value);
    if (m_trainer.session.CurrentPage == PageSettings)
        m_settingsPage->settingsCheck(check)->setChecked(value);
}

int FRMMain::InputMode() const {
    return m_editorFrame->editorPage()->editor().inputMode();
}

StartupMainWindow FRMMain_ForStartup() {
    return {[](Trainer &trainer) -> QMainWindow * { return new FRMMain(trainer); },
            [](QMainWindow &main) {
                if (auto *window = qobject_cast<FRMMain *>(&main))
                    window->LoginProcess_Begin();
            },
            [](QMainWindow &main, const QString &line) {
                auto *window = qobject_cast<FRMMain *>(&main);
                switch (window ? window->Tasks_Receive(line) : HandOverReceipt::NobodyLoggedIn) {
                case HandOverReceipt::Taken:
                    return QString::fromLatin1(TrainerChannel_Taken);
                case HandOverReceipt::OtherLearner:
                    return QString::fromLatin1(TrainerChannel_OtherLearner);
                case HandOverReceipt::NobodyLoggedIn:
                    break;
                }
                return QString::fromLatin1(TrainerChannel_NobodyLoggedIn);
            }};
}
