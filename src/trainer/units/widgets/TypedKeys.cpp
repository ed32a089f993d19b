#include "trainer/units/widgets/TypedKeys.h"

#include "trainer/units/TextFilter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace {

TypedBox *lastBox = nullptr;

// AltGr, as xkb reports it (ISO_Level3_Shift), or as older X keyboard maps do (Mode_switch).
bool isAltGr(int key) { return key == Qt::Key_AltGr || key == Qt::Key_Mode_switch; }

// Watches what single boxes cannot see: whether AltGr is held (this platform reports no
// modifier for it, and its release may reach another widget) and which box had the focus
// last. Lives as long as the application.
class KeyWatch : public QObject {
public:
    using QObject::QObject;
    bool altGr = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (isAltGr(key->key()) && !key->isAutoRepeat())
                altGr = event->type() == QEvent::KeyPress;
            break;
        }
        case QEvent::ApplicationDeactivate:
            altGr = false; // released where this program cannot see it
            break;
        case QEvent::FocusIn:
            if (auto *box = dynamic_cast<TypedBox *>(watched))
                lastBox = box;
            break;
        default:
            break;
        }
        return false;
    }
};

KeyWatch *keyWatch() {
    static QPointer<KeyWatch> watch;
    if (!watch && QCoreApplication::instance()) {
        watch = new KeyWatch(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watch);
    }
    return watch;
}

} // namespace

KeyComposition &TypedKeys_Composition() {
    static KeyComposition composition;
    return composition;
}

QString TypedKeys_Text(const QKeyEvent &event) {
    KeyWatch *watch = keyWatch();
    if (watch && isAltGr(event.key()))
        watch->altGr = event.type() == QEvent::KeyPress; // before the watch saw it
    const bool altGr = watch && watch->altGr;
    KeyComposition &composition = TypedKeys_Composition();
    const KeyComposition::KeyDown down = composition.keyDown(event.key(), event.modifiers(), altGr);
    if (down.consumed)
        return down.insert;
    const QString text = TextFilter_KeyText(event.text(), event.modifiers());
    return text.isEmpty() ? text : composition.compose(text);
}

QString TypedKeys_Committed(QStringView commit) {
    return commit.isEmpty() ? QString() : TypedKeys_Composition().compose(commit);
}

QKeyEvent TypedKeys_WithoutText(const QKeyEvent &event) {
    return QKeyEvent(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                     event.nativeVirtualKey(), event.nativeModifiers(), QString(), event.isAutoRepeat(),
                     event.count(), event.device());
}

TypedBox::TypedBox() { keyWatch(); }

TypedBox::~TypedBox() {
    if (lastBox == this)
        lastBox = nullptr;
}

TypedBox *TypedBox::last() { return lastBox; }
