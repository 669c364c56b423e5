#include "server/http/arrival.h"

#include "engine/data/text.h"

#include <algorithm>
#include <utility>

namespace sudoku::server {
namespace {

constexpr std::size_t maxHeadBytes = 16 * 1024;
/// httplib matches a "Range" header with a recursive regular expression, and a long one overflows the stack.
constexpr std::size_t maxHeaderBytes = 1024;
constexpr std::size_t maxBodyBytes = 64 * 1024;
constexpr std::string_view headEnd = "\r\n\r\n";

bool sameName(std::string_view name, std::string_view expected) {
    return std::ranges::equal(name, expected, [](char one, char other) {
        return std::tolower(static_cast<unsigned char>(one)) == other;
    });
}

} // namespace

Arrival::State Arrival::add(std::string_view bytes) {
    bytes_ += bytes;
    if (bodyStart_)
        return state();
    const std::size_t end = bytes_.find(headEnd);
    if (end == std::string::npos)
        return bytes_.size() > maxHeadBytes ? refuse(HttpCode::HeadTooLarge) : State::Partial;
    bodyStart_ = end + headEnd.size();
    return readHead(std::string_view(bytes_).substr(0, end));
}

bool Arrival::takeContinueRequest() {
    return std::exchange(expectsContinue_, false) && state() == State::Partial;
}

Arrival::State Arrival::refuse(HttpCode code) {
    refusal_ = code;
    return State::Refused;
}

Arrival::State Arrival::readHead(std::string_view head) {
    if (head.size() > maxHeadBytes)
        return refuse(HttpCode::HeadTooLarge);
    std::optional<std::string_view> length;
    const auto lines = splitText(head, "\n");
    if (lines.empty())
        return refuse(HttpCode::BadRequest);
    for (auto line = std::next(lines.begin()); line != lines.end(); ++line) {
        if (line->size() > maxHeaderBytes)
            return refuse(HttpCode::HeadTooLarge);
        const std::string_view header = *line;
        const std::size_t colon = header.find(':');
        const std::string_view name = header.substr(0, colon);
        const std::string_view value = colon == std::string::npos ? "" : trimmed(header.substr(colon + 1));
        if (sameName(name, "transfer-encoding"))
            return refuse(HttpCode::BadRequest);
        if (sameName(name, "content-length")) {
            if (length && *length != value)
                return refuse(HttpCode::BadRequest);
            length = value;
        }
        if (sameName(name, "expect") && sameName(value, "100-continue"))
            expectsContinue_ = true;
    }
    if (length) {
        const bool isDecimal = std::ranges::all_of(*length, [](char c) { return c >= '0' && c <= '9'; });
        const auto parsed = isDecimal ? parseInteger(*length) : std::nullopt;
        if (!parsed)
            return refuse(HttpCode::BadRequest);
        if (*parsed > static_cast<std::int64_t>(maxBodyBytes))
            return refuse(HttpCode::BodyTooLarge);
        bodyLength_ = static_cast<std::size_t>(*parsed);
    }
    return state();
}

Arrival::State Arrival::state() const {
    return bytes_.size() - *bodyStart_ >= bodyLength_ ? State::Whole : State::Partial;
}

} // namespace sudoku::server
