#include "server/http/listener.h"

#include "engine/data/files.h"
#include "server/http/connections.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cstdio>
#include <filesystem>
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
    for (const addrinfo* address = found; address; address = address->ai_next) {
        Descriptor socket(::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK,
                                   address->ai_protocol));
        const int on = 1;
        if (!socket.isOpen() ||
            ::setsockopt(socket.number(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
            ::bind(socket.number(), address->ai_addr, address->ai_addrlen) != 0 ||
            ::listen(socket.number(), SOMAXCONN) != 0)
            continue;
        sockaddr_storage local{};
        socklen_t size = sizeof local;
        ::getsockname(socket.number(), reinterpret_cast<sockaddr*>(&local), &size);
        bound = ntohs(local.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(local).sin6_port
                                                  : reinterpret_cast<const sockaddr_in&>(local).sin_port);
        return socket;
    }
    return Descriptor(-1);
}

/// A socket's name must fit in a few more than a hundred bytes. One deeper in the file tree is reached
/// through its open folder instead, by a name that only this process can use.
struct LocalName {
    Descriptor folder{-1};
    std::string path;
};

std::optional<LocalName> reachableName(const std::string& path) {
    if (path.size() + sizeof ".new" <= sizeof sockaddr_un::sun_path)
        return LocalName{Descriptor(-1), path};
    const std::filesystem::path whole(path);
    Descriptor folder(::open(whole.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen())
        return std::nullopt;
    std::string alias = fmt::format("/proc/self/fd/{}/{}", folder.number(), whole.filename().string());
    if (alias.size() + sizeof ".new" > sizeof sockaddr_un::sun_path) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    return LocalName{std::move(folder), std::move(alias)};
}

/// Only its own user may connect, and the file goes in under its name at once, mode and all, in place of any
/// that a killed server left.
Descriptor listenLocally(const std::string& path) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    const std::string unfinished = path + ".new";
    unfinished.copy(address.sun_path, unfinished.size());
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    ::unlink(unfinished.c_str());
    const bool isOpen =
        socket.isOpen() &&
        ::bind(socket.number(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::chmod(unfinished.c_str(), 0600) == 0 && ::rename(unfinished.c_str(), path.c_str()) == 0 &&
        ::listen(socket.number(), SOMAXCONN) == 0;
    if (!isOpen) {
        ::unlink(unfinished.c_str());
        return Descriptor(-1);
    }
    return socket;
}

} // namespace

Listener::Listener(const Endpoint& endpoint, Service service)
    : addresses_(endpoint.proxies), listening_(listenOn(endpoint)) {
    if (!listening_.isOpen())
        return;
    clients_ =
        std::make_unique<Connections>(listening_.number(), std::move(service), addresses_, endpoint.limits);
    watcher_ = std::jthread([this] { clients_->run(); });
}

Descriptor Listener::listenOn(const Endpoint& endpoint) {
    errno = EADDRNOTAVAIL; // A name that does not resolve sets no error of its own.
    Descriptor socket = endpoint.localSocket.empty() ? listenOnTcp(endpoint.address, endpoint.port, port_)
                                                     : listenLocallyAt(endpoint.localSocket);
    if (!socket.isOpen())
        failure_ = std::generic_category().message(errno);
    return socket;
}

Descriptor Listener::listenLocallyAt(const std::string& path) {
    if (!files::makeFolders(std::filesystem::path(path).parent_path().string()))
        return Descriptor(-1);
    auto name = reachableName(path);
    if (!name)
        return Descriptor(-1);
    Descriptor socket = listenLocally(name->path);
    if (socket.isOpen()) {
        socketFolder_.emplace(std::move(name->folder));
        localSocket_ = std::move(name->path);
    }
    return socket;
}

Listener::~Listener() {
    if (!clients_)
        return;
    clients_->stop();
    watcher_.join();
    clients_.reset();
    if (!localSocket_.empty())
        ::unlink(localSocket_.c_str());
}

} // namespace sudoku::server
