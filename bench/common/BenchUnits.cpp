#include "BenchUnits.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include <random>

namespace {

// Texts built from syllables, with blanks between words, from a fixed seed.
class Words {
public:
    // A text of lo to hi characters.
    QString text(int lo, int hi) {
        const int length = std::uniform_int_distribution<int>(lo, hi)(m_random);
        QString out;
        out.reserve(length + 4);
        while (out.size() < length) {
            if (!out.isEmpty() && chance(18))
                out += u' ';
            out += QString::fromUtf8(kSyllables[std::uniform_int_distribution<size_t>(0, kCount - 1)(m_random)]);
        }
        out.truncate(length);
        return out;
    }
    bool chance(int percent) { return std::uniform_int_distribution<int>(0, 99)(m_random) < percent; }

private:
    static constexpr const char *kSyllables[] = {"ka", "te", "ri", "mon", "sa", "lé", "vo", "ün", "ß",  "an",
                                                 "chi", "o", "pla", "gu", "è", "str", "ne", "ä",  "ion", "ver"};
    static constexpr size_t kCount = sizeof(kSyllables) / sizeof(kSyllables[0]);
    std::mt19937 m_random{20240611};
};

} // namespace

VocTable BenchUnits_MakeTable(int mains) {
    Words words;
    VocTable table;
    table.reserve(mains);
    for (int r = 0; r < mains; ++r) {
        MainVoc m;
        m.Foreign = words.text(6, 18);
        m.Native = words.text(8, 28);
        if (words.chance(60))
            m.Pronunciation = words.text(5, 11);
        if (words.chance(30))
            m.Annotation = words.text(8, 20);
        for (int k = 0; k < 2; ++k) {
            SubVoc s;
            s.Foreign = words.text(10, 22);
            s.Native = words.text(12, 24);
            if (words.chance(10))
                s.Annotation = words.text(8, 20);
            m.Subs.append(s);
        }
        table.append(m);
    }
    return table;
}

UnitInfo BenchUnits_MakeInfo() {
    return UnitInfo{QStringLiteral("Benchmark unit"), QStringLiteral("First line\nSecond line"),
                    QStringLiteral("11.06.2024"), QStringLiteral("00.00.0000")};
}

QByteArray BenchUnits_SmallUnitBytes(int n) {
    QByteArray bytes = "\"v1.00\"\r\n\"i0;16.11.2005;" + QByteArray::number(20 + n % 80) +
                       ";24.12.2007\"\r\n\"i1;Benchmark unit\"\r\n\"i2;First line#Second line\"\r\n";
    for (int i = 1; i <= 20; ++i)
        bytes += "\"" + QByteArray::number(i) + "<;>M<;>word " + QByteArray::number(i) + "<;>Wort<;><;>\"\r\n";
    return bytes;
}

void BenchUnits_WriteFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

void BenchUnits_MakeUnitFolder(const QString &folder, int units) {
    QDir().mkpath(folder);
    for (int i = 0; i < units; ++i)
        BenchUnits_WriteFile(folder + QStringLiteral("/Unit %1.lxu").arg(i, 5, 10, QLatin1Char('0')),
                             BenchUnits_SmallUnitBytes(i));
}

namespace {

void makeTreeFolder(const QString &path, int &made) {
    QDir().mkpath(path);
    for (int i = 0; i < 5; ++i)
        BenchUnits_WriteFile(path + QStringLiteral("/Unit %1.lxu").arg(i), BenchUnits_SmallUnitBytes(i));
    ++made;
}

} // namespace

void BenchUnits_MakeFolderTree(const QString &userFolder, int folders) {
    QDir().mkpath(userFolder + QStringLiteral("/options"));
    int made = 0;
    for (int top = 0; made < folders; ++top) {
        const QString topic = userFolder + QStringLiteral("/Topic %1").arg(top);
        makeTreeFolder(topic, made);
        for (int sub = 0; sub < 24 && made < folders; ++sub) {
            const QString lesson = topic + QStringLiteral("/Lesson %1").arg(sub);
            makeTreeFolder(lesson, made);
            if (sub % 3 == 0 && made < folders)
                makeTreeFolder(lesson + QStringLiteral("/Extra"), made);
        }
    }
}
