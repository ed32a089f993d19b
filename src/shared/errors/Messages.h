#pragma once

#include <QString>

// Messages with an icon that logic code shows to the user without knowing about windows.
// The program installs a presenter that shows message boxes; without one, messages are
// written to standard error and questions get the answer that changes nothing.

enum class MessageIcon { Information, Warning, Error, Question };
// YesNoDefaultNo is for a question whose Yes throws something away (unsaved changes, a
// file, learning records): No is then the default button, so that Enter keeps everything.
// YesNoCancel: Yes is the default, Cancel (and Escape) changes nothing.
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoDefaultNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

// The answer of the default button, the one Enter gives.
MessageAnswer Message_DefaultAnswer(MessageButtons buttons);
// The answer that changes nothing: Escape, a box closed without a button and a question
// asked without a presenter give it (Ok for a message with OK alone).
MessageAnswer Message_SafeAnswer(MessageButtons buttons);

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

// Asks a question; the fallback gives Message_SafeAnswer.
MessageAnswer Message_Ask(MessageIcon icon, const QString &text, const QString &title,
                          MessageButtons buttons);
