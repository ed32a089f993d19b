#pragma once

#include "shared/errors/ErrorReport.h"
#include "shared/errors/Messages.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Stand-ins for the message boxes and the error dialog, for tests of code that shows them:
// they record what was shown and answer as the test says.

struct Message {
    MessageIcon icon;
    QString text;
    MessageButtons buttons;
};

// Records every message; questions get the queued answers (Yes when none is left). onShow,
// when set, runs while each message is up, for a test that looks at the window behind it.
class RecordedMessages : public MessagePresenter {
public:
    RecordedMessages() { Message_SetPresenter(this); }
    ~RecordedMessages() override { Message_SetPresenter(nullptr); }
    MessageAnswer show(MessageIcon icon, const QString &text, const QString &,
                       MessageButtons buttons) override {
        messages.append({icon, text, buttons});
        if (onShow)
            onShow();
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        return answers.isEmpty() ? MessageAnswer::Yes : answers.takeFirst();
    }
    QStringList texts() const {
        QStringList result;
        for (const Message &m : messages)
            result.append(m.text);
        return result;
    }
    QList<MessageButtons> buttons() const {
        QList<MessageButtons> result;
        for (const Message &m : messages)
            result.append(m.buttons);
        return result;
    }
    QList<Message> messages;
    QList<MessageAnswer> answers;
    std::function<void()> onShow;
};

// Records error reports; a fatal one does not end the test program.
class RecordedReports : public ErrorPresenter {
public:
    RecordedReports() : m_saved(ErrorReport_Config()) {
        ErrorReportConfig config;
        config.endProgram = [this] { ++endings; };
        ErrorReport_Configure(config);
        ErrorReport_SetPresenter(this);
    }
    ~RecordedReports() override {
        ErrorReport_SetPresenter(nullptr);
        ErrorReport_Configure(m_saved);
    }
    ErrorChoice presentError(const QString &record, bool ending) override {
        records.append(record);
        fatal.append(ending);
        return ErrorChoice::Continue;
    }
    QStringList records;
    QList<bool> fatal;
    int endings = 0;

private:
    ErrorReportConfig m_saved;
};
