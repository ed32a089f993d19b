#pragma once

#include "trainer/units/VocTable.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

// The unit open in the editor, behind its two grids.
//
// The main list has one row per main entry: row r (from 0) is entry r of the table, and
// the table has exactly one entry per row. Its four texts are the authoritative main
// entries while the unit is open. The sub list shows the sub entries of one main entry
// (mainIndexOfSubItems) in rows of its own; what is typed there goes back into that
// entry's sub entries only with subItemsSave, which drops rows lacking a word or a
// meaning. Empty rows keep their numbers; the unit file numbers its entries by them.
//
// Columns 0 to 3 of both lists are the four texts of an entry in the order of the unit
// file: foreign word, meaning, pronunciation, annotation (also the user's font slots).

enum EditorList : int { EditorMainList = 0, EditorSubList = 1 };

inline constexpr int kEditorColumns = 4;

// The text of column col (0 to 3) of an entry.
QString &Voc_Field(MainVoc &entry, int col);
QString &Voc_Field(SubVoc &entry, int col);
const QString &Voc_Field(const MainVoc &entry, int col);
const QString &Voc_Field(const SubVoc &entry, int col);

// The heading of column col (0 to 3): texts 215, 216 and 217 each followed by a blank,
// and a blank followed by text 218.
QString EditorLists_Heading(int col);

class EditorDoc;

// One grid as a table model, reading the document lazily: a unit of any size opens
// at once, and only the rows a view shows are ever read. Vertical heading: the row
// number from 1; horizontal heading: the column headings.
class EditorListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        // true for the cell with the cursor, which the view shows in red
        CurrentCellRole = Qt::UserRole + 1,
    };
    // The font of a column (slot 0 to 3); an empty QVariant leaves the view's font.
    using FontProvider = std::function<QVariant(int slot)>;

    EditorListModel(const EditorDoc &doc, int list);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int list() const { return m_list; }

    // Per-column fonts (Qt::FontRole). fontsChanged tells the views to ask again.
    void setFontProvider(FontProvider provider);
    void fontsChanged();
    // The column headings changed (another language).
    void headingsChanged();

private:
    friend class EditorDoc;
    void cellChanged(int row, int col, const QList<int> &roles);

    const EditorDoc &m_doc;
    int m_list;
    FontProvider m_fonts;
};

class EditorDoc {
public:
    EditorDoc();
    ~EditorDoc();
    EditorDoc(const EditorDoc &) = delete;
    EditorDoc &operator=(const EditorDoc &) = delete;

    // Both lists empty with two rows each (main list first), over a fresh table of two
    // empty main entries with two empty sub entries each; the sub list shows entry 0.
    void clear();

    // A table read from a file becomes the main list: one row per entry, then two empty
    // rows appended, so that the list ends with two empty rows. The sub list is set up
    // afresh and shows the sub entries of entry 0; nothing of an earlier table survives.
    void loadTable(VocTable table);

    int rowCount(int list) const;
    // Out of range: an empty text.
    QString cell(int list, int row, int col) const;
    // Returns true when the text changed. Out of range: nothing, false.
    bool setCell(int list, int row, int col, const QString &text);

    // A grid row is empty when all four texts are empty (a row out of range counts as empty).
    bool rowIsEmpty(int list, int row) const;
    // A table entry is empty when its word and its meaning are both empty; sub -1 is the
    // main entry itself.
    bool entryIsEmpty(int main, int sub = -1) const;

    // Appends an empty row. Main list: a new table entry with two empty sub entries.
    void addRow(int list);

    // The sub list shows the sub entries of main entry mainRow: at least two rows.
    void subItemsLoad(int mainRow);
    // The sub entries of mainIndexOfSubItems are rebuilt from the sub list's rows in
    // order: a row whose word or meaning is blank after trimming blanks is dropped, the
    // others are copied untrimmed. When every row is dropped, a single empty sub entry
    // remains. The sub list itself keeps showing its rows.
    void subItemsSave();
    // Everything in the lists goes into the table (the main texts are the table's
    // already; the sub list is written back).
    void allSave();
    int mainIndexOfSubItems() const { return m_mainIndexOfSubItems; }

    // The number of entries a save writes: every non-empty main row counts 1, and every
    // non-empty sub entry of such a row 1.
    int countVocs() const;

    // The unit's table: the main texts as typed, the sub entries as last written back.
    const VocTable &table() const { return m_table; }

    // The cell shown in red in a list; row -1: none.
    void setHighlight(int list, int row, int col);
    bool isHighlighted(int list, int row, int col) const;

    EditorListModel *model(int list) const { return m_models[list == EditorSubList].get(); }

private:
    friend class EditorListModel;

    VocTable m_table;
    QList<SubVoc> m_subRows;
    int m_mainIndexOfSubItems = 0;
    struct Highlight {
        int row = -1;
        int col = -1;
    };
    Highlight m_highlight[2];
    std::unique_ptr<EditorListModel> m_models[2];
};
