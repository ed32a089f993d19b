#include "shared/ui/WrappingCheckBox.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
} // namespace

WrappingCheckBox::WrappingCheckBox(QWidget *parent) : QCheckBox(parent) {
    // Narrower than its caption and taller than one line when the room asks for it (a plain
    // check box keeps its one-line size).
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Preferred);
    policy.setVerticalPolicy(QSizePolicy::Minimum);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrappingCheckBox::textIndent() const {
    return style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this)
           + style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, this);
}

// The caption's rectangle when the box is that wide, with room for the focus frame.
QRect WrappingCheckBox::textRect(int width) const {
    const int room = std::max(1, width - textIndent() - 4);
    return fontMetrics().boundingRect(QRect(0, 0, room, 100000), TextFlags, text());
}

QSize WrappingCheckBox::sizeHint() const {
    return QCheckBox::sizeHint(); // one line
}

QSize WrappingCheckBox::minimumSizeHint() const {
    // As narrow as the longest word allows.
    int longest = 0;
    for (const QString &word : text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        longest = std::max(longest, fontMetrics().horizontalAdvance(word));
    return {textIndent() + longest + 4, QCheckBox::sizeHint().height()};
}

bool WrappingCheckBox::hasHeightForWidth() const {
    return true;
}

int WrappingCheckBox::heightForWidth(int width) const {
    // One line is as high as a plain check box; each further line adds its own height.
    const int oneLine = QCheckBox::sizeHint().height();
    const int lineHeight = fontMetrics().boundingRect(QRect(0, 0, 100000, 100000), TextFlags, text()).height();
    return oneLine + std::max(0, textRect(width).height() - lineHeight);
}

void WrappingCheckBox::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    // The mark, centred on the first line.
    const int lineHeight = QCheckBox::sizeHint().height();
    QStyleOptionButton mark = option;
    mark.rect = QRect(0, 0, width(), lineHeight);
    painter.drawControl(QStyle::CE_CheckBox, mark);
    const int top = (lineHeight - fontMetrics().height()) / 2;
    const QRect room(textIndent(), top, width() - textIndent(), height() - top);
    painter.drawItemText(room, TextFlags, palette(), isEnabled(), caption, QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textRect(width()).translated(room.topLeft()).adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappingCheckBox::hitButton(const QPoint &pos) const {
    return rect().contains(pos);
}
