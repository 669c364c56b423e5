#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

/// The whole text as a decimal number with an optional minus sign; none for anything else or on overflow.
std::optional<std::int64_t> parseInteger(std::string_view text);

/// The number that the text starts with, after any white space and with an optional sign; none when there
/// are no digits or it does not fit.
std::optional<int> parseLeadingInteger(std::string_view text);

/// Cuts the text at every character of `separators` and leaves out empty pieces.
std::vector<std::string> splitText(std::string_view text, std::string_view separators);

/// The text without blanks, tabs and line breaks at its ends.
std::string_view trimmed(std::string_view text);

namespace utf8 {

/// The text with every byte that is not part of a valid character, and every NUL, replaced by U+FFFD.
std::string repaired(std::string_view text);
bool isValid(std::string_view text);

// These expect valid text.
std::size_t length(std::string_view text);
/// The first `characters` characters.
std::string_view prefix(std::string_view text, std::size_t characters);
/// The byte offset of the character after, or before, the one at `offset`; stays within the text.
std::size_t next(std::string_view text, std::size_t offset);
std::size_t previous(std::string_view text, std::size_t offset);

} // namespace utf8
} // namespace sudoku
