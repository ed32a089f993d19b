#pragma once

class QWidget;

// One page of the main window (editor, learning, test, settings, info). The main window
// owns the frames with their caption bars and "x" buttons and the page switch; a page
// builds its own controls, sets its own captions, and knows what entering and leaving it
// means.
class MainPage {
public:
    virtual ~MainPage() = default;

    // Builds the page: its controls in one widget, a child of frame.
    virtual void Page_Build(QWidget *frame) = 0;
    // That widget: the window puts it into the frame, below the caption bar.
    virtual QWidget *frameWidget() const = 0;
    // Sets every caption of the page from the language pack (at the start and after a
    // change of language).
    virtual void Texts_Apply() = 0;
    // The page is being shown: it fills itself from the session and the user's settings.
    virtual void Page_Enter() {}
    // The page is being left: it keeps what it has to keep. False refuses, and the page
    // stays shown. (The editor's question about unsaved changes is the page switch's
    // guard, asked before the editor is left.)
    virtual bool Page_Leave() { return true; }
};
