/*
 * Keeps a text with its style and turns it into laid-out blocks on demand. Setters that change
 * something drop the cached results and ask for a redraw; the next call for the size or the
 * drawing lays the text out again. Shrinking and line limits are applied to a copy of the
 * specification, so the label's own font size stays as it was set. A label that shapes each
 * character bypasses the whole block and keeps one block per distinct character.
 */
#include "engine/scene/label.h"

#include "engine/data/text.h"
#include "engine/runtime.h"
#include "engine/scene/painter.h"

namespace sudoku {
namespace {

constexpr float smallestShrink = 0.55F;
constexpr float shrinkStep = 0.95F;

// At least one line, however low the box.
void limitLines(TextSpec& spec, float height) {
    const float line = Typesetter::lineHeight(spec.fontSize) + spec.lineSpacing;
    // The last line needs no spacing after it, hence the added spacing; the extra 1 forgives
    // rounding. With lines of 40, a spacing of 10 and a height of 139, 150 / 50 gives 3 lines,
    // although they need 140.
    const int fitting = std::max(1, static_cast<int>((height + spec.lineSpacing + 1) / line));
    spec.maxLines = spec.maxLines > 0 ? std::min(spec.maxLines, fitting) : fitting;
}

bool fits(Size size, Size room) {
    return (room.width <= 0 || size.width <= room.width) && (room.height <= 0 || size.height <= room.height);
}

TextSpec shrunk(TextSpec spec, Size room) {
    const float smallest = spec.fontSize * smallestShrink;
    const auto hasRoom = [&] { return fits(runtime().typesetter().layOut(spec)->size, room); };
    // Lays the text out anew at every size. From 100 the sizes run 95, 90.25 and so on to about
    // 56.9; the next would fall below 55.
    while (!hasRoom() && spec.fontSize * shrinkStep >= smallest)
        spec.fontSize *= shrinkStep;
    if (hasRoom())
        return spec;
    if (spec.width <= 0 && room.width > 0) {
        spec.width = room.width;
        // Width now limits the text, but it may not wrap into more lines than its own breaks make:
        // "a\nb" keeps 2, and what is too wide is cut.
        spec.maxLines = 1 + static_cast<int>(std::ranges::count(spec.text, '\n'));
    }
    if (room.height > 0)
        limitLines(spec, room.height);
    return spec;
}

} // namespace

Label::Label(std::string_view text, float fontSize, Color color) {
    spec_.text = utf8::repaired(text);
    spec_.fontSize = fontSize;
    setColor(color);
    anchorAtCenter();
}

// For every property that affects shaping: the character blocks were made with the old style, so
// they go along with the whole block.
template <class T>
void Label::change(T& field, const T& value) {
    if (field == value)
        return;
    field = value;
    block_.reset();
    characters_.clear();
    invalidate();
}

// The characters' shapes stay good for a new text.
void Label::setText(std::string_view text) {
    std::string repaired = utf8::repaired(text);
    // Compared after the repair, since the stored text is repaired too. Equal text with spans
    // still goes on, to lose its colours.
    if (repaired == spec_.text && spec_.spans.empty())
        return;
    spec_.text = std::move(repaired);
    spec_.spans.clear();
    block_.reset();
    invalidate();
}

void Label::setRuns(const std::vector<TextRun>& runs) {
    std::string text;
    std::vector<TextSpan> spans;
    for (const TextRun& run : runs) {
        const std::string piece = utf8::repaired(run.text);
        // Spans count bytes of the joined, repaired text, so the offset is taken before the piece
        // is added: "Hi " and "Bob" give 0 and 3, each 3 long.
        spans.push_back({text.size(), piece.size(), run.color});
        text += piece;
    }
    change(spec_.text, text);
    change(spec_.spans, spans);
    setRgb(colors::white);
}

void Label::setFontSize(float fontSize) {
    change(spec_.fontSize, fontSize);
}

void Label::setFontFile(const std::string& path) {
    change(spec_.fontFile, path);
}

void Label::setBold(bool isBold) {
    change(spec_.isBold, isBold);
}

void Label::setLineSpacing(float spacing) {
    change(spec_.lineSpacing, spacing);
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    change(spec_.align, horizontal);
    change(verticalAlign_, vertical);
}

void Label::setBox(Size box) {
    change(spec_.width, std::max(box.width, 0.0F));
    change(boxHeight_, box.height);
}

void Label::setShapesEachCharacter(bool isApart) {
    change(isSpelled_, isApart);
}

void Label::shrinkToFit(Size room) {
    change(room_, room);
}

std::shared_ptr<const TextBlock> Label::layOut() const {
    TextSpec spec = room_ == Size() ? spec_ : shrunk(spec_, room_);
    // A box height without a width limits no lines here, though size() still reports it.
    if (boxHeight_ > 0 && spec.width > 0)
        limitLines(spec, boxHeight_);
    return runtime().typesetter().layOut(spec);
}

// The reference holds only until the next change of the label drops the block.
const TextBlock& Label::block() const {
    if (!block_)
        block_ = layOut();
    return *block_;
}

// Equal characters share a block: "11:11" shapes just "1" and ":". The pointers stay good until
// change() empties the cache; adding characters does not disturb them.
std::vector<const TextBlock*> Label::characterBlocks() const {
    std::vector<const TextBlock*> blocks;
    const std::string_view text = spec_.text;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = utf8::next(text, start);
        const std::string_view character = text.substr(start, end - start);
        auto found = characters_.find(character);
        if (found == characters_.end()) {
            TextSpec spec = spec_;
            spec.text = character;
            // The spans refer to positions in the whole text and mean nothing for one character.
            spec.spans.clear();
            found = characters_.emplace(character, runtime().typesetter().layOut(spec)).first;
        }
        blocks.push_back(found->second.get());
        start = end;
    }
    return blocks;
}

Size Label::size() const {
    if (isSpelled_) {
        // Starting from one line's height gives an empty text a height too.
        Size whole(0, Typesetter::lineHeight(spec_.fontSize));
        for (const TextBlock* block : characterBlocks())
            whole = {whole.width + block->size.width, std::max(whole.height, block->size.height)};
        return whole;
    }
    // The block is consulted only for a side that the box leaves open, so a box with both sides
    // set needs no layout here.
    return {spec_.width > 0 ? spec_.width : block().size.width,
            boxHeight_ > 0 ? boxHeight_ : block().size.height};
}

void Label::draw(Painter& painter) {
    painter.drawsOwnPropertiesOnly();
    if (isSpelled_) {
        painter.drawTextPieces(spec_.text, characterBlocks(), {0, height()}, color());
        return;
    }
    // Heights count upwards and the text is placed by its top edge. In a box of 100, a text of 60
    // leaves 40 spare; centred, its top is at 80.
    const float spare = height() - block().size.height;
    const float above = verticalAlign_ == VAlign::Top      ? 0
                        : verticalAlign_ == VAlign::Middle ? spare / 2
                                                           : spare;
    painter.drawText(block(), {0, height() - above}, color());
}

Size measureText(std::string_view text, float fontSize, float wrapWidth) {
    return runtime()
        .typesetter()
        .layOut({.text = utf8::repaired(text), .fontSize = fontSize, .width = wrapWidth})
        ->size;
}

} // namespace sudoku
