/*
 * Holds the text clean-up, query pieces and size limits that the forum and ranking protocols
 * share. A player's name passes through all three text steps: decodedText, then displayText, then
 * singleLine.
 */
#include "online/protocol/wire.h"

#include "engine/data/base64.h"
#include "engine/data/text.h"
#include "services/utility.h"

#include <fmt/core.h>

namespace sudoku {
namespace {

constexpr std::size_t maxNameCharacters = 100;
// Five pages' worth, 5 * 20 = 100 entries; the rest of a longer reply is never read.
constexpr std::size_t maxPageEntries = 5 * rowsPerPage;

} // namespace

std::string singleLine(std::string_view text) {
    std::string line(text);
    // Breaks are removed rather than replaced by blanks, so "a\nb" becomes "ab".
    std::erase_if(line, [](char character) { return character == '\r' || character == '\n'; });
    return sudoku_trim(line);
}

std::string displayText(std::string_view text, std::size_t maxCharacters) {
    // Repair comes before the cut, so that characters are counted in valid UTF-8. The ellipsis
    // comes on top of maxCharacters, and only when something was cut.
    const std::string valid = utf8::repaired(text);
    const std::string_view kept = utf8::prefix(valid, maxCharacters);
    return std::string(kept) + (kept.size() < valid.size() ? "…" : "");
}

std::string decodedText(std::string_view encoded, std::size_t maxCharacters) {
    const std::string bytes = base64::decode(encoded).value_or("");
    return displayText(bytes.empty() ? encoded : bytes, maxCharacters);
}

std::string playerName(std::string_view encoded) {
    return singleLine(decodedText(encoded, maxNameCharacters));
}

std::string pagingQuery(int page) {
    return fmt::format("&p={}&n={}", page, rowsPerPage);
}

std::string tokenQuery(std::string_view token) {
    return token.empty() ? "" : fmt::format("&token={}", token);
}

std::span<const Json> pageEntries(const Json& reply) {
    const Json::Array& entries = reply["data"].array();
    // The span points into the reply's own array, so the reply must outlive it.
    return std::span(entries).first(std::min(entries.size(), maxPageEntries));
}

} // namespace sudoku
