#pragma once

#include <QString>

// "Start with the desktop session": the learner's autostart entry
// ($XDG_CONFIG_HOME/autostart/lexitor-assistant.desktop, ~/.config when the variable is
// unset or not absolute). The setting is on exactly while that entry exists.

QString Autostart_EntryPath();

// True when the entry exists.
bool Autostart_IsEnabled();

// The program path as the Exec key of a desktop entry holds it: quoted, with '"', '`',
// '$' and '\' escaped, and '%' doubled.
QString DesktopEntry_QuoteExec(const QString &program);

// The text of the entry that starts program.
QString Autostart_EntryText(const QString &program);

// Writes the entry (atomically, starting program) or removes it. True when the entry is
// as asked afterwards.
bool Autostart_SetEnabled(bool enabled, const QString &program);
