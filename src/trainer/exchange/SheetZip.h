#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <memory>
#include <utility>

class QuaZip;

// The parts of a workbook by their names, as the xlsx and ods readers take them.
class SheetParts {
public:
    enum class Read { Ok, Missing, Damaged, TooLarge };

    virtual ~SheetParts() = default;
    // False when there are no parts to be listed (a damaged archive).
    virtual bool isOpen() const = 0;
    virtual bool contains(const QString &part) const = 0;
    // The bytes of part.
    virtual Read read(const QString &part, QByteArray *bytes) = 0;
};

// A zip archive held in memory (the container of xlsx and ods workbooks), read part by
// part, each part at most SheetLimits::maxPartBytes when unpacked.
class SheetZip : public SheetParts {
public:
    explicit SheetZip(const QByteArray &bytes);
    ~SheetZip() override;

    // False when the bytes are no zip archive that can be listed.
    bool isOpen() const override { return m_open; }
    bool contains(const QString &part) const override { return m_parts.contains(part); }

    // The unpacked bytes of part; Damaged also for a part whose check sum fails.
    Read read(const QString &part, QByteArray *bytes) override;

private:
    QByteArray m_bytes;
    QBuffer m_buffer;
    std::unique_ptr<QuaZip> m_zip;
    QSet<QString> m_parts;
    bool m_open = false;
};

// Parts already unpacked, by name: the XML of a workbook without its archive.
class SheetPartMap : public SheetParts {
public:
    explicit SheetPartMap(QHash<QString, QByteArray> parts) : m_parts(std::move(parts)) {}

    bool isOpen() const override { return true; }
    bool contains(const QString &part) const override { return m_parts.contains(part); }
    Read read(const QString &part, QByteArray *bytes) override;

private:
    QHash<QString, QByteArray> m_parts;
};

// True when the bytes begin as a zip archive does.
bool SheetZip_LooksLikeZip(const QByteArray &bytes);
