#include "trainer/study/widgets/StudyWindowParts.h"

#include "shared/lang/LangTexts.h"
#include "shared/ui/Twips.h"
#include "trainer/units/TextFilter.h"
#include "trainer/units/CharacterButtons.h"
#include "trainer/units/widgets/TypedKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include <algorithm>

namespace {

// Answers are compared with the unit's texts: nothing a unit file cannot hold may be
// typed, a double quote becomes an apostrophe, and one line only. "<" and ">" may be
// typed (an answer is never written into a unit).
constexpr TextFieldRule kAnswerRule{false, false, 0};

QPixmap blankPixmap(QSize size) {
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void drawTick(QPainter &p, const QRectF &r, const QColor &colour, qreal width) {
    QPainterPath path;
    path.moveTo(r.left() + r.width() * 0.18, r.top() + r.height() * 0.55);
    path.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.78);
    path.lineTo(r.left() + r.width() * 0.84, r.top() + r.height() * 0.24);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void drawCross(QPainter &p, const QRectF &r, const QColor &colour, qreal width) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    const qreal m = r.width() * 0.26;
    p.drawLine(QPointF(r.left() + m, r.top() + m), QPointF(r.right() - m, r.bottom() - m));
    p.drawLine(QPointF(r.right() - m, r.top() + m), QPointF(r.left() + m, r.bottom() - m));
}

void drawDisc(QPainter &p, const QRectF &r, const QColor &colour) {
    QRadialGradient g(r.center() - QPointF(r.width() * 0.15, r.height() * 0.2), r.width() * 0.7);
    g.setColorAt(0, colour.lighter(135));
    g.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(140), 1.2));
    p.setBrush(g);
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
}

} // namespace

QPixmap StudyArt_Picture(StudyArt art, QSize size, bool pressed) {
    QPixmap pixmap = blankPixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, size.width(), size.height());
    const qreal w = std::max<qreal>(2.0, size.width() / 9.0);
    switch (art) {
    case StudyArt::Right:
        drawDisc(p, r, QColor(30, 150, 60));
        drawTick(p, r, Qt::white, w);
        break;
    case StudyArt::Wrong:
        drawDisc(p, r, QColor(200, 30, 30));
        drawCross(p, r, Qt::white, w);
        break;
    case StudyArt::SeveralMeanings: {
        // Three stacked cards.
        for (int i = 2; i >= 0; --i) {
            const QRectF card(r.width() * (0.12 + 0.1 * i), r.height() * (0.12 + 0.12 * (2 - i)), r.width() * 0.56,
                              r.height() * 0.62);
            p.setPen(QPen(QColor(40, 70, 120), 1.4));
            p.setBrush(i == 0 ? QColor(255, 250, 220) : QColor(225, 232, 245));
            p.drawRoundedRect(card, 3, 3);
        }
        p.setPen(QPen(QColor(40, 70, 120), 1.2));
        const qreal x = r.width() * 0.2;
        for (int line = 0; line < 3; ++line) {
            const qreal y = r.height() * (0.5 + 0.1 * line);
            p.drawLine(QPointF(x, y), QPointF(x + r.width() * 0.38, y));
        }
        break;
    }
    case StudyArt::Repeat: {
        drawDisc(p, r, QColor(235, 150, 20));
        p.setPen(QPen(Qt::white, w * 0.8, Qt::SolidLine, Qt::RoundCap));
        const QRectF arc = r.adjusted(r.width() * 0.25, r.height() * 0.25, -r.width() * 0.25, -r.height() * 0.25);
        p.drawArc(arc, 30 * 16, 140 * 16);
        p.drawArc(arc, 210 * 16, 140 * 16);
        // Arrow heads.
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        const qreal s = r.width() * 0.11;
        const QPointF a(arc.left() + arc.width() * 0.07, arc.top() + arc.height() * 0.3);
        p.drawPolygon(QPolygonF({a + QPointF(-s, -s * 0.2), a + QPointF(s, -s * 0.2), a + QPointF(0, s)}));
        const QPointF b(arc.right() - arc.width() * 0.07, arc.bottom() - arc.height() * 0.3);
        p.drawPolygon(QPolygonF({b + QPointF(-s, s * 0.2), b + QPointF(s, s * 0.2), b + QPointF(0, -s)}));
        break;
    }
    case StudyArt::Comment: {
        const QRectF sheet = r.adjusted(r.width() * 0.15, r.height() * 0.08, -r.width() * 0.15, -r.height() * 0.08);
        p.setPen(QPen(QColor(120, 100, 40), 1.2));
        p.setBrush(QColor(255, 240, 150));
        p.drawRect(sheet);
        p.setPen(QPen(QColor(150, 120, 50), 1.0));
        for (int line = 1; line <= 4; ++line) {
            const qreal y = sheet.top() + sheet.height() * line / 5.0;
            p.drawLine(QPointF(sheet.left() + 3, y), QPointF(sheet.right() - 3, y));
        }
        break;
    }
    case StudyArt::ManualShow:
    case StudyArt::ManualKnown:
    case StudyArt::ManualNotKnown: {
        const QColor base = art == StudyArt::ManualShow    ? QColor(40, 90, 170)
                            : art == StudyArt::ManualKnown ? QColor(30, 140, 60)
                                                           : QColor(190, 35, 35);
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, pressed ? base.darker(130) : base.lighter(130));
        g.setColorAt(1, pressed ? base.lighter(110) : base.darker(115));
        p.setPen(QPen(base.darker(150), 1.5));
        p.setBrush(g);
        p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 8, 8);
        const qreal side = std::min(r.width(), r.height()) * 0.8;
        QRectF icon(0, 0, side, side);
        icon.moveCenter(r.center() + (pressed ? QPointF(1, 1) : QPointF()));
        if (art == StudyArt::ManualKnown) {
            drawTick(p, icon, Qt::white, side / 8);
        } else if (art == StudyArt::ManualNotKnown) {
            drawCross(p, icon, Qt::white, side / 8);
        } else {
            // An eye.
            QPainterPath eye;
            eye.moveTo(icon.left() + side * 0.08, icon.center().y());
            eye.quadTo(icon.center().x(), icon.top() + side * 0.12, icon.right() - side * 0.08, icon.center().y());
            eye.quadTo(icon.center().x(), icon.bottom() - side * 0.12, icon.left() + side * 0.08,
                       icon.center().y());
            p.setPen(QPen(Qt::white, side / 14));
            p.setBrush(Qt::NoBrush);
            p.drawPath(eye);
            p.setBrush(Qt::white);
            p.drawEllipse(icon.center(), side * 0.13, side * 0.13);
        }
        break;
    }
    }
    return pixmap;
}

QPixmap StudyArt_KeyCap(const QString &key, QSize size) {
    QPixmap pixmap = blankPixmap(size);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(250, 250, 250));
    g.setColorAt(1, QColor(200, 200, 205));
    p.setPen(QPen(QColor(110, 110, 120), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 4, 4);
    QFont font = p.font();
    font.setPixelSize(std::max(8, size.height() / 2));
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(30, 30, 30));
    p.drawText(r, Qt::AlignCenter, key);
    return pixmap;
}

void StudyArt_PaintBackground(QPainter &p, const QRect &rect) {
    QLinearGradient g(rect.topLeft(), rect.bottomRight());
    g.setColorAt(0, QColor(22, 44, 84));
    g.setColorAt(0.55, QColor(34, 70, 122));
    g.setColorAt(1, QColor(18, 36, 70));
    p.fillRect(rect, g);
    // Faint index cards scattered over the corners.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 22), 2));
    p.setBrush(QColor(255, 255, 255, 10));
    const int w = rect.width(), h = rect.height();
    const struct {
        qreal x, y, angle;
    } cards[] = {{0.06, 0.12, -12}, {0.12, 0.72, 8}, {0.86, 0.18, 14}, {0.82, 0.74, -9}, {0.5, 0.93, 3}};
    for (const auto &c : cards) {
        p.save();
        p.translate(rect.left() + c.x * w, rect.top() + c.y * h);
        p.rotate(c.angle);
        p.drawRoundedRect(QRectF(-90, -55, 180, 110), 8, 8);
        p.drawLine(QPointF(-70, -20), QPointF(70, -20));
        p.restore();
    }
    p.restore();
}

// ---------------------------------------------------------------------------------------

StudyBar::StudyBar(const QColor &fill, QWidget *parent) : QWidget(parent), m_fill(fill) {
    setMinimumHeight(12);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StudyBar::setPercent(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == m_percent)
        return;
    m_percent = percent;
    update();
}

int StudyBar::filledWidth() const {
    // Int(percent / 100 x width), in whole numbers.
    return static_cast<int>(static_cast<long long>(m_percent) * std::max(0, width() - 2) / 100);
}

void StudyBar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.fillRect(QRect(1, 1, filledWidth(), height() - 2), m_fill);
    p.setPen(QColor(90, 90, 100));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// ---------------------------------------------------------------------------------------

StudyInputBox::StudyInputBox(QWidget *parent) : QLineEdit(parent) {
    setAcceptDrops(false);
    setDragEnabled(false);
}

void StudyInputBox::insertText(const QString &text, bool pasted) {
    const int anchor = hasSelectedText() ? selectionStart() : -1;
    int caret = cursorPosition();
    if (anchor >= 0)
        caret = selectionEnd();
    const TextFilterResult r = pasted ? TextFilter_Paste(this->text(), caret, text, kAnswerRule, anchor)
                                      : TextFilter_Type(this->text(), caret, text, kAnswerRule, anchor);
    if (r.refused)
        emit refused();
    if (r.text != this->text()) {
        setText(r.text);
        emit textEdited(r.text);
    }
    setCursorPosition(r.cursor);
}

void StudyInputBox::insertFiltered(const QString &text) { insertText(text, false); }

void StudyInputBox::keyPressEvent(QKeyEvent *event) {
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        emit enterPressed();
        return;
    }
    if (key == Qt::Key_Escape) {
        event->ignore(); // the window asks whether to quit
        return;
    }
    if (key == Qt::Key_Backspace && m_backspaceClears) {
        event->accept();
        if (!text().isEmpty()) {
            clear();
            emit textEdited(QString());
        }
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        if (const QClipboard *clipboard = QApplication::clipboard())
            insertText(clipboard->text(), true);
        return;
    }
    const QString typed = TypedKeys_Text(*event);
    if (!typed.isEmpty()) {
        event->accept();
        insertText(typed, false);
        return;
    }
    // Moving, deleting, copying, undoing: without the key's text, whatever modifiers were
    // held, so that nothing reaches the answer past its filter.
    QKeyEvent withoutText = TypedKeys_WithoutText(*event);
    QLineEdit::keyPressEvent(&withoutText);
    event->setAccepted(withoutText.isAccepted());
}

void StudyInputBox::inputMethodEvent(QInputMethodEvent *event) {
    // No composition is shown: only committed text is inserted, through the filter.
    const QString typed = TypedKeys_Committed(event->commitString());
    if (!typed.isEmpty())
        insertText(typed, false);
    event->accept();
}

void StudyInputBox::contextMenuEvent(QContextMenuEvent *event) {
    event->accept(); // no menu: pasting goes through the filter with the keys
}

// ---------------------------------------------------------------------------------------

QString StudyKeyPad::caption(int i) { return CharacterButtons_At(i); }

StudyKeyPad::StudyKeyPad(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picKeys"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(Pixels_Scaled(4), Pixels_Scaled(4), Pixels_Scaled(4), Pixels_Scaled(4));
    grid->setSpacing(Pixels_Scaled(3));
    constexpr int perRow = 23;
    for (int i = 0; i < Count; ++i) {
        auto *b = new QToolButton(this);
        b->setObjectName(QStringLiteral("cmdKeys_") + QString::number(i));
        b->setText(caption(i));
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(Pixels_Scaled(26), Pixels_Scaled(26));
        QFont f = b->font();
        f.setPointSizeF(Points_Scaled(11));
        b->setFont(f);
        connect(b, &QToolButton::clicked, this, [this, i] { emit characterClicked(caption(i)); });
        grid->addWidget(b, i / perRow, i % perRow);
        m_buttons[i] = b;
    }
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(230, 234, 242));
    setPalette(pal);
}

void StudyKeyPad::applyTexts() {
    for (int i = 0; i < Count; ++i)
        m_buttons[i]->setToolTip(LangText(TextNoRun(370, 69)[i]));
}
