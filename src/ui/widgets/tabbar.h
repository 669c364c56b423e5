#pragma once

#include "ui/themed.h"

#include <array>

namespace sudoku {

class TabbarDelegate {
public:
    /// After every tap on a tab, the selected one included.
    virtual void tabbarSelectAt(int index) = 0;

protected:
    ~TabbarDelegate() = default;
};

/// The three trophy levels as tabs across the screen, with a bar that slides under the chosen one. Placed by
/// its bottom-left corner. It makes no sound.
class Tabbar : public Layer {
public:
    static constexpr int tabCount = 3;
    static constexpr double slideSeconds = 0.2;

    Tabbar(ColorGetter normalColor, ColorGetter selectedColor, int index, TabbarDelegate* delegate);
    static Ref<Tabbar> createTab(ColorGetter normalColor, ColorGetter selectedColor, int index,
                                 TabbarDelegate* delegate) {
        return make<Tabbar>(normalColor, selectedColor, index, delegate);
    }

    int selectedIndex() const { return selectedIndex_; }
    /// Does not tell the delegate. An index that is no tab is ignored.
    void selectTabAtIndex(int index, bool animated);

private:
    void addTab(Node& strip, int index);
    void tabButtonClicked(int index);

    ColorGetter normalColor_;
    ColorGetter selectedColor_;
    TabbarDelegate* delegate_;
    std::array<ThemedLabel*, tabCount> labels_{};
    Node* indicator_ = nullptr;
    int selectedIndex_ = 0;
};

} // namespace sudoku
