#include "shared/files/SystemFolders.h"
#include "shared/settings/UserSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

namespace {

TEST(SystemFolders, DocumentsFolderHasNoTrailingSeparator) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QString documents = config.filePath(QStringLiteral("My Documents"));
    {
        QFile dirs(config.filePath(QStringLiteral("user-dirs.dirs")));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(documents) + "/\"\n");
    }
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));

    const QString folder = GetSpecialFolder(SpecialFolder::Documents);

    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
    EXPECT_EQ(folder, documents);
}

// Error records name files and folders of every learner: nobody else may read them.
TEST(SystemFolders, TheErrorFolderIsCreatedForItsOwnerAlone) {
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const mode_t oldMask = ::umask(022); // the usual mask, which leaves folders world-readable
    AppSettings app;
    app.UserBaseDir = base.path() + u'/';
    const bool checked = Settings_CheckUserDirs(app);
    ::umask(oldMask);
    ASSERT_TRUE(checked);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(app.ErrorDir).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);
}

} // namespace
