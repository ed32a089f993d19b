#include "shared/errors/Messages.h"

#include <cstdio>

namespace {

MessagePresenter *g_presenter = nullptr;

void writeToStandardError(const QString &text, const QString &title) {
    if (title.isEmpty())
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    else
        std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(),
                     text.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

MessageAnswer Message_DefaultAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
        return MessageAnswer::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Yes;
    case MessageButtons::YesNoDefaultNo:
        break;
    }
    return MessageAnswer::No;
}

MessageAnswer Message_SafeAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::Ok:
        return MessageAnswer::Ok;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoDefaultNo:
        break;
    }
    return MessageAnswer::No;
}

void Message_SetPresenter(MessagePresenter *presenter) { g_presenter = presenter; }

MessagePresenter *Message_Presenter() { return g_presenter; }

void Message_Show(MessageIcon icon, const QString &text, const QString &title) {
    if (g_presenter) {
        g_presenter->show(icon, text, title, MessageButtons::Ok);
        return;
    }
    writeToStandardError(text, title);
}

MessageAnswer Message_Ask(MessageIcon icon, const QString &text, const QString &title,
                          MessageButtons buttons) {
    if (g_presenter)
        return g_presenter->show(icon, text, title, buttons);
    writeToStandardError(text, title);
    return Message_SafeAnswer(buttons);
}
