#pragma once

#include "engine/platform/http.h"

#include <memory>

namespace sudoku {

/// HTTP through libcurl, all requests side by side on one thread that starts with the first. It speaks only
/// http and https, verifies certificates, gives up on a server that keeps silent for the request's read
/// time-out or sends a reply over 16 MB, and abandons what is in flight when it goes.
class CurlTransport : public HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;

    void send(HttpRequest request, std::stop_token cancellation, Completion completion) override;

private:
    class Pump;
    std::unique_ptr<Pump> pump_;
};

} // namespace sudoku
