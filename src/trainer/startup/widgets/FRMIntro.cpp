#include "trainer/startup/widgets/FRMIntro.h"

#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"
#include "shared/files/FileSystem.h"
#include "shared/ipc/LocalChannel.h"
#include "shared/ipc/TrainerChannel.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"
#include "shared/settings/UserSettings.h"
#include "shared/ui/Forms.h"
#include "shared/ui/InstalledFonts.h"
#include "shared/ui/Twips.h"
#include "trainer/startup/HandOverSession.h"
#include "trainer/startup/widgets/FRMConvert.h"
#include "trainer/startup/Trainer.h"
#include "trainer/startup/widgets/frmLangSelection.h"
#include "trainer/startup/widgets/frmLoadProc.h"
#include "trainer/startup/widgets/frmUserDirSelect.h"
#include "shared/ui/Artwork.h"


#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// A function, not a constant: the sizes follow the scale factor set at start-up.
QSize logoSize() { return {Twips_ToPixels(7200), Twips_ToPixels(3600)}; }

} // namespace

// ---- FRMIntro ----------------------------------------------------------------------------

FRMIntro::FRMIntro(bool german, const QString &versionText, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FRMIntro"));
    setWindowTitle(QStringLiteral("Lexitor"));
    setFixedSize(logoSize());

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(QRect(QPoint(0, 0), logoSize()));
    imgLogo->setPixmap(Artwork_Logo(german, logoSize()));

    LBLVersion = new QLabel(this);
    LBLVersion->setObjectName(QStringLiteral("LBLVersion"));
    LBLVersion->setTextFormat(Qt::PlainText);
    LBLVersion->setText(versionText);
    LBLVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette palette = LBLVersion->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    LBLVersion->setPalette(palette);
    LBLVersion->setGeometry(Twips_ToPixels(240), logoSize().height() - Twips_ToPixels(720),
                            logoSize().width() - Twips_ToPixels(480), Twips_ToPixels(360));

    TimerIntro = new QTimer(this);
    TimerIntro->setObjectName(QStringLiteral("TimerIntro"));
    connect(TimerIntro, &QTimer::timeout, this, &FRMIntro::TimerIntro_Timer);
}

void FRMIntro::Intro_Centre() {
    Forms_CentreOnScreen(this);
}

QString FRMIntro::versionText() const {
    return LBLVersion->text();
}

void FRMIntro::TimerIntro_Timer() {
    ++m_ticks;
    emit ticked(m_ticks);
}

void FRMIntro::Intro_Skip() {
    if (m_skipping || m_ticks >= 2)
        return;
    m_skipping = true;
    TimerIntro->stop();
    // Not from inside the key or mouse event: the second tick opens the login modally.
    QTimer::singleShot(0, this, [this] {
        while (m_ticks < 2)
            TimerIntro_Timer();
    });
}

void FRMIntro::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    qApp->installEventFilter(this);
}

void FRMIntro::hideEvent(QHideEvent *event) {
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

bool FRMIntro::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // No shortcut of a window behind the intro acts on this key: it comes as a press.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched->isWidgetType()) {
            Intro_Skip();
            return true; // the press only ends the intro
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- StartupSequence -----------------------------------------------------------------------

StartupSequence::StartupSequence(Trainer &trainer, StartupMainWindow mainWindow, StartupOptions options)
    : m_trainer(trainer), m_mainWindow(std::move(mainWindow)), m_options(std::move(options)),
      m_instance(QString::fromLatin1(SingleInstance_TrainerName), m_options.lockFolder) {}

StartupSequence::~StartupSequence() {
    delete m_main.data();
}

QMainWindow *StartupSequence::mainWindow() const {
    return qobject_cast<QMainWindow *>(m_main.data());
}

bool StartupSequence::end(int code) {
    m_exitCode = code;
    if (m_intro)
        m_intro->close();
    return false;
}

bool StartupSequence::begin() {
    AppSettings &app = m_trainer.app;
    AppSettings_SetVersions(app);
    if (app.ProgramDir.isEmpty())
        app.ProgramDir = ProgramDir_Locate();

    // 1. The language settings.
    Settings_LoadLanguage(m_trainer.store, app);

    // 2. First start, or the chosen pack is gone: the language is chosen first.
    if (app.LangPack.isEmpty() || !File_Exists(app.LangPack)) {
        if (!frmLangSelection::run(app, false, nullptr))
            return end(0);
    }

    // 3. From here on every interface text comes from the pack.
    if (!LanguagePack_LoadWithProgress(app.LangPack))
        return end(1);

    // 4. The intro; its load steps run before it shows.
    return IntroForm_Load();
}

void StartupSequence::TaskChannel_Open() {
    m_taskChannel = std::make_unique<LocalChannel>(TrainerChannel_Path(m_options.lockFolder));
    m_taskChannel->setAnswerer([this](const QString &line) { return TaskChannel_Answer(line); });
    // Without the channel the trainer runs as before: the Assistant then finds nobody
    // answering and tells the learner so.
    if (!m_taskChannel->listen())
        std::fprintf(stderr, "lexitor: the channel for the Assistant's tasks could not be opened\n");
}

QString StartupSequence::TaskChannel_Answer(const QString &line) {
    QMainWindow *main = mainWindow();
    if (!main || !m_mainWindow.takeTaskLine)
        return QString::fromLatin1(TrainerChannel_NobodyLoggedIn);
    return m_mainWindow.takeTaskLine(*main, line);
}

bool StartupSequence::IntroForm_Load() {
    AppSettings &app = m_trainer.app;

    // 5. Only one trainer runs at a time.
    if (!m_instance.acquire()) {
        Message_Show(MessageIcon::Warning, LangText(14));
        return end(0);
    }
    TaskChannel_Open();

    // 6. The version texts.
    AppSettings_SetVersions(app);

    // 7./8. The user base folder and the data root (and with them ParamsFile).
    const bool german = Language_IsGerman(app.LangPack);
    if (!UserBaseDir_Check(m_trainer.store, app, [german](const QString &start) {
            return frmUserDirSelect::choose(start, german);
        }))
        return end(1);

    // 9./10. The intro with its logo and version; the timer waits.
    m_intro = std::make_unique<FRMIntro>(german, LangText(2) + u' ' + app.ProgramVersion);
    m_intro->Intro_Centre();
    m_intro->TimerIntro->setInterval(m_options.firstTickMs);
    connect(m_intro.get(), &FRMIntro::ticked, this, &StartupSequence::IntroTimer_Ticked);

    // 11. The installed fonts (the settings replace fonts that are not installed).
    app.InstalledFonts = InstalledFontFamilies();

    // 12. The program and user settings; the data root must exist afterwards.
    if (!Settings_Load(m_trainer.store, app, m_trainer.users))
        return end(1);

    // 13. Tasks handed over by the Assistant, for a learner the settings know.
    TaskHandOver_Read();
    if (QFileInfo(app.ErrorDir).isDir())
        ErrorReport_SetErrorDir(app.ErrorDir);

    // 14. The stored unit file format (the timer is not running while this asks).
    if (!FileFormat_CheckAtStart())
        return end(1);

    m_intro->show();
    m_intro->raise();
    m_intro->activateWindow(); // so that a key can end it
    m_intro->TimerIntro->start();
    return true;
}

void StartupSequence::TaskHandOver_Read() {
    // The file is gone before anything acts on it; what it held waits for the login.
    if (HandOver_TakeAtStart(m_trainer).Status == ParamsFileStatus::Failed)
        Message_Show(MessageIcon::Warning, HandOver_ReadFailureMessage());
}

bool StartupSequence::FileFormat_CheckAtStart() {
    AppSettings &app = m_trainer.app;
    const QString fileData = FileFormat_StoredVersion(m_trainer.store);
    const bool timerWasActive = m_intro->TimerIntro->isActive();
    switch (FileFormat_Check(fileData, app.UnitFileVersion, m_trainer.userCount())) {
    case FileFormatAction::Nothing:
        return true;
    case FileFormatAction::OfferConversion:
        m_intro->TimerIntro->stop();
        if (Message_Ask(MessageIcon::Information, LangText(21), LangText(22), MessageButtons::OkCancel) ==
            MessageAnswer::Ok) {
            FRMConvert convert(app.DataRoot);
            convert.exec();
        } else {
            Message_Show(MessageIcon::Information, LangText(23));
        }
        if (timerWasActive)
            m_intro->TimerIntro->start();
        return true;
    case FileFormatAction::Fatal:
        m_intro->TimerIntro->stop();
        Error_Report(FileFormat_FatalMessage(), FileFormat_FatalProcedure(),
                     FileFormat_FatalDetail(fileData, app.UnitFileVersion), true);
        return false;
    }
    return true;
}

void StartupSequence::IntroTimer_Ticked(int tick) {
    if (tick == 1) {
        // 15. The main window builds its pages behind the intro.
        m_intro->TimerIntro->setInterval(m_options.secondTickMs);
        QMainWindow *main = m_mainWindow.build(m_trainer);
        m_main = main;
        main->show();
        main->lower();
        m_intro->raise();
        return;
    }
    // 16. The intro goes, the login opens in front of the main window.
    m_intro->TimerIntro->stop();
    m_intro->close();
    if (QMainWindow *main = mainWindow()) {
        main->raise();
        main->activateWindow();
        m_mainWindow.beginLogin(*main);
    }
}
