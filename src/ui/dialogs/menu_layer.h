#pragma once

#include "engine/scene/layer.h"

#include <string>
#include <vector>

namespace sudoku {

struct SdMenuItem {
    std::string title;
    std::function<void()> callback;
    /// The entry that recommends another app; the bottom sheet sets it apart.
    bool moreAppFlag = false;
};

enum class MenuType {
    /// A panel that fades in at the middle of the screen.
    Popup,
    /// Slides up from the bottom edge once show() is called. An entry acts after the sheet has slid away.
    BottomSheet,
    /// Hangs from an arrow whose tip is at a given point.
    DropDown,
};

class MenuLayerDelegate {
public:
    /// The menu is closing, after the chosen entry's callback. `item` is the entry chosen on a bottom sheet,
    /// else null. The back key removes a menu without this call.
    virtual void didMenuHideFinished(const SdMenuItem* item) = 0;

protected:
    ~MenuLayerDelegate() = default;
};

/// The modal menu, first entry on top. A tap on an entry clicks and runs it; a tap elsewhere closes the
/// menu. Add it straight to the page, where the back key finds it.
class MenuLayer : public Layer {
public:
    MenuLayer(std::vector<SdMenuItem> items, MenuLayerDelegate* delegate, MenuType type, Point point);
    /// Null for a bottom sheet without entries.
    static Ref<MenuLayer> create(std::vector<SdMenuItem> items, MenuLayerDelegate* delegate, MenuType type,
                                 Point point = {});

    /// Slides a bottom sheet up.
    void show();

    bool onTouchBegan(const Touch&) override { return true; }
    void onTouchEnded(const Touch& touch) override;

private:
    struct PanelStyle;

    void layoutPopupLayer();
    void layoutDown2UpLayer();
    void layoutUp2DownLayer(Point point);
    void addPanel(const PanelStyle& style);
    void addRowButton(std::size_t index, const char* image, const Rect& frame);

    void menuItemClicked(const SdMenuItem& item);
    void hideSelf();
    void boardDownFinish();
    void close(const SdMenuItem* reported);

    std::vector<SdMenuItem> items_;
    MenuLayerDelegate* delegate_;
    MenuType type_;
    Node* mask_;
    Node* panel_ = nullptr;
    const SdMenuItem* selectedItem_ = nullptr;
    bool isHiding_ = false;
};

} // namespace sudoku
