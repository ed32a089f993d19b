#include "assistant/shell/widgets/AssistantProgram.h"
#include "shared/layout/LayoutScale.h"
#include "shared/settings/IniSettingsStore.h"
#include "shared/ui/ScreenScale.h"
#include "shared/ui/SharedUi.h"
#include "assistant/shell/widgets/AssistantArtwork.h"
#include "trainer/ui/MainLayout.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

// The Assistant: one per system user, in the notification area. A second start shows the
// running one's window and ends.
int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexitor Assistant"));
    QApplication::setDesktopFileName(QStringLiteral("lexitor-assistant"));
    QApplication::setWindowIcon(AssistantArtwork_AppIcon());
    // The window hides into the tray and dialogs come and go: the program ends only
    // through its end steps.
    QApplication::setQuitOnLastWindowClosed(false);
    // Both programs scale alike: the trainer's main window design fitted to the screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        ScreenScale_Apply(LayoutScale_Fit(screen->availableGeometry().size(), MainLayout_DesignSize()));
    SharedUi_InstallPresenters();

    IniSettingsStore store;
    AssistantProgram program(store);
    // Every event loop ends, also those of open dialogs.
    QObject::connect(&program, &AssistantProgram::ended, &application, [] { QCoreApplication::exit(0); });
    AssistantStartOptions options;
    options.ownDir = QCoreApplication::applicationDirPath();
    options.arguments = QCoreApplication::arguments().mid(1);
    if (!program.Start(options))
        return program.exitCode();
    QTimer::singleShot(0, &program, &AssistantProgram::Login_Begin);
    return application.exec();
}
