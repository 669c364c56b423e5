#pragma once

#include "engine/platform/http.h"
#include "server/http/message.h"

#include <memory>
#include <string>

namespace sudoku::server {

class GameServer;

/// What a server would have read off the wire for `request`: the path with its escapes decoded, and the query
/// taken apart as a form is, "+" for a blank and every key kept in its order, so that the first of a repeated
/// key counts.
Request requestOf(const HttpRequest& request);

/// Hands the game's requests for its built-in server to that server inside this process, where nothing else
/// on the machine can take them, and sends all others on through `network`. The built-in server's requests
/// run side by side on two threads of their own, which start with the first and are joined when it goes,
/// after it has asked the server to stop; one cancelled before it runs is dropped. The server must outlive
/// it, and is done with when it goes.
class BuiltInTransport : public HttpTransport {
public:
    BuiltInTransport(GameServer& server, HttpTransport& network);
    ~BuiltInTransport() override;

    void send(HttpRequest request, std::stop_token cancellation, Completion completion) override;

private:
    class Workers;

    GameServer& server_;
    std::string baseUrl_;
    HttpTransport& network_;
    std::unique_ptr<Workers> workers_;
};

} // namespace sudoku::server
