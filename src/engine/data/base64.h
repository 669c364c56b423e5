#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sudoku::base64 {

/// The standard alphabet, padded, without line breaks.
std::string encode(std::string_view bytes);

/// None when the text is not Base64. Line breaks are passed over and the padding may be missing.
std::optional<std::string> decode(std::string_view text);

} // namespace sudoku::base64
