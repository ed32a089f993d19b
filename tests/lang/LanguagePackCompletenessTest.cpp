// Every text number the code asks for must have a non-empty text in both shipped packs,
// and both packs must hold the same numbers and be written for this program version.
#include "shared/AppVersion.h"
#include "shared/lang/LangTexts.h"
#include "shared/lang/LanguagePack.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

struct Use {
    QString file;
    int line = 0;
};

struct NumberUse {
    int number = 0;
    int line = 0; // from 1
};

// Every text number the source text writes: LangText(<number>), TextNo(<number>) (a number
// handed on through an array, a field or a helper), StudyTextPart::text(<number>) (the
// pack-text pieces the study logic hands to its windows), and each number of
// TextNoRun(<first>, <count>).
QList<NumberUse> textNumberUses(const QString &source) {
    static const QRegularExpression single(
        QStringLiteral(R"(\b(?:LangText|TextNo|StudyTextPart::text)\s*\(\s*(\d+)\s*\))"));
    static const QRegularExpression run(QStringLiteral(R"(\bTextNoRun\s*[({]\s*(\d+)\s*,\s*(\d+)\s*[)}])"));
    QList<NumberUse> uses;
    const QStringList lines = source.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int line = int(i + 1);
        for (auto match = single.globalMatch(lines[i]); match.hasNext();)
            uses.append(NumberUse{match.next().captured(1).toInt(), line});
        for (auto match = run.globalMatch(lines[i]); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            const int first = m.captured(1).toInt();
            const int count = m.captured(2).toInt();
            for (int k = 0; k < count; ++k)
                uses.append(NumberUse{first + k, line});
        }
    }
    return uses;
}

// The first place each text number is used in the sources.
QMap<int, Use> scanTextNumbers(int *filesScanned) {
    const QString root = QStringLiteral(LEXITOR_SOURCE_DIR);
    QMap<int, Use> uses;
    *filesScanned = 0;
    for (const QString &sub : {QStringLiteral("/src"), QStringLiteral("/tools")}) {
        QDirIterator it(root + sub,
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.hpp"),
                         QStringLiteral("*.cc"), QStringLiteral("*.in")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            ++*filesScanned;
            for (const NumberUse &use : textNumberUses(QString::fromUtf8(file.readAll())))
                if (!uses.contains(use.number))
                    uses.insert(use.number, Use{path.mid(root.size() + 1), use.line});
        }
    }
    return uses;
}

LangTexts loadPack(const QString &name) {
    const LanguagePackLoadResult result =
        LanguagePack_Load(QStringLiteral(LEXITOR_PROGRAM_DIR "/") + name);
    EXPECT_TRUE(result.ok) << name.toStdString() << ": " << result.error.toStdString();
    return LangTexts_Current();
}

QSet<int> filledNumbers(const LangTexts &texts) {
    QSet<int> numbers;
    for (qsizetype i = 0; i < texts.Texts.size(); ++i) {
        if (!texts.Texts[i].isEmpty())
            numbers.insert(int(i));
    }
    return numbers;
}

QString programVersion() {
    return QString::number(LEXITOR_VERSION_MAJOR) + u'.' + QString::number(LEXITOR_VERSION_MINOR) +
           QString::number(LEXITOR_VERSION_REVISION);
}

QString listNumbers(QSet<int> numbers) {
    QList<int> sorted(numbers.begin(), numbers.end());
    std::sort(sorted.begin(), sorted.end());
    QStringList parts;
    for (int n : sorted)
        parts.append(QString::number(n));
    return parts.join(QStringLiteral(", "));
}

const char *const kPacks[] = {"german.lng", "english.lng"};

// The scan sees numbers written into the call, through the marker in arrays, fields and
// helper arguments, and in runs; a bare number is no text number.
TEST(LanguagePackCompleteness, ScanSeesEveryFormOfATextNumber) {
    const QString sample = QStringLiteral(
        "label->setText(LangText( 12 ));\n"
        "const int captions[2] = {TextNo(455), TextNo(456)};\n"
        "for (int i = 0; i < 2; ++i) button[i]->setText(LangText(captions[i]));\n"
        "const std::pair<int, int> infoTexts[] = {{1, TextNo(90)}, {2, TextNo(91)}};\n"
        "c.DetailsTextNo = shown ? TextNo(555) : TextNo(554);\n"
        "port.ask(TextNo(230), MessageIcon::Warning);\n"
        "tip->setToolTip(LangText(TextNoRun(330, 3)[i]));\n"
        "hint = {StudyTextPart::text(344)};\n"
        "const int width = 400; QColor(190, 200, 220); text(7);\n");
    QList<int> numbers;
    QList<int> lines;
    for (const NumberUse &use : textNumberUses(sample)) {
        numbers.append(use.number);
        lines.append(use.line);
    }
    EXPECT_EQ(numbers, (QList<int>{12, 455, 456, 90, 91, 555, 554, 230, 330, 331, 332, 344}));
    EXPECT_EQ(lines, (QList<int>{1, 2, 2, 4, 4, 5, 5, 6, 7, 7, 7, 8}));
}

TEST(LanguagePackCompleteness, EveryUsedTextExistsInBothPacks) {
    int filesScanned = 0;
    const QMap<int, Use> uses = scanTextNumbers(&filesScanned);
    ASSERT_GT(filesScanned, 0) << "no sources found under " LEXITOR_SOURCE_DIR;

    QStringList missing;
    for (const char *pack : kPacks) {
        const LangTexts texts = loadPack(QString::fromLatin1(pack));
        for (auto it = uses.cbegin(); it != uses.cend(); ++it) {
            const int n = it.key();
            if (n >= texts.Texts.size() || texts.Texts[n].isEmpty())
                missing.append(QStringLiteral("text %1 (used in %2:%3) is missing or empty in %4")
                                   .arg(n)
                                   .arg(it->file)
                                   .arg(it->line)
                                   .arg(QString::fromLatin1(pack)));
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
}

TEST(LanguagePackCompleteness, PacksHoldTheSameNumbersForThisVersion) {
    const LangTexts german = loadPack(QStringLiteral("german.lng"));
    const LangTexts english = loadPack(QStringLiteral("english.lng"));
    const QSet<int> germanNumbers = filledNumbers(german);
    const QSet<int> englishNumbers = filledNumbers(english);
    EXPECT_FALSE(germanNumbers.isEmpty());
    EXPECT_TRUE(germanNumbers == englishNumbers)
        << "only in german.lng: " << listNumbers(germanNumbers - englishNumbers).toStdString()
        << "\nonly in english.lng: " << listNumbers(englishNumbers - germanNumbers).toStdString();

    EXPECT_EQ(german.Compatibility, programVersion());
    EXPECT_EQ(english.Compatibility, programVersion());
    EXPECT_EQ(german.ID, "Deutsch");
    EXPECT_EQ(english.ID, "English");

    for (const char *pack : kPacks) {
        const std::optional<LangPackInfo> info =
            LanguagePack_ReadHeader(QStringLiteral(LEXITOR_PROGRAM_DIR "/") + QString::fromLatin1(pack));
        ASSERT_TRUE(info.has_value()) << pack;
        EXPECT_EQ(info->Region, QLatin1String(pack) == QLatin1String("german.lng") ? 0 : 1) << pack;
        EXPECT_TRUE(LanguagePack_IsCompatible(*info, programVersion())) << pack;
    }
}

} // namespace
