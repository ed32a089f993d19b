#include "shared/errors/ErrorReport.h"
#include "shared/settings/AppSettings.h"
#include "shared/settings/IniSettingsStore.h"
#include "shared/layout/LayoutScale.h"
#include "shared/ui/ScreenScale.h"
#include "shared/ui/SharedUi.h"
#include "trainer/startup/widgets/FRMIntro.h"
#include "trainer/startup/StartFile.h"
#include "trainer/startup/Trainer.h"
#include "shared/ui/Artwork.h"
#include "trainer/ui/MainLayout.h"
#include "trainer/ui/widgets/FRMMain.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QScreen>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexitor"));
    QApplication::setApplicationVersion(ProgramVersion_Current());
    QApplication::setWindowIcon(QIcon(Artwork_AppIcon(QSize(64, 64))));
    // Windows come and go during the start-up (language choice, progress, intro) before
    // the main window exists; the program ends only where it says so.
    QApplication::setQuitOnLastWindowClosed(false);
    // Every window follows the main window's design fitted to the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        ScreenScale_Apply(LayoutScale_Fit(screen->availableGeometry().size(), MainLayout_DesignSize()));

    SharedUi_InstallPresenters();
    ErrorReportConfig errors;
    errors.programVersion = ProgramVersion_Current();
    errors.unitFileVersion = QStringLiteral("1.00");
    ErrorReport_Configure(errors);

    IniSettingsStore store;
    Trainer trainer(store);
    trainer.StartFile = StartFile_FromArguments(QCoreApplication::arguments(), QDir::currentPath());
    StartupSequence startup(trainer, FRMMain_ForStartup());
    if (!startup.begin())
        return startup.exitCode();
    return application.exec();
}
