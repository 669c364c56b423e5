#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace sudoku {

using FormatArgument = std::variant<std::int64_t, std::string_view>;

/// Fills a printf-style format that came from a translation. It knows "%d" (also "%ld" and "%i"), "%s",
/// their positional forms such as "%2$s", and "%%". A format whose placeholders do not match the arguments
/// in number and kind is returned as it stands.
std::string formatText(std::string_view format, std::initializer_list<FormatArgument> arguments);

} // namespace sudoku
