#pragma once

#include "shared/errors/Messages.h"

// Shows Message_Show and Message_Ask in a message box with the icon and buttons asked for.
// Texts are shown as plain text: a "<" in a pack text or a file name is not markup.
class MessageBoxPresenter : public MessagePresenter {
public:
    MessageAnswer show(MessageIcon icon, const QString &text, const QString &title,
                       MessageButtons buttons) override;

    // Installs one program-wide instance as the presenter of the messages.
    static void install();
};
