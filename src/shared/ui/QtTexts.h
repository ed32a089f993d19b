#pragma once

// The texts Qt itself shows (the Yes and No of message boxes, the entries of a text box's
// context menu) follow the interface language: German when the German pack is loaded,
// Qt's own English otherwise.
void QtTexts_Apply(bool german);
