#pragma once

// Installs the windows that show error reports (the error dialog) and messages (message
// boxes). Called once at start, after the application object exists.
void SharedUi_InstallPresenters();
