#include "trainer/ui/widgets/FontSlotChange.h"

#include "shared/settings/FontChoice.h"
#include "shared/ui/frmFontSettings.h"
#include "trainer/startup/Trainer.h"

bool frmFontSettings_changeSlot(Trainer &trainer, int slot, QWidget *parent) {
    if (!trainer.isLoggedIn() || slot < 0 || slot > 3)
        return false;
    FontSetting &font = trainer.currentUser().Fonts[slot];
    frmFontSettings dialog(font, FontChoice_NameEntries(trainer.app.InstalledFonts, trainer.app.DefaultFont.Name),
                           parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    font = dialog.Font_SetNew();
    return true;
}
