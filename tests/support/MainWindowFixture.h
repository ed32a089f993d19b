#pragma once

// The main window of the trainer for window tests, on a data root of its own.

#include "shared/settings/MemorySettingsStore.h"
#include "support/Recorders.h"
#include "trainer/startup/Trainer.h"
#include "trainer/ui/widgets/FRMMain.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class FRMLogin;
class UnitManager;

// Settings in memory (and the settings file pointed into the temporary folder, so that
// nothing reaches a real home), a data root in a temporary folder with the learner Anna,
// her folder and the program's default fonts, a language pack from the build's program
// folder, and FRMMain built but not yet shown. Messages are recorded (see RecordedMessages);
// the shell opens nothing and records the addresses. Build one per test function and drop
// it at its end.
struct MainWindowFixture {
    static const QString UserName;     // "Anna"
    static const QString UserPassword; // her password, and that of every learner added

    // The language pack is the file pack names, or, when pack is empty, the one named by
    // LEXITOR_TEST_PACK (german.lng when unset).
    explicit MainWindowFixture(const QString &pack = QString());
    ~MainWindowFixture();

    MainWindowFixture(const MainWindowFixture &) = delete;
    MainWindowFixture &operator=(const MainWindowFixture &) = delete;

    // Anna's record (slot 1) and her folder.
    UserSettings &user() { return trainer.users[1]; }
    QString userDir() const;
    // Another learner with UserPassword and a folder of their own; returns the slot. Anna
    // and every learner added see no tips, start dialog or tour after a login.
    int addLearner(const QString &name);

    // Anna logged in as the program holds her after a login, without the login dialog;
    // the window shown and active.
    void showLoggedIn();
    // The window shown, nobody logged in; at windowSize when the test set one.
    void show();
    // The window shown and the login opened: the learner types name and password there.
    // loginSize keeps the size the login dialog had on the screen.
    void logIn(const QString &name = UserName);
    // Types name and UserPassword into the open login dialog and confirms.
    static void logInAt(FRMLogin *login, const QString &name = UserName);
    // The program starts again: the session ends and a new window is built, not shown.
    void restart();

    // A click on the page button i.
    void clickPage(int i);
    // A click on the editor's toolbar button i (which must be enabled).
    void clickToolbar(int i);
    // Saves a picture of the window as name.png when LEXITOR_SCREENSHOT_DIR names a folder.
    void screenshot(const QString &name);

    // The unit manager's dialog is stood in for by its own logic (UnitManager) acting on
    // the context and port the window passes to the dialog: it opens, runs managerScript
    // (each time, until the test sets another) and closes. managerModes holds the modes it
    // was opened for.
    void standInForTheUnitManager();
    // The stand-in chooses the unit called name in the list it shows; onlyUnknown ticks
    // "only the words not known" first.
    void chooseUnit(const QString &name, bool onlyUnknown = false);
    std::function<void(UnitManager &)> managerScript;
    QList<int> managerModes;

    QTemporaryDir base;
    MemorySettingsStore store;
    Trainer trainer;
    RecordedMessages messages;
    QStringList opened; // the addresses the shell was asked to open
    // The offscreen screen has one size; a window test of another screen sets it here, and
    // show() gives the window that size at the screen's top left corner.
    QSize windowSize;
    QSize loginSize; // the login dialog's frame, as the last logIn() saw it
    std::unique_ptr<FRMMain> window;
    // Owner of the timers a test starts; they go before the window does.
    std::unique_ptr<QObject> timers = std::make_unique<QObject>();

private:
    QByteArray m_settingsFile; // LEXITOR_SETTINGS_FILE as it was before
};
