#pragma once

#include "trainer/units/CharacterButtons.h"

#include <QColor>
#include <QLineEdit>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

// The controls and drawn pictures of the study window (no image files needed).

// Pictures of the study window, painted in device-independent pixels.
enum class StudyArt {
    Right,          // IMGResult after a right answer: a green tick
    Wrong,          // IMGResult after a wrong or incomplete answer: a red cross
    SeveralMeanings, // imgSeveralMeanings: stacked cards
    Repeat,         // imgRepeat: two arrows in a circle
    Comment,        // IMGComment: a note sheet
    ManualShow,     // btnManualTest(0): an eye
    ManualKnown,    // btnManualTest(1): a tick
    ManualNotKnown, // btnManualTest(2): a cross
};
QPixmap StudyArt_Picture(StudyArt art, QSize size, bool pressed = false);

// A key cap of the key-help bar ("Enter", "F1", "Esc", ...).
QPixmap StudyArt_KeyCap(const QString &key, QSize size);

// The window's background for wide screens: a calm gradient with faint index cards.
void StudyArt_PaintBackground(QPainter &painter, const QRect &rect);

// One of the three bars (progress, success, time): a frame filled from its left edge
// over Int(percent / 100 x width) of its width.
class StudyBar : public QWidget {
    Q_OBJECT
public:
    StudyBar(const QColor &fill, QWidget *parent = nullptr);
    // Progbar_Value; values outside 0 to 100 are brought into that range.
    void setPercent(int percent);
    int percent() const { return m_percent; }
    // The filled width in pixels for the bar's current width.
    int filledWidth() const;
    QSize sizeHint() const override { return {160, 14}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_fill;
    int m_percent = 0;
};

// The answer box (TXTTrans): what is typed or pasted passes the program's text filter
// (a double quote becomes an apostrophe, characters a unit file cannot hold are refused
// with a beep); Enter and, in learning, Backspace are handed to the window.
class StudyInputBox : public QLineEdit {
    Q_OBJECT
public:
    explicit StudyInputBox(QWidget *parent = nullptr);

    // Backspace empties the whole box (learning).
    void setBackspaceClears(bool on) { m_backspaceClears = on; }
    // Inserts text at the caret, replacing a selection, through the filter (the pad).
    void insertFiltered(const QString &text);

signals:
    void enterPressed();
    void refused(); // something typed or pasted was refused: the window beeps

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void insertText(const QString &text, bool pasted);
    bool m_backspaceClears = false;
};

// The special-character pad (picKeys): 69 buttons in three rows; a click hands the
// button's character to the window.
class StudyKeyPad : public QWidget {
    Q_OBJECT
public:
    explicit StudyKeyPad(QWidget *parent = nullptr);
    static constexpr int Count = CharacterButtons_Count;
    // The captions in index order.
    static QString caption(int i);
    QWidget *button(int i) const { return m_buttons[i]; }
    // Tooltips from the pack: text 370 + i.
    void applyTexts();

signals:
    void characterClicked(const QString &character);

private:
    QWidget *m_buttons[Count] = {};
};
