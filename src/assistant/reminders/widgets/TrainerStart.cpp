#include "assistant/reminders/widgets/TrainerStart.h"

#include "assistant/reminders/ReminderHandOver.h"
#include "assistant/shell/Assistant.h"
#include "shared/handover/ParamsFile.h"
#include "shared/ipc/LocalChannel.h"
#include "shared/ipc/TrainerChannel.h"
#include "shared/lang/LangTexts.h"
#include "shared/settings/SingleInstance.h"

#include <QFile>
#include <QProcess>

TrainerStart Files_LoadToLexitor(Assistant &assistant, const Reminder &reminder, const TrainerPlace &place,
                                 QString *error) {
    if (!assistant.isLoggedIn())
        return TrainerStart::HandOverFailed;
    const AssistantUserSettings &user = assistant.currentUser();
    const int slot = assistant.state.UserNumber;
    const bool running = SingleInstance_IsHeld(QString::fromLatin1(SingleInstance_TrainerName), place.LockFolder);
    const QString line = Reminder_HandOverLine(reminder, assistant.store, slot, user.Name);
    if (line.isEmpty()) {
        if (error)
            *error = QStringLiteral("the settings could not be written");
        return TrainerStart::HandOverFailed;
    }
    if (running) {
        const std::optional<QString> answer = LocalChannel::ask(TrainerChannel_Path(place.LockFolder), line);
        if (!answer)
            return TrainerStart::NoAnswer;
        if (*answer == QLatin1String(TrainerChannel_Taken))
            return TrainerStart::HandedOn;
        if (*answer == QLatin1String(TrainerChannel_NobodyLoggedIn))
            return TrainerStart::NobodyLoggedIn;
        return TrainerStart::OtherLearner;
    }
    const QString paramsFile = assistant.app.ParamsFile;
    if (!ParamsFile_Write(paramsFile, line, error))
        return TrainerStart::HandOverFailed;
    if (!QProcess::startDetached(assistant.app.MainAppPath, {})) {
        QFile::remove(paramsFile); // nobody will take it: no token lies about
        return TrainerStart::StartFailed;
    }
    return TrainerStart::Started;
}

QString TrainerStart_Message(TrainerStart outcome, const QString &error) {
    switch (outcome) {
    case TrainerStart::Started:
    case TrainerStart::HandedOn:
        return QString();
    case TrainerStart::OtherLearner:
        return LangText(2660);
    case TrainerStart::NobodyLoggedIn:
        return LangText(2740);
    case TrainerStart::NoAnswer:
        return LangText(2661);
    case TrainerStart::HandOverFailed:
        return LangText(2662).arg(error);
    case TrainerStart::StartFailed:
        return LangText(1005);
    }
    return QString();
}
