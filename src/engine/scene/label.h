#pragma once

#include "engine/platform/graphics.h"
#include "engine/scene/node.h"

#include <map>
#include <string>

namespace sudoku {

/// A piece of rich text.
struct TextRun {
    std::string text;
    Color color;
};

/// Text, placed by its centre. Without a box it is as large as its text. It is measured only when its
/// size is asked for and rasterised only when drawn, so labels that are not shown cost next to nothing.
class Label : public Node {
public:
    Label(std::string_view text, float fontSize, Color color = colors::white);

    /// Invalid UTF-8 has been replaced.
    const std::string& text() const { return spec_.text; }
    void setText(std::string_view text);
    /// Rich text: runs in their own colours, with "\n" for a line break. Sets the label's colour to white.
    void setRuns(const std::vector<TextRun>& runs);

    float fontSize() const { return spec_.fontSize; }
    void setFontSize(float fontSize);
    /// A TTF file among the resources; empty for the system font.
    void setFontFile(const std::string& path);
    void setBold(bool isBold);
    void setLineSpacing(float spacing);
    /// Left and top at first.
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);

    /// Wraps at the box's width and takes its size. A height of 0 grows with the text; with a height,
    /// text that has no room ends in an ellipsis.
    void setBox(Size box);
    /// For a short line that changes often, as a clock's: each character is shaped once, on its own, and the
    /// text is drawn as its characters' blocks side by side, so that a new text costs no shaping and only the
    /// characters that changed are drawn again. Characters keep their own widths, without kerning between
    /// them, which suits digits. Without a box only.
    void setShapesEachCharacter(bool isApart);
    /// Makes a text that would be larger than `room` smaller instead, down to about half its font size, and
    /// then cuts it short. A width or height of 0 sets no limit that way. For long translations.
    void shrinkToFit(Size room);

    Size size() const override;

protected:
    void draw(Painter& painter) final;

private:
    template <class T>
    void change(T& field, const T& value);
    const TextBlock& block() const;
    std::shared_ptr<const TextBlock> layOut() const;
    /// In the order of the text.
    std::vector<const TextBlock*> characterBlocks() const;

    TextSpec spec_;
    float boxHeight_ = 0;
    Size room_;
    VAlign verticalAlign_ = VAlign::Top;
    mutable std::shared_ptr<const TextBlock> block_;
    bool isSpelled_ = false;
    /// Every character shown so far, shaped.
    mutable std::map<std::string, std::shared_ptr<const TextBlock>, std::less<>> characters_;
};

/// The size that a label in the system font would have; `wrapWidth` 0 for no wrapping.
Size measureText(std::string_view text, float fontSize, float wrapWidth = 0);

} // namespace sudoku
