#pragma once

#include "ui/themed.h"

namespace sudoku {

/// The box of a message dialog, in the middle of the screen and scaled down on a narrow one. It is filled
/// from the bottom up and grows with what it holds; a part whose text is empty is left out.
///
///     auto* panel = add<DialogPanel>();
///     panel->addButton(okText, [this] { accept(); });
///     panel->addMessage(message);
///     panel->addTitle(title, ColorDef::getHeaderTitleTextColor);
///     panel->addCloseButton([this] { removeFromParent(); });
class DialogPanel : public Layer {
public:
    using Callback = std::function<void()>;

    static constexpr float standardWidth = 1250;
    static constexpr float standardTextWidth = 1110;
    static constexpr float messageGap = 80;
    static constexpr float titleGap = 92;
    static constexpr float closeButtonGap = 200;
    static constexpr Size closeButtonSize{130, 130};

    struct Measures {
        float width = standardWidth;
        float textWidth = standardTextWidth;
        /// What is left free, both sides together, on a screen narrower than the box.
        float screenMargin = 60;
        /// How far the box sits above the middle of the screen.
        float lift = 0;
    };

    DialogPanel();
    explicit DialogPanel(const Measures& measures);

    /// Puts the node on top of what is there, `gap` above it and centred.
    template <class T>
    T* stack(const Ref<T>& node, float gap) {
        stackNode(node, gap);
        return node.get();
    }
    /// Leaves room above what is there.
    void addSpace(float height);

    /// A button as wide as the box, with a line above it.
    void addButton(std::string_view text, Callback onTap);
    /// Two of half the width, the left one in the accent colour.
    void addButtonPair(std::string_view leftText, Callback onLeft, std::string_view rightText,
                       Callback onRight);
    /// Both are null for an empty text.
    Label* addMessage(std::string_view text, float gap = messageGap);
    Label* addTitle(std::string_view text, ColorGetter color, float gap = titleGap, float fontSize = 72,
                    bool isBold = false);
    /// The round button that hangs `gap` under the box.
    void addCloseButton(Callback onTap, float gap = closeButtonGap);
    /// The same button, for a dialog without a box.
    static Ref<Node> makeCloseButton(Callback onTap);

    Node* box() const { return box_; }

private:
    void stackNode(const Ref<Node>& node, float gap);
    Ref<Label> makeText(std::string_view text, float fontSize, ColorGetter color, float maxHeight) const;
    void addSeparator();
    void layOut();

    Measures measures_;
    Node* box_;
    Node* closeButton_ = nullptr;
    float closeGap_ = 0;
    float contentHeight_ = 0;
};

} // namespace sudoku
