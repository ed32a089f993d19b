#pragma once

#include <QObject>

#include <functional>

class QGridLayout;
class QLineEdit;
class QPixmap;
class QPushButton;
class QWidget;

// The look both programs' login windows share: the logo background, with the controls in
// a grid between the logo band at the top and the stripes along the lower edge.

// Sets the grid's spacing and the margins of the bands and fixes the window's size: the
// login's own size, larger only where the texts of a language pack need more room. The
// grid must be the window's layout and hold its controls.
void LoginLayout_Fix(QWidget *window, QGridLayout *grid);

// The login's two buttons, OK (the default, off until the input is complete) and the one
// that ends the program, with their captions.
struct LoginButtons {
    QPushButton *ok = nullptr;
    QPushButton *close = nullptr;
};
LoginButtons LoginLayout_MakeButtons(QWidget *window);

// White text for a label or check box on the background.
void LoginLayout_SetLightText(QWidget *widget);

// Paints the background (german: the German colours) over the whole window; cache keeps
// the picture while the size stays.
void LoginLayout_PaintBackground(QWidget *window, bool german, QPixmap &cache);

// The password box of a login while it may stand for a remembered login: it then holds
// the placeholder (Login_SavedPasswordPlaceholder); the first edit drops the placeholder
// and keeps what was typed or pasted. changed runs whenever the box's text was set.
class RememberedPasswordBox : public QObject {
public:
    RememberedPasswordBox(QLineEdit *box, std::function<void()> changed);

    // Shows the placeholder (true) or empties the box (false).
    void setShown(bool shown);
    bool isShown() const { return m_shown; }

private:
    void edited(const QString &text);

    QLineEdit *m_box;
    std::function<void()> m_changed;
    bool m_shown = false;
};
