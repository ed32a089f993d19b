#pragma once

#include "FuzzSupport.h"

#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"

#include <QFile>
#include <QString>

// The interface texts of the English pack, from its source in the project (UTF-8 lines),
// for the targets whose readers give messages. Loaded once; a missing pack ends the run.
inline void Fuzz_LoadEnglishTexts() {
    static const bool loaded = [] {
        QFile file(QStringLiteral(LEXITOR_SOURCE_DIR "/resources/lang/english.lng.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        LanguagePackParseResult pack = LanguagePack_Parse(QString::fromUtf8(file.readAll()).split(u'\n'));
        if (!pack.ok)
            return false;
        LangTexts_Set(std::move(pack.texts));
        return true;
    }();
    FUZZ_CHECK(loaded);
}
