#pragma once

#include "board/board_delegates.h"
#include "ui/themed.h"

#include <string_view>

namespace sudoku {

/// How a key's label is drawn. A hidden key reports nothing.
enum class NumberButtonType { Normal, Note, Hidden };

/// A disabled key is only dimmed: it still reports its touches.
enum class NumberButtonLongPressState { Disabled, Normal, Selected };

/// One key of a number bar, placed by its centre and tagged with its number. While number-first input is
/// switched on it can tell a long press from a tap.
class NumberButton : public Node, public Themed {
public:
    /// The delegate may be null.
    NumberButton(int number, Size size, NumberButtonType type, std::string_view text,
                 NumberButtonDelegate* delegate, bool useTtfFont, bool longPressEnabled);

    static Ref<NumberButton> createButton(int number, Size size, NumberButtonType type, std::string_view text,
                                          NumberButtonDelegate* delegate, bool useTtfFont,
                                          bool longPressEnabled) {
        return make<NumberButton>(number, size, type, text, delegate, useTtfFont, longPressEnabled);
    }

    Label* label() const { return label_; }
    NumberButtonType type() const { return type_; }

    void setButtonState(NumberButtonLongPressState state);
    void updateLabelWithType(NumberButtonType type);
    void reloadTheme() override;

private:
    void buttonClicked(TouchPhase phase);
    void beginPress();
    void showPressed(bool isPressed);
    void refreshLabel();

    int number_;
    NumberButtonType type_;
    NumberButtonLongPressState state_ = NumberButtonLongPressState::Normal;
    NumberButtonDelegate* delegate_;
    bool longPressEnabled_;
    bool isLongPressed_ = false;
    float baseFontSize_;
    NineSlice* background_;
    Label* label_;
};

} // namespace sudoku
