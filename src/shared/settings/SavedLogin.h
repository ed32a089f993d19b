#pragma once

#include <QString>

// What both programs' login dialogs share: the remembered login's placeholder and the
// rule that enables OK.

// True when the login's OK can be pressed: both the name and the password box hold text.
bool Login_InputComplete(const QString &name, const QString &passwordBox);

// The text the password box holds while it stands for a remembered password. It is made
// of characters nobody types, so that what is typed into the box can be told from it;
// it is never a password and never leaves the dialog.
QString Login_SavedPasswordPlaceholder();

// The password box after an edit while it showed the placeholder: the placeholder's
// characters are removed and what was typed or pasted stays.
QString Login_ReplacePlaceholder(const QString &editedText);
