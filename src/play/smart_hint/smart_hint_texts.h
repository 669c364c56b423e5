#pragma once

#include "puzzle_engine/hints/smh_hint_result.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace sudoku {

inline constexpr int smartHintPageCount = 3;

/// A stretch of a paragraph. The highlighted ones tie the sentence to the picture on the board.
struct SmartHintTextRun {
    std::string text;
    bool isHighlighted = false;

    bool operator==(const SmartHintTextRun&) const = default;
};

using SmartHintParagraph = std::vector<SmartHintTextRun>;

struct SmartHintPage {
    std::string title;
    std::vector<SmartHintParagraph> paragraphs;
};

using SmartHintPages = std::array<SmartHintPage, smartHintPageCount>;

/// Gives the text of a localisation key.
using TextLookup = std::function<std::string(std::string_view key)>;

/// Why the hint holds, in words.
SmartHintPages prepareText(const SmhHintResult& hint, const TextLookup& localise);

/// The text with the first occurrence of each phrase highlighted. Phrases that overlap become one run.
SmartHintParagraph highlightPhrases(const std::string& text, const std::vector<std::string>& phrases);

} // namespace sudoku
