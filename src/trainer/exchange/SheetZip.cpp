#include "trainer/exchange/SheetZip.h"

#include "trainer/exchange/SheetBook.h"

#include <quazip.h>
#include <quazipfile.h>

SheetZip::SheetZip(const QByteArray &bytes) : m_bytes(bytes), m_buffer(&m_bytes) {
    m_zip = std::make_unique<QuaZip>(&m_buffer);
    if (!m_zip->open(QuaZip::mdUnzip))
        return;
    const QStringList names = m_zip->getFileNameList();
    if (m_zip->getZipError() != UNZ_OK)
        return;
    m_parts = QSet<QString>(names.begin(), names.end());
    m_open = true;
}

SheetZip::~SheetZip() {
    if (m_zip->isOpen())
        m_zip->close();
}

SheetZip::Read SheetZip::read(const QString &part, QByteArray *bytes) {
    bytes->clear();
    if (!m_open || !m_parts.contains(part))
        return Read::Missing;
    if (!m_zip->setCurrentFile(part))
        return Read::Damaged;
    QuaZipFile file(m_zip.get());
    if (!file.open(QIODevice::ReadOnly))
        return Read::Damaged;
    constexpr qint64 chunk = 1 << 20;
    for (;;) {
        const QByteArray piece = file.read(chunk);
        if (piece.isEmpty())
            break;
        if (bytes->size() + piece.size() > SheetLimits::maxPartBytes) {
            file.close();
            bytes->clear();
            return Read::TooLarge;
        }
        bytes->append(piece);
    }
    const bool failed = file.getZipError() != UNZ_OK || !file.atEnd();
    file.close();
    if (failed || file.getZipError() != UNZ_OK) {
        bytes->clear();
        return Read::Damaged;
    }
    return Read::Ok;
}

SheetParts::Read SheetPartMap::read(const QString &part, QByteArray *bytes) {
    const auto found = m_parts.constFind(part);
    if (found == m_parts.cend()) {
        bytes->clear();
        return Read::Missing;
    }
    *bytes = found.value();
    return Read::Ok;
}

bool SheetZip_LooksLikeZip(const QByteArray &bytes) {
    return bytes.startsWith("PK\x03\x04");
}
