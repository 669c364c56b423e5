/*
 * A text field that edits UTF-8 text at a caret. Touches, keys and the input method change text_,
 * caret_ or composition_, and each change ends in refresh, which lays the text out, places the
 * caret, scrolls to it and restarts its blinking. draw only paints that result. caret_ is a byte
 * offset into text_ and must lie between characters; in a password field the laid-out text
 * consists of bullets, so offsets there differ and are converted.
 */
#include "engine/widgets/edit_box.h"

#include "engine/data/text.h"
#include "engine/runtime.h"
#include "engine/scene/painter.h"

namespace sudoku {
namespace {

constexpr std::string_view bullet = "\u2022";
constexpr std::string_view blinking = "blinking";
constexpr double blinkSeconds = 0.53;
constexpr float caretWidth = 4;

std::string withoutControls(std::string_view text, bool keepsLineBreaks) {
    std::string result = utf8::repaired(text);
    // Before the removal below, which would otherwise drop tabs altogether.
    std::ranges::replace(result, '\t', ' ');
    std::erase_if(result, [&](char c) {
        // Bytes of longer UTF-8 characters are negative where char is signed, and must stay. A
        // carriage return goes, so "\r\n" leaves "\n".
        return (c == '\x7F' || (c >= 0 && c < ' ')) && !(c == '\n' && keepsLineBreaks);
    });
    return result;
}

// The least change of `scroll` that shows the stretch from `start` to `end` and leaves no needless gap.
float scrolledToShow(float scroll, float start, float end, float window, float total) {
    // With a window of 100, a total of 150 and scroll 0, a caret from 120 to 124 gives 24. When
    // the text shrinks to 120, a scroll of 50 falls back to 20 if the caret allows it. Showing the
    // end wins over the other limits.
    return std::max(std::min({scroll, start, total - window}), std::max(end - window, 0.0F));
}

} // namespace

EditBox::EditBox(Size size, float fontSize) : fontSize_(fontSize) {
    anchorAtCenter();
    setSize(size);
    setColor(colors::black);
    setTouchMode(TouchMode::Swallowing);
    // draw and pressKey use block_ without a check, so there must be a layout from the start.
    refresh();
}

void EditBox::setText(std::string_view text) {
    text_ = utf8::repaired(text);
    caret_ = text_.size();
    refresh();
}

void EditBox::setPlaceholder(std::string_view text, Color color) {
    placeholder_ = utf8::repaired(text);
    placeholderColor_ = color;
    refresh();
}

void EditBox::setPassword(bool isPassword) {
    isPassword_ = isPassword;
    refresh();
}

void EditBox::setMultiline(bool isMultiline) {
    isMultiline_ = isMultiline;
    refresh();
}

bool EditBox::onTouchBegan(const Touch& touch) {
    return contains(touch.location);
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (!contains(touch.location))
        return;
    const Point local = toLocal(touch.location);
    // Node coordinates grow upwards, those of the text downwards from its top left corner.
    moveCaretTo({local.x - textCorner().x, textCorner().y - local.y});
    runtime().input().setFocus(this);
}

void EditBox::onFocusChanged(bool hasFocus) {
    hasFocus_ = hasFocus;
    // Unfinished composition is dropped whether focus comes or goes.
    composition_.clear();
    refresh();
    if (!hasFocus)
        unschedule(blinking);
    // Off stage, the page that listens may be gone already.
    if (!delegate_ || !isOnStage())
        return;
    if (hasFocus)
        delegate_->editingBegan();
    else
        delegate_->editingEnded();
}

void EditBox::insertText(std::string_view text) {
    composition_.clear();
    // The inner min keeps the unsigned difference from wrapping: a limit of 10 with 12 characters
    // present leaves room for 0.
    const std::size_t room = maxLength_ - std::min(maxLength_, utf8::length(text_));
    replace(caret_, caret_, utf8::prefix(withoutControls(text, isMultiline_), room));
}

void EditBox::setComposition(std::string_view text) {
    // Kept apart from text_ and only displayed at the caret, until insertText brings the final
    // text.
    composition_ = withoutControls(text, false);
    refresh();
}

void EditBox::pressKey(EditKey key) {
    // While an input method composes, the keys are its own.
    if (!composition_.empty())
        return;
    const float line = Typesetter::lineHeight(fontSize_);
    // Vertical moves aim at the middle of a line, clear of its borders: with lines of 40 and the
    // caret at 40, Up aims at 20, inside the first line.
    const float middle = caretPlace_.y + line / 2;
    switch (key) {
    case EditKey::Backspace: replace(utf8::previous(text_, caret_), caret_, ""); break;
    case EditKey::Delete: replace(caret_, utf8::next(text_, caret_), ""); break;
    case EditKey::Left: setCaret(utf8::previous(text_, caret_)); break;
    case EditKey::Right: setCaret(utf8::next(text_, caret_)); break;
    case EditKey::Up: moveCaretTo({caretPlace_.x, middle - line}); break;
    case EditKey::Down: moveCaretTo({caretPlace_.x, middle + line}); break;
    // Just left of the text, and for End just right of the widest line, so the nearest place in
    // the caret's own line is found.
    case EditKey::Home: moveCaretTo({-1, middle}); break;
    case EditKey::End: moveCaretTo({block_->size.width + 1, middle}); break;
    case EditKey::Paste: insertText(runtime().keyboard().clipboardText()); break;
    case EditKey::Enter: pressEnter(); break;
    case EditKey::NextField: runtime().input().moveFocus(1); break;
    case EditKey::PreviousField: runtime().input().moveFocus(-1); break;
    }
}

void EditBox::pressEnter() {
    if (isMultiline_)
        insertText("\n");
    else
        runtime().input().setFocus(nullptr);
}

void EditBox::replace(std::size_t from, std::size_t to, std::string_view text) {
    text_.replace(from, to - from, text);
    // The caret lands behind the new text, or where the removed stretch began.
    setCaret(from + text.size());
}

void EditBox::setCaret(std::size_t offset) {
    caret_ = offset;
    refresh();
}

void EditBox::moveCaretTo(Point fromTopLeft) {
    const std::size_t offset = runtime().typesetter().offsetAt(specFor(masked(text_)), fromTopLeft);
    // Each bullet stands for one character: offset 6 with bullets of 3 bytes means two characters,
    // and the size of that prefix is the offset in text_.
    setCaret(isPassword_ ? utf8::prefix(text_, offset / bullet.size()).size() : offset);
}

std::string EditBox::masked(std::string_view text) const {
    if (!isPassword_)
        return std::string(text);
    std::string bullets;
    for (std::size_t count = utf8::length(text); count > 0; --count)
        bullets += bullet;
    return bullets;
}

TextSpec EditBox::specFor(std::string text) const {
    // A multiline text leaves room for the caret behind a full line.
    return {.text = std::move(text), .fontSize = fontSize_, .width = isMultiline_ ? width() - caretWidth : 0};
}

bool EditBox::showsPlaceholder() const {
    return text_.empty() && composition_.empty();
}

void EditBox::refresh() {
    Typesetter& typesetter = runtime().typesetter();
    // Composed text stands before the caret. The size of this masked string, not caret_, is the
    // caret's offset in the layout.
    const std::string beforeCaret = masked(text_.substr(0, caret_) + composition_);
    const TextSpec spec = specFor(beforeCaret + masked(text_.substr(caret_)));
    const TextSpec hint{
        .text = placeholder_, .fontSize = fontSize_, .width = width(), .maxLines = isMultiline_ ? 0 : 1};
    block_ = typesetter.layOut(showsPlaceholder() ? hint : spec);
    // Measured in the real text even while the placeholder shows, so the caret then stands where
    // typing will start.
    caretPlace_ = typesetter.caretAt(spec, beforeCaret.size());
    // Needs the new block_ and caretPlace_, and must precede lightCaret, which reports the
    // scrolled caret position.
    scrollToCaret();
    if (hasFocus_)
        lightCaret();
    invalidate();
}

void EditBox::scrollToCaret() {
    const Size text = block_->size;
    const float line = Typesetter::lineHeight(fontSize_);
    if (isMultiline_)
        scroll_ = {0, scrolledToShow(scroll_.y, caretPlace_.y, caretPlace_.y + line, height(), text.height)};
    else
        scroll_ = {scrolledToShow(scroll_.x, caretPlace_.x, caretPlace_.x + caretWidth, width(),
                                  text.width + caretWidth),
                   0};
}

void EditBox::lightCaret() {
    isCaretLit_ = true;
    // A schedule of the same name is replaced, so the caret stays lit for a full interval after
    // each refresh.
    schedule(blinking, blinkSeconds, [this](double) {
        isCaretLit_ = !isCaretLit_;
        invalidate();
    });
    runtime().keyboard().beginTextInput({toWorld(caretBox().origin()), caretBox().size()});
}

Point EditBox::textCorner() const {
    // A single line is centred: a height of 60 and a line of 40 put its top at 50 and its bottom
    // at 10.
    const float top = isMultiline_ ? height() : (height() + Typesetter::lineHeight(fontSize_)) / 2;
    return {-scroll_.x, top + scroll_.y};
}

Rect EditBox::caretBox() const {
    const float line = Typesetter::lineHeight(fontSize_);
    // caretPlace_ counts down from the text's top, and a further line leads to the lower edge,
    // where the box has its origin.
    return {textCorner() + Point(caretPlace_.x, -caretPlace_.y - line), Size(caretWidth, line)};
}

void EditBox::draw(Painter& painter) {
    const Painter::State unclipped = painter.state();
    // Scrolled text may reach beyond the box.
    painter.clip(Rect({}, size()));
    painter.drawText(*block_, textCorner(), showsPlaceholder() ? placeholderColor_ : color());
    if (hasFocus_ && isCaretLit_)
        painter.fill(caretBox(), color());
    painter.restore(unclipped);
}

} // namespace sudoku
