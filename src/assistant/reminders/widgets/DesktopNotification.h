#pragma once

#include <QObject>
#include <QString>

// A notification of the desktop (the org.freedesktop.Notifications service on the session
// bus) for a due reminder, with a "start" action. Window managers may keep a new window
// from coming to the front; the desktop's notification is seen all the same, and its
// action starts the tasks as the notification window's start button does. Where no such
// service runs, nothing is posted and nothing is said.
class DesktopNotification : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotification(QObject *parent = nullptr);
    ~DesktopNotification() override;

    // Posts the notification; false where no notification service answers (within a
    // second). startCaption labels the start action; empty for none.
    bool post(const QString &title, const QString &body, const QString &startCaption);
    // Takes the notification off the desktop (when the notification window has closed).
    void close();
    bool isPosted() const { return m_id != 0; }

    // The service names on the session bus.
    static constexpr const char *Service = "org.freedesktop.Notifications";
    static constexpr const char *Path = "/org/freedesktop/Notifications";
    static constexpr const char *Interface = "org.freedesktop.Notifications";
    static constexpr const char *StartAction = "start";

signals:
    // The learner chose the notification's start action.
    void startChosen();

private slots:
    void actionInvoked(uint id, const QString &action);
    void notificationClosed(uint id, uint reason);

private:
    uint m_id = 0;
};
