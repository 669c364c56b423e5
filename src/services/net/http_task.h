#pragma once

#include "services/net/extend_http_protocol_asyn.h"
#include "services/net/json.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sudoku {

/// The game server's URL for an action with its query, such as "clock.action".
std::string serverUrl(std::string_view action);
/// The URL of a file that the server keeps, such as "sdtrophy/trophylist.txt".
std::string serverFileUrl(std::string_view name);

struct HttpReply {
    int status = 0;
    /// Empty when the request failed.
    std::string body;

    /// Status 200 with a body.
    bool ok() const { return status == 200 && !body.empty(); }
    /// The parsed body; an empty value, whose `status()` is none, unless the reply is ok and valid JSON.
    Json json() const;
};

/// One request at a time, kept as a member by whoever wants the reply: the handler is never called once the
/// task is cancelled, started again or destroyed, so it may capture its owner.
///
///     HttpTask clock_{"GetClock"};
///     clock_.get(serverUrl("clock.action"), [this](const HttpReply& reply) { showDay(reply.json()); });
///
/// The handler runs on the main thread, never before `get` or `post` returns. The task is no longer pending
/// by then, and the handler may start it again or destroy it.
class HttpTask final : private ExtendHttpProtocolDelegate {
public:
    using Handler = std::function<void(const HttpReply&)>;

    explicit HttpTask(std::string tagPrefix) : tagPrefix_(std::move(tagPrefix)) {}
    HttpTask(const HttpTask&) = delete;
    HttpTask& operator=(const HttpTask&) = delete;
    ~HttpTask() { cancel(); }

    void get(std::string_view url, Handler handler, bool urlIsEscaped = false);
    /// The body is JSON.
    void post(std::string_view url, std::string body, Handler handler);

    bool isPending() const { return !tag_.empty(); }
    void cancel();

private:
    void restart(Handler handler);
    void didReceiveResponseData(const std::string& tag, int status, const std::string& body) override;

    std::string tagPrefix_;
    std::string tag_;
    Handler handler_;
};

} // namespace sudoku
