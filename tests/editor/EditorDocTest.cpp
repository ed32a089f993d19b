#include "EditorTestSupport.h"

#include "trainer/ui/editor/EditorDoc.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

SubVoc sub(const char *foreign, const char *native, const char *pron = "", const char *note = "") {
    return SubVoc{QString::fromUtf8(foreign), QString::fromUtf8(native), QString::fromUtf8(pron),
                  QString::fromUtf8(note)};
}

void typeRow(EditorDoc &doc, int list, int row, const SubVoc &texts) {
    for (int c = 0; c < kEditorColumns; ++c)
        doc.setCell(list, row, c, Voc_Field(texts, c));
}

TEST(EditorDoc, SubListWriteBackDropsRowsWithoutWordOrMeaning) {
    EditorDoc doc;
    const SubVoc rows[] = {
        sub("word only", ""),               // dropped
        sub("", "meaning only"),            // dropped
        sub("   ", "  "),                   // blanks only: dropped
        sub(" ", "meaning", "pron"),        // word blank after trimming: dropped
        sub("", "", "pron only", "note"),   // dropped
        sub("both", "beide"),               // kept
        sub("  spaced ", " umgeben  ", " p ", " n "), // kept untrimmed
    };
    for (int r = 0; r < int(std::size(rows)); ++r) {
        if (r >= doc.rowCount(EditorSubList))
            doc.addRow(EditorSubList);
        typeRow(doc, EditorSubList, r, rows[r]);
    }
    doc.subItemsSave();

    const auto &subs = doc.table()[0].Subs;
    ASSERT_EQ(subs.size(), 2);
    EXPECT_EQ(subs[0].Foreign, QStringLiteral("both"));
    EXPECT_EQ(subs[1].Foreign, QStringLiteral("  spaced "));
    EXPECT_EQ(subs[1].Native, QStringLiteral(" umgeben  "));
    EXPECT_EQ(subs[1].Pronunciation, QStringLiteral(" p "));
    EXPECT_EQ(subs[1].Annotation, QStringLiteral(" n "));
    // The sub list keeps showing what was typed until it is loaded again.
    EXPECT_EQ(doc.rowCount(EditorSubList), 7);
    EXPECT_EQ(doc.cell(EditorSubList, 0, 0), QStringLiteral("word only"));
}

TEST(EditorDoc, EveryRowDroppedLeavesOneEmptySubEntry) {
    EditorDoc doc;
    typeRow(doc, EditorSubList, 0, sub("word", ""));
    doc.subItemsSave();
    ASSERT_EQ(doc.table()[0].Subs.size(), 1);
    EXPECT_TRUE(doc.entryIsEmpty(0, 0));
    // Loading shows at least two rows again.
    doc.subItemsLoad(0);
    EXPECT_EQ(doc.rowCount(EditorSubList), 2);
    EXPECT_TRUE(doc.rowIsEmpty(EditorSubList, 0));
}

TEST(EditorDoc, EmptinessAndCountFollowTheirOwnRules) {
    EditorDoc doc;
    doc.addRow(EditorMainList);
    doc.addRow(EditorMainList);
    ASSERT_EQ(doc.rowCount(EditorMainList), 4);
    ASSERT_EQ(doc.table().size(), 4); // one table entry per row

    typeRow(doc, EditorMainList, 0, sub("one", "eins"));
    typeRow(doc, EditorMainList, 2, sub("", "", "", "annotation only"));
    typeRow(doc, EditorMainList, 3, sub("", "", "pronunciation only"));

    // Grid rule: any text makes a row non-empty; table rule: only word and meaning count.
    EXPECT_FALSE(doc.rowIsEmpty(EditorMainList, 2));
    EXPECT_TRUE(doc.entryIsEmpty(2));
    EXPECT_TRUE(doc.rowIsEmpty(EditorMainList, 1));
    EXPECT_TRUE(doc.rowIsEmpty(EditorMainList, 99));

    // Sub entries of row 1: one full, one with only a pronunciation (not counted).
    doc.subItemsLoad(0);
    typeRow(doc, EditorSubList, 0, sub("the one", "der eine"));
    doc.subItemsSave();
    // Sub entries of the empty row 2 are not counted either.
    doc.subItemsLoad(1);
    typeRow(doc, EditorSubList, 0, sub("orphan", "Waise"));
    doc.subItemsSave();

    // Rows 1, 3 and 4 count 1 each, the one sub entry of row 1 one more.
    EXPECT_EQ(doc.countVocs(), 4);
}

TEST(EditorDoc, LoadedTableEndsWithTwoEmptyRowsAndShowsTheFirstSubEntries) {
    EditorDoc doc;
    VocTable table = DataBase_New();
    table[0].Foreign = QStringLiteral("a");
    table[0].Subs[0].Foreign = QStringLiteral("a1");
    table[0].Subs[0].Native = QStringLiteral("A1");
    table[1].Foreign = QStringLiteral("b");
    doc.loadTable(table);
    EXPECT_EQ(doc.rowCount(EditorMainList), 4);
    EXPECT_TRUE(doc.rowIsEmpty(EditorMainList, 2));
    EXPECT_TRUE(doc.rowIsEmpty(EditorMainList, 3));
    EXPECT_EQ(doc.table()[3].Subs.size(), 2);
    EXPECT_EQ(doc.mainIndexOfSubItems(), 0);
    EXPECT_EQ(doc.cell(EditorSubList, 0, 0), QStringLiteral("a1"));
}

TEST(EditorDoc, ModelsReadTheDocumentAndReportChanges) {
    EditorTest_SetTexts();
    EditorDoc doc;
    EditorListModel *main = doc.model(EditorMainList);
    EXPECT_EQ(main->rowCount(), 2);
    EXPECT_EQ(main->columnCount(), 4);
    EXPECT_EQ(main->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Word "));
    EXPECT_EQ(main->headerData(3, Qt::Horizontal).toString(), QStringLiteral(" Note"));
    EXPECT_EQ(main->headerData(1, Qt::Vertical).toString(), QStringLiteral("2"));
    EXPECT_FALSE(main->flags(main->index(0, 0)).testFlag(Qt::ItemIsEditable));

    QSignalSpy changed(main, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(main, &QAbstractItemModel::rowsInserted);
    doc.setCell(EditorMainList, 1, 2, QStringLiteral("pron"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(main->data(main->index(1, 2)).toString(), QStringLiteral("pron"));
    doc.setCell(EditorMainList, 1, 2, QStringLiteral("pron")); // no change, no signal
    EXPECT_EQ(changed.count(), 1);
    doc.addRow(EditorMainList);
    EXPECT_EQ(inserted.count(), 1);
    EXPECT_EQ(main->rowCount(), 3);

    doc.setHighlight(EditorMainList, 1, 2);
    EXPECT_TRUE(main->data(main->index(1, 2), EditorListModel::CurrentCellRole).toBool());
    EXPECT_FALSE(main->data(main->index(1, 1), EditorListModel::CurrentCellRole).toBool());

    // The font hook: slot = column.
    EXPECT_FALSE(main->data(main->index(0, 1), Qt::FontRole).isValid());
    main->setFontProvider([](int slot) { return QVariant(slot * 10); });
    EXPECT_EQ(main->data(main->index(0, 3), Qt::FontRole).toInt(), 30);
}

} // namespace
