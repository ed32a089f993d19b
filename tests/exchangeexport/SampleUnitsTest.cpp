// The sample collection: its tree, the seven units carried inside the program (read
// through the unit store), the import into the editor and the copy into the learner's
// folder.
#include "support/Recorders.h"
#include "support/TestFiles.h"

#include "shared/files/Paths.h"
#include "trainer/exchange/SampleUnits.h"
#include "trainer/manager/ManagerPaths.h"
#include "trainer/units/UnitStore.h"
#include "trainer/units/UnitVersions.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RecordingPort : public UnitOpeningPort {
public:
    void editor_New() override { ++news; }
    void editor_ShowUnit(const VocTable &table) override { shown = table; }
    bool records_Renew(const QString &unit, const QString &lx1) override {
        renewed.append(unit);
        renewed.append(lx1);
        return true;
    }
    int news = 0;
    VocTable shown;
    QStringList renewed;
};

class SampleImport : public ::testing::Test {
protected:
    void SetUp() override {
        dataRoot = root.filePath(QStringLiteral("Lexitor"));
        ASSERT_TRUE(QDir().mkpath(Manager_UserDir(dataRoot, QStringLiteral("anna"))));
        editor.FileName = QStringLiteral("anna\\old.lxu");
        editor.Modified = true;
        context.DataRoot = dataRoot;
        context.UserName = QStringLiteral("anna");
        context.Editor = &editor;
        context.Today = [] { return QDate(2026, 12, 24); };
    }
    QStringList filesBelowDataRoot() const {
        QStringList files;
        for (const QFileInfo &f : QDir(Manager_UserDir(dataRoot, QStringLiteral("anna"))).entryInfoList(QDir::Files))
            files.append(f.fileName());
        return files;
    }
    QTemporaryDir root;
    QString dataRoot;
    EditorState editor;
    UnitOpeningContext context;
    RecordingPort port;
    RecordedMessages messages;
    RecordedReports reports;
};

const struct {
    const char *key;
    const char *fileName;
    const char *foreign; // an entry the unit holds, with its meaning
    const char *native;
} kSamples[] = {
    {"E001", "e_figurative language", "metaphor", "die Metapher"},
    {"E002", "e_general words", "to remember", "sich erinnern"},
    {"E003", "e_irregular adjectives", "good", "gut"},
    {"E004", "e_poetry", "stanza", "die Strophe"},
    {"E005", "e_archaeology", "excavation", "die Ausgrabung"},
    {"E006", "e_usage of 'since' and 'for'", "since", "seit"},
    {"E007", "e_biotechnology", "stem cell", "die Stammzelle"},
};

TEST(SampleUnits, TreeHoldsTheSevenUnitsUnderTheirFolders) {
    QStringList units;
    for (const SampleNode &node : Samples_Tree()) {
        if (node.IsUnit) {
            units.append(node.Key);
            EXPECT_EQ(node.Parent, node.Key == QLatin1String("E006") ? QStringLiteral("englisch_gramlists")
                                                                      : QStringLiteral("englisch_voclists"));
            EXPECT_EQ(Samples_Credit(node.Key).size(), 3);
        } else {
            EXPECT_TRUE(node.Expanded) << node.Key.toStdString();
            EXPECT_FALSE(Samples_IsUnit(node.Key));
            EXPECT_TRUE(Samples_Credit(node.Key).isEmpty());
        }
    }
    EXPECT_EQ(units, (QStringList{"E001", "E002", "E003", "E004", "E005", "E007", "E006"}));
    EXPECT_EQ(Samples_UserFileName(QStringLiteral("englisch")), QStringLiteral("file from lexitor-database"));
}

// Each sample is a whole unit file of this format: every line CR LF and quoted, its count
// right, nothing the loader ignores, real entries with word and meaning.
TEST(SampleUnits, EverySampleIsAWholeUnitFile) {
    for (const auto &sample : kSamples) {
        const QString key = QString::fromLatin1(sample.key);
        SCOPED_TRACE(sample.key);
        EXPECT_EQ(Samples_UserFileName(key), QString::fromLatin1(sample.fileName));

        QFile file(Samples_ResourcePath(key));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QList<QByteArray> lines = bytes.split('\n');
        EXPECT_TRUE(lines.last().isEmpty());
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            EXPECT_TRUE(lines[i].endsWith("\"\r") && lines[i].startsWith('"')) << "line " << i + 1;

        const UnitLoadResult loaded = UnitStore_Load(Samples_ResourcePath(key), true);
        ASSERT_EQ(loaded.status, UnitLoadStatus::Ok) << loaded.message.toStdString();
        EXPECT_TRUE(loaded.notes.isEmpty()) << loaded.notes.first().reason.toStdString();
        const QList<QByteArray> header = lines[1].split(';'); // "i0;created;count;last test"
        ASSERT_EQ(header.size(), 4);
        EXPECT_EQ(header[2].toInt(), UnitStore_CountEntries(loaded.table));
        EXPECT_GE(UnitStore_CountEntries(loaded.table), 40);
        EXPECT_LE(UnitStore_CountEntries(loaded.table), 85);
        EXPECT_FALSE(loaded.info.Description.isEmpty());
        EXPECT_TRUE(loaded.info.Intro.contains(u'\n'));

        bool found = false;
        for (const MainVoc &main : loaded.table) {
            EXPECT_FALSE(main.Foreign.isEmpty() || main.Native.isEmpty());
            found = found || (main.Foreign == QString::fromUtf8(sample.foreign) &&
                              main.Native == QString::fromUtf8(sample.native));
        }
        EXPECT_TRUE(found) << sample.foreign;
    }
}

TEST(SampleUnits, IrregularAdjectivesHoldComparativeAndSuperlativeAsSubEntries) {
    const UnitLoadResult loaded = UnitStore_Load(Samples_ResourcePath(QStringLiteral("E003")));
    ASSERT_EQ(loaded.status, UnitLoadStatus::Ok);
    const MainVoc &good = loaded.table[0];
    EXPECT_EQ(good.Foreign, QStringLiteral("good"));
    EXPECT_EQ(good.Subs[0].Foreign, QStringLiteral("better"));
    EXPECT_EQ(good.Subs[0].Native, QStringLiteral("besser"));
    EXPECT_EQ(good.Subs[1].Foreign, QStringLiteral("best"));
}

TEST_F(SampleImport, SampleGoesIntoTheEditorAsANewUnsavedUnit) {
    ASSERT_TRUE(Samples_ImportToEditor(QStringLiteral("E007"), context, port));
    EXPECT_EQ(port.news, 1);
    EXPECT_EQ(port.shown[0].Foreign, QStringLiteral("biotechnology"));
    EXPECT_TRUE(editor.FileName.isEmpty());
    EXPECT_FALSE(editor.Modified);
    EXPECT_EQ(editor.Info.Description, QStringLiteral("Biotechnology & Cloning"));
    EXPECT_EQ(editor.Info.Created, QStringLiteral("24.12.2026"));
    EXPECT_EQ(editor.Info.LastTest, QStringLiteral("00.00.0000"));
    EXPECT_TRUE(filesBelowDataRoot().isEmpty()) << "a working copy was left";
}

TEST_F(SampleImport, FolderNodeImportsNothing) {
    EXPECT_FALSE(Samples_ImportToEditor(QStringLiteral("englisch_voclists"), context, port));
    EXPECT_EQ(port.news, 0);
    EXPECT_EQ(editor.FileName, QStringLiteral("anna\\old.lxu"));
    EXPECT_EQ(Samples_ImportToUserDir(QStringLiteral("englisch"), context, port, {}).Outcome,
              ExchangeOutcome::Failed);
    EXPECT_TRUE(filesBelowDataRoot().isEmpty());
}

TEST_F(SampleImport, SampleIsCopiedIntoTheLearnersFolderUnderItsName) {
    QStringList asked;
    const auto confirm = [&](const QString &stored) {
        asked.append(stored);
        return false;
    };
    const SampleCopyResult first = Samples_ImportToUserDir(QStringLiteral("E006"), context, port, confirm);
    ASSERT_EQ(first.Outcome, ExchangeOutcome::Written);
    EXPECT_EQ(first.StoredPath, QStringLiteral("anna\\e_usage of 'since' and 'for'.lxu"));
    EXPECT_EQ(filesBelowDataRoot(), QStringList{QStringLiteral("e_usage of 'since' and 'for'.lxu")});
    QFile resource(Samples_ResourcePath(QStringLiteral("E006")));
    ASSERT_TRUE(resource.open(QIODevice::ReadOnly));
    EXPECT_EQ(readBytes(first.Path), resource.readAll());
    EXPECT_TRUE(asked.isEmpty());

    // A second copy asks first; declined, the unit stays as the learner left it.
    writeBytes(first.Path, "learner's own");
    EXPECT_EQ(Samples_ImportToUserDir(QStringLiteral("E006"), context, port, confirm).Outcome,
              ExchangeOutcome::Declined);
    EXPECT_EQ(asked, QStringList{first.StoredPath});
    EXPECT_EQ(readBytes(first.Path), "learner's own");
    EXPECT_TRUE(port.renewed.isEmpty());
}

TEST_F(SampleImport, ReplacedUnitLosesItsLearningRecordsAndUnknownWords) {
    const QString path = Path_Join(Manager_UserDir(dataRoot, QStringLiteral("anna")), QStringLiteral("e_poetry.lxu"));
    writeBytes(path, "old");
    writeBytes(FileLXU_LX1Path(path), "old unknown words");
    const SampleCopyResult result =
        Samples_ImportToUserDir(QStringLiteral("E004"), context, port, [](const QString &) { return true; });
    ASSERT_EQ(result.Outcome, ExchangeOutcome::Written);
    EXPECT_EQ(UnitStore_Load(path).status, UnitLoadStatus::Ok);
    EXPECT_FALSE(QFile::exists(FileLXU_LX1Path(path)));
    EXPECT_EQ(port.renewed, (QStringList{"anna\\e_poetry.lxu", "anna\\e_poetry.lx1"}));
}

TEST_F(SampleImport, LinkThatLeadsOutOfTheLearnersFolderIsRefused) {
    QTemporaryDir outside;
    const QString elsewhere = outside.filePath(QStringLiteral("elsewhere.lxu"));
    writeBytes(elsewhere, "keep");
    ASSERT_TRUE(QFile::link(elsewhere, Path_Join(Manager_UserDir(dataRoot, QStringLiteral("anna")),
                                                  QStringLiteral("e_figurative language.lxu"))));
    EXPECT_EQ(Samples_ImportToUserDir(QStringLiteral("E001"), context, port, [](const QString &) { return true; })
                  .Outcome,
              ExchangeOutcome::Refused);
    EXPECT_EQ(readBytes(elsewhere), "keep");
}

} // namespace
