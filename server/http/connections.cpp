#include "server/http/connections.h"

#include "server/http/arrival.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace sudoku::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// From its connection, a request's head must be in within this, and the rest of it soon after.
constexpr auto headTime = 5s;
constexpr auto requestTime = 10s;
/// A reply waits so long for its client to take more of it.
constexpr auto sendTime = 10s;
constexpr auto hangUpTime = 1s;
constexpr auto sweepTime = 250ms;
/// Enough for a crowd of players behind one router, far too few to hold the server off.
constexpr int mostPerAddress = 64;
constexpr std::size_t mostAcceptedAtOnce = 64;
constexpr std::size_t readSize = 16 * 1024;

enum class Phase { Arriving, Answering, Replying, HangingUp };

/// Empty for a local socket.
std::string addressOf(const sockaddr_storage& address) {
    const void* bytes = nullptr;
    if (address.ss_family == AF_INET)
        bytes = &reinterpret_cast<const sockaddr_in&>(address).sin_addr;
    else if (address.ss_family == AF_INET6)
        bytes = &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    std::array<char, INET6_ADDRSTRLEN> text{};
    return bytes && ::inet_ntop(address.ss_family, bytes, text.data(), text.size()) ? text.data() : "";
}

/// Each connection costs a descriptor; the rest are left to the database, the logs and the handlers.
std::size_t mostClients() {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    return std::max<std::size_t>(16, limit.rlim_cur * 3 / 4);
}

std::string statusLine(int code) {
    const char* reason = code == 413   ? "Payload Too Large"
                         : code == 431 ? "Request Header Fields Too Large"
                                       : "Bad Request";
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", code, reason);
}

} // namespace

bool isLocalProxy(std::string_view address) {
    return address == "127.0.0.1" || address == "::1";
}

struct Connections::Client {
    Descriptor socket;
    std::string address;
    Clock::time_point start = Clock::now();
    Clock::time_point deadline = start + headTime;
    Phase phase = Phase::Arriving;
    Arrival arrival;
    std::string reply;
    std::size_t sent = 0;
};

/// A few threads that turn requests into replies, started as they are needed.
class Connections::Workers {
public:
    struct Job {
        int socket;
        std::string request;
        std::string address;
    };
    struct Done {
        int socket;
        std::string reply;
    };

    Workers(Answer answer, int repliesEvent)
        : answer_(std::move(answer)),
          repliesEvent_(repliesEvent),
          most_(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 8)) {}

    ~Workers() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
    }

    void add(Job job) {
        const std::scoped_lock lock(mutex_);
        jobs_.push_back(std::move(job));
        if (idle_ == 0 && threads_.size() < most_)
            threads_.emplace_back([this] { work(); });
        else
            wake_.notify_one();
    }

    std::vector<Done> takeDone() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(done_, {});
    }

private:
    void work() {
        std::unique_lock lock(mutex_);
        while (true) {
            ++idle_;
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            --idle_;
            if (stopping_)
                return;
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            lock.unlock();
            std::string reply = answer_(std::move(job.request), job.address);
            lock.lock();
            done_.push_back({job.socket, std::move(reply)});
            ::eventfd_write(repliesEvent_, 1);
        }
    }

    const Answer answer_;
    const int repliesEvent_;
    const std::size_t most_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
    // Last, so that the threads end before what they use.
    std::vector<std::jthread> threads_;
};

Connections::Connections(int listening, Answer answer)
    : listening_(listening),
      poller_(::epoll_create1(EPOLL_CLOEXEC)),
      stopEvent_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      repliesEvent_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      mostClients_(mostClients()),
      workers_(std::make_unique<Workers>(std::move(answer), repliesEvent_.number())) {
    for (const int watched : {listening_, stopEvent_.number(), repliesEvent_.number()})
        watch(watched, EPOLLIN, true);
}

Connections::~Connections() {
    // The workers go first: they hold sockets' numbers, and the sockets close with the clients.
    workers_.reset();
}

void Connections::stop() {
    ::eventfd_write(stopEvent_.number(), 1);
}

void Connections::run() {
    std::array<epoll_event, 256> events{};
    auto nextSweep = Clock::now() + sweepTime;
    while (true) {
        // With nobody connected there is nothing to sweep: a game's own server sleeps until its player asks.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextSweep - Clock::now());
        const int count = ::epoll_wait(poller_.number(), events.data(), events.size(),
                                       clients_.empty() ? -1 : static_cast<int>(std::max(wait, 0ms).count()));
        for (int index = 0; index < count; ++index) {
            const int socket = events[index].data.fd;
            if (socket == stopEvent_.number())
                return;
            if (socket == listening_)
                acceptClients();
            else if (socket == repliesEvent_.number())
                collectReplies();
            else if (const auto found = clients_.find(socket); found != clients_.end())
                serve(*found->second);
        }
        if (Clock::now() >= nextSweep) {
            dropLate();
            nextSweep = Clock::now() + sweepTime;
        }
    }
}

void Connections::acceptClients() {
    for (std::size_t accepted = 0; accepted < mostAcceptedAtOnce; ++accepted) {
        if (clients_.size() >= mostClients_) {
            // The rest wait in the socket's queue until a connection ends.
            watch(listening_, 0);
            isAccepting_ = false;
            return;
        }
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        Descriptor socket(::accept4(listening_, reinterpret_cast<sockaddr*>(&address), &size,
                                    SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!socket.isOpen())
            return;
        admit(std::move(socket), addressOf(address));
    }
}

void Connections::admit(Descriptor socket, std::string address) {
    int& held = perAddress_[address];
    if (held >= mostPerAddress && !isLocalProxy(address))
        return; // Closed at once, before it costs anything.
    ++held;
    const int number = socket.number();
    watch(number, EPOLLIN, true);
    clients_[number] =
        std::make_unique<Client>(Client{.socket = std::move(socket), .address = std::move(address)});
}

void Connections::serve(Client& client) {
    switch (client.phase) {
    case Phase::Arriving: receive(client); break;
    case Phase::Replying: send(client); break;
    case Phase::HangingUp: {
        std::array<char, 512> ignored{};
        const ssize_t count = ::recv(client.socket.number(), ignored.data(), ignored.size(), 0);
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR))
            close(client.socket.number());
        break;
    }
    case Phase::Answering: break;
    }
}

void Connections::receive(Client& client) {
    std::array<char, readSize> bytes{};
    const ssize_t count = ::recv(client.socket.number(), bytes.data(), bytes.size(), 0);
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (count <= 0)
        return close(client.socket.number());
    switch (client.arrival.add(std::string_view(bytes.data(), count))) {
    case Arrival::State::Refused: return refuse(client, static_cast<int>(client.arrival.refusal()));
    case Arrival::State::Whole:
        client.phase = Phase::Answering;
        // Out of the watch until its reply is ready, so that a hang-up does not keep waking the watcher.
        ::epoll_ctl(poller_.number(), EPOLL_CTL_DEL, client.socket.number(), nullptr);
        workers_->add({client.socket.number(), client.arrival.take(), client.address});
        return;
    case Arrival::State::Partial:
        if (client.arrival.takeContinueRequest()) {
            constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
            ::send(client.socket.number(), goOn.data(), goOn.size(), MSG_NOSIGNAL);
        }
        client.deadline = client.start + (client.arrival.hasHead() ? requestTime : headTime);
        return;
    }
}

void Connections::refuse(Client& client, int code) {
    ::epoll_ctl(poller_.number(), EPOLL_CTL_DEL, client.socket.number(), nullptr);
    startReply(client, statusLine(code));
}

void Connections::startReply(Client& client, std::string reply) {
    client.phase = Phase::Replying;
    client.reply = std::move(reply);
    client.deadline = Clock::now() + sendTime;
    watch(client.socket.number(), EPOLLOUT, true);
}

void Connections::send(Client& client) {
    const std::string_view rest = std::string_view(client.reply).substr(client.sent);
    const ssize_t sent = ::send(client.socket.number(), rest.data(), rest.size(), MSG_NOSIGNAL);
    if (sent < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (sent < 0)
        return close(client.socket.number());
    client.sent += static_cast<std::size_t>(sent);
    client.deadline = Clock::now() + sendTime;
    if (client.sent < client.reply.size())
        return;
    // Closing with input unread would reset the connection, and the client of a refused request might never
    // see why: so the server stops writing and waits a little for the client to hang up.
    ::shutdown(client.socket.number(), SHUT_WR);
    client.phase = Phase::HangingUp;
    client.deadline = Clock::now() + hangUpTime;
    watch(client.socket.number(), EPOLLIN);
}

void Connections::collectReplies() {
    eventfd_t ignored = 0;
    ::eventfd_read(repliesEvent_.number(), &ignored);
    for (auto& [socket, reply] : workers_->takeDone()) {
        if (const auto found = clients_.find(socket); found != clients_.end())
            startReply(*found->second, std::move(reply));
    }
}

void Connections::dropLate() {
    const auto now = Clock::now();
    std::vector<int> late;
    for (const auto& [socket, client] : clients_) {
        if (client->phase != Phase::Answering && now >= client->deadline)
            late.push_back(socket);
    }
    for (const int socket : late)
        close(socket);
}

void Connections::close(int socket) {
    const auto found = clients_.find(socket);
    if (--perAddress_[found->second->address] == 0)
        perAddress_.erase(found->second->address);
    // Closing the descriptor takes it out of the watch.
    clients_.erase(found);
    if (!isAccepting_) {
        watch(listening_, EPOLLIN);
        isAccepting_ = true;
    }
}

void Connections::watch(int socket, unsigned events, bool isNew) const {
    epoll_event event{.events = events, .data = {.fd = socket}};
    ::epoll_ctl(poller_.number(), isNew ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, socket, &event);
}

} // namespace sudoku::server
