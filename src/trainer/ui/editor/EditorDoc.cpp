#include "trainer/ui/editor/EditorDoc.h"

#include "shared/lang/LangTexts.h"
#include "trainer/units/UnitStore.h"

#include <utility>

namespace {

template <class Entry> auto &field(Entry &entry, int col) {
    switch (col) {
    case 0:
        return entry.Foreign;
    case 1:
        return entry.Native;
    case 2:
        return entry.Pronunciation;
    default:
        return entry.Annotation;
    }
}

// Blank after trimming blanks (only U+0020 counts as a blank here).
bool isBlank(const QString &text) {
    for (QChar c : text)
        if (c != u' ')
            return false;
    return true;
}

template <class Entry> bool allFieldsEmpty(const Entry &entry) {
    return entry.Foreign.isEmpty() && entry.Native.isEmpty() && entry.Pronunciation.isEmpty() &&
           entry.Annotation.isEmpty();
}

constexpr int kMinRows = 2;

} // namespace

QString &Voc_Field(MainVoc &entry, int col) { return field(entry, col); }
QString &Voc_Field(SubVoc &entry, int col) { return field(entry, col); }
const QString &Voc_Field(const MainVoc &entry, int col) { return field(entry, col); }
const QString &Voc_Field(const SubVoc &entry, int col) { return field(entry, col); }

QString EditorLists_Heading(int col) {
    switch (col) {
    case 0:
        return LangText(215) + u' ';
    case 1:
        return LangText(216) + u' ';
    case 2:
        return LangText(217) + u' ';
    default:
        return u' ' + LangText(218);
    }
}

// ---------------------------------------------------------------------------------------

EditorListModel::EditorListModel(const EditorDoc &doc, int list) : m_doc(doc), m_list(list) {}

int EditorListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : m_doc.rowCount(m_list);
}

int EditorListModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : kEditorColumns;
}

QVariant EditorListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_doc.cell(m_list, index.row(), index.column());
    case Qt::TextAlignmentRole:
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
        return m_fonts ? m_fonts(index.column()) : QVariant();
    case CurrentCellRole:
        return m_doc.isHighlighted(m_list, index.row(), index.column());
    default:
        return QVariant();
    }
}

QVariant EditorListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole)
            return QString::number(section + 1);
        return QVariant();
    }
    if (role == Qt::DisplayRole && section >= 0 && section < kEditorColumns)
        return EditorLists_Heading(section);
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return QVariant();
}

Qt::ItemFlags EditorListModel::flags(const QModelIndex &index) const {
    // Typing goes through the editor's rules, never through an item editor.
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void EditorListModel::setFontProvider(FontProvider provider) {
    m_fonts = std::move(provider);
    fontsChanged();
}

void EditorListModel::fontsChanged() {
    const int rows = rowCount();
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, kEditorColumns - 1), {Qt::FontRole});
}

void EditorListModel::headingsChanged() {
    emit headerDataChanged(Qt::Horizontal, 0, kEditorColumns - 1);
}

void EditorListModel::cellChanged(int row, int col, const QList<int> &roles) {
    const QModelIndex at = index(row, col);
    emit dataChanged(at, at, roles);
}

// ---------------------------------------------------------------------------------------

EditorDoc::EditorDoc() {
    m_models[0] = std::make_unique<EditorListModel>(*this, EditorMainList);
    m_models[1] = std::make_unique<EditorListModel>(*this, EditorSubList);
    m_table = DataBase_New();
    m_subRows.resize(kMinRows);
}

EditorDoc::~EditorDoc() = default;

void EditorDoc::clear() {
    m_models[0]->beginResetModel();
    m_table = DataBase_New();
    m_highlight[0] = Highlight{};
    m_models[0]->endResetModel();
    subItemsLoad(0);
}

void EditorDoc::loadTable(VocTable table) {
    m_models[0]->beginResetModel();
    m_table = std::move(table);
    // Every entry holds at least two sub slots, so that the lists and the table agree.
    for (qsizetype r = 0; r < m_table.size(); ++r)
        if (m_table.at(r).Subs.size() < kMinRows) // reading leaves an empty slot empty
            m_table[r].Subs.resize(kMinRows);
    m_table.reserve(m_table.size() + kMinRows);
    m_table.append(MainVoc_Empty());
    m_table.append(MainVoc_Empty());
    m_highlight[0] = Highlight{};
    m_models[0]->endResetModel();
    subItemsLoad(0);
}

int EditorDoc::rowCount(int list) const {
    return int(list == EditorSubList ? m_subRows.size() : m_table.size());
}

QString EditorDoc::cell(int list, int row, int col) const {
    if (row < 0 || row >= rowCount(list) || col < 0 || col >= kEditorColumns)
        return QString();
    return list == EditorSubList ? Voc_Field(m_subRows[row], col) : Voc_Field(m_table[row], col);
}

bool EditorDoc::setCell(int list, int row, int col, const QString &text) {
    if (row < 0 || row >= rowCount(list) || col < 0 || col >= kEditorColumns)
        return false;
    QString &target = list == EditorSubList ? Voc_Field(m_subRows[row], col) : Voc_Field(m_table[row], col);
    if (target == text)
        return false;
    target = text;
    model(list)->cellChanged(row, col, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

bool EditorDoc::rowIsEmpty(int list, int row) const {
    if (row < 0 || row >= rowCount(list))
        return true;
    return list == EditorSubList ? allFieldsEmpty(m_subRows[row]) : allFieldsEmpty(m_table[row]);
}

bool EditorDoc::entryIsEmpty(int main, int sub) const {
    if (main < 0 || main >= m_table.size())
        return true;
    const MainVoc &entry = m_table[main];
    if (sub < 0)
        return entry.isEmpty();
    return sub >= entry.Subs.size() || entry.Subs[sub].isEmpty();
}

void EditorDoc::addRow(int list) {
    EditorListModel *m = model(list);
    const int row = rowCount(list);
    m->beginInsertRows(QModelIndex(), row, row);
    if (list == EditorSubList)
        m_subRows.append(SubVoc());
    else
        m_table.append(MainVoc_Empty());
    m->endInsertRows();
}

void EditorDoc::subItemsLoad(int mainRow) {
    m_models[1]->beginResetModel();
    m_mainIndexOfSubItems = (mainRow >= 0 && mainRow < m_table.size()) ? mainRow : 0;
    m_subRows = m_table.at(m_mainIndexOfSubItems).Subs.toList();
    if (m_subRows.size() < kMinRows)
        m_subRows.resize(kMinRows);
    m_highlight[1] = Highlight{};
    m_models[1]->endResetModel();
}

void EditorDoc::subItemsSave() {
    if (m_mainIndexOfSubItems < 0 || m_mainIndexOfSubItems >= m_table.size())
        return;
    QList<SubVoc> kept;
    kept.reserve(m_subRows.size());
    for (const SubVoc &row : std::as_const(m_subRows))
        if (!isBlank(row.Foreign) && !isBlank(row.Native))
            kept.append(row);
    if (kept.isEmpty())
        kept.append(SubVoc());
    m_table[m_mainIndexOfSubItems].Subs = SlotList<SubVoc>(std::move(kept));
}

void EditorDoc::allSave() {
    subItemsSave();
}

int EditorDoc::countVocs() const {
    return UnitStore_CountEntries(m_table);
}

void EditorDoc::setHighlight(int list, int row, int col) {
    const int i = list == EditorSubList;
    const Highlight old = m_highlight[i];
    if (old.row == row && old.col == col)
        return;
    m_highlight[i] = Highlight{row, col};
    if (old.row >= 0 && old.row < rowCount(list))
        m_models[i]->cellChanged(old.row, old.col, {EditorListModel::CurrentCellRole});
    if (row >= 0 && row < rowCount(list))
        m_models[i]->cellChanged(row, col, {EditorListModel::CurrentCellRole});
}

bool EditorDoc::isHighlighted(int list, int row, int col) const {
    const Highlight &h = m_highlight[list == EditorSubList];
    return h.row == row && h.col == col;
}
