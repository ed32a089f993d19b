#include "trainer/manager/widgets/ManagerBoxes.h"

#include "shared/files/FileNames.h"
#include "shared/ui/RefusedCharNote.h"
#include "trainer/units/widgets/TypedKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>

#include <algorithm>

namespace {

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029);
}

// Removes every "#" of incoming; refused is set when there was one.
QString withoutHash(QStringView incoming, bool &refused) {
    QString out;
    out.reserve(incoming.size());
    for (QChar c : incoming) {
        if (c == u'#')
            refused = true;
        else
            out.append(c);
    }
    return out;
}

TextFilterResult propertyFilter(QStringView text, int cursor, QStringView incoming, int anchor, bool pasted,
                                const TextFieldRule &rule) {
    bool hash = false;
    const QString clean = withoutHash(incoming, hash);
    TextFilterResult result = pasted ? TextFilter_Paste(text, cursor, clean, rule, anchor)
                                     : TextFilter_Type(text, cursor, clean, rule, anchor);
    result.refused = result.refused || hash;
    return result;
}

// The piece the filter lets in: what stands between the start of the replaced part and
// the new caret.
QString insertedPiece(const TextFilterResult &result, int cursor, int anchor) {
    const int from = anchor >= 0 ? std::min(anchor, cursor) : cursor;
    return result.text.mid(from, std::max(0, result.cursor - from));
}

} // namespace

TextFilterResult ManagerBox_FileNameFilter(QStringView text, int cursor, QStringView incoming, int anchor,
                                           bool pasted) {
    (void)pasted;
    bool refused = false;
    QString piece;
    for (qsizetype i = 0; i < incoming.size(); ++i) {
        const QChar c = incoming[i];
        if (isLineBreak(c))
            break; // a line break ends the text of a one-line box
        if (c.isHighSurrogate() && i + 1 < incoming.size() && incoming[i + 1].isLowSurrogate())
            ++i;
        if (FileName_IsRefusedChar(c)) {
            refused = true;
            continue;
        }
        piece.append(c);
    }
    TextFilterResult result = TextFilter_ReplaceSelection(text, cursor, anchor, piece);
    result.refused = refused;
    return result;
}

TextFilterResult ManagerBox_DescriptionFilter(QStringView text, int cursor, QStringView incoming, int anchor,
                                              bool pasted) {
    return propertyFilter(text, cursor, incoming, anchor, pasted, TextField_Description);
}

TextFilterResult ManagerBox_IntroFilter(QStringView text, int cursor, QStringView incoming, int anchor,
                                        bool pasted) {
    return propertyFilter(text, cursor, incoming, anchor, pasted, TextField_Intro);
}

// ---------------------------------------------------------------------------------------

ManagerLineEdit::ManagerLineEdit(ManagerBoxFilter filter, QWidget *parent)
    : QLineEdit(parent), m_filter(std::move(filter)) {
    // Dropped text would bypass the filter.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textEdited, this, &ManagerLineEdit::userEdited);
}

bool ManagerLineEdit::insertFiltered(const QString &incoming, bool pasted) {
    if (isReadOnly())
        return false;
    const int cursor = cursorPosition();
    const int anchor = hasSelectedText() ? (selectionStart() == cursor ? selectionEnd() : selectionStart()) : -1;
    const TextFilterResult result = m_filter(text(), cursor, incoming, anchor, pasted);
    const QString piece = insertedPiece(result, cursor, anchor);
    const QString before = text();
    if (!piece.isEmpty() || anchor >= 0) {
        const QSignalBlocker block(this); // the edit is told once, below
        insert(piece);
    }
    if (m_note && result.refused)
        m_note->refused(); // beeps as well
    else if (result.refused)
        QApplication::beep();
    else if (m_note)
        m_note->hide();
    if (text() != before)
        emit userEdited(text());
    return !result.refused;
}

void ManagerLineEdit::pasteFiltered() { insertFiltered(QApplication::clipboard()->text(), true); }

void ManagerLineEdit::setRefusalNote(const QString &text) {
    if (text.isEmpty()) {
        delete m_note;
        m_note = nullptr;
    } else if (m_note) {
        m_note->setText(text);
    } else {
        m_note = new RefusedCharNote(this, text);
    }
}

void ManagerLineEdit::keyPressEvent(QKeyEvent *event) {
    if (!isReadOnly()) {
        if (event->matches(QKeySequence::Paste)) {
            pasteFiltered();
            event->accept();
            return;
        }
        const QString typed = TypedKeys_Text(*event);
        if (!typed.isEmpty()) {
            insertFiltered(typed, false);
            event->accept();
            return;
        }
    }
    // Moving, deleting, copying, undoing: without the key's text, whatever modifiers were
    // held, so that nothing reaches the box past its filter.
    QKeyEvent withoutText = TypedKeys_WithoutText(*event);
    QLineEdit::keyPressEvent(&withoutText);
    event->setAccepted(withoutText.isAccepted());
}

void ManagerLineEdit::inputMethodEvent(QInputMethodEvent *event) {
    if (isReadOnly() || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    rest.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&rest);
    insertFiltered(TypedKeys_Committed(event->commitString()), false);
}

void ManagerLineEdit::contextMenuEvent(QContextMenuEvent *event) {
    QMenu *menu = createStandardContextMenu();
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QStringLiteral("edit-paste")) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &ManagerLineEdit::pasteFiltered);
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void ManagerLineEdit::mouseReleaseEvent(QMouseEvent *event) {
    // The middle button pastes the selection of the window system.
    if (event->button() == Qt::MiddleButton && !isReadOnly() && QApplication::clipboard()->supportsSelection()) {
        deselect();
        insertFiltered(QApplication::clipboard()->text(QClipboard::Selection), true);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------------------------------

ManagerTextEdit::ManagerTextEdit(ManagerBoxFilter filter, QWidget *parent)
    : QPlainTextEdit(parent), m_filter(std::move(filter)) {
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!signalsBlocked())
            emit userEdited(toPlainText());
    });
}

bool ManagerTextEdit::insertFiltered(const QString &incoming, bool pasted) {
    if (isReadOnly())
        return false;
    QTextCursor c = textCursor();
    const int cursor = c.position();
    const int anchor = c.hasSelection() ? c.anchor() : -1;
    const QString before = toPlainText();
    const TextFilterResult result = m_filter(before, cursor, incoming, anchor, pasted);
    const QString piece = insertedPiece(result, cursor, anchor);
    if (!piece.isEmpty() || anchor >= 0) {
        {
            const QSignalBlocker block(this);
            c.insertText(piece);
        }
        setTextCursor(c);
        ensureCursorVisible();
    }
    if (result.refused)
        QApplication::beep();
    if (toPlainText() != before)
        emit userEdited(toPlainText());
    return !result.refused;
}

void ManagerTextEdit::keyPressEvent(QKeyEvent *event) {
    if (!isReadOnly()) {
        if (event->matches(QKeySequence::Paste)) {
            insertFiltered(QApplication::clipboard()->text(), true);
            event->accept();
            return;
        }
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            insertFiltered(QStringLiteral("\n"), false);
            event->accept();
            return;
        }
        const QString typed = TypedKeys_Text(*event);
        if (!typed.isEmpty()) {
            insertFiltered(typed, false);
            event->accept();
            return;
        }
    }
    QKeyEvent withoutText = TypedKeys_WithoutText(*event);
    QPlainTextEdit::keyPressEvent(&withoutText);
    event->setAccepted(withoutText.isAccepted());
}

void ManagerTextEdit::inputMethodEvent(QInputMethodEvent *event) {
    if (isReadOnly() || event->commitString().isEmpty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent rest(event->preeditString(), event->attributes());
    rest.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&rest);
    insertFiltered(TypedKeys_Committed(event->commitString()), false);
}

bool ManagerTextEdit::canInsertFromMimeData(const QMimeData *source) const {
    return !isReadOnly() && source && source->hasText();
}

void ManagerTextEdit::insertFromMimeData(const QMimeData *source) {
    // Pasting, dropping and the middle button's selection all arrive here.
    if (source && source->hasText())
        insertFiltered(source->text(), true);
}
