#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QSet>
#include <QString>

#include <memory>

class QuaZip;

// A zip archive held in memory (the container of xlsx and ods workbooks), read part by
// part, each part at most SheetLimits::maxPartBytes when unpacked.
class SheetZip {
public:
    enum class Read { Ok, Missing, Damaged, TooLarge };

    explicit SheetZip(const QByteArray &bytes);
    ~SheetZip();

    // False when the bytes are no zip archive that can be listed.
    bool isOpen() const { return m_open; }
    bool contains(const QString &part) const { return m_parts.contains(part); }

    // The unpacked bytes of part; Damaged also for a part whose check sum fails.
    Read read(const QString &part, QByteArray *bytes);

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    std::unique_ptr<QuaZip> m_zip;
    QSet<QString> m_parts;
    bool m_open = false;
};

// True when the bytes begin as a zip archive does.
bool SheetZip_LooksLikeZip(const QByteArray &bytes);
