#include "trainer/ui/FRMMain.h"

#include "shared/Deployment.h"
#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/settings/UserSettings.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Shell.h"
#include "shared/ui/Twips.h"
#include "trainer/startup/FRMLogin.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/frmLangSelection.h"
#include "trainer/startup/frmLoadProc.h"
#include "trainer/startup/frmNewPassword.h"
#include "trainer/startup/widgets/Artwork.h"
#include "shared/files/FileSystem.h"
#include "shared/files/Paths.h"
#include "trainer/manager/UnitOpening.h"
#include "trainer/startup/Users.h"
#include "trainer/study/StudyOptions.h"
#include "trainer/study/frmOptionHandler.h"
#include "trainer/study/frmResult.h"
#include "trainer/study/frmStudyMain.h"
#include "trainer/study/widgets/LearningPage.h"
#include "trainer/study/widgets/StudyPageParts.h"
#include "trainer/study/widgets/TestPage.h"
#include "trainer/ui/SessionEndSignals.h"
#include "trainer/ui/UnitRecovery.h"
#include "trainer/ui/editor/RecentFiles.h"
#include "trainer/ui/widgets/EditorPage.h"
#include "trainer/ui/widgets/MainArtwork.h"
#include "trainer/ui/widgets/PageButton.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#if __has_include("trainer/manager/frmFileHandler.h")
#include "trainer/manager/frmFileHandler.h"
#define LEXITOR_HAS_FILE_HANDLER 1
#endif

namespace {

// Design sizes in twips.
constexpr int PageAreaWidth = 11940;
constexpr int PageAreaHeight = 8940;
constexpr int FrameLeft = 1380;
constexpr int FrameTop = 240;
constexpr int FrameWidth = 10215;
constexpr int FrameHeight = 8460;
constexpr int ButtonLeft = 330;
constexpr int ButtonPitch = 1200; // from the top of one page button to the next
constexpr int StatusLeft = 60;
constexpr int UpperBarWidth = 3600;
constexpr int KeyBarHeight = 480;

const QColor FrameCaptionColour(30, 60, 110);
const QColor BarColour(60, 100, 170);

// The names the special-character and the search windows carry.
const QString KeysWindowName = QStringLiteral("frmKeys");
const QString SearchWindowName = QStringLiteral("FrmSearch");

void setPlainLabel(QLabel *label, const QString &text) {
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

QLabel *plainLabel(QWidget *parent, const QString &name) {
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(name);
    return label;
}

void fillBackground(QWidget *widget, const QBrush &brush) {
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::Window, brush);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColour(QWidget *widget, const QColor &colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Sets a toolbar action's caption with its access key: tool buttons made from actions do
// not show the "&" nor take the key, so the key is given to the action as a shortcut.
void setActionCaption(QAction *action, const QString &caption, const QString &toolTip) {
    action->setText(caption); // the button shows it without the "&"
    action->setToolTip(toolTip);
    action->setShortcut(QKeySequence::mnemonic(caption));
}

// Toolbar buttons whose windows do not exist yet (export, print, search, special
// characters): they stay disabled.
bool toolbarButtonAvailable(int button) {
    return button < 5 || button > 8;
}

// Saving in place asks whether the unit's learning records are to be renewed (text 563).
constexpr int AskAboutLearningRecords = 2;

} // namespace

// What the unit manager and the loads and saves without it reach in this window: the
// editor, the recent files and the status line.
class FRMMain::FileHandlerPort : public UnitManagerPort {
public:
    explicit FileHandlerPort(FRMMain &main) : m_main(main) {}

    void status_Show(int textNo) override {
        m_main.Status_OutPut(textNo ? LangText(textNo) : QString());
    }
    void editor_New() override {
        m_main.picEditorGUI->editor().Editor_New(m_main.Editor_KeyBarWanted());
    }
    void editor_ShowUnit(const VocTable &table) override {
        // The loader has put the unit's name and header into the editor's state.
        const EditorState &state = m_main.m_trainer.session.Editor;
        const QString fileName = state.FileName;
        const UnitInfo info = state.Info;
        m_main.picEditorGUI->editor().Editor_Open(table, info, fileName, m_main.Editor_KeyBarWanted());
    }
    void editor_Close() override { m_main.Editor_Close(false); }
    VocTable editor_Table() override {
        EditorController &editor = m_main.picEditorGUI->editor();
        editor.commitPendingInput();
        return editor.unitTable();
    }
    void recentFiles_Add(const QString &storedPath) override {
        if (m_main.m_trainer.isLoggedIn() && RecentFiles_Add(m_main.m_trainer.currentUser().RecentFiles, storedPath))
            m_main.Editor_AddRecentFilesToLoadMenue();
    }
    void editor_ShowFileName() override {
        if (m_main.m_trainer.session.CurrentPage == PageEditor)
            m_main.picEditorGUI->editor().Editor_StatusOutPut_FileName();
    }
    void keepResponsive() override { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
    void study_TakeUnit(const VocTable &table) override { m_main.m_studyTable = table; }
    void records_Show(const QString &unitPath) override { m_main.Records_Show(unitPath); }
    bool records_Renew(const QString &storedUnitPath, const QString &storedLx1Path) override {
        LearningRecordsStore &records = m_main.m_trainer.session.Records;
        return records.Tendencies_Remove(storedUnitPath) == RecordsSaveStatus::Ok &&
               records.Tendencies_Remove(storedLx1Path) == RecordsSaveStatus::Ok;
    }

private:
    FRMMain &m_main;
};

// What the start of a study session reaches in this window: the unit loader filling the
// study table and the study window.
class FRMMain::StudyPort : public StudyBeginPort {
public:
    explicit StudyPort(FRMMain &main) : m_main(main) {}

    // The unit is read as the unit manager reads a unit for the test list (status text
    // 564 meanwhile, a missing file told, a unit too new for this version told with text
    // 565, any other failure reported), without its window. A failed load leaves an empty
    // table, so the study window ends at once.
    bool unit_Load(const QString &fullPath, UnitInfo &info) override {
        Trainer &trainer = m_main.m_trainer;
        StudyChoice loaded;
        UnitOpeningContext context;
        context.DataRoot = trainer.app.DataRoot;
        context.UserName = trainer.isLoggedIn() ? trainer.currentUser().Name : QString();
        context.Study = &loaded;
        VocTable table = DataBase_New();
        const bool ok =
            Files_LoadUnitToArray(fullPath, LoadModeTestList, context, *m_main.m_fileHandlerPort, table) ==
            UnitLoadStatus::Ok;
        m_main.m_studyTable = ok ? std::move(table) : DataBase_New();
        if (ok)
            info = loaded.Unit.Info;
        return ok;
    }

    void studyWindow_Run() override {
        frmStudyMain window(m_main.m_trainer, m_main.m_studyTable, &m_main, m_main.m_studyRandom);
        window.exec();
    }

private:
    FRMMain &m_main;
};

FRMMain::FRMMain(Trainer &trainer)
    : QMainWindow(nullptr, Qt::FramelessWindowHint), m_trainer(trainer),
      m_pageSwitch(trainer.session, *this), m_fileHandlerPort(std::make_unique<FileHandlerPort>(*this)),
      m_studyPort(std::make_unique<StudyPort>(*this)) {
    setObjectName(QStringLiteral("FRMMain"));

    m_now = [] { return QDateTime::currentDateTime(); };
    setWindowIcon(QIcon(Artwork_AppIcon(QSize(64, 64))));
    // Full screen; the size is set as well for desktops without a window manager.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    setWindowState(Qt::WindowFullScreen);
    QFont windowFont(QStringLiteral("Arial"));
    windowFont.setPointSize(9);
    setFont(windowFont);

    Form_Build();
    // Both study pages save and manage their option sets through the one dialog.
    m_ownOptionDialogs = std::make_unique<OptionDialogs>(m_trainer, this);
    setOptionDialogs(m_ownOptionDialogs.get());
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
    KeyBar_Build();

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
            font.setPointSize(line == 0 ? 12 : 9);
            font.setBold(line == 0);
            label->setFont(font);
            setTextColour(label, line == 0 ? QColor(255, 255, 255) : QColor(190, 200, 220));
            label->setGeometry(Twips_ToPixels(FrameLeft), top + (line == 0 ? 2 : 24),
                               Twips_ToPixels(FrameWidth), line == 0 ? 22 : 18);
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
    barLayout->setContentsMargins(6, 0, 6, 0);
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
    imgWinControl->setIcon(QIcon(MainArt_Minimize(QSize(20, 20))));
    imgWinControl->setIconSize(QSize(20, 20));
    imgWinControl->setFixedSize(22, 22);
    imgWinControl->hide();
    connect(imgWinControl, &QToolButton::clicked, this, [this] { Window_Minimize(); });

    lblTime = plainLabel(central, QStringLiteral("lblTime"));
    setTextColour(lblTime, Qt::white);
    lblTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTime->setFixedSize(320, 22);
    lblTime->hide();

    TimerTime = new QTimer(this);
    TimerTime->setObjectName(QStringLiteral("TimerTime"));
    TimerTime->setInterval(1000);
    connect(TimerTime, &QTimer::timeout, this, [this] { TimerTime_Timer(); });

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
    captionLayout->setContentsMargins(8, 2, 2, 2);
    QLabel *caption = plainLabel(captionBar, QStringLiteral("frameCaption_") + QString::number(index));
    QFont captionFont = caption->font();
    captionFont.setBold(true);
    captionFont.setPointSize(10);
    caption->setFont(captionFont);
    setTextColour(caption, Qt::white);
    captionLayout->addWidget(caption, 1);
    auto *close = new QToolButton(captionBar);
    close->setObjectName(QStringLiteral("cmdClose_") + QString::number(index));
    close->setText(QStringLiteral("x"));
    close->setAutoRaise(true);
    close->setFocusPolicy(Qt::NoFocus);
    close->setCursor(Qt::PointingHandCursor);
    close->setFixedSize(20, 20);
    QPalette closePalette = close->palette();
    closePalette.setColor(QPalette::ButtonText, Qt::white);
    close->setPalette(closePalette);
    captionLayout->addWidget(close);
    connect(close, &QToolButton::clicked, this, [this] { m_pageSwitch.click(PageClosed); });
    layout->addWidget(captionBar);

    auto *body = new QWidget(frame);
    body->setObjectName(QStringLiteral("frameBody_") + QString::number(index));
    layout->addWidget(body, 1);
    frameCaption[index] = caption;
    cmdClose[index] = close;

    switch (index) {
    case 0:
        EditorPage_Build(body);
        break;
    case 3:
        SettingsPage_Build(body);
        break;
    case 4:
        InfoPage_Build(body);
        break;
    default:
        StudyPages_Build(index, body);
        break;
    }
    frame->hide();
    return frame;
}

void FRMMain::EditorPage_Build(QWidget *body) {
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Toolbar = new QToolBar(body);
    Toolbar->setObjectName(QStringLiteral("Toolbar"));
    Toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Toolbar->setIconSize(QSize(24, 24));
    Toolbar->setMovable(false);
    Toolbar->setFloatable(false);
    for (int i = 1; i <= 10; ++i) {
        QAction *action = Toolbar->addAction(QIcon(MainArt_Toolbar(i, QSize(24, 24))), QString());
        action->setObjectName(QStringLiteral("Toolbar_") + QString::number(i));
        connect(action, &QAction::triggered, this, [this, i] { Toolbar_ButtonClick(i); });
        ToolbarActions[i] = action;
    }
    mnuLoad = new QMenu(this); // recent files, filled by the editor
    mnuSave = new QMenu(this);
    mnuSaveAs = mnuSave->addAction(QString());
    mnuImport = new QMenu(this);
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
            Status_OutPut(text);
    });
    connect(picEditorGUI, &EditorPage::stateChanged, this, [this] { Editor_ShowState(); });
    picEditorGUI->hide();
    layout->addWidget(picEditorGUI, 1);
    layout->addStretch();
    Editor_Close(false);
}

void FRMMain::SettingsPage_Build(QWidget *body) {
    auto *grid = new QGridLayout(body);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    for (int i = 0; i < 6; ++i) {
        frmEinstellungen[i] = new QGroupBox(body);
        frmEinstellungen[i]->setObjectName(QStringLiteral("frmEinstellungen_") + QString::number(i));
    }
    // The check boxes, with the numbers the page has always given them.
    const int checkIndex[SettingsCheckCount] = {2, 3, 0, 8, 9, 7, 6};
    for (int c = 0; c < SettingsCheckCount; ++c) {
        QWidget *owner = frmEinstellungen[c < CheckWindowSize ? 0 : 4];
        chkSettings[c] = new QCheckBox(owner);
        chkSettings[c]->setObjectName(QStringLiteral("chkCheck2_") + QString::number(checkIndex[c]));
    }

    // User help
    auto *help = new QVBoxLayout(frmEinstellungen[0]);
    for (int c = CheckHelpTexts; c <= CheckTour; ++c)
        help->addWidget(chkSettings[c]);

    // Application environment
    auto *environment = new QVBoxLayout(frmEinstellungen[4]);
    environment->addWidget(chkSettings[CheckWindowSize]);
    environment->addWidget(chkSettings[CheckShowTime]);

    // External applications
    auto *external = new QVBoxLayout(frmEinstellungen[2]);
    lblExcelPath = plainLabel(frmEinstellungen[2], QStringLiteral("lblExcelPath"));
    lblExcelPath->setWordWrap(true);
    external->addWidget(lblExcelPath);
    cmdSetPath = new QPushButton(frmEinstellungen[2]);
    cmdSetPath->setObjectName(QStringLiteral("cmdSetPath_0"));
    // The spreadsheet path dialog hooks in here when it exists.
    external->addWidget(cmdSetPath, 0, Qt::AlignLeft);

    // Language selection
    auto *language = new QVBoxLayout(frmEinstellungen[5]);
    cmdLanguage = new QPushButton(frmEinstellungen[5]);
    cmdLanguage->setObjectName(QStringLiteral("cmdLanguage"));
    connect(cmdLanguage, &QPushButton::clicked, this, [this] { Settings_LanguageChange(); });
    language->addWidget(cmdLanguage, 0, Qt::AlignLeft);

    // User data
    auto *userData = new QVBoxLayout(frmEinstellungen[1]);
    for (int i = 0; i < 2; ++i) {
        lblUserDataHelp[i] = plainLabel(frmEinstellungen[1], QStringLiteral("lblhelp_") + QString::number(6 + i));
        lblUserDataHelp[i]->setWordWrap(true);
        cmdUserData[i] = new QPushButton(frmEinstellungen[1]);
        cmdUserData[i]->setObjectName(QStringLiteral("cmdUserData_") + QString::number(i));
        userData->addWidget(lblUserDataHelp[i]);
        userData->addWidget(cmdUserData[i], 0, Qt::AlignLeft);
        if (i == 0)
            userData->addSpacing(6);
    }
    connect(cmdUserData[0], &QPushButton::clicked, this,
            [this] { frmNewPassword::changePassword(m_trainer, this); });
    connect(cmdUserData[1], &QPushButton::clicked, this, [this] { Settings_DeleteUser(); });

    // Fonts
    auto *fonts = new QGridLayout(frmEinstellungen[3]);
    fonts->setHorizontalSpacing(6);
    for (int k = 0; k < 4; ++k) {
        lblFontSlot[k] = plainLabel(frmEinstellungen[3], QStringLiteral("lblFont_") + QString::number(4 + k));
        lblFontName[k] = plainLabel(frmEinstellungen[3], QStringLiteral("lblFont_") + QString::number(k));
        lblFontName[k]->setFrameShape(QFrame::Panel);
        lblFontName[k]->setFrameShadow(QFrame::Sunken);
        lblFontName[k]->setMinimumWidth(100);
        fonts->addWidget(lblFontSlot[k], 2 * k, 0, 1, 4);
        fonts->addWidget(lblFontName[k], 2 * k + 1, 0);
        for (int style = 0; style < 2; ++style) {
            QCheckBox *box = new QCheckBox(frmEinstellungen[3]);
            box->setObjectName(QStringLiteral("CheckFonts_") + QString::number(2 * k + style));
            box->setEnabled(false); // shows the slot's style; changed in the font dialog
            CheckFonts[2 * k + style] = box;
            fonts->addWidget(box, 2 * k + 1, 1 + style);
        }
        cmdFontChange[k] = new QPushButton(QStringLiteral("..."), frmEinstellungen[3]);
        cmdFontChange[k]->setObjectName(QStringLiteral("cmdFontChange_") + QString::number(k));
        cmdFontChange[k]->setFixedWidth(32);
        // The font dialog hooks in here when it exists.
        fonts->addWidget(cmdFontChange[k], 2 * k + 1, 3);
    }
    fonts->setColumnStretch(0, 1);
    cmdFontChange[4] = new QPushButton(frmEinstellungen[3]);
    cmdFontChange[4]->setObjectName(QStringLiteral("cmdFontChange_4"));
    connect(cmdFontChange[4], &QPushButton::clicked, this, [this] { Settings_RestoreDefaultFonts(); });
    fonts->addWidget(cmdFontChange[4], 8, 0, 1, 4, Qt::AlignLeft);
    lblBiggerFont = plainLabel(frmEinstellungen[3], QStringLiteral("lblBiggerFont"));
    lblBiggerFont->setWordWrap(true);
    cmbBiggerFont = new QComboBox(frmEinstellungen[3]);
    cmbBiggerFont->setObjectName(QStringLiteral("cmbBiggerFont"));
    cmbBiggerFont->addItems(BiggerFont_Entries());
    cmbBiggerFont->setMinimumWidth(70);
    fonts->addWidget(lblBiggerFont, 9, 0, 1, 4);
    fonts->addWidget(cmbBiggerFont, 10, 0, Qt::AlignLeft);

    grid->addWidget(frmEinstellungen[0], 0, 0);
    grid->addWidget(frmEinstellungen[4], 1, 0);
    grid->addWidget(frmEinstellungen[2], 2, 0);
    grid->addWidget(frmEinstellungen[5], 3, 0);
    grid->addWidget(frmEinstellungen[1], 0, 1);
    grid->addWidget(frmEinstellungen[3], 1, 1, 3, 1);
    grid->setColumnStretch(0, 4);
    grid->setColumnStretch(1, 3);
    grid->setRowStretch(4, 1);
}

void FRMMain::InfoPage_Build(QWidget *body) {
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(40, 30, 40, 20);
    layout->setSpacing(6);
    for (int i = 0; i < int(lblInfo.size()); ++i) {
        lblInfo[i] = plainLabel(body, QStringLiteral("lblInfo_") + QString::number(i));
        lblInfo[i]->setWordWrap(true);
    }
    QFont product = lblInfo[0]->font();
    product.setBold(true);
    product.setPointSize(24);
    lblInfo[0]->setFont(product);
    setPlainLabel(lblInfo[0], QStringLiteral("Lexitor"));
    QFont version = lblInfo[8]->font();
    version.setBold(true);
    lblInfo[8]->setFont(version);
    QFont subtitle = lblInfo[1]->font();
    subtitle.setPointSize(11);
    lblInfo[1]->setFont(subtitle);

    // The maker's home page: a label that opens it when clicked.
    lblInfo[4]->setCursor(Qt::PointingHandCursor);
    QFont link = lblInfo[4]->font();
    link.setUnderline(true);
    lblInfo[4]->setFont(link);
    setTextColour(lblInfo[4], QColor(0, 0, 200));
    lblInfo[4]->installEventFilter(this);
    setPlainLabel(lblInfo[4], QString::fromLatin1(Deployment::WebPage(0)));
    lblInfo[7]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setPlainLabel(lblInfo[7], QString::fromLatin1(Deployment::SupportEmail));

    layout->addWidget(lblInfo[0]);
    layout->addWidget(lblInfo[8]);
    layout->addWidget(lblInfo[1]);
    layout->addSpacing(10);
    layout->addWidget(lblInfo[2]);
    layout->addSpacing(16);
    auto *addresses = new QGridLayout;
    addresses->setHorizontalSpacing(12);
    addresses->addWidget(lblInfo[3], 0, 0);
    addresses->addWidget(lblInfo[4], 0, 1);
    addresses->addWidget(lblInfo[6], 1, 0);
    addresses->addWidget(lblInfo[7], 1, 1);
    addresses->setColumnStretch(1, 1);
    layout->addLayout(addresses);
    layout->addSpacing(10);
    layout->addWidget(lblInfo[11]);
    layout->addStretch(1);
    layout->addWidget(lblInfo[9]);
    for (int unused : {5, 10})
        lblInfo[unused]->hide();
}

// The learning page in frame 1, the test page in frame 2. Their commands that open other
// windows come here.
void FRMMain::StudyPages_Build(int index, QWidget *body) {
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    SessionState &session = m_trainer.session;
    if (index == 1) {
        m_learningPage = new LearningPage(session.LearnUnitChoice, body);
        layout->addWidget(m_learningPage);
        connect(m_learningPage, &LearningPage::chooseUnitClicked, this, [this] { StudyUnit_Choose(LoadModeLearning); });
        connect(m_learningPage, &LearningPage::startClicked, this, [this] { Study_Begin(StudyKind::Learning); });
        // tasksClicked: the task window comes with the hand-over of tasks.
    } else {
        m_testPage = new TestPage(session.TestUnits, body);
        layout->addWidget(m_testPage);
        connect(m_testPage, &TestPage::addUnitClicked, this, [this] { StudyUnit_Choose(LoadModeTestList); });
        connect(m_testPage, &TestPage::startClicked, this, [this] { Study_Begin(StudyKind::Test); });
    }
}

void FRMMain::KeyBar_Build() {
    picButtonBar = new QWidget(centralWidget());
    picButtonBar->setObjectName(QStringLiteral("picButtonBar"));
    fillBackground(picButtonBar, Qt::black);
    auto *layout = new QHBoxLayout(picButtonBar);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(6);
    for (int i = 0; i < 5; ++i) {
        auto *picture = new QLabel(picButtonBar);
        picture->setObjectName(QStringLiteral("imgBtnHelp_") + QString::number(i));
        picture->setPixmap(MainArt_Key(i, QSize(38, 20)));
        imgBtnHelp[i] = picture;
        layout->addWidget(picture);
        lblbtnhelp[i] = plainLabel(picButtonBar, QStringLiteral("lblbtnhelp_") + QString::number(i));
        QFont font = lblbtnhelp[i]->font();
        font.setBold(true);
        lblbtnhelp[i]->setFont(font);
        setTextColour(lblbtnhelp[i], Qt::white);
        lblbtnhelp[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        layout->addWidget(lblbtnhelp[i]);
        layout->addSpacing(4);
    }
    layout->addStretch();
    picButtonBar->hide();
}

void FRMMain::Layout_Place() {
    QWidget *central = centralWidget();
    const QSize area = picBackground->size();
    const int left = qMax(0, (central->width() - area.width()) / 2);
    const int top = qMax(0, (central->height() - area.height()) / 2);
    picBackground->move(left, top);
    picButtonBar->setGeometry(left, top + area.height() + 1, area.width(), Twips_ToPixels(KeyBarHeight));
    imgWinControl->move(central->width() - Twips_ToPixels(100) - imgWinControl->width(), Twips_ToPixels(50));
    lblTime->move(imgWinControl->x() - Twips_ToPixels(50) - lblTime->width(), Twips_ToPixels(50));
    lblTime->raise();
    imgWinControl->raise();
}

// ---------------------------------------------------------------------------------------
// Texts

void FRMMain::GUI_Initialize(bool jumpToLangItems) {
    if (!jumpToLangItems) {
        Layout_Place();
        frames_Show(-1);
        picButtonBar->hide();
        picUpperBar->raise();
        setPlainLabel(lblUser, QStringLiteral("<Login>"));
        m_testPage->setTasksVisible(!m_trainer.app.TestTasks.isEmpty());
        m_learningPage->setTasksVisible(!m_trainer.app.LearningTasks.isEmpty());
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

    // Editor page
    picEditorGUI->applyTexts();
    Editor_ShowState();
    const int captionTexts[11] = {0,           TextNo(193), TextNo(195), TextNo(197), TextNo(200), TextNo(205),
                                  TextNo(207), TextNo(209), TextNo(211), TextNo(219), TextNo(213)};
    const int tipTexts[11] = {0,           TextNo(194), TextNo(196), TextNo(198), TextNo(201), TextNo(206),
                              TextNo(208), TextNo(210), TextNo(212), TextNo(220), TextNo(214)};
    for (int i = 1; i <= 10; ++i)
        setActionCaption(ToolbarActions[i], LangText(captionTexts[i]), LangText(tipTexts[i]));
    mnuSaveAs->setText(LangText(199));
    mnuImportItems[1]->setText(LangText(202));
    mnuImportItems[2]->setText(LangText(203));
    mnuImportItems[4]->setText(LangText(204));

    // Learning and test pages
    m_learningPage->GUI_ApplyTexts();
    m_testPage->GUI_ApplyTexts();
    studyUnits_Show();

    // Settings page
    const int settingsFrames[5] = {TextNo(241), TextNo(262), TextNo(258), TextNo(246), TextNo(255)};
    for (int i = 0; i < 5; ++i)
        frmEinstellungen[i]->setTitle(LangText(settingsFrames[i]));
    // The language can be changed by users of any language: these two stay bilingual.
    frmEinstellungen[5]->setTitle(QStringLiteral("Sprachwahl / Language Selection"));
    cmdLanguage->setText(QStringLiteral("Sprache / Language..."));
    const int checkTexts[SettingsCheckCount] = {TextNo(242), TextNo(243), TextNo(244), TextNo(245),
                                                TextNo(270), TextNo(256), TextNo(257)};
    for (int c = 0; c < SettingsCheckCount; ++c)
        chkSettings[c]->setText(LangText(checkTexts[c]));
    for (int k = 0; k < 4; ++k) {
        setPlainLabel(lblFontSlot[k], LangText(TextNoRun(247, 4)[k]));
        CheckFonts[2 * k]->setText(LangText(251));
        CheckFonts[2 * k + 1]->setText(LangText(252));
    }
    setPlainLabel(lblBiggerFont, LangText(253));
    cmdFontChange[4]->setText(LangText(254));
    cmdSetPath->setText(LangText(261));
    setPlainLabel(lblUserDataHelp[0], LangText(263));
    setPlainLabel(lblUserDataHelp[1], LangText(265));
    cmdUserData[0]->setText(LangText(264));
    cmdUserData[1]->setText(LangText(266));
    if (m_trainer.session.CurrentPage == PageSettings && m_trainer.isLoggedIn())
        setPlainLabel(lblExcelPath, LangText(Settings_ExcelPathTextNo(m_trainer.app)));

    // Info page
    const std::pair<int, int> infoTexts[] = {{1, TextNo(90)}, {2, TextNo(91)}, {3, TextNo(92)},
                                             {6, TextNo(93)}, {11, TextNo(94)}};
    for (const auto &[label, text] : infoTexts)
        setPlainLabel(lblInfo[label], LangText(text));
    setPlainLabel(lblInfo[9], LangText(95) + QStringLiteral(" (Qt ") + QString::fromLatin1(qVersion())
                                  + u')');
    Info_GUIInitialize();
}

void FRMMain::Info_GUIInitialize() {
    setPlainLabel(lblInfo[8], QStringLiteral("Version ") + m_trainer.app.ProgramVersion);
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
    if (Recovery_Offer())
        RejectStartDialogue = true;
    if (onNewUserCheck)
        onNewUserCheck();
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
    // A copy kept for a desktop log-out that was then cancelled is out of date: the session
    // went on, and its unsaved changes were dealt with before this log-out.
    if (m_recoveryKept && m_trainer.isLoggedIn())
        UnitRecovery_Delete(Users_UserDir(m_trainer.app, m_trainer.currentUser().Name));
    m_recoveryKept = false;
    Editor_Close(false);
    m_pageSwitch.reset();
    Params_Clear();
    Session_End(m_trainer);
    if (onTourHide)
        onTourHide();
    for (QLabel *caption : lblCaption)
        caption->hide();
    setWindowTitle(MainWindow_Caption(m_trainer));
    setPlainLabel(lblUser, QStringLiteral("<Login>"));
    LoginProcess_Begin();
}

bool FRMMain::Desktop_SessionEnd() {
    const bool kept = Editor_KeepUnsaved();
    Settings_Save(m_trainer.store, m_trainer.app, m_trainer.users);
    return kept;
}

// The unit with unsaved changes in the editor becomes the learner's recovery copy, with
// what is still in the input box or the sub list. True when nothing unsaved is left
// without a copy.
bool FRMMain::Editor_KeepUnsaved() {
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

// A copy kept at the end of the learner's last session is offered. Yes shows it in the
// editor under its own file name, marked as changed, and removes the copy (the editor
// holds it now, and a session end keeps it again). No asks whether the copy is to be
// deleted; kept, it is offered again at the next login. True when the copy is shown.
bool FRMMain::Recovery_Offer() {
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
    Mode_Switch(PageEditor);
    EditorController &editor = picEditorGUI->editor();
    editor.Editor_Open(std::move(read.copy.Table), read.copy.Info, fileName, Editor_KeyBarWanted());
    picEditorGUI->setFonts(m_trainer.currentUser().Fonts);
    editor.setModified(true);
    picEditorGUI->focusActiveList();
    if (UnitRecovery_Delete(userDir).status != RecoveryStatus::Ok)
        Message_Show(MessageIcon::Warning, LangText(2105), title);
    return true;
}

void FRMMain::Params_Clear() {
    ::Params_Clear(m_trainer.app);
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
    QWidget *keys = Forms_Find(KeysWindowName);
    QWidget *search = Forms_Find(SearchWindowName);
    m_keysHidden = keys && keys->isVisible();
    m_searchHidden = search && search->isVisible();
    if (m_keysHidden)
        keys->hide();
    if (m_searchHidden)
        search->hide();
    if (m_keysHidden || m_searchHidden)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void FRMMain::toolWindows_Restore() {
    // Only windows still open come back: closing the editor may have closed them.
    if (m_keysHidden)
        if (QWidget *keys = Forms_Find(KeysWindowName))
            keys->show();
    if (m_searchHidden)
        if (QWidget *search = Forms_Find(SearchWindowName))
            search->show();
    m_keysHidden = m_searchHidden = false;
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
    const QString text = clockText(m_now(), m_trainer.app.TimeFormatID, QLocale());
    if (lblTime->text() != text)
        setPlainLabel(lblTime, text);
}

void FRMMain::Window_Minimize() {
    WindowChange = true;
    QWidget *keys = Forms_Find(KeysWindowName);
    QWidget *search = Forms_Find(SearchWindowName);
    FRMKeysIsLoaded = keys && keys->isVisible();
    FRMSearchIsLoaded = search && search->isVisible();
    if (FRMKeysIsLoaded)
        keys->hide();
    if (FRMSearchIsLoaded)
        search->hide();
    showMinimized();
}

void FRMMain::resizeEvent(QResizeEvent *event) {
    QMainWindow::resizeEvent(event);
    // A resize only centres the page area again: the page shown stays.
    Layout_Place();
}

void FRMMain::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    const bool restored = (event->type() == QEvent::WindowStateChange && !isMinimized())
                          || event->type() == QEvent::ActivationChange;
    if (restored && WindowChange && !isMinimized() && isVisible()) {
        // The restore after the program's own minimise: the tool windows come back.
        WindowChange = false;
        if (FRMKeysIsLoaded)
            if (QWidget *keys = Forms_Find(KeysWindowName))
                keys->show();
        if (FRMSearchIsLoaded)
            if (QWidget *search = Forms_Find(SearchWindowName))
                search->show();
        FRMKeysIsLoaded = FRMSearchIsLoaded = false;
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
    } else if (watched == lblInfo[4] && event->type() == QEvent::MouseButtonRelease) {
        Web_OpenPage(0);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool FRMMain::windowKey(QKeyEvent *event) {
    const bool editorPage = m_trainer.session.CurrentPage == PageEditor;
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
        return true;
    case Qt::Key_F1:
        if (onStartScreen)
            onStartScreen();
        return true;
    case Qt::Key_F4:
        if (onHints)
            onHints();
        return true;
    case Qt::Key_F5:
        if (onTourStart)
            onTourStart();
        return true;
    case Qt::Key_F2:
        if (!editorPage)
            return false;
        picEditorGUI->editor().Key_F2();
        return true;
    case Qt::Key_F3:
        if (!editorPage)
            return false;
        picEditorGUI->editor().Key_F3();
        return true;
    case Qt::Key_Tab:
        if (!editorPage || !m_trainer.session.Editor.UnitShown || (event->modifiers() & Qt::ControlModifier))
            return false;
        picEditorGUI->editor().Key_Tab();
        return true;
    case Qt::Key_Backtab:
        // Consumed on the editor page, with a unit or without.
        if (!editorPage)
            return false;
        picEditorGUI->editor().Key_ShiftTab();
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------
// Editor page

int FRMMain::InputMode() const {
    return picEditorGUI->editor().inputMode();
}

void FRMMain::Editor_Close(bool askFirst) {
    picEditorGUI->editor().Editor_Close(askFirst);
    Editor_ShowState();
}

// The toolbar, the key bar and the unit area as the editor's state has them.
void FRMMain::Editor_ShowState() {
    const EditorController &editor = picEditorGUI->editor();
    for (int button = 1; button <= 10; ++button)
        ToolbarActions[button]->setEnabled(editor.toolbarEnabled(button) && toolbarButtonAvailable(button));
    const EditorKeyBar &keys = editor.keyBar();
    for (int i = 0; i < 5; ++i) {
        imgBtnHelp[i]->setVisible(keys.hintShown[i]);
        lblbtnhelp[i]->setVisible(keys.hintShown[i]);
        setPlainLabel(lblbtnhelp[i], LangText(keys.textNo[i]));
    }
    picButtonBar->setVisible(keys.visible && m_trainer.session.CurrentPage == PageEditor);
}

bool FRMMain::Editor_KeyBarWanted() const {
    return m_trainer.isLoggedIn() && m_trainer.users[m_trainer.session.CurrentUser].ButtonHelpActive;
}

void FRMMain::Toolbar_ButtonClick(int button) {
    toolWindows_Hide();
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
    case 9:
        Web_OpenPage(2);
        listFocus = false;
        break;
    case 10:
        Editor_Close(true);
        break;
    default:
        // Import, export, print, search and special characters come with the windows
        // they open.
        break;
    }
    toolWindows_Restore();
    Editor_FocusAfterCommand(listFocus);
}

void FRMMain::Editor_FocusAfterCommand(bool list) {
    if (list && m_trainer.session.Editor.UnitShown && picEditorGUI->isVisible())
        picEditorGUI->focusActiveList();
    else
        setFocus(Qt::OtherFocusReason);
}

void FRMMain::Editor_NewUnit() {
    EditorController &editor = picEditorGUI->editor();
    if (!editor.Editor_ConfirmDiscard(TextNo(225)))
        return;
    editor.Editor_New(Editor_KeyBarWanted());
    picEditorGUI->setFonts(m_trainer.isLoggedIn() ? m_trainer.currentUser().Fonts : std::array<FontSetting, 4>{});
}

void FRMMain::Editor_Load() {
    SessionState &session = m_trainer.session;
    session.UnitLoadMode = LoadModeEditor;
    if (picEditorGUI->editor().Editor_ConfirmDiscard(TextNo(228)))
        LoadFileHandlerProcess_Begin();
    session.UnitLoadMode = LoadModeImport;
}

void FRMMain::Editor_Save() {
    SessionState &session = m_trainer.session;
    EditorController &editor = picEditorGUI->editor();
    if (!editor.unitShown())
        return;
    session.UnitLoadMode = LoadModeSave;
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
        LoadFileHandlerProcess_Begin();
    session.UnitLoadMode = LoadModeImport;
}

void FRMMain::Editor_SaveAs() {
    SessionState &session = m_trainer.session;
    EditorController &editor = picEditorGUI->editor();
    toolWindows_Hide();
    if (editor.unitShown()) {
        session.UnitLoadMode = LoadModeSave;
        editor.commitPendingInput();
        LoadFileHandlerProcess_Begin();
        session.UnitLoadMode = LoadModeImport;
    }
    toolWindows_Restore();
    Editor_FocusAfterCommand(true);
}

// Writes the unit to its own file without the unit manager's window and without the
// overwrite question. A failed write is reported and leaves the unit marked as changed.
bool FRMMain::Editor_SaveInPlace() {
    if (!m_trainer.isLoggedIn())
        return false;
    const SessionState &session = m_trainer.session;
    const QString path = Path_FromDataRoot(session.Editor.FileName, m_trainer.app.DataRoot);
    const ManagerContext context = FileHandler_Context(LoadModeSave);
    const UnitSaveOutcome outcome =
        Files_SaveUnit(path, false, AskAboutLearningRecords, context.Opening, *m_fileHandlerPort);
    picEditorGUI->editor().Editor_StatusOutPut_FileName();
    return outcome == UnitSaveOutcome::Saved;
}

void FRMMain::RecentFile_Click(const QString &key) {
    toolWindows_Hide();
    EditorController &editor = picEditorGUI->editor();
    const QString path = editor.Editor_ChooseRecentFile(key, m_trainer.app.DataRoot);
    if (!path.isEmpty()) {
        m_trainer.session.UnitLoadMode = LoadModeEditor;
        Editor_OpenFile(path);
        m_trainer.session.UnitLoadMode = LoadModeImport;
    }
    toolWindows_Restore();
    if (m_trainer.session.Editor.UnitShown && picEditorGUI->isVisible()) {
        editor.EditorLists_FocusReset();
        picEditorGUI->focusActiveList();
    } else {
        setFocus(Qt::OtherFocusReason);
    }
}

bool FRMMain::Editor_OpenFile(const QString &fullPath) {
    if (!m_trainer.isLoggedIn())
        return false;
    const ManagerContext context = FileHandler_Context(LoadModeEditor);
    const bool shown = Files_LoadUnitForEditor(fullPath, context.Opening, *m_fileHandlerPort);
    if (shown)
        picEditorGUI->setFonts(m_trainer.currentUser().Fonts);
    picEditorGUI->editor().Editor_StatusOutPut_FileName();
    return shown;
}

void FRMMain::Editor_AddRecentFilesToLoadMenue() {
    mnuLoad->clear();
    if (!m_trainer.isLoggedIn())
        return;
    for (const RecentFileItem &item : RecentFiles_MenuItems(m_trainer.currentUser().RecentFiles,
                                                            m_trainer.app.DataRoot)) {
        QAction *action = mnuLoad->addAction(item.label);
        action->setData(item.key);
    }
}

ManagerContext FRMMain::FileHandler_Context(int mode) {
    ManagerContext context;
    SessionState &session = m_trainer.session;
    context.Opening.DataRoot = m_trainer.app.DataRoot;
    context.Opening.UserName = m_trainer.isLoggedIn() ? m_trainer.currentUser().Name : QString();
    context.Opening.Editor = &session.Editor;
    context.Mode = mode;
    context.TimeFormatId = m_trainer.app.TimeFormatID;
    context.FileDialogDetails = &session.FileDialogDetails;
    return context;
}

void FRMMain::LoadFileHandlerProcess_Begin() {
    if (!m_trainer.isLoggedIn())
        return;
    SessionState &session = m_trainer.session;
    const int mode = session.UnitLoadMode;
    if (mode == LoadModeSave || mode == LoadModeEditor)
        picEditorGUI->editor().commitPendingInput();
    // The study pages' choices travel through the dialog and come back when it closes.
    StudyChoice study{session.StudiedUnit, session.TestUnits, session.LearnUnitChoice};
    ManagerContext context = FileHandler_Context(mode);
    context.Opening.Study = &study;
    if (m_fileHandlerRunner) {
        m_fileHandlerRunner(context, *m_fileHandlerPort);
    } else {
#ifdef LEXITOR_HAS_FILE_HANDLER
        frmFileHandler dialog(context, *m_fileHandlerPort, this);
        dialog.exec();
#endif
    }
    session.StudiedUnit = study.Unit;
    session.TestUnits = study.TestUnits;
    session.LearnUnitChoice = study.Learn;
    if (mode == LoadModeSave || mode == LoadModeEditor) {
        if (session.Editor.UnitShown)
            picEditorGUI->setFonts(m_trainer.currentUser().Fonts);
        if (session.CurrentPage == PageEditor)
            picEditorGUI->editor().Editor_StatusOutPut_FileName();
    }
}

void FRMMain::ImportMenu_Click(int item) {
    if (item == 4)
        Web_OpenPage(Language_IsGermanPack(m_trainer.app.LangPack) ? 2 : 3);
    // Items 1 and 2 open the import windows, which come with the exchange.
}

// ---------------------------------------------------------------------------------------
// Settings page

void FRMMain::Settings_LoadToGUI() {
    if (!m_trainer.isLoggedIn())
        return;
    const UserSettings &user = m_trainer.currentUser();
    for (int c = 0; c < SettingsCheckCount; ++c)
        chkSettings[c]->setChecked(Settings_CheckValue(user, SettingsCheck(c)));
    for (int k = 0; k < 4; ++k) {
        setPlainLabel(lblFontName[k], user.Fonts[k].Name);
        CheckFonts[2 * k]->setChecked(user.Fonts[k].Bold);
        CheckFonts[2 * k + 1]->setChecked(user.Fonts[k].Italic);
    }
    cmbBiggerFont->setCurrentIndex(
        cmbBiggerFont_GetIndexOfEntry(BiggerFont_Entries(), QString::number(user.BiggerFont)));
    setPlainLabel(lblExcelPath, LangText(Settings_ExcelPathTextNo(m_trainer.app)));
}

void FRMMain::Settings_SaveFromGUI() {
    if (!m_trainer.isLoggedIn())
        return;
    UserSettings &user = m_trainer.currentUser();
    for (int c = 0; c < SettingsCheckCount; ++c)
        Settings_SetCheckValue(user, SettingsCheck(c), chkSettings[c]->isChecked());
    user.BiggerFont = BiggerFont_FromIndex(cmbBiggerFont->currentIndex());
    Session_ShowUserOptions();
}

void FRMMain::Settings_RestoreDefaultFonts() {
    if (!m_trainer.isLoggedIn())
        return;
    // What is ticked on the page is kept; only the fonts and the enlargement are reset.
    Settings_SaveFromGUI();
    Settings_Font_SetStandard(m_trainer.currentUser(), m_trainer.app.DefaultFont);
    Settings_LoadToGUI();
}

void FRMMain::Settings_DeleteUser() {
    if (User_Delete(m_trainer, this))
        UnloadProcess_Begin();
}

void FRMMain::Settings_LanguageChange() {
    const QString oldPack = m_trainer.app.LangPack;
    const qint16 oldFormat = m_trainer.app.TimeFormatID;
    if (!frmLangSelection::run(m_trainer.app, true, this))
        return;
    if (m_trainer.app.LangPack == oldPack && m_trainer.app.TimeFormatID == oldFormat)
        return;
    if (!LanguagePack_LoadWithProgress(m_trainer.app.LangPack))
        return;
    // The page is stored and shown again, so that its lists show the new texts.
    Settings_SaveFromGUI();
    Settings_LoadToGUI();
    GUI_Initialize(true);
    TimerTime_Timer();
}

// ---------------------------------------------------------------------------------------
// Learning and test pages

void FRMMain::setOptionDialogs(StudyPageOptionDialogs *dialogs) {
    m_learningPage->setOptionDialogs(dialogs);
    m_testPage->setOptionDialogs(dialogs);
}

void FRMMain::testPage_Leave() {
    m_trainer.session.TestUnits.clear();
    if (m_trainer.isLoggedIn())
        m_testPage->Page_Leave(m_trainer.currentUser());
}

void FRMMain::learningPage_Leave() {
    m_trainer.session.LearnUnitChoice = LearnUnit{};
    m_studyTable = DataBase_New();
    if (m_trainer.isLoggedIn())
        m_learningPage->Page_Leave(m_trainer.currentUser());
}

void FRMMain::testPage_Enter() {
    m_trainer.session.StudiedUnit.UnitIndex = 0;
    if (!m_trainer.isLoggedIn())
        return;
    const UserSettings &user = m_trainer.currentUser();
    m_testPage->Page_Enter(Users_OptionsDir(m_trainer.app, user.Name), user);
}

void FRMMain::learningPage_Enter() {
    if (!m_trainer.isLoggedIn())
        return;
    const UserSettings &user = m_trainer.currentUser();
    m_learningPage->Page_Enter(Users_OptionsDir(m_trainer.app, user.Name), user);
}

void FRMMain::studyUnits_Show() {
    m_testPage->Settings_ShowSelectedUnit(m_trainer.app.DataRoot);
    m_learningPage->Settings_ShowSelectedUnit(m_trainer.app.DataRoot);
}

void FRMMain::StudyUnit_Choose(int mode) {
    SessionState &session = m_trainer.session;
    // A unit chosen for learning earlier stays the one learnt when the manager is left
    // without a new choice (cancelled, or the chosen file could not be read).
    const StudyUnit before = session.StudiedUnit;
    session.StudiedUnit.FileName.clear();
    session.UnitLoadMode = mode;
    LoadFileHandlerProcess_Begin();
    session.UnitLoadMode = LoadModeImport;
    if (mode == LoadModeLearning && session.StudiedUnit.FileName.isEmpty() && !session.LearnUnitChoice.Path.isEmpty())
        session.StudiedUnit = before;
    studyUnits_Show();
}

void FRMMain::Study_Begin(StudyKind kind) {
    if (!m_trainer.isLoggedIn())
        return;
    SessionState &session = m_trainer.session;
    const StudyBeginPlan plan =
        Study_ProcessBegin_Plan(kind, m_testPage->state(), m_learningPage->state(), session.TestUnits,
                                session.LearnUnitChoice, session.StudiedUnit, m_trainer.app.DataRoot);
    Study_ProcessBegin(plan, session.StudiedUnit, session.Study, session.UnitLoadMode, *m_studyPort);
    studyUnits_Show();
}

void FRMMain::Records_Show(const QString &unitPath) {
    const QString stored = Path_RelativeToDataRoot(unitPath, m_trainer.app.DataRoot);
    const int slash = stored.lastIndexOf(u'\\');
    if (slash <= 0 || !stored.endsWith(QStringLiteral(".lxu"), Qt::CaseInsensitive))
        return;
    const QString folder = stored.left(slash);
    const QString name = stored.mid(slash + 1, stored.size() - slash - 1 - 4);
    // Over the unit manager, which is open when its button asks for the records.
    QWidget *parent = QApplication::activeModalWidget();
    frmResult results(m_trainer, folder, name, parent ? parent : this);
    results.exec();
}
