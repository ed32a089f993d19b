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

// The first place each literal text number is used in the sources: LangText(<number>), and
// StudyTextPart::text(<number>), the pack-text pieces the study logic hands to its windows.
QMap<int, Use> scanTextNumbers(int *filesScanned) {
    static const QRegularExpression call(
        QStringLiteral(R"(\b(?:LangText|StudyTextPart::text)\s*\(\s*(\d+)\s*\))"));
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
            const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i) {
                auto match = call.globalMatch(lines[i]);
                while (match.hasNext()) {
                    const int number = match.next().captured(1).toInt();
                    if (!uses.contains(number))
                        uses.insert(number, Use{path.mid(root.size() + 1), int(i + 1)});
                }
            }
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
