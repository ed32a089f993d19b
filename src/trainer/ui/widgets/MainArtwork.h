#pragma once

#include "trainer/ui/PageSwitch.h"

#include <QPixmap>
#include <QSize>

// The main window's drawn pictures (no image files needed). Each call paints a fresh
// pixmap of the requested size in device-independent pixels.

// Page button i (1 editor, 2 learning, 3 test, 4 settings, 5 info, 6 home page, 7 log-out)
// in one of its three looks.
QPixmap MainArt_PageButton(int button, PageButtonLook look, QSize size);

// Toolbar picture i (1 new, 2 load, 3 save, 4 import, 5 export, 6 print, 7 search,
// 8 special characters, 9 online archive, 10 close).
QPixmap MainArt_Toolbar(int picture, QSize size);

// The minimise picture at the top right of the window.
QPixmap MainArt_Minimize(QSize size);

// The key pictures of the editor's key bar (0 Tab, 1 arrows, 2 Enter, 3 Shift+Tab, 4 F2).
QPixmap MainArt_Key(int hint, QSize size);
