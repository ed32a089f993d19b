#include "assistant/collector/widgets/ClipboardWatch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

namespace {

constexpr int SettleMs = 60;
constexpr int PollMs = 2000;

} // namespace

ClipboardWatch::ClipboardWatch(QObject *parent) : QObject(parent) {
    m_settle = new QTimer(this);
    m_settle->setSingleShot(true);
    m_settle->setInterval(SettleMs);
    connect(m_settle, &QTimer::timeout, this, [this] {
        if (m_watching)
            emit changed();
    });
    m_poll = new QTimer(this);
    m_poll->setInterval(PollMs);
    connect(m_poll, &QTimer::timeout, this, &ClipboardWatch::changed);
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &ClipboardWatch::clipboardChanged);
}

void ClipboardWatch::setWatching(bool on) {
    m_watching = on;
    if (on && !ClipboardWatch_ReportsChanges(QGuiApplication::platformName()))
        m_poll->start();
    else
        m_poll->stop();
    if (!on)
        m_settle->stop();
}

void ClipboardWatch::clipboardChanged() {
    if (m_watching)
        m_settle->start();
}

bool ClipboardWatch::ClipboardWatch_SeesBackgroundCopies(const QString &platformName) {
    return platformName != QLatin1String("wayland");
}

bool ClipboardWatch::ClipboardWatch_ReportsChanges(const QString &platformName) {
    for (const char *known : {"xcb", "wayland", "offscreen", "windows", "cocoa"})
        if (platformName == QLatin1String(known))
            return true;
    return false;
}

ClipboardOffer ClipboardWatch::Offer_Now() {
    ClipboardOffer offer;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (const QMimeData *data = clipboard->mimeData(QClipboard::Clipboard))
        offer.formats = data->formats();
    offer.ownedByUs = clipboard->ownsClipboard();
    return offer;
}

std::optional<QString> ClipboardWatch::Text_Now() {
    const QMimeData *data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    if (!data)
        return std::nullopt;
    return data->text();
}

void ClipboardWatch::Text_Put(const QString &text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}
