#include "shared/ui/InputNote.h"

#include <QEvent>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int kGap = 2;      // pixels between the box and the note
constexpr int kMinWidth = 260; // a note narrower than this would wrap into a tall column

} // namespace

InputNote::InputNote(QWidget *box) : QLabel(box->window()), m_box(box) {
    setObjectName(QStringLiteral("inputNote"));
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFrameShape(QFrame::Box);
    setMargin(3);
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setAutoFillBackground(true);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &InputNote::hideNote);
    box->installEventFilter(this);
}

void InputNote::showNote(const QString &text) {
    if (!m_box)
        return;
    // The box may have moved into another window since the note was made.
    if (parentWidget() != m_box->window())
        setParent(m_box->window());
    setText(text);
    place();
    show();
    raise();
    m_timer.start(kShownMs);
}

void InputNote::hideNote() {
    m_timer.stop();
    hide();
}

void InputNote::place() {
    QWidget *window = parentWidget();
    const int room = window->width() - 2 * kGap;
    const int width = std::min(room, std::max(m_box->width(), kMinWidth));
    setFixedWidth(width);
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    setFixedHeight(height);
    const QPoint boxTop = m_box->mapTo(window, QPoint(0, 0));
    int y = boxTop.y() + m_box->height() + kGap;
    if (y + height > window->height() && boxTop.y() - kGap - height >= 0)
        y = boxTop.y() - kGap - height;
    const int x = std::clamp(boxTop.x(), kGap, std::max(kGap, window->width() - kGap - width));
    move(x, y);
}

bool InputNote::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_box && isVisible()) {
        switch (event->type()) {
        case QEvent::FocusOut:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            hideNote();
            break;
        default:
            break;
        }
    }
    return QLabel::eventFilter(watched, event);
}
