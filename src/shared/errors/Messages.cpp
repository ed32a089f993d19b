#include "shared/errors/Messages.h"

#include <cstdio>

namespace {
MessagePresenter *g_presenter = nullptr;
}

void Message_SetPresenter(MessagePresenter *presenter) { g_presenter = presenter; }

void Message_Show(MessageIcon icon, const QString &text, const QString &title) {
    if (g_presenter) {
        g_presenter->show(icon, text, title, MessageButtons::Ok);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

MessageAnswer Message_Ask(MessageIcon icon, const QString &text, const QString &title,
                          MessageButtons buttons) {
    if (g_presenter)
        return g_presenter->show(icon, text, title, buttons);
    std::fprintf(stderr, "%s\n", qPrintable(text));
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Cancel;
}
