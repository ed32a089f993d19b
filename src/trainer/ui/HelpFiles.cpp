#include "trainer/ui/HelpFiles.h"

#include <QFileInfo>

QString HelpFile_Path(const QString &programDir, HelpDocument document, bool germanPack) {
    const QString language = germanPack ? QStringLiteral("de") : QStringLiteral("en");
    const QString name = document == HelpDocument::Questions ? QStringLiteral("lx_faq_") : QStringLiteral("lx_manual_");
    return programDir + name + language + QStringLiteral(".htm");
}

bool HelpFile_Installed(const QString &programDir, HelpDocument document, bool germanPack) {
    if (!QFileInfo(HelpFile_Path(programDir, document, germanPack)).isFile())
        return false;
    if (document == HelpDocument::Questions)
        return true;
    const QString marker = germanPack ? QStringLiteral("Lexitor-Handbuch.pdf") : QStringLiteral("Lexitor-Manual.pdf");
    return QFileInfo(programDir + marker).isFile();
}
