/*
 * Opens a listening TCP socket for an endpoint and runs a `Connections` object on it in a separate
 * thread. If no socket can be opened, the constructor starts no thread and leaves the reason in
 * `failure_`. The destructor stops the clients, joins the thread and only then frees them.
 */
#include "server/http/listener.h"

#include "server/http/connections.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <system_error>

namespace sudoku::server {
namespace {

/// Any address that the name resolves to, with SO_REUSEADDR so that a restart may take the port at once;
/// never SO_REUSEPORT, which would let a second server share the port unnoticed.
Descriptor listenOnTcp(const std::string& host, int port, std::optional<int>& bound) {
    addrinfo hints{
        .ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0)
        return Descriptor(-1);
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
    // The first address that passes every step wins; a failure at one step moves on to the next
    // address.
    for (const addrinfo* address = found; address; address = address->ai_next) {
        Descriptor socket(::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK,
                                   address->ai_protocol));
        const int on = 1;
        if (!socket.isOpen() ||
            ::setsockopt(socket.number(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
            ::bind(socket.number(), address->ai_addr, address->ai_addrlen) != 0 ||
            ::listen(socket.number(), SOMAXCONN) != 0)
            continue;
        // For port 0 the kernel picks a free port, so the real one is read back from the socket.
        sockaddr_storage local{};
        socklen_t size = sizeof local;
        ::getsockname(socket.number(), reinterpret_cast<sockaddr*>(&local), &size);
        bound = ntohs(local.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(local).sin6_port
                                                  : reinterpret_cast<const sockaddr_in&>(local).sin_port);
        return socket;
    }
    return Descriptor(-1);
}

} // namespace

// `listenOn` writes `port_` and `failure_` while `listening_` is being initialised, so both must
// stay declared before it.
Listener::Listener(const Endpoint& endpoint, Service service)
    : addresses_(endpoint.proxies, endpoint.networks), listening_(listenOn(endpoint)) {
    if (!listening_.isOpen())
        return;
    clients_ =
        std::make_unique<Connections>(listening_.number(), std::move(service), addresses_, endpoint.limits);
    // Started last, because the thread uses `clients_` at once.
    watcher_ = std::jthread([this] { clients_->run(); });
}

Descriptor Listener::listenOn(const Endpoint& endpoint) {
    errno = EADDRNOTAVAIL; // A name that does not resolve sets no error of its own.
    Descriptor socket = listenOnTcp(endpoint.address, endpoint.port, port_);
    if (!socket.isOpen())
        failure_ = std::generic_category().message(errno);
    return socket;
}

Listener::~Listener() {
    // Without clients no thread was started, and joining it would throw.
    if (!clients_)
        return;
    clients_->stop();
    // The thread runs inside `*clients_`, so it must end before that is freed.
    watcher_.join();
    clients_.reset();
}

} // namespace sudoku::server
