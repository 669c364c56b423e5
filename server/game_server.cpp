#include "server/game_server.h"

#include "server/actions/context.h"
#include "server/actions/router.h"
#include "server/http/listener.h"

#include <fmt/format.h>

namespace sudoku::server {
namespace {

std::string urlOf(const std::string& address, int port) {
    const bool isIpv6 = address.find(':') != std::string::npos;
    return fmt::format("http://{}:{}{}", isIpv6 ? "[" + address + "]" : address, port, pathPrefix);
}

} // namespace

struct GameServer::Parts {
    explicit Parts(Options options)
        : context(std::move(options), stop.get_token()),
          listener(context.options.address, context.options.port,
                   [this](const Request& request) { return route(context, request); }),
          baseUrl(listener.port() ? urlOf(context.options.address, *listener.port()) : "") {}

    std::stop_source stop;
    Context context;
    // Ends before the context, and waits for the requests that use it.
    Listener listener;
    std::string baseUrl;
};

GameServer::GameServer(Options options) : parts_(std::make_unique<Parts>(std::move(options))) {}

GameServer::~GameServer() {
    parts_->stop.request_stop();
}

const std::string& GameServer::baseUrl() const {
    return parts_->baseUrl;
}

std::optional<std::string> GameServer::findProblem() {
    const Options& options = parts_->context.options;
    if (!parts_->listener.port())
        return fmt::format("cannot listen on {} port {}: {}", options.address, options.port,
                           parts_->listener.failure());
    try {
        parts_->context.database.open();
        return std::nullopt;
    } catch (const std::exception& error) {
        return fmt::format("cannot keep the database in {}: {}", options.dataFolder, error.what());
    }
}

} // namespace sudoku::server
