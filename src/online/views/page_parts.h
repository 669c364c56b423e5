#pragma once

#include "ui/themed.h"

#include <string>

/// Small pieces that several online pages are built from.
namespace sudoku {

/// The pause between opening a page and its first request: the time that it takes to slide in.
inline constexpr double firstRequestDelay = 0.4;
/// What a page leaves free at its left and right.
inline constexpr float pageMargin = 40;

/// The visible width less both margins.
float contentWidth();
/// The screen under the header.
Rect areaBelowHeader();

/// The text for any request that came to nothing.
std::string failureText();
/// The player level that a score has earned, as in "Level 3".
std::string playerLevelText(int score);

/// Centres the node on the screen's width, `gap` under `above`.
void hangBelow(Node* node, const Node* above, float gap);

/// Covers the node with an invisible button.
void makeTappable(Node* node, std::function<void()> onTap);

/// One line of text that shrinks to stay within the page's margins.
Ref<Label> makeCaption(std::string_view text, float fontSize, ColorGetter color);
/// The label on a stretched picture that leaves `padding` at its left and right, and half of it above and
/// below.
Ref<Node> makeBadge(std::string_view picture, const Ref<Label>& label, float padding);
/// The wide blue button of a page.
Ref<Node> makeMainButton(std::string_view textKey, std::function<void()> onTap);
/// A text button in the accent colour.
Ref<Node> makeLinkButton(Size size, std::string_view textKey, float fontSize, std::function<void()> onTap);
/// A square picture of a 9x9 game's clues, placed by its bottom-left corner.
Ref<Node> makePuzzlePreview(std::string_view gameText, float side);

} // namespace sudoku
