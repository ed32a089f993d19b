#include "shared/ui/ScreenScale.h"

#include "shared/layout/LayoutScale.h"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>

#include <cmath>
#include <optional>

namespace {

// The application's style with its pixel sizes times the program's scale factor.
class ScaledStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override {
        const int base = QProxyStyle::pixelMetric(metric, option, widget);
        return isSize(metric) ? int(std::lround(base * LayoutScale_Factor())) : base;
    }

private:
    static bool isSize(PixelMetric metric) {
        switch (metric) {
        case PM_ButtonMargin:
        case PM_ButtonIconSize:
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_LayoutLeftMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutBottomMargin:
        case PM_LayoutHorizontalSpacing:
        case PM_LayoutVerticalSpacing:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
        case PM_SliderThickness:
        case PM_SliderLength:
        case PM_SliderControlThickness:
        case PM_SmallIconSize:
        case PM_LargeIconSize:
        case PM_ListViewIconSize:
        case PM_IconViewIconSize:
        case PM_ToolBarIconSize:
        case PM_TabBarIconSize:
        case PM_MessageBoxIconSize:
        case PM_MenuButtonIndicator:
        case PM_ComboBoxFrameWidth:
        case PM_HeaderMargin:
        case PM_ToolBarItemSpacing:
        case PM_ToolBarItemMargin:
        case PM_ToolBarSeparatorExtent:
        case PM_ToolBarExtensionExtent:
        case PM_TabBarTabHSpace:
        case PM_TabBarTabVSpace:
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_MenuBarItemSpacing:
        case PM_MenuBarHMargin:
        case PM_MenuBarVMargin:
        case PM_SpinBoxFrameWidth:
        case PM_SplitterWidth:
        case PM_TitleBarHeight:
            return true;
        default:
            return false;
        }
    }
};

std::optional<QFont> g_designFont; // the application's font before any scaling

} // namespace

void ScreenScale_Apply(double factor) {
    LayoutScale_Set(factor);
    if (!g_designFont) {
        g_designFont = QApplication::font();
        QApplication::setStyle(new ScaledStyle(QApplication::style()->name()));
    }
    QFont font = *g_designFont;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * LayoutScale_Factor());
    else if (font.pixelSize() > 0)
        font.setPixelSize(int(std::lround(font.pixelSize() * LayoutScale_Factor())));
    QApplication::setFont(font);
}
