#pragma once

#include <QString>
#include <QtGlobal>

// One of a user's fonts: name, style and size in points.
struct FontSetting {
    QString Name = QStringLiteral("Arial");
    bool Bold = false;
    bool Italic = false;
    qint16 Size = 10;

    friend bool operator==(const FontSetting &, const FontSetting &) = default;
};
