#include "server/http/listener.h"

#include "engine/data/files.h"
#include "engine/data/text.h"
#include "server/http/connections.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace sudoku::server {
namespace {

/// The game uses none of these, and each lets a short request cause a great deal of work.
void dropCostlyFeatures(httplib::Request& request) {
    request.headers.erase("Accept-Encoding");
    request.headers.erase("Content-Encoding");
    // Without a type, a body is never taken apart as a form.
    request.headers.erase("Content-Type");
    // The whole body is in already, and the client was told to go on when it asked.
    request.headers.erase("Expect");
    request.ranges.clear();
}

/// httplib's default, SO_REUSEPORT, would let a second server share the port unnoticed.
void allowRestartOnPort(socket_t socket) {
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

/// A proxy names its client last in X-Forwarded-For. From anybody else that header could be anybody's word.
std::string clientOf(const httplib::Request& request) {
    const std::string& peer = request.remote_addr;
    const std::string forwarded = request.get_header_value("X-Forwarded-For");
    if (!isLocalProxy(peer) || forwarded.empty())
        return peer;
    return std::string(trimmed(std::string_view(forwarded).substr(forwarded.rfind(',') + 1)));
}

httplib::Server::Handler adapted(Method method, Listener::Handler handler) {
    return [method, handler = std::move(handler)](const httplib::Request& request,
                                                  httplib::Response& response) {
        const Reply reply = handler({method, request.path, request.params, request.body, clientOf(request)});
        response.status = static_cast<int>(reply.code);
        response.set_content(reply.body, reply.contentType);
    };
}

/// A request that has come in whole, for httplib to read, and the reply that it writes.
class Exchange : public httplib::Stream {
public:
    Exchange(std::string request, std::string address)
        : request_(std::move(request)), address_(std::move(address)) {}

    std::string takeReply() { return std::move(reply_); }

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* data, size_t size) override {
        const std::size_t count = request_.copy(data, size, read_);
        read_ += count;
        return static_cast<ssize_t>(count);
    }
    ssize_t write(const char* data, size_t size) override {
        reply_.append(data, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = address_;
        port = 0;
    }
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return INVALID_SOCKET; }

private:
    std::string request_;
    std::size_t read_ = 0;
    std::string address_;
    std::string reply_;
};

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

/// Opens up the parts of httplib's server that lie on either side of its accept loop.
class Listener::Protocol : private httplib::Server {
public:
    explicit Protocol(Listener::Handler handler) {
        const std::string anyShortPath = ".{1,64}";
        Get(anyShortPath, adapted(Method::Get, handler));
        Post(anyShortPath, adapted(Method::Post, std::move(handler)));
        set_socket_options(allowRestartOnPort);
        set_tcp_nodelay(true);
    }

    /// Gives the port that it has to `port`.
    Descriptor listenOn(const std::string& address, int port, std::optional<int>& bound) {
        const int taken = port == 0 ? bind_to_any_port(address) : bind_to_port(address, port) ? port : -1;
        Descriptor socket(svr_sock_.exchange(INVALID_SOCKET));
        // httplib's queue of five would turn away a crowd.
        if (taken < 0 || ::listen(socket.number(), SOMAXCONN) != 0 ||
            ::fcntl(socket.number(), F_SETFL, O_NONBLOCK) != 0)
            return Descriptor(-1);
        bound = taken;
        return socket;
    }

    std::string answer(std::string request, const std::string& address) {
        Exchange exchange(std::move(request), address);
        bool closed = false;
        process_request(exchange, true, closed, dropCostlyFeatures);
        return exchange.takeReply();
    }
};

Listener::Listener(const Endpoint& endpoint, Handler handler)
    : protocol_(std::make_unique<Protocol>(std::move(handler))), listening_(listenOn(endpoint)) {
    if (!listening_.isOpen())
        return;
    clients_ = std::make_unique<Connections>(listening_.number(),
                                             [this](std::string request, const std::string& address) {
                                                 return protocol_->answer(std::move(request), address);
                                             });
    watcher_ = std::jthread([this] { clients_->run(); });
}

Descriptor Listener::listenOn(const Endpoint& endpoint) {
    errno = EADDRNOTAVAIL; // A name that does not resolve sets no error of its own.
    Descriptor socket = endpoint.localSocket.empty()
                            ? protocol_->listenOn(endpoint.address, endpoint.port, port_)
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
