#pragma once

#include "assistant/collector/AutoInsertWatcher.h"

#include <QObject>
#include <QString>

#include <optional>

class QTimer;

// The system clipboard as auto-insert sees it (never the mouse selection). The watch tells
// when the clipboard may have changed: on QClipboard::dataChanged, a little later so that
// a burst of changes gives one look and the other program has finished writing; and, on a
// desktop whose platform is not known to report changes, on a slow poll as well (the
// watcher takes a text only once, so a look too many does no harm).
class ClipboardWatch : public QObject {
    Q_OBJECT
public:
    explicit ClipboardWatch(QObject *parent = nullptr);

    // Watching on or off (auto-insert on and its timers running).
    void setWatching(bool on);
    bool isWatching() const { return m_watching; }

    // Under Wayland a program in the background sees no clipboard changes.
    static bool ClipboardWatch_SeesBackgroundCopies(const QString &platformName);
    // Platforms known to report every change of the clipboard through dataChanged.
    static bool ClipboardWatch_ReportsChanges(const QString &platformName);

    // What the clipboard offers now, without fetching its text: its formats, and whether
    // the content is this program's own.
    static ClipboardOffer Offer_Now();
    // Fetches the clipboard's text (only after the offer allowed it).
    static std::optional<QString> Text_Now();
    // Puts text of this program's own on the clipboard.
    static void Text_Put(const QString &text);

signals:
    // The clipboard may hold something new: time for one look.
    void changed();

private:
    void clipboardChanged();

    QTimer *m_settle = nullptr;
    QTimer *m_poll = nullptr;
    bool m_watching = false;
};
