#pragma once

#include "trainer/units/TextFilter.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <functional>

class RefusedCharNote;

// The unit manager's input boxes. What is typed, pasted or dropped passes a filter before it
// reaches the box; whatever the filter refuses is not inserted and the box beeps. The system
// clipboard is only read, never changed.

// The filter of a box: the whole text after inserting incoming at the caret of text
// (replacing the selection between anchor and cursor, anchor -1 for none).
using ManagerBoxFilter =
    std::function<TextFilterResult(QStringView text, int cursor, QStringView incoming, int anchor, bool pasted)>;

// The file name box: the characters a name of a file may not hold are refused.
TextFilterResult ManagerBox_FileNameFilter(QStringView text, int cursor, QStringView incoming, int anchor,
                                           bool pasted);
// The property boxes: a unit's description and its intro. A "#" is refused (the unit file
// stores the intro's line breaks as "#"); everything else as the vocabulary boxes' filter
// rule for that field says.
TextFilterResult ManagerBox_DescriptionFilter(QStringView text, int cursor, QStringView incoming, int anchor,
                                              bool pasted);
TextFilterResult ManagerBox_IntroFilter(QStringView text, int cursor, QStringView incoming, int anchor,
                                        bool pasted);

class ManagerLineEdit : public QLineEdit {
    Q_OBJECT
public:
    ManagerLineEdit(ManagerBoxFilter filter, QWidget *parent);

    // Inserts text at the caret as if it had been typed or pasted; false when something
    // was refused (the box has beeped).
    bool insertFiltered(const QString &incoming, bool pasted);
    void pasteFiltered();

    // The note shown at the box whenever it refuses something (empty: it only beeps). It
    // goes away at the next key and at the next text the box takes.
    void setRefusalNote(const QString &text);

signals:
    // The text changed by the user (typing, pasting, deleting), after filtering.
    void userEdited(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ManagerBoxFilter m_filter;
    RefusedCharNote *m_note = nullptr; // while the box has a note
};

class ManagerTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    ManagerTextEdit(ManagerBoxFilter filter, QWidget *parent);

    bool insertFiltered(const QString &incoming, bool pasted);

signals:
    void userEdited(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    ManagerBoxFilter m_filter;
};
