#pragma once

#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace sudoku {

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    /// Whole lines, as in "Content-Type: text/plain".
    std::vector<std::string> headers;
    std::string body;
    int connectTimeoutSeconds = 30;
    /// How long the server may keep silent once connected.
    int readTimeoutSeconds = 30;
    /// How long the whole request may take, so that a reply that trickles in cannot keep its page waiting.
    int totalTimeoutSeconds = 60;
};

struct HttpResponse {
    /// 0 when no complete reply arrived.
    int status = 0;
    std::string body;

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// Carries requests off the main thread. The game sends them through Runtime::sendHttp.
class HttpTransport {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~HttpTransport() = default;

    /// Calls `completion` at most once, on any thread; it need not once `cancellation` is requested.
    virtual void send(HttpRequest request, std::stop_token cancellation, Completion completion) = 0;
};

} // namespace sudoku
