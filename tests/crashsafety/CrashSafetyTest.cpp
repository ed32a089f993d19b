// A process that saves a data file is killed at random moments; after every kill the file
// is whole, byte for byte one of the two contents it was saving (or absent, where the save
// was to create it), and nothing else is left in the folder but, at most, the save's
// temporary file, which the next save removes.
#include "SaveKinds.h"

#include "shared/files/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kKills = 200;

QByteArray bytesOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct KillFigures {
    int runs = 0;
    int damaged = 0;       // the file missing, or neither of the two contents
    int absent = 0;        // no file, where the save was to create it
    int strangers = 0;     // any other file in the folder
    int leftovers = 0;     // the save's temporary file beside the file after the kill
    int partial = 0;       // of these, the ones not holding one of the contents whole
    int notRemoved = 0;    // a leftover still there after the next save
};

class CrashSafety : public testing::TestWithParam<std::string> {};

TEST_P(CrashSafety, EveryKillLeavesTheOldOrTheNewFile) {
    SaveKind kind;
    ASSERT_TRUE(SaveKind_FromName(QString::fromStdString(GetParam()), kind));
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString reference = temp.filePath(QStringLiteral("reference"));
    const QString folder = temp.filePath(QStringLiteral("saves"));
    ASSERT_TRUE(QDir().mkpath(reference) && QDir().mkpath(folder));

    // The two contents as the save code writes them.
    std::array<QByteArray, 2> contents;
    {
        KindSaver saver(kind, reference);
        for (int content = 0; content < 2; ++content) {
            ASSERT_TRUE(saver.save(content));
            contents[content] = bytesOf(saver.filePath());
        }
    }
    ASSERT_NE(contents[0], contents[1]);
    const QString fileName = SaveKind_FileName(kind);

    KillFigures figures;
    QStringList previousLeftovers;
    for (int run = 0; run < kKills; ++run) {
        QProcess saver;
        saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        saver.start(QStringLiteral(LEXITOR_CRASH_SAVER), {QString::fromStdString(GetParam()), folder});
        ASSERT_TRUE(saver.waitForStarted(10000));
        while (!saver.canReadLine())
            ASSERT_TRUE(saver.waitForReadyRead(10000)) << "the saver did not get ready";
        ASSERT_EQ(saver.readLine().trimmed(), QByteArray("ready"));
        // Its first save is complete: it has removed what an earlier kill left.
        for (const QString &name : previousLeftovers)
            if (QFileInfo::exists(QDir(folder).filePath(name)))
                ++figures.notRemoved;
        QThread::usleep(1000 + QRandomGenerator::global()->bounded(29000));
        saver.kill();
        ASSERT_TRUE(saver.waitForFinished(10000));
        ++figures.runs;

        const QString onDiskPath = QDir(folder).filePath(fileName);
        const QByteArray onDisk = bytesOf(onDiskPath);
        if (SaveKind_CreatesTheFile(kind) && !QFileInfo::exists(onDiskPath))
            ++figures.absent; // killed before the new file appeared: no file, as before the save
        else if (onDisk != contents[0] && onDisk != contents[1])
            ++figures.damaged;
        previousLeftovers.clear();
        const QStringList names =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &name : names) {
            if (name == fileName)
                continue;
            const QByteArray bytes = bytesOf(QDir(folder).filePath(name));
            if (AtomicFile_IsLeftover(name, fileName)) {
                ++figures.leftovers;
                if (bytes != contents[0] && bytes != contents[1])
                    ++figures.partial;
                previousLeftovers.append(name);
            } else {
                ++figures.strangers;
                ADD_FAILURE() << "left in the folder: " << name.toStdString();
            }
        }
    }
    std::cout << GetParam() << ": " << figures.runs << " kills, " << figures.damaged << " damaged, "
              << (SaveKind_CreatesTheFile(kind) ? std::to_string(figures.absent) + " without a file yet, " : std::string()) << figures.leftovers << " temporary files left (" << figures.partial
              << " of them not whole; removed by the next save: " << figures.leftovers - figures.notRemoved << "), " << contents[0].size() << " bytes a save\n";
    EXPECT_EQ(figures.damaged, 0);
    EXPECT_EQ(figures.strangers, 0);
    EXPECT_EQ(figures.notRemoved, 0);
}

std::vector<std::string> kindNames() {
    std::vector<std::string> names;
    for (const QString &name : SaveKind_Names())
        names.push_back(name.toStdString());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Kinds, CrashSafety, testing::ValuesIn(kindNames()),
                         [](const testing::TestParamInfo<std::string> &info) { return info.param; });

} // namespace
