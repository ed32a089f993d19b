#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QString>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <utility>

// A zip archive made in memory from (name, content) parts, as workbooks are stored.
inline QByteArray makeZip(const QList<std::pair<QString, QByteArray>> &parts) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
        qFatal("cannot create a zip archive");
    for (const auto &[name, content] : parts) {
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
            qFatal("cannot add %s", qPrintable(name));
        file.write(content);
        file.close();
    }
    zip.close();
    return bytes;
}
