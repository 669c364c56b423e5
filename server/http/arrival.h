#pragma once

#include "server/http/message.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku::server {

/// The most that one request may hold.
struct RequestLimits {
    std::size_t headBytes = 16 * 1024;
    std::size_t bodyBytes = 64 * 1024;
};

/// The bytes of one request as they come in, checked as they come: a head of bounded size, then a body of the
/// length that its one Content-Length gives, and exactly one Host line. The head is read strictly, once, by
/// this class alone: a header that another reader could take in another way (a blank before its colon, a
/// folded line, a control character) is refused, and there is no other way of framing a body.
class Arrival {
public:
    enum class State { Partial, Whole, Refused };

    explicit Arrival(RequestLimits limits = {}) : limits_(limits) {}

    State add(std::string_view bytes);

    bool hasHead() const { return bodyStart_.has_value(); }
    /// The memory that the request's bytes hold so far.
    std::size_t heldBytes() const { return bytes_.capacity(); }
    /// Why the request was refused.
    HttpCode refusal() const { return refusal_; }
    /// Whether the client waits for a word before it sends its body; true once.
    bool takeContinueRequest();
    /// Whether the client asked to keep the connection for another request, and sent nothing after this one:
    /// requests sent ahead are not taken. Before `take`.
    bool asksToKeepAlive() const;
    /// The entries of every X-Forwarded-For line, in order.
    const std::vector<std::string>& forwarded() const { return forwarded_; }
    /// The request, once it is whole, with its address left empty; the bytes are let go.
    Request take();

private:
    State refuse(HttpCode code);
    State readHead(std::string_view head);
    bool readRequestLine(std::string_view line);
    State state() const;

    RequestLimits limits_;
    std::string bytes_;
    std::optional<std::size_t> bodyStart_;
    std::size_t bodyLength_ = 0;
    bool expectsContinue_ = false;
    bool keepsAlive_ = false;
    bool closes_ = false;
    bool isFollowed_ = false;
    HttpCode refusal_ = HttpCode::BadRequest;
    Request request_;
    std::vector<std::string> forwarded_;
};

/// Reads a request's target, "/PATH?QUERY", into its path and query, each %XX as its byte and, in the
/// query, each '+' as a blank. Of a key given twice, both are kept in their order. False, with nothing read,
/// when the path holds an escaped slash, which no path of ours has.
bool readTarget(std::string_view target, Request& request);

} // namespace sudoku::server
