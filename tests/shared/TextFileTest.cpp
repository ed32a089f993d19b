#include "shared/text/TextFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString writeBytes(const QTemporaryDir &dir, const char *name, const QByteArray &bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}
} // namespace

TEST(TextFile, ReadsCrLfLfAndAnUnendedLastLine) {
    QTemporaryDir dir;
    const QString path = writeBytes(dir, "a.txt", "one\r\ntwo\n\r\nfour\xe4");
    const TextFileLines read = TextFile_ReadLines(path);
    ASSERT_EQ(read.status, TextFileStatus::Ok);
    EXPECT_EQ(read.lines, (QStringList{"one", "two", "", QStringLiteral("fourä")}));
    EXPECT_EQ(TextFile_DecodeLines("one\r\ntwo\n\r\nfour\xe4").lines, read.lines) << "bytes in memory alike";
}

TEST(TextFile, StatusOfMissingFolderAndUndefinedByte) {
    QTemporaryDir dir;
    EXPECT_EQ(TextFile_ReadLines(dir.filePath("none")).status, TextFileStatus::NotFound);
    EXPECT_EQ(TextFile_ReadLines(dir.path()).status, TextFileStatus::NotAFile);
    const TextFileLines bad = TextFile_ReadLines(writeBytes(dir, "b.txt", "ok\r\nx\x9dy\r\n"));
    EXPECT_EQ(bad.status, TextFileStatus::Failed);
    EXPECT_EQ(bad.failedLine, 2);
    EXPECT_EQ(bad.lines, QStringList{"ok"});
    EXPECT_TRUE(bad.error.contains("0x9D")) << bad.error.toStdString();
    EXPECT_EQ(TextFile_DecodeLines("ok\r\nx\x9dy\r\n").failedLine, 2);
}

// A reader that needs the first lines only never reads the rest, whatever it holds.
TEST(TextFile, ReadsNoMoreThanTheLinesAskedFor) {
    QTemporaryDir dir;
    const QString path = writeBytes(dir, "c.txt", "one\r\ntwo\r\nbad \x81 byte\r\n");
    const struct {
        qsizetype maxLines;
        TextFileStatus status;
        QStringList lines;
    } cases[] = {
        {0, TextFileStatus::Ok, {}},
        {1, TextFileStatus::Ok, {"one"}},
        {2, TextFileStatus::Ok, {"one", "two"}},
        {3, TextFileStatus::Failed, {"one", "two"}},
        {-1, TextFileStatus::Failed, {"one", "two"}},
    };
    for (const auto &c : cases) {
        const TextFileLines read = TextFile_ReadLines(path, c.maxLines);
        EXPECT_EQ(read.status, c.status) << c.maxLines;
        EXPECT_EQ(read.lines, c.lines) << c.maxLines;
    }
}

TEST(TextFile, LineReaderCrossesItsBufferBoundary) {
    QTemporaryDir dir;
    QByteArray bytes;
    for (int i = 0; i < 40000; ++i)
        bytes += QByteArray::number(i) + "<;>" + QByteArray(20 + i % 50, 'x') + "\r\n";
    const QString path = writeBytes(dir, "big.txt", bytes);
    LineReader reader(path);
    ASSERT_TRUE(reader.open());
    QByteArrayView line;
    int n = 0;
    while (reader.next(line)) {
        ASSERT_TRUE(line.startsWith(QByteArray::number(n) + "<;>")) << n;
        ASSERT_EQ(line.size(), QByteArray::number(n).size() + 3 + 20 + n % 50) << n;
        ++n;
    }
    EXPECT_EQ(n, 40000);
    EXPECT_FALSE(reader.failed());
}

TEST(TextFile, WritesCrLfAndRefusesUnencodableText) {
    QTemporaryDir dir;
    const QString path = dir.filePath("w.txt");
    ASSERT_TRUE(TextFile_WriteLines(path, {"a", QStringLiteral("€")}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("a\r\n\x80\r\n"));
    f.close();

    QString error;
    EXPECT_FALSE(TextFile_WriteLines(path, {"b", QStringLiteral("\u0416")}, &error));
    EXPECT_TRUE(error.contains("Line 2"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("a\r\n\x80\r\n")) << "the old file stays";
}
