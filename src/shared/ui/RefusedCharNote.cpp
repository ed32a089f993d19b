#include "shared/ui/RefusedCharNote.h"

#include "shared/ui/Twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int GapPixels = 2; // between the box and the note
// The note is at least this wide, so that a narrow box does not make it a tall column.
constexpr int MinimumNoteWidthTwips = 4200;

bool isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr || key == Qt::Key_CapsLock;
}

} // namespace

RefusedCharNote::RefusedCharNote(QWidget *box, const QString &note)
    : QLabel(box->window()), m_box(box) {
    setObjectName(QStringLiteral("refusedCharNote"));
    setTextFormat(Qt::PlainText);
    setText(note);
    setWordWrap(true);
    // The look of a tool tip: a passing hint, not a control.
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(Twips_ToPixels(45));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    // The keys and the focus of a combo box's line edit reach the combo box first.
    m_keys = box->focusProxy() ? box->focusProxy() : box;
    m_keys->installEventFilter(this);
    if (m_keys != box)
        box->installEventFilter(this);
}

void RefusedCharNote::refused() {
    QApplication::beep();
    if (!m_box || !m_box->isVisible())
        return;
    // The box may have moved into another window since the note was made.
    if (parentWidget() != m_box->window())
        setParent(m_box->window());
    placeAtBox();
    show();
    raise();
}

void RefusedCharNote::placeAtBox() {
    QWidget *window = parentWidget();
    const int room = std::max(1, window->width() - 2 * GapPixels);
    const int width = std::min(room, std::max(m_box->width(), Twips_ToPixels(MinimumNoteWidthTwips)));
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    const QPoint boxTopLeft = m_box->mapTo(window, QPoint(0, 0));
    int y = boxTopLeft.y() + m_box->height() + GapPixels;
    const int above = boxTopLeft.y() - GapPixels - height;
    if (y + height > window->height() && above >= 0) // no room below: above the box
        y = above;
    const int x = std::clamp(boxTopLeft.x(), GapPixels, std::max(GapPixels, window->width() - GapPixels - width));
    setGeometry(x, y, width, height);
}

bool RefusedCharNote::eventFilter(QObject *watched, QEvent *event) {
    if (isVisible() && (watched == m_keys || watched == m_box)) {
        switch (event->type()) {
        case QEvent::KeyPress:
            // The next key takes the note away; if it is refused too, it comes back.
            if (watched == m_keys && !isModifierKey(static_cast<QKeyEvent *>(event)->key()))
                hide();
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            // The note stands where the box was.
            if (watched == m_box)
                hide();
            break;
        default:
            break;
        }
    }
    return QLabel::eventFilter(watched, event);
}
