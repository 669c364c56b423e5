#include "server/game_server.h"

#include "server/actions/context.h"
#include "server/actions/router.h"
#include "server/http/listener.h"

#include <fmt/format.h>

namespace sudoku::server {
namespace {

std::string urlOf(const Options& options, const Listener& listener) {
    if (!listener.isListening())
        return "";
    // The host is a mere name here: the transport that knows of the socket connects to it.
    if (!options.localSocket.empty())
        return fmt::format("http://localhost{}", pathPrefix);
    const std::string& address = options.address;
    const bool isIpv6 = address.find(':') != std::string::npos;
    return fmt::format("http://{}:{}{}", isIpv6 ? "[" + address + "]" : address, *listener.port(),
                       pathPrefix);
}

std::string whereOf(const Options& options) {
    return options.localSocket.empty() ? fmt::format("{} port {}", options.address, options.port)
                                       : options.localSocket;
}

} // namespace

struct GameServer::Parts {
    explicit Parts(Options options)
        : context(std::move(options), stop.get_token()),
          listener({.address = context.options.address,
                    .port = context.options.port,
                    .localSocket = context.options.localSocket,
                    .proxies = context.options.proxies},
                   {.answer = [this](const Request& request) { return route(context, request); },
                    .isCostly = isCostly,
                    .busy = busyReply}),
          baseUrl(urlOf(context.options, listener)) {}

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

const std::string& GameServer::localSocket() const {
    return parts_->listener.localSocket();
}

std::optional<std::string> GameServer::findProblem() {
    const Options& options = parts_->context.options;
    if (!parts_->listener.isListening())
        return fmt::format("cannot listen on {}: {}", whereOf(options), parts_->listener.failure());
    try {
        parts_->context.database.open();
        return std::nullopt;
    } catch (const std::exception& error) {
        return fmt::format("cannot keep the database in {}: {}", options.dataFolder, error.what());
    }
}

} // namespace sudoku::server
