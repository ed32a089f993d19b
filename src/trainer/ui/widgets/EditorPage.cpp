#include "trainer/ui/widgets/EditorPage.h"

#include "shared/errors/Messages.h"
#include "shared/lang/LangTexts.h"
#include "shared/ui/Forms.h"
#include "shared/ui/Twips.h"
#include "shared/ui/UserFont.h"
#include "trainer/startup/Trainer.h"
#include "trainer/ui/widgets/FRMKeys.h"
#include "trainer/units/widgets/TypedKeys.h"

#include <QApplication>
#include <algorithm>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

// Design sizes in twips.
constexpr int ListWidth = 9975;
constexpr int MainListHeight = 3915;
constexpr int SubListHeight = 1695;
constexpr int NumberColumnWidth = 400;
constexpr int InputWidth = 7635;
constexpr int InputHeight = 480;

const QColor CurrentCellColour(255, 0, 0);
const QColor InactiveCellColour(150, 150, 150);
const QColor InputModeColour(0xE0, 0xE0, 0xE0);
const QColor BarColour(60, 100, 170);

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// Paints the current cells as their list shows them (CurrentCellLook).
class CurrentCellDelegate : public QStyledItemDelegate {
public:
    explicit CurrentCellDelegate(EditorGrid *grid) : QStyledItemDelegate(grid), m_grid(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const CurrentCellLook look = m_grid->cellLook(index.row(), index.column());
        if (look == CurrentCellLook::None)
            return;
        // A frame inside the cell: two pixels of red for the list being typed in, one of
        // grey for the other.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(look == CurrentCellLook::Active ? CurrentCellColour : InactiveCellColour);
        const int width = look == CurrentCellLook::Active ? 2 : 1;
        for (int inset = 0; inset < width; ++inset)
            painter->drawRect(option.rect.adjusted(inset, inset, -1 - inset, -1 - inset));
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // The view draws no focus frame of its own: the delegate marks the current cells.
        option->state &= ~QStyle::State_HasFocus;
        option->state &= ~QStyle::State_Selected;
        if (m_grid->cellLook(index.row(), index.column()) == CurrentCellLook::Active) {
            option->palette.setColor(QPalette::Text, CurrentCellColour);
            option->palette.setColor(QPalette::HighlightedText, CurrentCellColour);
        }
    }

private:
    EditorGrid *m_grid;
};

void setPlain(QLabel *label, const QString &text) {
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

} // namespace

// ---------------------------------------------------------------------------------------
// The lists

EditorGrid::EditorGrid(EditorPage &page, int list, QWidget *parent)
    : QTableView(parent), m_page(page), m_list(list) {
    setObjectName(QStringLiteral("FGList_") + QString::number(list));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled, true);
    setItemDelegate(new CurrentCellDelegate(this));
    QHeaderView *columns = horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Stretch);
    columns->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->setHighlightSections(false);
    columns->setSectionsClickable(false);
    QHeaderView *rows = verticalHeader();
    // Fixed row heights: a unit of any size is laid out at once.
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setHighlightSections(false);
    rows->setSectionsClickable(false);
    rows->setMinimumWidth(Twips_ToPixels(NumberColumnWidth));
    rows->setDefaultAlignment(Qt::AlignCenter);
    setModel(page.m_editor.doc().model(list));
}

CurrentCellLook EditorGrid::cellLook(int row, int col) const {
    const EditorController &editor = m_page.m_editor;
    if (!editor.unitShown())
        return CurrentCellLook::None;
    // Red is the cell the editor marks (the cursor, or in input mode the cell being edited),
    // and only in the list that has the input.
    const bool marked = model()->index(row, col).data(EditorListModel::CurrentCellRole).toBool();
    if (marked && editor.activeList() == m_list)
        return CurrentCellLook::Active;
    if (marked || (row == editor.cursorRow(m_list) && col == editor.cursorCol(m_list)))
        return CurrentCellLook::Inactive;
    return CurrentCellLook::None;
}

void EditorGrid::keyPressEvent(QKeyEvent *event) {
    EditorController &editor = m_page.m_editor;
    const int key = event->key();
    if (isEnter(key)) {
        editor.List_Key(EditorKey::Enter);
        return;
    }
    if (key == Qt::Key_Backspace) {
        editor.List_Key(EditorKey::Backspace);
        return;
    }
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        QTableView::keyPressEvent(event);
        return;
    default:
        break;
    }
    // Keys held with Ctrl, Alt or Meta type nothing: they are shortcuts, access keys and
    // the chords of the accent composition.
    const QString text = TypedKeys_Text(*event);
    if (!text.isEmpty()) {
        editor.List_TypeText(text);
        return;
    }
    // Nothing else reaches the view: it would search the rows for the typed letters.
    event->ignore();
}

void EditorGrid::inputMethodEvent(QInputMethodEvent *event) {
    // Characters composed by the system are typed like any other.
    const QString typed = TypedKeys_Committed(event->commitString());
    if (!typed.isEmpty())
        m_page.m_editor.List_TypeText(typed);
    event->accept();
}

void EditorGrid::TypedBox_Insert(const QString &text) { m_page.specialChars_Insert(text); }

void EditorGrid::focusInEvent(QFocusEvent *event) {
    QTableView::focusInEvent(event);
    if (!m_page.syncing() && event->reason() != Qt::PopupFocusReason)
        m_page.m_editor.List_FocusIn(m_list);
}

void EditorGrid::focusOutEvent(QFocusEvent *event) {
    QTableView::focusOutEvent(event);
    if (!m_page.syncing() && event->reason() != Qt::PopupFocusReason)
        m_page.m_editor.List_FocusOut(m_list);
}

void EditorGrid::mousePressEvent(QMouseEvent *event) {
    // In input mode a click on a list only sends the focus back to the input box.
    if (m_page.m_editor.inputMode() == InputModeInput) {
        m_page.m_editor.List_FocusIn(m_list);
        return;
    }
    QTableView::mousePressEvent(event);
}

void EditorGrid::mouseDoubleClickEvent(QMouseEvent *event) {
    if (m_page.m_editor.inputMode() == InputModeInput)
        return;
    QTableView::mouseDoubleClickEvent(event);
}

void EditorGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous) {
    QTableView::currentChanged(current, previous);
    if (!m_page.syncing() && current.isValid())
        m_page.m_editor.List_CellChanged(m_list, current.row(), current.column());
}

// ---------------------------------------------------------------------------------------
// The input boxes

EditorInputBox::EditorInputBox(EditorPage &page, int list, QWidget *parent)
    : QPlainTextEdit(parent), m_page(page), m_list(list) {
    setObjectName(QStringLiteral("TXTInput_") + QString::number(list));
    setTabChangesFocus(false);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::ClickFocus);
    setReadOnly(true);
    setFixedSize(Twips_ToPixels(InputWidth), Twips_ToPixels(InputHeight) + 8);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { m_page.boxEdited(m_list); });
}

bool EditorInputBox::editable() const {
    const EditorController &editor = m_page.m_editor;
    return editor.inputMode() == InputModeInput && editor.activeList() == m_list;
}

void EditorInputBox::keyPressEvent(QKeyEvent *event) {
    if (!editable()) {
        event->ignore();
        return;
    }
    EditorController &editor = m_page.m_editor;
    // Enter with any modifier leaves input mode: a line break never gets into a cell.
    if (isEnter(event->key())) {
        editor.Input_Key(EditorKey::Enter);
        return;
    }
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
        editor.Input_Key(EditorKey::Tab);
        return;
    }
    const QString text = TypedKeys_Text(*event);
    if (!text.isEmpty()) {
        typeText(text);
        return;
    }
    // Moving, deleting, copying, undoing; a paste comes back through insertFromMimeData.
    QKeyEvent withoutText = TypedKeys_WithoutText(*event);
    QPlainTextEdit::keyPressEvent(&withoutText);
    event->setAccepted(withoutText.isAccepted());
}

void EditorInputBox::inputMethodEvent(QInputMethodEvent *event) {
    if (!editable()) {
        event->accept();
        return;
    }
    const QString typed = TypedKeys_Committed(event->commitString());
    if (!typed.isEmpty())
        typeText(typed);
    // The composition still being typed is shown as usual.
    QInputMethodEvent preedit(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&preedit);
}

void EditorInputBox::typeText(const QString &text) {
    const QTextCursor c = textCursor();
    m_page.applyFilterResult(this, m_page.m_editor.Input_Type(toPlainText(), c.position(), text,
                                                              c.hasSelection() ? c.anchor() : -1));
}

void EditorInputBox::TypedBox_Insert(const QString &text) { m_page.specialChars_Insert(text); }

void EditorInputBox::insertFromMimeData(const QMimeData *source) {
    if (!editable() || !source || !source->hasText())
        return;
    const QTextCursor c = textCursor();
    m_page.applyFilterResult(this, m_page.m_editor.Input_Paste(toPlainText(), c.position(), source->text(),
                                                   c.hasSelection() ? c.anchor() : -1));
}

void EditorInputBox::focusInEvent(QFocusEvent *event) {
    QPlainTextEdit::focusInEvent(event);
    if (!m_page.syncing() && event->reason() != Qt::PopupFocusReason)
        m_page.m_editor.Input_FocusIn(m_list);
}

void EditorInputBox::mousePressEvent(QMouseEvent *event) {
    QPlainTextEdit::mousePressEvent(event);
    // A click on a locked box gives the focus to its list (also when it had it already).
    if (!editable())
        m_page.m_editor.Input_FocusIn(m_list);
}

// ---------------------------------------------------------------------------------------
// The page

EditorPage::EditorPage(Trainer &trainer, QWidget *parent)
    : QWidget(parent), m_trainer(trainer), m_editor(trainer.session.Editor, *this) {
    setObjectName(QStringLiteral("picEditorGUI"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Pixels_Scaled(6), Pixels_Scaled(6), Pixels_Scaled(6), Pixels_Scaled(6));
    layout->setSpacing(Pixels_Scaled(3));
    for (int i = 0; i < 2; ++i) {
        auto *bar = new QLabel(this);
        bar->setObjectName(QStringLiteral("lblBar_") + QString::number(i));
        bar->setAutoFillBackground(true);
        QPalette barPalette = bar->palette();
        barPalette.setColor(QPalette::Window, BarColour);
        barPalette.setColor(QPalette::WindowText, Qt::white);
        bar->setPalette(barPalette);
        QFont barFont = bar->font();
        barFont.setBold(true);
        bar->setFont(barFont);
        bar->setContentsMargins(Pixels_Scaled(6), Pixels_Scaled(2), Pixels_Scaled(6), Pixels_Scaled(2));
        lblBar[i] = bar;
        layout->addWidget(bar);

        auto *grid = new EditorGrid(*this, i, this);
        grid->setMinimumSize(Twips_ToPixels(ListWidth) / 2, Twips_ToPixels(i == 0 ? MainListHeight : SubListHeight));
        FGList[i] = grid;
        layout->addWidget(grid, i == 0 ? 7 : 3);

        auto *inputRow = new QHBoxLayout;
        inputRow->setSpacing(Pixels_Scaled(4));
        auto *cell = new QLabel(this);
        cell->setObjectName(QStringLiteral("TXTCell_") + QString::number(i));
        cell->setTextFormat(Qt::PlainText);
        QFont cellFont = cell->font();
        cellFont.setBold(true);
        cell->setFont(cellFont);
        cell->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        cell->setMinimumWidth(Twips_ToPixels(ListWidth - InputWidth) - 8);
        TXTCell[i] = cell;
        inputRow->addWidget(cell, 1);
        TXTInput[i] = new EditorInputBox(*this, i, this);
        inputRow->addWidget(TXTInput[i], 0, Qt::AlignRight);
        layout->addLayout(inputRow);
        if (i == 0)
            layout->addSpacing(Pixels_Scaled(4));
    }
    for (int slot = 0; slot < 4; ++slot)
        m_fonts[slot] = FontSetting{};
    for (int list = 0; list < 2; ++list)
        m_editor.doc().model(list)->setFontProvider([this](int slot) -> QVariant { return columnFont(slot); });
    setFonts(m_fonts);
    applyTexts();
    viewChanged();
}

EditorPage::~EditorPage() {
    // The lists and boxes go before the controller they call: from here on their events
    // no longer reach it.
    ++m_syncing;
    for (int list = 0; list < 2; ++list) {
        delete FGList[list];
        delete TXTInput[list];
        m_editor.doc().model(list)->setFontProvider({});
    }
}

void EditorPage::applyTexts() {
    setPlain(lblBar[0], LangText(191));
    setPlain(lblBar[1], LangText(192));
    for (int list = 0; list < 2; ++list)
        m_editor.doc().model(list)->headingsChanged();
}

QFont EditorPage::columnFont(int col) const {
    return UserFont(m_fonts[std::clamp(col, 0, 3)]);
}

void EditorPage::setFonts(const std::array<FontSetting, 4> &fonts) {
    m_fonts = fonts;
    int height = 0;
    for (int col = 0; col < 4; ++col)
        height = std::max(height, QFontMetrics(columnFont(col)).height());
    for (int list = 0; list < 2; ++list) {
        FGList[list]->verticalHeader()->setDefaultSectionSize(height + 6);
        m_editor.doc().model(list)->fontsChanged();
    }
    showInput(EditorMainList);
    showInput(EditorSubList);
}

void EditorPage::focusActiveList() {
    if (!m_editor.unitShown() || !isVisible())
        return;
    focus(m_editor.activeList() == EditorSubList ? EditorFocus::SubList : EditorFocus::MainList);
    m_editor.List_FocusIn(m_editor.activeList());
}

// --- EditorPort ------------------------------------------------------------------------------

void EditorPage::beep() {
    if (onBeep)
        onBeep();
    else
        QApplication::beep();
}

MessageAnswer EditorPage::ask(int textNo, MessageIcon icon, MessageButtons buttons) {
    return Message_Ask(icon, LangText(textNo), m_trainer.app.ProgramTitle, buttons);
}

void EditorPage::focus(EditorFocus target) {
    QWidget *widget = nullptr;
    switch (target) {
    case EditorFocus::MainList:
        widget = FGList[0];
        break;
    case EditorFocus::SubList:
        widget = FGList[1];
        break;
    case EditorFocus::MainInput:
        widget = TXTInput[0];
        break;
    case EditorFocus::SubInput:
        widget = TXTInput[1];
        break;
    case EditorFocus::MainWindow:
        widget = window();
        break;
    }
    if (!widget || !widget->isVisible())
        return;
    // The controller has already done what the focus event would ask of it.
    ++m_syncing;
    if (target == EditorFocus::SubList)
        FGList[1]->setFocus(Qt::OtherFocusReason);
    else
        widget->setFocus(Qt::OtherFocusReason);
    --m_syncing;
}

void EditorPage::cursorChanged(int list, int row, int col) {
    EditorGrid *grid = FGList[list == EditorSubList];
    const QModelIndex at = grid->model()->index(row, col);
    if (!at.isValid())
        return;
    ++m_syncing;
    if (grid->currentIndex() != at)
        grid->setCurrentIndex(at);
    grid->scrollTo(at);
    --m_syncing;
}

void EditorPage::viewChanged() {
    setVisible(m_editor.unitShown());
    const int mode = m_editor.inputMode();
    const int active = m_editor.activeList();
    for (int list = 0; list < 2; ++list) {
        EditorInputBox *box = TXTInput[list];
        const bool editable = mode == InputModeInput && active == list;
        box->setReadOnly(!editable);
        QPalette p = box->palette();
        p.setColor(QPalette::Base, editable ? InputModeColour : QColor(Qt::white));
        box->setPalette(p);
        showInput(list);
        setPlain(TXTCell[list], m_editor.cellLabel(list));
    }
    if (mode == InputModeInput && (m_shownMode != InputModeInput || m_shownActive != active)) {
        // Entering input mode: the caret goes to the end of the text.
        EditorInputBox *box = TXTInput[active == EditorSubList];
        box->moveCursor(QTextCursor::End);
    }
    m_shownMode = mode;
    m_shownActive = active;
    // Which list has the input decides how both show their current cells.
    for (EditorGrid *grid : FGList)
        grid->viewport()->update();
    emit stateChanged();
}

void EditorPage::toolWindows_Unload() {
    for (const QString &name : {QStringLiteral("frmKeys"), QStringLiteral("FrmSearch")})
        if (QWidget *window = Forms_Find(name))
            window->close();
}

// --- the special-character window ------------------------------------------------------------

FRMKeys *EditorPage::specialChars() const { return qobject_cast<FRMKeys *>(Forms_Find(QStringLiteral("FRMKeys"))); }

void EditorPage::specialChars_Show() {
    FRMKeys *keys = specialChars();
    if (!keys) {
        keys = new FRMKeys(window());
        // Closed while a unit is open: typing goes on in the list that has the input.
        connect(keys, &QObject::destroyed, this, [this] { focusActiveList(); });
    }
    keys->GUI_Initialize();
    keys->show();
    // Over the list that does not have the input.
    specialChars_MoveOver(m_editor.activeList() == EditorMainList ? EditorSubList : EditorMainList);
}

bool EditorPage::specialChars_IsShown() { return specialChars() != nullptr; }

void EditorPage::specialChars_MoveOver(int list) {
    if (FRMKeys *keys = specialChars())
        keys->GUI_MoveFormToFGListPos(*FGList[list == EditorSubList]);
}

void EditorPage::specialChars_Insert(const QString &text) {
    const int active = m_editor.activeList();
    switch (m_editor.inputMode()) {
    case InputModeList:
        m_editor.List_TypeText(text);
        focus(active == EditorSubList ? EditorFocus::SubList : EditorFocus::MainList);
        break;
    case InputModeInput:
        TXTInput[active == EditorSubList]->typeText(text);
        focus(active == EditorSubList ? EditorFocus::SubInput : EditorFocus::MainInput);
        break;
    default:
        break;
    }
}

void EditorPage::keyCompose_Reset() { TypedKeys_Composition().reset(); }

// --- the input boxes' texts ---------------------------------------------------------------------

void EditorPage::showInput(int list) {
    EditorInputBox *box = TXTInput[list == EditorSubList];
    const QString text = m_editor.inputText(list);
    const int col = m_editor.inputMode() == InputModeInput && m_editor.activeList() == list
                        ? m_editor.lastListCol()
                        : m_editor.cursorCol(list);
    const QFont font = columnFont(col);
    if (box->font() != font)
        box->setFont(font);
    if (box->toPlainText() == text)
        return;
    ++m_syncing;
    box->setPlainText(text);
    box->moveCursor(QTextCursor::End);
    --m_syncing;
}

void EditorPage::applyFilterResult(EditorInputBox *box, const TextFilterResult &result) {
    ++m_syncing;
    if (box->toPlainText() != result.text)
        box->setPlainText(result.text);
    QTextCursor c = box->textCursor();
    c.setPosition(std::clamp(result.cursor, 0, int(result.text.size())));
    box->setTextCursor(c);
    --m_syncing;
}

void EditorPage::boxEdited(int list) {
    if (syncing())
        return;
    // Deleting, cutting, undoing: any change the user makes in the active box.
    if (m_editor.inputMode() == InputModeInput && m_editor.activeList() == list)
        m_editor.Input_Edited(TXTInput[list == EditorSubList]->toPlainText());
}
