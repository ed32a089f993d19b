#pragma once

#include <QString>

// Messages with an icon that logic code shows to the user without knowing about windows.
// The program installs a presenter that shows message boxes; without one, messages are
// written to standard error and questions get their default answer.

enum class MessageIcon { Information, Warning, Error, Question };
enum class MessageButtons { Ok, OkCancel, YesNo };
enum class MessageAnswer { Ok, Cancel, Yes, No };

class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual MessageAnswer show(MessageIcon icon, const QString &text, const QString &title,
                               MessageButtons buttons) = 0;
};

// Installs the presenter (not owned); nullptr restores the standard-error fallback.
void Message_SetPresenter(MessagePresenter *presenter);
MessagePresenter *Message_Presenter();

// Shows a message with an OK button.
void Message_Show(MessageIcon icon, const QString &text, const QString &title = QString());

// Asks a question; the fallback answers Cancel or No (Ok for a message with OK alone).
MessageAnswer Message_Ask(MessageIcon icon, const QString &text, const QString &title,
                          MessageButtons buttons);
