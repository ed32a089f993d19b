#pragma once

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;

// The Assistant's icon in the notification area with its menu: show window, settings,
// auto-insert (with a check mark), info, end. A click or a double click on the icon shows
// the window. Where the desktop has no notification area the icon is not shown; at the
// start the tray is looked for again for a few seconds, because the desktop's tray may
// come up after the programs of the session.
class AssistantTray : public QObject {
    Q_OBJECT
public:
    explicit AssistantTray(QObject *parent = nullptr);
    ~AssistantTray() override;

    // Shows the icon when there is a tray, else looks again every lookEveryMs until
    // lookForMs have passed. available() tells the outcome as it comes.
    void start(int lookForMs = 5000, int lookEveryMs = 500);
    bool isShown() const;

    void Texts_Apply();
    // The entries that depend on a login and on the page (Menues_ChangeMode).
    void setCommandsEnabled(bool settings, bool autoInsert, bool info, bool end);
    // The auto-insert entry's check mark, without running its command.
    void setAutoInsertChecked(bool checked);
    // A message balloon from the icon; nothing where there is no icon.
    void message(const QString &title, const QString &text);
    // A further command of a page, after the auto-insert entry.
    QAction *Command_Add(const QString &caption, const std::function<void()> &run);

    QMenu *menu() const { return m_menu; }
    QAction *actShow = nullptr;
    QAction *actSettings = nullptr;
    QAction *actAutoInsert = nullptr;
    QAction *actInfo = nullptr;
    QAction *actEnd = nullptr;

signals:
    // True once the icon is shown; false when the looking ended without a tray.
    void available(bool shown);
    void showRequested();
    void settingsRequested();
    void autoInsertToggled(bool on);
    void infoRequested();
    void endRequested();

private:
    void look();

    QSystemTrayIcon *m_icon = nullptr;
    QMenu *m_menu = nullptr;
    QTimer *m_look = nullptr;
    int m_lookLeftMs = 0;
    int m_lookEveryMs = 500;
};
