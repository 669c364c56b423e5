#pragma once

#include "engine/scene/input.h"
#include "engine/scene/label.h"

namespace sudoku {

class EditBoxDelegate {
public:
    virtual void editingBegan() {}
    /// By Enter in a box of one line, Tab, the back key, a touch elsewhere or a change of scene.
    virtual void editingEnded() {}

protected:
    ~EditBoxDelegate() = default;
};

/// A field to type in, without a background, placed by its centre. A tap gives it the caret. Its colour is
/// that of the text, black at first.
class EditBox : public TextField {
public:
    EditBox(Size size, float fontSize);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setPlaceholder(std::string_view text, Color color);
    void setPassword(bool isPassword);
    /// Wraps, starts at the top, and takes Enter as a line break. One line at first.
    void setMultiline(bool isMultiline);
    /// In characters.
    void setMaxLength(std::size_t length) { maxLength_ = length; }
    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    void onFocusChanged(bool hasFocus) override;
    void insertText(std::string_view text) override;
    void setComposition(std::string_view text) override;
    void pressKey(EditKey key) override;

protected:
    void draw(Painter& painter) override;

private:
    std::string masked(std::string_view text) const;
    TextSpec specFor(std::string text) const;
    void replace(std::size_t from, std::size_t to, std::string_view text);
    void moveCaretTo(Point fromTopLeft);
    void setCaret(std::size_t offset);
    void pressEnter();
    bool showsPlaceholder() const;
    void refresh();
    void scrollToCaret();
    void lightCaret();
    Rect caretBox() const;
    Point textCorner() const;

    float fontSize_;
    std::string text_;
    std::string composition_;
    std::string placeholder_;
    Color placeholderColor_;
    std::size_t maxLength_ = 10000;
    std::size_t caret_ = 0;
    EditBoxDelegate* delegate_ = nullptr;
    std::shared_ptr<const TextBlock> block_;
    /// Both rightwards and downwards from the text's top left corner.
    Point caretPlace_;
    Point scroll_;
    bool isPassword_ = false;
    bool isMultiline_ = false;
    bool hasFocus_ = false;
    bool isCaretLit_ = false;
};

} // namespace sudoku
