#include "shared/ui/LoginLayout.h"

#include "shared/lang/LangTexts.h"
#include "shared/settings/SavedLogin.h"
#include "shared/ui/Artwork.h"
#include "shared/ui/Twips.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>

namespace {

// The login's own size.
constexpr int LoginWidthTwips = 6900;
constexpr int LoginHeightTwips = 4650;
// The upper part of the background holds the logo and its lower edge three stripes; the
// controls sit between them.
constexpr double LogoBandShare = 0.28;
constexpr double StripesShare = 0.075;

} // namespace

void LoginLayout_Fix(QWidget *window, QGridLayout *grid) {
    const QSize base(Twips_ToPixels(LoginWidthTwips), Twips_ToPixels(LoginHeightTwips));
    const int side = Twips_ToPixels(360);
    auto setMargins = [&](int height) {
        grid->setContentsMargins(side, int(height * LogoBandShare) + Twips_ToPixels(120), side,
                                 int(height * StripesShare) + Twips_ToPixels(120));
    };
    setMargins(base.height());
    grid->setHorizontalSpacing(Twips_ToPixels(150));
    grid->setVerticalSpacing(Twips_ToPixels(90));

    // A taller window has taller bands, so the margins follow the height once more.
    const int width = std::max(base.width(), grid->totalMinimumSize().width());
    auto neededHeight = [&] {
        grid->invalidate();
        grid->activate();
        return grid->hasHeightForWidth() ? grid->totalHeightForWidth(width) : grid->totalSizeHint().height();
    };
    int height = std::max(base.height(), neededHeight());
    if (height > base.height()) {
        setMargins(height);
        height = std::max(height, neededHeight());
    }
    window->setFixedSize(width, height);
}

LoginButtons LoginLayout_MakeButtons(QWidget *window) {
    LoginButtons buttons;
    buttons.ok = new QPushButton(LangText(0), window);
    buttons.ok->setObjectName(QStringLiteral("cmdOK"));
    buttons.ok->setDefault(true);
    buttons.ok->setAutoDefault(true);
    buttons.ok->setEnabled(false);
    buttons.close = new QPushButton(LangText(7), window);
    buttons.close->setObjectName(QStringLiteral("cmdClose"));
    buttons.close->setAutoDefault(false);
    for (QPushButton *button : {buttons.ok, buttons.close})
        button->setMinimumWidth(Twips_ToPixels(1215));
    return buttons;
}

void LoginLayout_SetLightText(QWidget *widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
}

void LoginLayout_PaintBackground(QWidget *window, bool german, QPixmap &cache) {
    if (cache.isNull() || cache.deviceIndependentSize().toSize() != window->size())
        cache = Artwork_LoginBackground(german, window->size());
    QPainter painter(window);
    painter.drawPixmap(0, 0, cache);
}

RememberedPasswordBox::RememberedPasswordBox(QLineEdit *box, std::function<void()> changed)
    : QObject(box), m_box(box), m_changed(std::move(changed)) {
    connect(box, &QLineEdit::textEdited, this, &RememberedPasswordBox::edited);
}

void RememberedPasswordBox::setShown(bool shown) {
    m_shown = shown;
    {
        const QSignalBlocker blocker(m_box);
        m_box->setText(shown ? Login_SavedPasswordPlaceholder() : QString());
    }
    m_changed();
}

void RememberedPasswordBox::edited(const QString &text) {
    if (!m_shown)
        return;
    // Whatever the edit was, the remembered login is gone: the box holds what was typed.
    m_shown = false;
    {
        const QSignalBlocker blocker(m_box);
        m_box->setText(Login_ReplacePlaceholder(text));
    }
    m_changed();
}
