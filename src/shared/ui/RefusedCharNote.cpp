#include "shared/ui/RefusedCharNote.h"

#include "shared/ui/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolTip>

#include <algorithm>

namespace {

// The note is at least this wide, so that a narrow box does not make it a tall column.
constexpr int MinimumNoteWidthTwips = 4200;

bool isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

} // namespace

RefusedCharNote::RefusedCharNote(QWidget *box, const QString &note)
    : QLabel(box->window()), m_box(box) {
    setObjectName(QStringLiteral("RefusedCharNote"));
    setTextFormat(Qt::PlainText);
    setText(note);
    setWordWrap(true);
    // The look of a tool tip: a passing hint, not a control.
    setPalette(QToolTip::palette());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(Twips_ToPixels(45));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    // The keys and the focus of a combo box's line edit reach the combo box first.
    m_watched = box->focusProxy() ? box->focusProxy() : box;
    m_watched->installEventFilter(this);
}

void RefusedCharNote::refused() {
    QApplication::beep();
    if (!m_box || !m_box->isVisible())
        return;
    placeUnderBox();
    show();
    raise();
}

void RefusedCharNote::placeUnderBox() {
    QWidget *window = parentWidget();
    const int width =
        std::min(window->width(), std::max(m_box->width(), Twips_ToPixels(MinimumNoteWidthTwips)));
    const int height = heightForWidth(width);
    const QPoint boxTopLeft = m_box->mapTo(window, QPoint(0, 0));
    int y = boxTopLeft.y() + m_box->height();
    if (y + height > window->height()) // no room below: above the box
        y = std::max(0, boxTopLeft.y() - height);
    const int x = std::clamp(boxTopLeft.x(), 0, std::max(0, window->width() - width));
    setGeometry(x, y, width, height);
}

bool RefusedCharNote::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_watched && isVisible()) {
        switch (event->type()) {
        case QEvent::KeyPress:
            // The next key takes the note away; if it is refused too, it comes back.
            if (!isModifierKey(static_cast<QKeyEvent *>(event)->key()))
                hide();
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            hide();
            break;
        default:
            break;
        }
    }
    return QLabel::eventFilter(watched, event);
}
