#pragma once

#include "engine/platform/http.h"

#include <atomic>
#include <memory>
#include <optional>

namespace sudoku {

/// The network of a test. A request follows the newest rule whose text its URL contains; without one it goes
/// on to the test's real server, or fails when there is none.
class ScriptedHttp : public HttpTransport {
public:
    /// None leaves the request waiting for answer().
    using Script = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    ScriptedHttp() = default;

    /// Where requests without a rule go on to; null fails them. It must outlive their completions.
    void forwardTo(HttpTransport* network) { network_ = network; }

    void reply(const std::string& urlPart, int status, const std::string& body);
    /// As if the server could not be reached.
    void fail(const std::string& urlPart) { reply(urlPart, 0, ""); }
    void hold(const std::string& urlPart);
    void script(const std::string& urlPart, Script script);
    void clearRules() { rules_.clear(); }
    /// Changes the real server's replies to later requests on their way back, on another thread; null for
    /// none.
    void setTampering(std::function<void(HttpResponse&)> tamper) { tamper_ = std::move(tamper); }

    /// Completes the oldest held request that matches, even one the game has cancelled. False without one.
    bool answer(const std::string& urlPart, int status, const std::string& body);
    /// Lets every held request go on to the server.
    void releaseHeld();

    /// Every request so far whose URL contains the text.
    std::vector<HttpRequest> requests(const std::string& urlPart = {}) const;
    void forgetRequests() { requests_.clear(); }
    bool isWaitingForServer() const;

    void send(HttpRequest request, std::stop_token cancellation, Completion completion) override;

private:
    struct Pending {
        HttpRequest request;
        std::stop_token cancellation;
        Completion completion;
    };
    struct Forwarded {
        std::stop_token cancellation;
        std::shared_ptr<std::atomic<bool>> isDone;

        bool isOver() const { return *isDone || cancellation.stop_requested(); }
    };

    void forward(Pending pending);

    std::vector<std::pair<std::string, Script>> rules_;
    std::function<void(HttpResponse&)> tamper_;
    std::vector<HttpRequest> requests_;
    std::vector<Pending> held_;
    std::vector<Forwarded> forwarded_;
    HttpTransport* network_ = nullptr;
};

} // namespace sudoku
