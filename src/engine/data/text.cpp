/*
 * Parses integers, cuts and trims text, and steps through UTF-8 by the character.
 * leadingCharacterSize is the strict decoder: repaired walks the text with it, and isValid
 * compares that result with the input. The other UTF-8 functions only tell continuation bytes from
 * the rest, which is why they need valid text.
 */
#include "engine/data/text.h"

#include <algorithm>
#include <charconv>
#include <memory>

namespace sudoku {

std::optional<std::int64_t> parseInteger(std::string_view text) {
    std::int64_t value = 0;
    const char* begin = std::to_address(text.begin());
    const char* end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // For "12a" the read succeeds but stops at the "a", so the result is none.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<int> parseLeadingInteger(std::string_view text) {
    text = trimmed(text);
    // from_chars accepts a minus but no plus, so the plus is cut off here. "+-5" keeps its plus
    // and fails; without it, it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    int number = 0;
    const bool isRead = std::from_chars(text.begin(), text.end(), number).ec == std::errc();
    return isRead ? std::optional(number) : std::nullopt;
}

std::vector<std::string> splitText(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last piece `end` is npos: substr clamps the length to what is left, and the next
        // search finds nothing, which ends the loop.
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t start = text.find_first_not_of(blanks);
    if (start == std::string_view::npos)
        return {};
    return text.substr(start, text.find_last_not_of(blanks) - start + 1);
}

namespace utf8 {
namespace {

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The byte count of the character that the text starts with, or 0 when it starts with no valid one.
std::size_t leadingCharacterSize(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80)
        return lead == 0 ? 0 : 1;
    const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    // A stray continuation byte is below 0xC2 as well, so it is refused here.
    if (lead < 0xC2 || lead > 0xF4 || text.size() < size)
        return 0;
    // Keeps the payload bits of the lead byte. For E2 82 AC the size is 3 and the mask 0x0F, so
    // the code grows from 0x2 to 0x82 to 0x20AC.
    char32_t code = lead & (0x7F >> size);
    for (const char byte : text.substr(1, size - 1)) {
        if (!isContinuation(byte))
            return 0;
        code = (code << 6) | (byte & 0x3F);
    }
    // Indexed by size, to refuse a character written in more bytes than it needs: E0 80 AF decodes
    // to 0x2F, below 0x800.
    constexpr char32_t smallestOfSize[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < smallestOfSize[size] || code > 0x10FFFF || isSurrogate ? 0 : size;
}

} // namespace

std::string repaired(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::size_t size = leadingCharacterSize(text);
        result += size > 0 ? text.substr(0, size) : "\uFFFD";
        // An invalid start costs one byte only, so a valid character right after it is kept.
        text.remove_prefix(std::max<std::size_t>(size, 1));
    }
    return result;
}

bool isValid(std::string_view text) {
    return repaired(text) == text;
}

std::size_t length(std::string_view text) {
    return text.size() - std::ranges::count_if(text, isContinuation);
}

std::string_view prefix(std::string_view text, std::size_t characters) {
    std::size_t end = 0;
    for (; characters > 0 && end < text.size(); --characters)
        end = next(text, end);
    return text.substr(0, end);
}

// An offset at or past the end gives the text's size.
std::size_t next(std::string_view text, std::size_t offset) {
    do {
        ++offset;
    } while (offset < text.size() && isContinuation(text[offset]));
    return std::min(offset, text.size());
}

std::size_t previous(std::string_view text, std::size_t offset) {
    while (offset > 0) {
        if (!isContinuation(text[--offset]))
            break;
    }
    return offset;
}

} // namespace utf8
} // namespace sudoku
