/*
 * Converts between bytes and Base64 text: both directions shift input into a bit buffer and take
 * groups off its top, with bitCount telling how many low bits are still unread.
 */
#include "engine/data/base64.h"

namespace sudoku::base64 {
namespace {
constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char byte : bytes) {
        bits = (bits << 8) | static_cast<unsigned char>(byte);
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += alphabet[(bits >> (bitCount - 6)) & 63];
    }
    if (bitCount > 0)
        text += alphabet[(bits << (6 - bitCount)) & 63];
    // Two letters need (4 - 2) % 4 = 2 signs; the outer remainder turns 4 into 0 for full groups.
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<std::string> decode(std::string_view text) {
    // With nothing but padding, npos + 1 wraps to 0 and leaves an empty text.
    text = text.substr(0, text.find_last_not_of("=\r\n") + 1);
    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char c : text) {
        if (c == '\r' || c == '\n')
            continue;
        const std::size_t value = alphabet.find(c);
        if (value == std::string_view::npos)
            return std::nullopt;
        bits = (bits << 6) | value;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // "TWE" gives "Ma", and its last two bits are dropped.
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    // A lone last character holds less than a byte.
    if (bitCount == 6)
        return std::nullopt;
    return bytes;
}

} // namespace sudoku::base64
