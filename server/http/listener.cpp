#include "server/http/listener.h"

#include "server/http/connection.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <system_error>

namespace sudoku::server {
namespace {

using namespace std::chrono_literals;

/// Further clients wait in the socket's queue.
constexpr std::size_t maxClients = 128;
constexpr std::size_t maxBodyBytes = 64 * 1024;
constexpr auto pauseWhenFull = 5ms;
constexpr auto forever = -1ms;

/// The game uses none of these, and each lets a short request cause a great deal of work.
void dropCostlyFeatures(httplib::Request& request) {
    request.headers.erase("Accept-Encoding");
    request.headers.erase("Content-Encoding");
    // Without a type, a body is never taken apart as a form.
    request.headers.erase("Content-Type");
    request.ranges.clear();
}

/// httplib's default, SO_REUSEPORT, would let a second server share the port unnoticed.
void allowRestartOnPort(socket_t socket) {
    const int on = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

httplib::Server::Handler adapted(Method method, Listener::Handler handler) {
    return
        [method, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
            const Reply reply = handler({method, request.path, request.params, request.body});
            response.status = static_cast<int>(reply.code);
            response.set_content(reply.body, reply.contentType);
        };
}

} // namespace

/// Opens up the parts of httplib's server that lie on either side of its accept loop.
class Listener::Protocol : private httplib::Server {
public:
    explicit Protocol(Listener::Handler handler) {
        const std::string anyShortPath = ".{1,64}";
        Get(anyShortPath, adapted(Method::Get, handler));
        Post(anyShortPath, adapted(Method::Post, std::move(handler)));
        set_payload_max_length(maxBodyBytes);
        set_socket_options(allowRestartOnPort);
        set_tcp_nodelay(true);
    }
    ~Protocol() override { const Descriptor closing(socket()); }

    std::optional<int> open(const std::string& address, int port) {
        const int bound = port == 0 ? bind_to_any_port(address) : bind_to_port(address, port) ? port : -1;
        // httplib's queue of five would turn away a crowd.
        if (bound < 0 || ::listen(socket(), SOMAXCONN) != 0 || ::fcntl(socket(), F_SETFL, O_NONBLOCK) != 0)
            return std::nullopt;
        return bound;
    }

    int socket() const { return svr_sock_; }

    void answer(Descriptor client, int stopEvent) {
        Connection connection(std::move(client), stopEvent);
        bool closed = false;
        process_request(connection, true, closed, dropCostlyFeatures);
        connection.finish();
    }
};

Listener::Listener(const std::string& address, int port, Handler handler)
    : protocol_(std::make_unique<Protocol>(std::move(handler))), stopEvent_(::eventfd(0, EFD_CLOEXEC)) {
    if (stopEvent_.isOpen()) {
        errno = EADDRNOTAVAIL; // A name that does not resolve sets no error of its own.
        port_ = protocol_->open(address, port);
    }
    if (port_)
        acceptor_ = std::thread(&Listener::acceptClients, this);
    else
        failure_ = std::generic_category().message(errno);
}

Listener::~Listener() {
    if (!acceptor_.joinable())
        return;
    ::eventfd_write(stopEvent_.number(), 1);
    acceptor_.join();
    clients_.clear();
}

void Listener::acceptClients() {
    while (waitFor(protocol_->socket(), POLLIN, stopEvent_.number(), forever)) {
        clients_.remove_if(
            [](const auto& client) { return client.wait_for(0s) == std::future_status::ready; });
        if (clients_.size() >= maxClients || !acceptClient())
            std::this_thread::sleep_for(pauseWhenFull);
    }
}

bool Listener::acceptClient() {
    Descriptor client(::accept4(protocol_->socket(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
    if (!client.isOpen())
        return false;
    try {
        clients_.push_back(std::async(std::launch::async, &Protocol::answer, protocol_.get(),
                                      std::move(client), stopEvent_.number()));
        return true;
    } catch (const std::system_error&) {
        return false; // Out of threads: this client is dropped, and later ones may have better luck.
    }
}

} // namespace sudoku::server
