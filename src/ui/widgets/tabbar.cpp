/*
 * Builds three equal columns, each with a label and a button over the whole column, on a strip
 * scaled to the layer's width, and moves one bar under the chosen label. Taps and outside calls
 * both go through selectTabAtIndex, which keeps the index, the label colours and the bar in step;
 * only a tap goes on to tell the delegate.
 */
#include "ui/widgets/tabbar.h"

#include "engine/runtime.h"
#include "engine/scene/layout.h"
#include "engine/widgets/button.h"
#include "services/text/localizable_util.h"

namespace sudoku {
namespace {

constexpr std::array<const char*, Tabbar::tabCount> tabKeys{
    "SETTING_LEVEL_VALUE_EASY", "SETTING_LEVEL_VALUE_MEDIUM", "SETTING_LEVEL_VALUE_EXPERT"};
constexpr float stripHeight = 150;
constexpr float fontSize = 60;
constexpr float labelBottom = 45;
constexpr float indicatorHeight = 6;
constexpr float indicatorGap = 25;
constexpr float indicatorOverhang = 25;

} // namespace

Tabbar::Tabbar(ColorGetter normalColor, ColorGetter selectedColor, int index, TabbarDelegate* delegate)
    : normalColor_(normalColor), selectedColor_(selectedColor), delegate_(delegate) {
    const float factor = scaleForWidth(width());
    setSize({width(), stripHeight * factor});
    // The strip is laid out in units that the scale then undoes: at a factor of 0.5, a layer 600
    // wide gets a strip of 1200 by 150 that shows as 600 by 75.
    Node* strip = add<Layer>(Size(width() / factor, stripHeight));
    strip->setScale(factor);
    centerInParent(strip);

    float widestLabel = 0;
    for (int tab = 0; tab < tabCount; ++tab) {
        addTab(*strip, tab);
        widestLabel = std::max(widestLabel, labels_[tab]->width());
    }
    const float indicatorY = labelBottom * factor - indicatorGap - indicatorHeight;
    // One width serves every tab. Labels are held to their column less 50, so the bar is never
    // wider than a column.
    indicator_ = strip->add<ThemedColorLayer>(
        selectedColor, Rect(0, indicatorY, widestLabel + 2 * indicatorOverhang, indicatorHeight));
    // Comes last, as it needs the labels and the bar.
    selectTabAtIndex(index, false);
}

void Tabbar::addTab(Node& strip, int index) {
    const float factor = strip.scale();
    const Size column(strip.width() / tabCount, stripHeight);
    // On a strip 1200 wide the centres lie at 200, 600 and 1000.
    const Point center = column.center() + Point(column.width * index, 0);

    auto* label = strip.add<ThemedLabel>(getLocalString(tabKeys[index]), fontSize * factor, normalColor_);
    label->shrinkToFit({column.width - 2 * indicatorOverhang, 0});
    label->setPosition(center.x, labelBottom * factor + Typesetter::lineHeight(fontSize * factor) / 2);
    labels_[index] = label;

    auto* button = strip.add<Button>(column);
    button->setPosition(center);
    button->setTapCallback([this, index] { tabButtonClicked(index); });
}

void Tabbar::selectTabAtIndex(int index, bool animated) {
    if (index < 0 || index >= tabCount)
        return;
    selectedIndex_ = index;
    for (int tab = 0; tab < tabCount; ++tab)
        labels_[tab]->setColorRole(tab == index ? selectedColor_ : normalColor_);

    const Point target(labels_[index]->position().x - indicator_->width() / 2, indicator_->position().y);
    // A slide still running from an earlier tap would otherwise compete with the new target.
    indicator_->stopActions();
    if (animated)
        indicator_->run(action::moveTo(slideSeconds, target));
    else
        indicator_->setPosition(target);
}

void Tabbar::tabButtonClicked(int index) {
    selectTabAtIndex(index, true);
    if (delegate_)
        delegate_->tabbarSelectAt(index);
}

} // namespace sudoku
