#pragma once

#include "ui/dialogs/menu_layer.h"
#include "ui/themed.h"

namespace sudoku {

class Button;

/// The bar along the top of a page: a back arrow, the title, and on request an icon or a short text at the
/// right. It places itself; pages get theirs from SceneBase2::addHeader.
class HeaderLayer : public Layer {
public:
    using Callback = std::function<void()>;

    static constexpr float barHeight = 230;

    HeaderLayer(std::string_view title, Callback onBack);

    void setTitle(std::string_view title) { titleLabel_->setText(title); }

    /// A tap on the right button clicks, then calls back.
    void enableRightButtonWith(std::string_view image, Callback onTap);
    void enableRightTextButtonWith(std::string_view text, Callback onTap);
    /// Hides the icon and the touch area. A text stays, as a mere caption.
    void disableRightButton();

    /// Where the tip of a drop-down's arrow touches the right button.
    enum class MenuTip {
        /// The button's lower edge, which is the bar's.
        ButtonEdge,
        /// The lower edge of the button's picture, inside the bar.
        PictureEdge,
    };
    /// Opens a drop-down on the header's page, hanging from the right button.
    void showMenu(std::vector<SdMenuItem> items, MenuTip tip = MenuTip::ButtonEdge);

private:
    void enableRightButton(Callback onTap);
    void fitTitleBetween(float sideWidth);

    Label* titleLabel_ = nullptr;
    Button* rightButton_ = nullptr;
    Node* rightIcon_ = nullptr;
    Label* rightLabel_ = nullptr;
};

} // namespace sudoku
