#include "assistant/shell/widgets/AssistantTray.h"

#include "assistant/shell/widgets/AssistantArtwork.h"
#include "shared/lang/LangTexts.h"

#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

AssistantTray::AssistantTray(QObject *parent) : QObject(parent), m_menu(new QMenu) {
    m_menu->setObjectName(QStringLiteral("mnuTray"));
    actShow = m_menu->addAction(QString(), this, &AssistantTray::showRequested);
    m_menu->setDefaultAction(actShow);
    actSettings = m_menu->addAction(QString(), this, &AssistantTray::settingsRequested);
    actAutoInsert = m_menu->addAction(QString());
    actAutoInsert->setCheckable(true);
    connect(actAutoInsert, &QAction::triggered, this, &AssistantTray::autoInsertToggled);
    m_menu->addSeparator();
    actInfo = m_menu->addAction(QString(), this, &AssistantTray::infoRequested);
    m_menu->addSeparator();
    actEnd = m_menu->addAction(QString(), this, &AssistantTray::endRequested);
    setCommandsEnabled(false, false, false, false);
    Texts_Apply();

    m_icon = new QSystemTrayIcon(AssistantArtwork_AppIcon(), this);
    m_icon->setToolTip(QStringLiteral("Lexitor Assistant"));
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            emit showRequested();
    });
}

AssistantTray::~AssistantTray() {
    delete m_icon; // before the menu it shows
    delete m_menu;
}

void AssistantTray::start(int lookForMs, int lookEveryMs) {
    m_lookLeftMs = lookForMs;
    m_lookEveryMs = std::max(1, lookEveryMs);
    look();
}

void AssistantTray::look() {
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        m_icon->show();
        emit available(true);
        return;
    }
    if (m_lookLeftMs <= 0) {
        emit available(false);
        return;
    }
    m_lookLeftMs -= m_lookEveryMs;
    if (!m_look) {
        m_look = new QTimer(this);
        m_look->setSingleShot(true);
        connect(m_look, &QTimer::timeout, this, &AssistantTray::look);
    }
    m_look->start(m_lookEveryMs);
}

bool AssistantTray::isShown() const {
    return m_icon->isVisible();
}

void AssistantTray::Texts_Apply() {
    actShow->setText(LangText(2440));
    actSettings->setText(LangText(1070));
    actAutoInsert->setText(LangText(1071));
    actInfo->setText(LangText(1072));
    actEnd->setText(LangText(1073));
}

void AssistantTray::setCommandsEnabled(bool settings, bool autoInsert, bool info, bool end) {
    actSettings->setEnabled(settings);
    actAutoInsert->setEnabled(autoInsert);
    actInfo->setEnabled(info);
    actEnd->setEnabled(end);
}

void AssistantTray::setAutoInsertChecked(bool checked) {
    actAutoInsert->setChecked(checked);
}

void AssistantTray::message(const QString &title, const QString &text) {
    if (m_icon->isVisible() && QSystemTrayIcon::supportsMessages())
        m_icon->showMessage(title, text, QSystemTrayIcon::Information);
}

QAction *AssistantTray::Command_Add(const QString &caption, const std::function<void()> &run) {
    auto *action = new QAction(caption, m_menu);
    connect(action, &QAction::triggered, this, run);
    const QList<QAction *> actions = m_menu->actions();
    const qsizetype after = actions.indexOf(actAutoInsert);
    m_menu->insertAction(after + 1 < actions.size() ? actions[after + 1] : nullptr, action);
    return action;
}
