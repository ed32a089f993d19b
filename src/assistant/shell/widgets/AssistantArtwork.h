#pragma once

#include <QIcon>
#include <QString>

// The Assistant's pictures, drawn so that no image files are needed: the program's icon
// (in the tray and on the windows) and the toolbar's and mode bar's pictures, which take
// the desktop theme's icon where it has one.
QIcon AssistantArtwork_AppIcon();

// The picture of toolbar position 1 to 17.
QIcon AssistantArtwork_ToolIcon(int position);

// The mode bar's pictures: 1 word list, 2 reminders, 3 web page.
QIcon AssistantArtwork_ModeIcon(int button);
