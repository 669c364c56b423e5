/*
 * Reads one HTTP request from bytes that arrive in pieces of any size. add() collects bytes until
 * the blank line that ends the head, has readHead() check the head and learn the body's length,
 * and then takes in just that many more. Once the state is Whole, take() hands the request over
 * and gives up the buffer. A refused request frees its bytes and keeps the code to answer with.
 * Whatever two parsers could read differently is refused rather than interpreted.
 */
#include "server/http/arrival.h"

#include "engine/data/text.h"

#include <algorithm>
#include <utility>

namespace sudoku::server {
namespace {

/// No header that the game sends comes near this, and a longer one is somebody probing.
constexpr std::size_t maxHeaderBytes = 1024;
constexpr std::string_view headEnd = "\r\n\r\n";

// Only `name` is lowered, so `expected` must be given in lower case.
bool sameName(std::string_view name, std::string_view expected) {
    return std::ranges::equal(name, expected, [](char one, char other) {
        return std::tolower(static_cast<unsigned char>(one)) == other;
    });
}

/// The characters that may make up a header's name. Anything else, a blank above all, could be read by
/// another parser as part of the name or as the end of it.
bool isNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// The cast matters where char is signed: bytes from 0x80 up would otherwise be negative and count
// as controls.
bool isControl(char c) {
    return static_cast<unsigned char>(c) < ' ' || c == 0x7F;
}

bool isPlainValue(std::string_view value) {
    return std::ranges::none_of(value, [](char c) { return isControl(c) && c != '\t'; });
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// The text with each %XX turned into its byte, and each '+' into a blank when `isQuery`.
std::string decodedUrl(std::string_view text, bool isQuery) {
    std::string decoded;
    decoded.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Both digits must be there and be valid, or the percent sign is kept as plain text. "%41"
        // gives 4 * 16 + 1 = 65, the letter A, while "%4" and "%G1" stay as they are.
        const int high = text[at] == '%' && at + 2 < text.size() ? hexValue(text[at + 1]) : -1;
        const int low = high >= 0 ? hexValue(text[at + 2]) : -1;
        if (low >= 0) {
            decoded += static_cast<char>(high * 16 + low);
            at += 2;
        } else {
            decoded += isQuery && text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

// The text is split before it is decoded, so an escaped "&" or "=" stays part of its name or
// value. "a=1&b" gives "1" for a and an empty text for b; a pair without a name is dropped. Equal
// keys keep their order, as a multimap inserts each behind its equals.
std::multimap<std::string, std::string> queryOf(std::string_view query) {
    std::multimap<std::string, std::string> fields;
    for (const std::string& pair : splitText(query, "&")) {
        const std::size_t equals = pair.find('=');
        std::string name = decodedUrl(std::string_view(pair).substr(0, equals), true);
        if (!name.empty())
            fields.emplace(std::move(name),
                           equals == std::string::npos ? "" : decodedUrl(pair.substr(equals + 1), true));
    }
    return fields;
}

} // namespace

bool readTarget(std::string_view target, Request& request) {
    const std::size_t question = target.find('?');
    const std::string_view path = target.substr(0, question);
    // An escaped slash would be one piece of the path to one reader and two to another.
    for (std::size_t at = path.find('%'); at != std::string_view::npos; at = path.find('%', at + 1)) {
        if (path.substr(at + 1, 2) == "2F" || path.substr(at + 1, 2) == "2f") {
            // Path and query are emptied, and the method is kept.
            request = Request{.method = request.method};
            return false;
        }
    }
    request.path = decodedUrl(path, false);
    // The first question mark divides the target; later ones belong to the query.
    request.query = question == std::string_view::npos ? std::multimap<std::string, std::string>{}
                                                       : queryOf(target.substr(question + 1));
    return true;
}

Arrival::State Arrival::add(std::string_view bytes) {
    if (bodyStart_) {
        // Whatever comes after the body is never read.
        const std::size_t wanted = *bodyStart_ + bodyLength_;
        // Remembered here because surplus bytes are not stored, so the buffer's size would not
        // show them later.
        isFollowed_ = isFollowed_ || bytes_.size() + bytes.size() > wanted;
        if (bytes_.size() < wanted)
            bytes_.append(bytes.substr(0, wanted - bytes_.size()));
        return state();
    }
    bytes_ += bytes;
    // The whole buffer is searched each time, since the four bytes may be split between two
    // pieces.
    const std::size_t end = bytes_.find(headEnd);
    if (end == std::string::npos)
        return bytes_.size() > limits_.headBytes ? refuse(HttpCode::HeadTooLarge) : State::Partial;
    bodyStart_ = end + headEnd.size();
    // The head keeps the break of its last line but not the blank line. For "GET / HTTP/1.1",
    // "Host: a" and the blank line, the end is found at 23, the head is 25 bytes and the body
    // starts at 27.
    const State read = readHead(std::string_view(bytes_).substr(0, end + 2));
    if (read == State::Partial)
        // Held to its length at once, so that it never grows by doubling.
        bytes_.reserve(*bodyStart_ + bodyLength_);
    return read;
}

// Must be asked before take(), which empties the buffer and so makes this false. Surplus bytes in
// the same piece as the head make the sizes differ; those that come later set isFollowed_. In both
// cases the connection cannot be reused, as those bytes are not kept for a next request.
bool Arrival::asksToKeepAlive() const {
    return keepsAlive_ && !closes_ && !isFollowed_ && bodyStart_ &&
           bytes_.size() == *bodyStart_ + bodyLength_;
}

bool Arrival::takeContinueRequest() {
    // The flag is cleared by asking, so this is true at most once, and not at all if the body is
    // already complete. state() is reached only if the flag was set, which happens after the
    // body's start is known.
    return std::exchange(expectsContinue_, false) && state() == State::Partial;
}

// Call it once, when the state is Whole. The body is cut to its announced length, and the swap
// releases the buffer's memory, which clear() would keep.
Request Arrival::take() {
    Request request = std::move(request_);
    request.body = bytes_.substr(*bodyStart_, bodyLength_);
    std::string().swap(bytes_);
    return request;
}

Arrival::State Arrival::refuse(HttpCode code) {
    refusal_ = code;
    std::string().swap(bytes_);
    return State::Refused;
}

/// `head` ends with the line break of its last line.
Arrival::State Arrival::readHead(std::string_view head) {
    // A long head that arrives together with its end never meets the size check in add(), so it is
    // checked here too.
    if (head.size() > limits_.headBytes)
        return refuse(HttpCode::HeadTooLarge);
    std::optional<std::string_view> length;
    int hosts = 0;
    std::size_t lineEnd = head.find("\r\n");
    if (!readRequestLine(head.substr(0, lineEnd)))
        return refuse(HttpCode::BadRequest);
    for (std::size_t start = lineEnd + 2; start < head.size(); start = lineEnd + 2) {
        lineEnd = head.find("\r\n", start);
        const std::string_view line = head.substr(start, lineEnd - start);
        if (line.size() > maxHeaderBytes)
            return refuse(HttpCode::HeadTooLarge);
        const std::size_t colon = line.find(':');
        const std::string_view name = line.substr(0, colon);
        const std::string_view value = colon == std::string::npos ? "" : trimmed(line.substr(colon + 1));
        // A folded line starts with a blank and has no name of its own.
        if (colon == std::string::npos || name.empty() || !std::ranges::all_of(name, isNameCharacter) ||
            !isPlainValue(line.substr(colon + 1)))
            return refuse(HttpCode::BadRequest);
        // The body is measured by its content-length alone, so one sent in chunks could not be
        // told from what follows it.
        if (sameName(name, "transfer-encoding"))
            return refuse(HttpCode::BadRequest);
        if (sameName(name, "content-length")) {
            // A repeated length is accepted if its text is the same: "5" twice passes, "5" and
            // "05" do not.
            if (length && *length != value)
                return refuse(HttpCode::BadRequest);
            length = value;
        }
        if (sameName(name, "host"))
            ++hosts;
        if (sameName(name, "connection")) {
            // The options add up over all such headers, and if both are named, asksToKeepAlive()
            // lets "close" win.
            for (const std::string& option : splitText(value, ",")) {
                keepsAlive_ = keepsAlive_ || sameName(trimmed(option), "keep-alive");
                closes_ = closes_ || sameName(trimmed(option), "close");
            }
        }
        if (sameName(name, "expect") && sameName(value, "100-continue"))
            expectsContinue_ = true;
        if (sameName(name, "x-forwarded-for")) {
            // Entries are appended in the order of their headers and, within a header, from left
            // to right.
            for (const std::string& entry : splitText(value, ","))
                if (!trimmed(entry).empty())
                    forwarded_.emplace_back(trimmed(entry));
        }
    }
    // Without exactly one, nobody can tell for sure which site the request is for.
    if (hosts != 1)
        return refuse(HttpCode::BadRequest);
    if (length) {
        // Checked before parsing, so that a sign is refused: neither "+5" nor "-1" is a length.
        const bool isDecimal = std::ranges::all_of(*length, [](char c) { return c >= '0' && c <= '9'; });
        const auto parsed = isDecimal ? parseInteger(*length) : std::nullopt;
        if (!parsed)
            return refuse(HttpCode::BadRequest);
        // Compared while still a 64-bit number, before it is narrowed to a size and reserved as
        // memory.
        if (*parsed > static_cast<std::int64_t>(limits_.bodyBytes))
            return refuse(HttpCode::BodyTooLarge);
        bodyLength_ = static_cast<std::size_t>(*parsed);
    }
    return state();
}

/// "METHOD TARGET HTTP/1.x", with one blank between each.
bool Arrival::readRequestLine(std::string_view line) {
    // If there is no first blank, the sum wraps to 0 and the second search finds none either, so
    // both are checked together below.
    const std::size_t first = line.find(' ');
    const std::size_t second = line.find(' ', first + 1);
    if (first == std::string::npos || second == std::string::npos)
        return false;
    const std::string_view method = line.substr(0, first);
    const std::string_view target = line.substr(first + 1, second - first - 1);
    const std::string_view version = line.substr(second + 1);
    // Extra blanks fail here: two in a row leave an empty target, and a third one further on ends
    // up in the version.
    if ((version != "HTTP/1.1" && version != "HTTP/1.0") || !target.starts_with('/') ||
        std::ranges::any_of(target, [](char c) { return isControl(c) || c == ' '; }))
        return false;
    if (method == "GET")
        request_.method = Method::Get;
    else if (method == "POST")
        request_.method = Method::Post;
    else
        return false;
    return readTarget(target, request_);
}

// Valid only after the head was found and while the buffer still holds it, for the subtraction is
// unsigned. Without a body, the request is whole as soon as its head is.
Arrival::State Arrival::state() const {
    return bytes_.size() - *bodyStart_ >= bodyLength_ ? State::Whole : State::Partial;
}

} // namespace sudoku::server
