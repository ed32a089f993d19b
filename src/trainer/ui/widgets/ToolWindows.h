#pragma once

// The special-character and the search window, which float over the main window: hidden
// while a page switch, a toolbar command or a minimise runs, and shown again afterwards
// (only those that were showing and are still open).
class ToolWindows {
public:
    // Hides the tool windows that are showing and lets the pending window events run.
    void hide();
    // Shows again the windows hidden by the last hide() that are still open.
    void restore();

private:
    bool m_keysHidden = false;
    bool m_searchHidden = false;
};
