#pragma once

#include <QByteArray>
#include <QString>

// The params file: the one-line file in the data root by which the Assistant hands a
// learner and tasks to the trainer (see TaskLine.h). Windows-1252, the line ending in
// CR LF, mode 0600.

// The Assistant's side: replaces the params file atomically with the line (a file left
// from an earlier hand-over is replaced: the newest wins). False (error says why) when it
// could not be written; nothing is handed over then.
bool ParamsFile_Write(const QString &path, const QString &line, QString *error = nullptr);

enum class ParamsFileStatus {
    Absent,     // no params file
    Ignored,    // a link, a folder or another thing that is no regular file: left alone
    NotDeleted, // could not be deleted: ignored, so that it cannot act at every start
    Failed,     // could not be read (it may stay), or its line is no Windows-1252 text
    Taken,      // read (and deleted by ParamsFile_Take); the line is valid
};

struct ParamsFileTake {
    ParamsFileStatus Status = ParamsFileStatus::Absent;
    QString Line;  // the first line, Taken only
    QString Error; // why it was not taken, in English (for the error log)
};

// The trainer's side: reads the first line of a regular params file (never through a
// link), closes and deletes the file, and only then gives the line. The line is read up to
// ParamsFile_MaxLineBytes; a longer one counts as unreadable.
ParamsFileTake ParamsFile_Take(const QString &path);

// The same reading without deleting the file, for looking into one (lexitor-tool); the
// trainer always takes the file.
ParamsFileTake ParamsFile_Read(const QString &path);

// The same reading of a file's bytes already in memory (Taken or Failed).
ParamsFileTake ParamsFile_ReadBytes(const QByteArray &bytes);

constexpr qsizetype ParamsFile_MaxLineBytes = 1 << 20;
