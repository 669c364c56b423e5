#include "server/http/connections.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace sudoku::server {
namespace {

using namespace std::chrono_literals;

/// From its connection, a request's head must be in within this, and the rest of it soon after.
constexpr auto headTime = 5s;
constexpr auto requestTime = 10s;
/// A reply waits so long for its client to take more of it.
constexpr auto sendTime = 10s;
constexpr auto hangUpTime = 1s;
constexpr auto sweepTime = 250ms;
/// Out of descriptors, the watcher waits this long before it tries to accept again.
constexpr auto restTime = 100ms;
constexpr std::size_t mostAcceptedAtOnce = 64;
constexpr std::size_t readSize = 16 * 1024;
/// Memory that the requests let go is handed back to the system once they held at least this much.
constexpr std::size_t trimmedAbove = std::size_t{16} << 20;

// The watcher's own events; the clients' numbers come after them.
constexpr std::uint64_t listeningId = 0;
constexpr std::uint64_t stopId = 1;
constexpr std::uint64_t cheapRepliesId = 2;
constexpr std::uint64_t costlyRepliesId = 3;
constexpr std::uint64_t firstClientId = 4;

enum class Phase { Arriving, Answering, Replying, HangingUp };

/// Each connection costs a descriptor; the rest are left to the database, the logs and the handlers.
std::size_t mostClients() {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    return std::max<std::size_t>(16, limit.rlim_cur * 3 / 4);
}

std::string_view reasonOf(HttpCode code) {
    switch (code) {
    case HttpCode::Ok: return "OK";
    case HttpCode::BadRequest: return "Bad Request";
    case HttpCode::NotFound: return "Not Found";
    case HttpCode::WrongMethod: return "Method Not Allowed";
    case HttpCode::BodyTooLarge: return "Payload Too Large";
    case HttpCode::HeadTooLarge: return "Request Header Fields Too Large";
    case HttpCode::ServerError: return "Internal Server Error";
    case HttpCode::Unavailable: return "Service Unavailable";
    }
    return "Unknown";
}

/// Every connection carries one request, so every reply ends it.
std::string bytesOf(const Reply& reply) {
    return fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
        static_cast<int>(reply.code), reasonOf(reply.code), reply.contentType, reply.body.size(), reply.body);
}

} // namespace

struct Connections::Client {
    std::uint64_t id;
    Descriptor socket;
    /// Where its connections are counted; empty for a proxy, which speaks for many.
    std::string counted;
    std::string peer;
    Arrival arrival;
    /// What its request counts against the budget.
    std::size_t charged = 0;
    Clock::time_point start = Clock::now();
    Clock::time_point deadline = start + headTime;
    Phase phase = Phase::Arriving;
    std::string reply;
    std::size_t sent = 0;
};

/// A few threads that turn requests into replies, started as they are needed. Each reply goes back under the
/// number of the connection that asked, which no later connection shares, even one that takes over its
/// descriptor.
class Connections::Workers {
public:
    struct Job {
        std::uint64_t client;
        Request request;
    };
    struct Done {
        std::uint64_t client;
        std::string reply;
    };

    Workers(Service::Handler answer, std::size_t threads, std::size_t mostWaiting)
        : answer_(std::move(answer)),
          most_(threads),
          mostWaiting_(mostWaiting),
          doneEvent_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

    ~Workers() {
        {
            const std::scoped_lock lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
    }

    int doneEvent() const { return doneEvent_.number(); }

    /// False when too many wait already, and then the job stays with the caller.
    bool add(Job& job) {
        const std::scoped_lock lock(mutex_);
        if (jobs_.size() >= mostWaiting_)
            return false;
        jobs_.push_back(std::move(job));
        if (idle_ == 0 && threads_.size() < most_)
            threads_.emplace_back([this] { work(); });
        else
            wake_.notify_one();
        return true;
    }

    std::vector<Done> takeDone() {
        eventfd_t ignored = 0;
        ::eventfd_read(doneEvent_.number(), &ignored);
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
            const std::uint64_t client = job.client;
            std::string reply = bytesOf(answer_(job.request));
            job = {};
            lock.lock();
            done_.push_back({client, std::move(reply)});
            ::eventfd_write(doneEvent_.number(), 1);
        }
    }

    const Service::Handler answer_;
    const std::size_t most_;
    const std::size_t mostWaiting_;
    Descriptor doneEvent_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
    // Last, so that the threads end before what they use.
    std::vector<std::jthread> threads_;
};

Connections::Connections(int listening, Service service, const ClientAddress& clients, Limits limits)
    : listening_(listening),
      addresses_(clients),
      limits_(limits),
      busy_(std::move(service.busy)),
      isCostly_(std::move(service.isCostly)),
      poller_(::epoll_create1(EPOLL_CLOEXEC)),
      stopEvent_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      mostClients_(mostClients()),
      nextId_(firstClientId),
      cheap_(std::make_unique<Workers>(
          service.answer, std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 8), SIZE_MAX)),
      costly_(
          std::make_unique<Workers>(std::move(service.answer), limits.costlyWorkers, limits.costlyWaiting)) {
    watch(listening_, listeningId, EPOLLIN, true);
    watch(stopEvent_.number(), stopId, EPOLLIN, true);
    watch(cheap_->doneEvent(), cheapRepliesId, EPOLLIN, true);
    watch(costly_->doneEvent(), costlyRepliesId, EPOLLIN, true);
}

Connections::~Connections() {
    // The workers go first, and their replies with them.
    cheap_.reset();
    costly_.reset();
}

void Connections::stop() {
    ::eventfd_write(stopEvent_.number(), 1);
}

void Connections::run() {
    std::array<epoll_event, 256> events{};
    auto nextSweep = Clock::now() + sweepTime;
    while (true) {
        // With nobody connected there is nothing to sweep: a game's own server sleeps until its player asks.
        const auto next = isAccepting_ ? nextSweep : std::min(nextSweep, restingUntil_);
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now());
        const bool isIdle = clients_.empty() && isAccepting_;
        const int count = ::epoll_wait(poller_.number(), events.data(), events.size(),
                                       isIdle ? -1 : static_cast<int>(std::max(wait, 0ms).count()));
        for (int index = 0; index < count; ++index) {
            const std::uint64_t id = events[index].data.u64;
            if (id == stopId)
                return;
            if (id == listeningId)
                acceptClients();
            else if (id == cheapRepliesId)
                collectReplies(*cheap_);
            else if (id == costlyRepliesId)
                collectReplies(*costly_);
            else if (const auto found = clients_.find(id); found != clients_.end())
                serve(*found->second, events[index].events);
        }
        giveBackMemory();
        const auto now = Clock::now();
        if (!isAccepting_ && now >= restingUntil_ && clients_.size() < mostClients_) {
            watch(listening_, listeningId, EPOLLIN);
            isAccepting_ = true;
        }
        if (now >= nextSweep) {
            dropLate();
            nextSweep = now + sweepTime;
        }
    }
}

void Connections::acceptClients() {
    for (std::size_t accepted = 0; accepted < mostAcceptedAtOnce; ++accepted) {
        if (clients_.size() >= mostClients_) {
            // The rest wait in the socket's queue until a connection ends.
            rest(Clock::time_point::max());
            return;
        }
        sockaddr_storage address{};
        socklen_t size = sizeof address;
        Descriptor socket(::accept4(listening_, reinterpret_cast<sockaddr*>(&address), &size,
                                    SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!socket.isOpen()) {
            // Without a descriptor to spare, the connection stays in the queue and the socket stays readable:
            // trying again at once would only spin.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                rest(Clock::now() + restTime);
            return;
        }
        admit(std::move(socket), ClientAddress::ofPeer(address));
    }
}

void Connections::rest(Clock::time_point until) {
    watch(listening_, listeningId, 0);
    isAccepting_ = false;
    restingUntil_ = until;
}

void Connections::admit(Descriptor socket, std::string peer) {
    std::string counted = addresses_.isProxy(peer) ? "" : ClientAddress::counted(peer);
    if (!counted.empty()) {
        int& held = perAddress_[counted];
        if (held >= limits_.perAddress)
            return; // Closed at once, before it costs anything.
        ++held;
    }
    const std::uint64_t id = nextId_++;
    watch(socket.number(), id, EPOLLIN, true);
    clients_[id] = std::make_unique<Client>(Client{.id = id,
                                                   .socket = std::move(socket),
                                                   .counted = std::move(counted),
                                                   .peer = std::move(peer),
                                                   .arrival = Arrival(limits_.request)});
}

void Connections::serve(Client& client, unsigned events) {
    switch (client.phase) {
    case Phase::Arriving: receive(client); break;
    case Phase::Replying: send(client); break;
    case Phase::HangingUp: {
        std::array<char, 512> ignored{};
        const ssize_t count = ::recv(client.socket.number(), ignored.data(), ignored.size(), 0);
        if (count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR))
            close(client.id);
        break;
    }
    case Phase::Answering:
        // Only a broken connection is reported here, and its reply would go nowhere.
        if ((events & (EPOLLERR | EPOLLHUP)) != 0)
            close(client.id);
        break;
    }
}

void Connections::receive(Client& client) {
    std::array<char, readSize> bytes{};
    const ssize_t count = ::recv(client.socket.number(), bytes.data(), bytes.size(), 0);
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (count <= 0)
        return close(client.id);
    const Arrival::State state = client.arrival.add(std::string_view(bytes.data(), count));
    charge(client);
    switch (state) {
    case Arrival::State::Refused: return startReply(client, bytesOf({client.arrival.refusal()}));
    case Arrival::State::Whole: return dispatch(client);
    case Arrival::State::Partial:
        if (client.arrival.takeContinueRequest()) {
            constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
            ::send(client.socket.number(), goOn.data(), goOn.size(), MSG_NOSIGNAL);
        }
        client.deadline = client.start + (client.arrival.hasHead() ? requestTime : headTime);
        if (buffered_ > limits_.bufferedBytes)
            keepToBudget();
        return;
    }
}

void Connections::dispatch(Client& client) {
    Workers::Job job{client.id, client.arrival.take()};
    job.request.address = addresses_.ofRequest(client.peer, client.arrival.forwarded());
    client.arrival = Arrival(limits_.request);
    charge(client);
    Workers& workers = isCostly_(job.request) ? *costly_ : *cheap_;
    if (!workers.add(job))
        return startReply(client, bytesOf(busy_(job.request)));
    client.phase = Phase::Answering;
    // Until its reply is ready, only a broken connection wakes the watcher.
    watch(client.socket.number(), client.id, 0);
}

void Connections::startReply(Client& client, std::string reply) {
    client.phase = Phase::Replying;
    client.reply = std::move(reply);
    client.deadline = Clock::now() + sendTime;
    watch(client.socket.number(), client.id, EPOLLOUT);
}

void Connections::send(Client& client) {
    const std::string_view rest = std::string_view(client.reply).substr(client.sent);
    const ssize_t sent = ::send(client.socket.number(), rest.data(), rest.size(), MSG_NOSIGNAL);
    if (sent < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (sent < 0)
        return close(client.id);
    client.sent += static_cast<std::size_t>(sent);
    client.deadline = Clock::now() + sendTime;
    if (client.sent < client.reply.size())
        return;
    // Closing with input unread would reset the connection, and the client of a refused request might never
    // see why: so the server stops writing and waits a little for the client to hang up.
    ::shutdown(client.socket.number(), SHUT_WR);
    std::string().swap(client.reply);
    client.phase = Phase::HangingUp;
    client.deadline = Clock::now() + hangUpTime;
    watch(client.socket.number(), client.id, EPOLLIN);
}

void Connections::collectReplies(Workers& workers) {
    for (auto& [id, reply] : workers.takeDone()) {
        if (const auto found = clients_.find(id); found != clients_.end())
            startReply(*found->second, std::move(reply));
    }
}

void Connections::dropLate() {
    const auto now = Clock::now();
    std::vector<std::uint64_t> late;
    for (const auto& [id, client] : clients_) {
        if (client->phase != Phase::Answering && now >= client->deadline)
            late.push_back(id);
    }
    for (const std::uint64_t id : late)
        close(id);
}

// The budget counts what each request was charged, and not what it holds when it goes: even an empty
// string holds a few bytes, and a count that took more back than it gave would wrap round and drop everyone.
void Connections::charge(Client& client) {
    const std::size_t held = client.arrival.heldBytes();
    buffered_ = buffered_ - client.charged + held;
    client.charged = held;
}

/// Drops the requests that hold the most until all together hold a quarter less than the budget, so that
/// a crowd of them costs one sort now and then and not one for every read.
void Connections::keepToBudget() {
    std::vector<std::pair<std::size_t, std::uint64_t>> holding;
    for (const auto& [id, client] : clients_) {
        if (client->phase == Phase::Arriving)
            holding.emplace_back(client->arrival.heldBytes(), id);
    }
    std::ranges::sort(holding, std::greater{});
    const std::size_t goal = limits_.bufferedBytes / 4 * 3;
    for (const auto& [bytes, id] : holding) {
        if (buffered_ <= goal)
            break;
        close(id);
    }
}

/// glibc keeps freed memory for later, and a crowd's buffers would stay with the process after it left.
void Connections::giveBackMemory() {
    bufferedAtTrim_ = std::max(bufferedAtTrim_, buffered_);
    if (bufferedAtTrim_ >= trimmedAbove && buffered_ < bufferedAtTrim_ / 4) {
        ::malloc_trim(0);
        bufferedAtTrim_ = buffered_;
    }
}

void Connections::close(std::uint64_t id) {
    const auto found = clients_.find(id);
    Client& client = *found->second;
    buffered_ -= client.charged;
    if (!client.counted.empty() && --perAddress_[client.counted] == 0)
        perAddress_.erase(client.counted);
    // Closing the descriptor takes it out of the watch.
    clients_.erase(found);
    if (!isAccepting_ && restingUntil_ == Clock::time_point::max()) {
        watch(listening_, listeningId, EPOLLIN);
        isAccepting_ = true;
    }
}

void Connections::watch(int socket, std::uint64_t id, unsigned events, bool isNew) const {
    epoll_event event{.events = events, .data = {.u64 = id}};
    ::epoll_ctl(poller_.number(), isNew ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, socket, &event);
}

} // namespace sudoku::server
