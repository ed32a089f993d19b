#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

// Unit file versions and the small readers and writers that touch only a unit's header.
//
// Version 0.00 files hold the entry lines of the current format, each in double quotes, but
// no version line and no header lines. A file counts as version 0.00 when the second
// character of its first line is not "v". Every rewrite here replaces the file atomically
// (the old content stays when writing fails) after its write protection was removed.
// Failures are reported through Error_Report (never ending) and give the neutral result.

// Where "today" comes from for the creation date of a converted unit; tests fix it.
// An empty function restores the system clock.
void FileLXU_SetDateSource(std::function<QDate()> today);

// The UTF-8 byte order mark that some text editors put in front of a file's first line.
inline constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";

// The first line of a file without a byte order mark in front of it.
QByteArrayView UnitFile_WithoutByteOrderMark(QByteArrayView firstLine);

// True when the first line is a version line: its second character, a byte order mark in
// front of it skipped, is "v". A file whose first line is none is version 0.00.
bool UnitFile_IsVersionLine(QByteArrayView firstLine);

// The version a unit file's first line names, a byte order mark in front of it skipped:
// characters 3 to 6 ("1.00") when its second character is "v", "0.00" when it is not.
// Every reader that tells versions apart (the loader, the conversions, the unit list)
// decides by this.
QString UnitFile_FirstLineVersion(QByteArrayView firstLine);

// The version text of a unit file by its first line (UnitFile_FirstLineVersion). Empty
// text (and a report) when the file is missing, empty or cannot be read.
QString FileLXU_GetFormatVersion(const QString &path);

enum class UnitConvertOutcome {
    Converted, // a version 0.00 file was rewritten in the current version
    Unchanged, // the file is not version 0.00 and was not touched
    Failed,    // the file could not be read or rewritten (reported); it stays as it was
};

// Converts a version 0.00 file to the current version; any other file stays byte for byte
// as it is. When its write protection cannot be removed the file stays unchanged and, if
// problem is given, it receives the note for the conversion window.
UnitConvertOutcome FileLXU_Convert(const QString &path, QString *problem = nullptr);

// FileLXU_Convert, true when the file was converted.
bool FileLXU_ConvertToRecentVersion(const QString &path, QString *problem = nullptr);

// Rewrites the file as the current version from its lines (the file's lines from its
// first non-empty one on): the version line, header 0 with today as the creation date,
// the number of lines as the count and no last test, empty headers 1 and 2, then every
// line longer than 3 characters in double quotes (a line already enclosed in quotes is
// copied as it is). True when the file was rewritten.
bool FileLXU_ConvertFrom000(const QStringList &lines, const QString &path,
                            QString *problem = nullptr);

// The description (third line) of a current-version file; empty for version 0.00, for a
// newer version or when the file cannot be read.
QString FileLXU_GetPropDescription(const QString &path);

// The introduction (fourth line) of a current-version file in its stored form, with "#"
// for each line break (Text_DecodeLineBreaks turns it back); empty otherwise.
QString FileLXU_GetPropIntro(const QString &path);

// Replaces the date of the last test in header 0 by date. Only a version 1.00 file whose
// second line is header 0 is changed; any other file is reported and left as it is.
// True when the file was rewritten.
bool FileLXU_ChangePropLastTest(const QString &path, const QString &date);

// The path of a unit's file of unknown words: the unit's path with the extension ".lx1".
QString FileLXU_LX1Path(const QString &path);

// True when the unit has a file of unknown words beside it.
bool FileLXU_CheckIfLX1Available(const QString &path);
