#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>
#include <QStringView>

// Every data file is replaced as a whole: the new content is written to a temporary file
// beside the old one, which takes its place only when everything was written. A failed
// write leaves the old file exactly as it was. An existing file loses its write
// protection first (the owner may always replace his own files).
//
// A symbolic link in the file's place is refused: a write would land wherever the link
// points, outside the folder the caller checked. A caller that means to replace the
// file a link points at says so with AtomicLinkTarget::Follow.
enum class AtomicLinkTarget { Refuse, Follow };

class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString &path, AtomicLinkTarget links = AtomicLinkTarget::Refuse);

    // Opens the temporary file; false when it cannot be created (see errorString()).
    bool open();
    // After open(): only the owner may read and write the new file, from before its first
    // byte on (a file replaced takes the old file's permissions otherwise).
    bool restrictToOwner();
    // Buffered; false once any write failed.
    bool write(QByteArrayView bytes);
    // Flushes and moves the new file into place; false when anything failed, and the
    // old file is then untouched.
    bool commit();
    // Drops what was written; the old file stays.
    void cancel();

    QString errorString() const { return m_error; }

private:
    bool flushBuffer();

    QString m_path;
    AtomicLinkTarget m_links;
    QSaveFile m_file;
    QByteArray m_buffer;
    qint64 m_written = 0;
    QString m_error;
    bool m_failed = false;
};

// A save killed at the wrong moment can leave one file behind beside the file it saved, named
// after it with a dot and six letters ("Verben.lxu.aBcDeF"): where the file system offers
// unnamed files, the new content is written into one that vanishes with the process and gets
// that name only for the instant before it takes the file's place (it is whole then); where it
// does not, the content is written under that name from the start. The file itself is always
// whole: the old or the new content. Every successful save removes such leftovers of its file
// (regular files of the user only, never a link); the folder listings never show them, as they
// lack the data files' extensions. (Another process saving the same file in that same instant
// would lose its temporary file: its save then fails and says so, and the file stays whole.)
bool AtomicFile_IsLeftover(QStringView name, QStringView fileName);
void AtomicFile_RemoveLeftovers(const QString &path);

// Replaces the file with the given bytes; on failure the old file stays and error says why.
bool AtomicFile_Replace(const QString &path, QByteArrayView content, QString *error = nullptr,
                        AtomicLinkTarget links = AtomicLinkTarget::Refuse);

// Copies the file source to a temporary file beside target, which then takes target's
// place (a link in target's place is refused, as above); on failure target stays as it
// was and error says why.
bool AtomicFile_CopyOver(const QString &source, const QString &target, QString *error = nullptr);

// Gives the owner write permission on an existing file; true when the file does not
// exist or is writable by its owner now. A link is never changed, nor what it points at:
// false with ELOOP. On failure error (when given) holds the errno, otherwise 0.
bool File_ClearWriteProtection(const QString &path, int *error = nullptr);
