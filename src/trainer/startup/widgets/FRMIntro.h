#pragma once

#include "shared/ipc/LocalChannel.h"
#include "shared/settings/SingleInstance.h"
#include "trainer/startup/StartupChecks.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QMainWindow;
class QTimer;
struct Trainer;

// The intro: a borderless window without a task-bar entry, centred on the screen, with
// the logo and the version. Its timer ticks twice: first after 2000 ms, then 3100 ms
// later; StartupSequence builds the main window at the first tick and opens the login at
// the second. A key or a click while the intro is shown ends it at once: the ticks still
// due follow right away, as if the timer had run out.
class FRMIntro : public QWidget {
    Q_OBJECT
public:
    // german chooses the logo; version is shown under it.
    FRMIntro(bool german, const QString &versionText, QWidget *parent = nullptr);

    void Intro_Centre();
    QString versionText() const;

    // Ends the intro now: the timer stops and the ticks not yet given follow at the next
    // turn of the event loop. Nothing happens once the second tick was given.
    void Intro_Skip();

    QTimer *TimerIntro = nullptr;

signals:
    void ticked(int tick); // 1 at the first tick, 2 at the second

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    // While the intro is shown, a key or a mouse button pressed in any window of the
    // program skips it (the main window built behind it takes no input yet).
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void TimerIntro_Timer();

    bool m_skipping = false;

    QLabel *imgLogo = nullptr;
    QLabel *LBLVersion = nullptr;
    int m_ticks = 0;
};

// What a test may change about the start-up.
struct StartupOptions {
    QString lockFolder;      // the folder of the single-instance lock; empty: beside the settings file
    int firstTickMs = 2000;  // intro shown until the main window is built
    int secondTickMs = 3100; // main window built behind the intro until the login opens
};

// The main window as the start-up uses it: build makes it behind the intro at the first
// tick, beginLogin opens the login in it at the second. The main window opens the login
// and other windows of the start-up, so it is built on top of them and handed in here.
struct StartupMainWindow {
    std::function<QMainWindow *(Trainer &)> build;
    std::function<void(QMainWindow &)> beginLogin;
    // A task line the Assistant handed to the running trainer over its channel: the main
    // window takes it and gives the answer word of the channel (TrainerChannel.h).
    std::function<QString(QMainWindow &, const QString &line)> takeTaskLine;
};

// The trainer's start-up, from reading the language settings to the login:
//  1. the language settings are read; 2. on the first start (or when the pack is gone)
//  the language is chosen; 3. the pack is loaded with its progress window; 4. the intro
//  is prepared and its load steps run: 5. a second running instance ends here; 6. the
//  version texts; 7. the user base folder and the data root; 9./10. the intro's logo,
//  version and timer; 11. the installed fonts; 12. the program and user settings; 13. the
//  task hand-over from the Assistant (it needs the learners); 14. the check of the stored unit file format with
//  the offer to convert. Then the intro is shown: 15. its first tick builds the main
//  window behind it, 16. the second closes it and opens the login.
class StartupSequence : public QObject {
    Q_OBJECT
public:
    StartupSequence(Trainer &trainer, StartupMainWindow mainWindow, StartupOptions options = {});
    ~StartupSequence() override;

    // Runs steps 1 to 14 and shows the intro. False when the program is to end at once,
    // with exitCode(); otherwise the event loop takes over.
    bool begin();
    int exitCode() const { return m_exitCode; }

    FRMIntro *intro() const { return m_intro.get(); }
    QMainWindow *mainWindow() const;

private:
    bool IntroForm_Load();
    void IntroTimer_Ticked(int tick);
    bool FileFormat_CheckAtStart();
    // The hand-over of tasks from the Assistant (params.txt) is taken and read at this
    // point of the start-up, once the learners are loaded; a file that could not be read
    // is told with a warning. What it held waits for the login (Trainer::handOver).
    void TaskHandOver_Read();
    // The trainer's channel, opened once this instance holds the lock: a task line it
    // receives goes to the main window once somebody is logged in.
    void TaskChannel_Open();
    QString TaskChannel_Answer(const QString &line);
    bool end(int code);

    Trainer &m_trainer;
    StartupMainWindow m_mainWindow;
    StartupOptions m_options;
    SingleInstance m_instance;
    std::unique_ptr<LocalChannel> m_taskChannel; // where the Assistant hands over tasks
    std::unique_ptr<FRMIntro> m_intro;
    QPointer<QWidget> m_main; // the main window, once built
    int m_exitCode = 0;
};
