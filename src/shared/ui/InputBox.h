#pragma once

#include <QString>

#include <optional>

class QWidget;

// The input box the programs ask a name with (a new folder, a new name): prompt, title and
// the proposed answer, OK and cancel with the pack's texts 0 and 1. No value when the user
// cancelled. The box is named "InputBox", so tests find it.
std::optional<QString> InputBox_Ask(QWidget *parent, const QString &prompt, const QString &title,
                                    const QString &proposed);
