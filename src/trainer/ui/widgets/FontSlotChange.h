#pragma once

class QWidget;
struct Trainer;

// Opens the font dialog for the logged-in user's font slot (0 to 3); true when the slot
// was changed.
bool frmFontSettings_changeSlot(Trainer &trainer, int slot, QWidget *parent);
