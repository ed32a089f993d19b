#include "shared/ipc/TrainerChannel.h"

#include "shared/ipc/LocalChannel.h"
#include "shared/settings/SingleInstance.h"

QString TrainerChannel_Path(const QString &lockFolder) {
    return LocalChannel_ServerPath(QString::fromLatin1(TrainerChannel_Name),
                                   lockFolder.isEmpty() ? SingleInstance_DefaultFolder() : lockFolder);
}
