/*
 * Fills a translated format in one pass from front to back, all or nothing. `filled` copies plain
 * characters and, at a percent sign, lets `takePlaceholder` consume the placeholder whose argument
 * it then appends. Both shorten the same view, so what is left of it marks the position. The first
 * mismatch gives up the result, and formatText returns the format instead.
 */
#include "services/text/format.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace sudoku {
namespace {

struct Placeholder {
    std::optional<std::size_t> position;
    bool wantsText = false;
};

bool skip(std::string_view& text, std::string_view start) {
    const bool found = text.starts_with(start);
    text.remove_prefix(found ? start.size() : 0);
    return found;
}

/// Takes what follows a percent sign off the front of `rest`.
std::optional<Placeholder> takePlaceholder(std::string_view& rest) {
    Placeholder placeholder;
    if (rest.size() > 1 && rest[0] >= '1' && rest[0] <= '9' && rest[1] == '$') {
        // The text counts from 1 and the arguments from 0: "%2$s" gives position 1. Only one digit
        // is read, so positions end at 9.
        placeholder.position = rest[0] - '1';
        rest.remove_prefix(2);
    }
    placeholder.wantsText = skip(rest, "s");
    if (placeholder.wantsText || skip(rest, "d") || skip(rest, "ld") || skip(rest, "i"))
        return placeholder;
    return std::nullopt;
}

std::string textOf(const FormatArgument& argument) {
    const auto* text = std::get_if<std::string_view>(&argument);
    return text ? std::string(*text) : std::to_string(std::get<std::int64_t>(argument));
}

std::optional<std::string> filled(std::string_view rest, const std::vector<FormatArgument>& arguments) {
    std::string result;
    std::vector<bool> used(arguments.size());
    std::size_t next = 0;
    while (!rest.empty()) {
        // Has to be tried before the single sign, or "%%" would count as a malformed placeholder.
        if (skip(rest, "%%")) {
            result += '%';
        } else if (skip(rest, "%")) {
            const auto placeholder = takePlaceholder(rest);
            // A positional placeholder leaves `next` alone: in "%2$s %d" the "%d" still takes the
            // first argument.
            const std::size_t index = placeholder && placeholder->position ? *placeholder->position : next++;
            // The index is checked before the kind, because the kind is read from
            // arguments[index].
            if (!placeholder || index >= arguments.size() ||
                placeholder->wantsText != std::holds_alternative<std::string_view>(arguments[index]))
                return std::nullopt;
            result += textOf(arguments[index]);
            used[index] = true;
        } else {
            result += rest.front();
            rest.remove_prefix(1);
        }
    }
    // An argument that was never used is a mismatch too, while one used twice is fine: "%1$s %1$s"
    // takes a single argument.
    return std::ranges::count(used, false) == 0 ? std::optional(result) : std::nullopt;
}

} // namespace

std::string formatText(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    return filled(format, arguments).value_or(std::string(format));
}

} // namespace sudoku
