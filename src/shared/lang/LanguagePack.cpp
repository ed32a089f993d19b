#include "shared/lang/LanguagePack.h"

#include "shared/Deployment.h"
#include "shared/errors/ErrorReport.h"
#include "shared/files/Paths.h"
#include "shared/lang/LangTexts.h"
#include "shared/text/Cp1252.h"
#include "shared/text/Numbers.h"
#include "shared/text/TextFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Each line is examined with this many blanks appended, so that the fixed positions of
// a text line always exist.
constexpr int kPadding = 15;

// Removes trailing blanks (U+0020 only), keeps leading ones.
QString trimEnd(QStringView text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return text.left(end).toString();
}

bool isBlank(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

} // namespace

PackLine LanguagePack_ReadLine(const QString &raw) {
    const QString line = raw + QString(kPadding, u' ');
    const QStringView view(line);
    PackLine result;
    if (view.startsWith(u"//")) {
        result.kind = PackLineKind::Comment;
    } else if (view.startsWith(u"ID=")) {
        result.kind = PackLineKind::Id;
        result.value = trimEnd(view.mid(3));
    } else if (view.startsWith(u"COMPATIBILITY=")) {
        result.kind = PackLineKind::Compatibility;
        result.value = trimEnd(view.mid(14));
    } else if (view.startsWith(u"COPYRIGHT=")) {
        result.kind = PackLineKind::Copyright;
        result.value = trimEnd(view.mid(10));
    } else if (view.startsWith(u"REGION=")) {
        result.kind = PackLineKind::Region;
        const QString trimmed = trimEnd(view);
        const QChar last = trimmed.back(); // "=" at least
        result.number = last >= u'0' && last <= u'9' ? last.unicode() - u'0' : 0;
    } else if (isBlank(view)) {
        result.kind = PackLineKind::Blank;
    } else {
        result.kind = PackLineKind::Text;
        // The number field is short, so its value is far from the limits of int.
        result.number = static_cast<int>(std::nearbyint(Number_Val(view.left(4))));
        result.value = trimEnd(view.mid(5));
        result.value.replace(QStringLiteral("$br;"), QStringLiteral("\n"));
    }
    return result;
}

LanguagePackParser::LanguagePackParser(LanguagePackProgress progress)
    : m_progress(std::move(progress)) {}

bool LanguagePackParser::addLine(const QString &line) {
    PackLine read = LanguagePack_ReadLine(line);
    switch (read.kind) {
    case PackLineKind::Id:
        m_texts.ID = read.value;
        if (m_progress.idRead)
            m_progress.idRead(m_texts.ID);
        break;
    case PackLineKind::Compatibility:
        m_texts.Compatibility = read.value;
        break;
    case PackLineKind::Copyright:
        m_texts.Copyright = read.value;
        break;
    case PackLineKind::Text:
        if (read.number < 0)
            return false;
        if (++m_counter > 100)
            m_counter = 0;
        if (m_progress.textRead)
            m_progress.textRead(m_counter);
        m_texts.Texts.resize(read.number + 1);
        m_texts.Texts[read.number] = std::move(read.value);
        break;
    case PackLineKind::Comment:
    case PackLineKind::Region: // only the language selection reads it
    case PackLineKind::Blank:
        break;
    }
    return true;
}

LanguagePackParseResult LanguagePack_Parse(const QStringList &lines,
                                           const LanguagePackProgress &progress) {
    LanguagePackParser parser(progress);
    LanguagePackParseResult result;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!parser.addLine(lines[i])) {
            result.ok = false;
            result.failedLine = i + 1;
            break;
        }
    }
    result.texts = parser.takeTexts();
    return result;
}

QString LanguagePack_FailureMessage() {
    return QStringLiteral("An error occurred while loading a language pack. Please consult the author (") +
           QString::fromLatin1(Deployment::SupportEmail) + QStringLiteral(")!");
}

namespace {

// Reads every line of the pack into the parser; false (and why) at the first line that
// cannot be read, decoded or parsed.
bool readPack(LineReader &reader, LanguagePackParser &parser, QString &error, qint64 &failedLine) {
    if (!reader.open()) {
        error = reader.errorString();
        return false;
    }
    QByteArrayView bytes;
    QString line;
    while (reader.next(bytes)) {
        line.clear();
        qsizetype bad = -1;
        failedLine = reader.lineNumber();
        if (!Cp1252::decode(bytes, line, &bad)) {
            error = QStringLiteral("Line ") + QString::number(reader.lineNumber()) +
                    QStringLiteral(" holds a byte that Windows-1252 leaves undefined");
            return false;
        }
        if (!parser.addLine(line)) {
            error = QStringLiteral("Line ") + QString::number(reader.lineNumber()) +
                    QStringLiteral(" has a negative text number");
            return false;
        }
    }
    failedLine = 0;
    if (reader.failed()) {
        error = reader.errorString();
        failedLine = reader.lineNumber() + 1;
        return false;
    }
    return true;
}

} // namespace

LanguagePackLoadResult LanguagePack_Load(const QString &path, const LanguagePackProgress &progress) {
    auto fail = [&path](const QString &why) {
        Error_Report(LanguagePack_FailureMessage(), QStringLiteral("Module1_LanguagePack_Load()"),
                     QStringLiteral("LangPack: ") + path, true);
        return LanguagePackLoadResult{false, why};
    };

    if (!QFileInfo(path).isFile())
        return fail(QStringLiteral("No language pack file '") + path + QStringLiteral("'"));
    LineReader reader(path);
    LanguagePackParser parser(progress);
    QString error;
    qint64 failedLine = 0;
    if (!readPack(reader, parser, error, failedLine))
        return fail(error);

    LangTexts_Set(parser.takeTexts());
    return LanguagePackLoadResult{true, QString()};
}

LanguagePackParseResult LanguagePack_ParseBytes(const QByteArray &bytes) {
    LineReader reader(bytes);
    LanguagePackParser parser;
    QString error;
    LanguagePackParseResult result;
    result.ok = readPack(reader, parser, error, result.failedLine);
    result.texts = parser.takeTexts();
    return result;
}

namespace {

// Applies one line to a header; false when the line ends the header.
bool addHeaderLine(LangPackInfo &info, const QString &line) {
    const PackLine read = LanguagePack_ReadLine(line);
    switch (read.kind) {
    case PackLineKind::Comment:
        return true;
    case PackLineKind::Id:
        info.ID = read.value;
        return true;
    case PackLineKind::Compatibility:
        info.Compatibility = read.value;
        return true;
    case PackLineKind::Copyright:
        info.Copyright = read.value;
        return true;
    case PackLineKind::Region:
        info.Region = static_cast<qint16>(read.number);
        return true;
    case PackLineKind::Blank:
    case PackLineKind::Text:
        break;
    }
    return false;
}

} // namespace

LangPackInfo LanguagePack_ReadHeaderLines(const QStringList &lines) {
    LangPackInfo info;
    for (const QString &line : lines) {
        if (!addHeaderLine(info, line))
            break;
    }
    return info;
}

std::optional<LangPackInfo> LanguagePack_ReadHeader(const QString &path) {
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    LineReader reader(path);
    if (!reader.open())
        return std::nullopt;
    LangPackInfo info;
    info.Path = path;
    QByteArrayView bytes;
    QString line;
    while (reader.next(bytes)) {
        line.clear();
        if (!Cp1252::decode(bytes, line) || !addHeaderLine(info, line))
            break;
    }
    return info;
}

QList<LangPackInfo> LanguagePacks_Find(const QString &programDir) {
    QDir dir(programDir);
    // Name filters of QDir ignore letter case unless told otherwise, so "X.LNG" is found too.
    QStringList names = dir.entryList(QStringList{QStringLiteral("*.lng")},
                                      QDir::Files | QDir::Hidden, QDir::NoSort);
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    QList<LangPackInfo> packs;
    for (const QString &name : std::as_const(names)) {
        if (std::optional<LangPackInfo> info = LanguagePack_ReadHeader(Path_Join(programDir, name)))
            packs.append(std::move(*info));
    }
    return packs;
}

bool LanguagePack_IsCompatible(const LangPackInfo &info, const QString &programVersion) {
    return info.Compatibility == programVersion;
}

bool Language_IsGerman(const QString &langPack) {
    return langPack.toLower().contains(QStringLiteral("german"));
}

bool Language_IsGermanPack(const QString &langPack) {
    return langPack.contains(QStringLiteral("german")) || langPack.contains(QStringLiteral("deutsch"));
}

QString TimeFormat_ListText(int id) {
    switch (id) {
    case 0:
        return QStringLiteral("German / Deutsch");
    case 1:
        return QStringLiteral("British / Britisch");
    case 2:
        return QStringLiteral("American / Amerikanisch");
    default:
        return QString();
    }
}

QString TimeFormat_Preview(int id, bool german) {
    // German words: the pattern letters are those of "Tag", "Monat" and "Jahr".
    switch (id) {
    case 0:
        return german ? QStringLiteral("Zeit: HH:MM:SS (Beispiel: 15:48:32)\nDatum: TT.MM.JJJJ (Beispiel: 16.05.2001)")
                      : QStringLiteral("Time: HH:MM:SS (Example: 15:48:32)\nDate: DD.MM.YYYY (Example: 16.05.2001)");
    case 1:
        return german ? QStringLiteral("Zeit: HH:MM:SS (Beispiel: 15:48:32)\nDatum: TT/MM/JJJJ (Beispiel: 16/05/2001)")
                      : QStringLiteral("Time: HH:MM:SS (Example: 15:48:32)\nDate: DD/MM/YYYY (Example: 16/05/2001)");
    case 2:
        return german
                   ? QStringLiteral("Zeit: H:MM:SS xx (Beispiel: 3:48:32 PM)\nDatum: M/T/JJJJ (Beispiel: 05/16/2001)")
                   : QStringLiteral("Time: H:MM:SS xx (Example: 3:48:32 PM)\nDate: M/D/YYYY (Example: 05/16/2001)");
    default:
        return QString();
    }
}

namespace {

// The digits at characters from..from+count-1 (counting from 1), or no value when the
// text is too short there or holds anything but digits.
std::optional<int> digitsAt(const QString &text, qsizetype from, qsizetype count) {
    if (from < 1 || from - 1 + count > text.size())
        return std::nullopt;
    int value = 0;
    for (qsizetype i = from - 1; i < from - 1 + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return value;
}

} // namespace

QString Date_Localize(const QString &text, int mode, int timeFormatId) {
    if (timeFormatId != 1 && timeFormatId != 2)
        return text;
    const bool american = timeFormatId == 2;
    const QString slash = QStringLiteral("/");
    switch (mode) {
    case 0: { // DD.MM.YYYY
        const auto day = digitsAt(text, 1, 2), month = digitsAt(text, 4, 2);
        const auto year = digitsAt(text, 7, 4);
        if (!day || !month || !year)
            return text;
        if (!american)
            return text.mid(0, 2) + slash + text.mid(3, 2) + slash + text.mid(6, 4);
        return QString::number(*month) + slash + QString::number(*day) + slash + text.mid(6, 4);
    }
    case 1: { // DD.MM.YY HH:MM, the minutes being the last two characters
        if (text.size() < 14)
            return text;
        const auto day = digitsAt(text, 1, 2), month = digitsAt(text, 4, 2);
        const auto year = digitsAt(text, 7, 2), hour = digitsAt(text, 10, 2);
        const auto minute = digitsAt(text, text.size() - 1, 2);
        if (!day || !month || !year || !hour || !minute)
            return text;
        const QString minutes = text.right(2);
        if (!american)
            return text.mid(0, 2) + slash + text.mid(3, 2) + slash + text.mid(6, 2) + u' ' +
                   text.mid(9, 2) + u':' + minutes;
        int h = *hour;
        const bool pm = h >= 12;
        if (h > 12)
            h -= 12;
        return QString::number(*month) + slash + QString::number(*day) + slash + text.mid(6, 2) +
               u' ' + QString::number(h) + u':' + minutes +
               (pm ? QStringLiteral(" PM") : QStringLiteral(" AM"));
    }
    case 2: { // DD.MM
        const auto day = digitsAt(text, 1, 2), month = digitsAt(text, 4, 2);
        if (!day || !month)
            return text;
        if (!american)
            return text.mid(0, 2) + slash + text.mid(3, 2);
        return QString::number(*month) + slash + QString::number(*day);
    }
    default:
        return text;
    }
}

bool Date_IsNeverSet(const QString &text) {
    return digitsAt(text, 1, 2) == 0 && digitsAt(text, 4, 2) == 0;
}

QString Date_Show(const QString &text, int mode, int timeFormatId) {
    if (Date_IsNeverSet(text))
        return LangText(2140);
    return Date_Localize(text, mode, timeFormatId);
}
