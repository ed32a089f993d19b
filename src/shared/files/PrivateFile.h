#pragma once

#include <QByteArrayView>
#include <QString>

// Files that only their owner may read (the task hand-over, the reminder files): replaced
// atomically like every data file, and left with mode 0600 whatever the umask. A link in
// the file's place is refused. The new content is written into a file that only its owner
// may read from before its first byte, and an existing file is narrowed to 0600 before; a
// failed or killed write leaves the old file, or none where there was none.
bool PrivateFile_Replace(const QString &path, QByteArrayView content, QString *error = nullptr);

// Encodes the lines as Windows-1252 with CR LF after each and writes them through
// PrivateFile_Replace. False (error says why) when a character cannot be encoded or the
// write failed; the old file then stays as it was.
bool PrivateFile_WriteLines(const QString &path, const QStringList &lines, QString *error = nullptr);
