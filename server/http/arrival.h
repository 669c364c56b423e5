#pragma once

#include "server/http/message.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace sudoku::server {

/// The bytes of one request as they come in, checked as they come: a head of bounded size, then a body of the
/// length that its one Content-Length gives. The server takes no other way of framing a body, so a request
/// can never mean one thing here and another to the parser that reads it later.
class Arrival {
public:
    enum class State { Partial, Whole, Refused };

    State add(std::string_view bytes);

    bool hasHead() const { return bodyStart_.has_value(); }
    /// Why the request was refused.
    HttpCode refusal() const { return refusal_; }
    /// Whether the client waits for a word before it sends its body; true once.
    bool takeContinueRequest();
    /// The request, head and body, once it is whole.
    std::string take() { return std::move(bytes_); }

private:
    State refuse(HttpCode code);
    State readHead(std::string_view head);
    State state() const;

    std::string bytes_;
    std::optional<std::size_t> bodyStart_;
    std::size_t bodyLength_ = 0;
    bool expectsContinue_ = false;
    HttpCode refusal_ = HttpCode::BadRequest;
};

} // namespace sudoku::server
