#include "trainer/units/widgets/TypedKeys.h"

#include "trainer/units/TextFilter.h"

QString TypedKeys_Text(const QKeyEvent &event) {
    return TextFilter_KeyText(event.text(), event.modifiers());
}

QKeyEvent TypedKeys_WithoutText(const QKeyEvent &event) {
    return QKeyEvent(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                     event.nativeVirtualKey(), event.nativeModifiers(), QString(), event.isAutoRepeat(),
                     event.count(), event.device());
}
