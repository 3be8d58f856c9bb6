#include "widgets/compact_tabs.h"

#include <QProxyStyle>
#include <QTabBar>
#include <QTabWidget>

namespace {

// The style in use but for the room beside a tab's caption: a third of its own.
class TCompactTabStyle : public QProxyStyle {
  public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        return metric == PM_TabBarTabHSpace ? size / 3 : size;
    }
};

} // namespace

void UseCompactTabs(QTabWidget* pages)
{
    QTabBar* tabs = pages->tabBar();
    auto* style = new TCompactTabStyle;
    style->setParent(tabs);
    tabs->setStyle(style);
    pages->setUsesScrollButtons(false);
}
