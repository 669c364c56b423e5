/*
 * Ties the game server's parts together: a stop source, the context that actions work on, and a
 * listener if the options ask for one. Requests from the network and those handed to answer() go
 * through the same route() on the same context, so both paths behave alike. Stopping is one
 * signal, whose token the context received when it was built.
 */
#include "server/game_server.h"

#include "server/actions/context.h"
#include "server/actions/router.h"
#include "server/http/listener.h"

#include <fmt/format.h>

namespace sudoku::server {
namespace {

std::string urlOf(const Options& options, const std::optional<Listener>& listener) {
    if (!listener)
        return fmt::format("http://localhost{}", pathPrefix);
    // An empty address tells the caller that listening failed; the port is read only after this
    // check.
    if (!listener->isListening())
        return "";
    const std::string& address = options.address;
    const bool isIpv6 = address.find(':') != std::string::npos;
    return fmt::format("http://{}:{}{}", isIpv6 ? "[" + address + "]" : address, *listener->port(),
                       pathPrefix);
}

} // namespace

struct GameServer::Parts {
    explicit Parts(Options options) : context(std::move(options), stop.get_token()) {
        if (context.options.listens)
            listener.emplace(
                Endpoint{.address = context.options.address,
                         .port = context.options.port,
                         .proxies = context.options.proxies,
                         .networks = context.options.networks},
                Service{.answer = [this](const Request& request) { return route(context, request); },
                        .workOf = [this](const Request& request) { return workOf(context, request); },
                        .busy = busyReply});
        baseUrl = urlOf(context.options, listener);
    }

    // Declared before the context, whose constructor takes a token from it.
    std::stop_source stop;
    Context context;
    // Ends before the context, and waits for the requests that use it.
    std::optional<Listener> listener;
    std::string baseUrl;
};

GameServer::GameServer(Options options) : parts_(std::make_unique<Parts>(std::move(options))) {}

// The stop is requested before the parts are destroyed, so that the listener, which waits for its
// running requests, does not wait for slow work to finish.
GameServer::~GameServer() {
    parts_->stop.request_stop();
}

void GameServer::stop() {
    parts_->stop.request_stop();
}

const std::string& GameServer::baseUrl() const {
    return parts_->baseUrl;
}

Reply GameServer::answer(const Request& request) {
    return route(parts_->context, request);
}

// Checks the proxies first, then the socket, then the database, and reports just the first
// problem. An empty result means that the database is open as well.
std::optional<std::string> GameServer::findProblem() {
    const Options& options = parts_->context.options;
    const std::optional<Listener>& listener = parts_->listener;
    for (const std::string& proxy : options.proxies) {
        if (!ClientAddress::isProxyName(proxy))
            return fmt::format("cannot take {} for a proxy: it is no numeric address or range", proxy);
    }
    if (listener && !listener->isListening())
        return fmt::format("cannot listen on {} port {}: {}", options.address, options.port,
                           listener->failure());
    try {
        parts_->context.database.open();
        return std::nullopt;
    } catch (const std::exception& error) {
        return fmt::format("cannot keep the database in {}: {}", options.dataFolder, error.what());
    }
}

} // namespace sudoku::server
