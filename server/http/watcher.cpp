#include "server/http/watcher.h"

#include "server/http/connections.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/epoll.h>

#include <array>
#include <vector>

namespace sudoku::server {
namespace {

using namespace std::chrono_literals;

constexpr auto sweepTime = 250ms;
/// An address with this many connections is a crowd, or many players behind one router.
constexpr int crowdedAt = 4;
constexpr std::size_t crowdServedAtOnce = 64;
/// Memory that the requests let go is handed back to the system once they held at least this much, of all
/// the watchers together.
constexpr std::size_t trimmedAbove = std::size_t{16} << 20;

// The watcher's own events; the connections' numbers come after them.
constexpr std::uint64_t newcomersId = 0;
constexpr std::uint64_t stopId = 1;
constexpr std::uint64_t repliesId = 2;
constexpr std::uint64_t crowdId = 3;
constexpr std::uint64_t firstConnectionId = 4;

/// What tells one request for a file from another: its path and its query.
std::string sameAs(const Request& request) {
    std::string key = request.path;
    for (const auto& [name, value] : request.query)
        key += fmt::format("&{}={}", name, value);
    return key;
}

} // namespace

Watcher::Watcher(Connections& owner, std::size_t index)
    : owner_(owner),
      index_(index),
      poller_(::epoll_create1(EPOLL_CLOEXEC)),
      crowdPoller_(::epoll_create1(EPOLL_CLOEXEC)),
      nextId_(firstConnectionId * owner.limits_.watchers + index),
      budget_(owner.limits_.bufferedBytes / owner.limits_.watchers) {
    watch(owner_.acceptor_.event(index_), newcomersId, EPOLLIN);
    watch(owner_.stopEvent_.number(), stopId, EPOLLIN);
    watch(owner_.outbox_.event(index_), repliesId, EPOLLIN);
    watch(crowdPoller_.number(), crowdId, EPOLLIN);
}

void Watcher::run() {
    std::array<epoll_event, 256> events{};
    auto nextSweep = Clock::now() + sweepTime;
    while (true) {
        // With nobody connected there is nothing to sweep: a game's own server sleeps until its player asks.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextSweep - Clock::now());
        const bool isIdle = connections_.empty();
        const int count = ::epoll_wait(poller_.number(), events.data(), events.size(),
                                       isIdle ? -1 : static_cast<int>(std::max(wait, 0ms).count()));
        for (int index = 0; index < count; ++index) {
            const std::uint64_t id = events[index].data.u64;
            if (id == stopId)
                return;
            if (id == newcomersId)
                admitNewcomers();
            else if (id == repliesId)
                collectReplies();
            else if (id == crowdId)
                serveCrowd();
            else if (const auto found = connections_.find(id); found != connections_.end())
                serve(*found->second, events[index].events);
        }
        if (budget_.isOver())
            keepToBudget();
        giveBackMemory();
        const auto now = Clock::now();
        if (now >= nextSweep) {
            dropLate();
            nextSweep = now + sweepTime;
        }
    }
}

void Watcher::serveCrowd() {
    std::array<epoll_event, crowdServedAtOnce> events{};
    const int count = ::epoll_wait(crowdPoller_.number(), events.data(), events.size(), 0);
    for (int index = 0; index < count; ++index) {
        if (const auto found = connections_.find(events[index].data.u64); found != connections_.end())
            serve(*found->second, events[index].events);
    }
}

void Watcher::admitNewcomers() {
    for (Acceptor::Newcomer& newcomer : owner_.acceptor_.take(index_)) {
        const std::uint64_t id = nextId_;
        nextId_ += owner_.limits_.watchers;
        auto connection =
            std::make_unique<Connection>(id, std::move(newcomer.socket), std::move(newcomer.peer), budget_,
                                         owner_.addresses_, owner_.limits_.request, owner_.limits_.deadlines);
        if (newcomer.held >= crowdedAt)
            connection->markCrowded();
        watch(*connection, EPOLLIN, true);
        connections_[id] = std::move(connection);
    }
}

void Watcher::serve(Connection& connection, unsigned events) {
    using Step = Connection::Step;
    switch (connection.phase()) {
    case Connection::Phase::Arriving: return receive(connection);
    case Connection::Phase::Replying:
        if (const Step step = connection.send(); step != Step::Wait)
            afterSending(connection, step);
        return;
    case Connection::Phase::HangingUp:
        if (connection.drain() == Step::Close)
            close(connection.id());
        return;
    case Connection::Phase::Answering:
        // Only a broken connection is reported here, and its reply would go nowhere.
        if ((events & (EPOLLERR | EPOLLHUP)) != 0)
            close(connection.id());
        return;
    }
}

void Watcher::receive(Connection& connection) {
    switch (connection.receive()) {
    case Connection::Step::Close: return close(connection.id());
    case Connection::Step::Dispatch: return dispatch(connection);
    case Connection::Step::Reply: return watch(connection, EPOLLOUT);
    case Connection::Step::Wait: return;
    }
}

void Watcher::dispatch(Connection& connection) {
    Job job{.connection = connection.id(), .request = connection.takeRequest()};
    job.network = owner_.addresses_.networkOf(job.request.address);
    // A client that holds more than its share of a spent budget, most often in replies it does not take,
    // gets no more work done for it until it takes them.
    if (budget_.isOverShare(connection.charge().address()))
        return startReply(connection, bytesOf(owner_.busy_(job.request)));
    const Work work = owner_.workOf_(job.request);
    if (work == Work::Making)
        job.sameAs = sameAs(job.request);
    // Kept connections cost descriptors that a crowd might need, so only while there are plenty.
    job.keepsAlive = job.sameAs.empty() && connection.wantsAnother() &&
                     owner_.acceptor_.open() < owner_.mostConnections_ / 2;
    std::optional<Pool::Displaced> displaced;
    if (!owner_.poolOf(work).add(job, displaced))
        return startReply(connection, bytesOf(owner_.busy_(job.request)));
    answering_[connection.id()] = work;
    // Until its reply is ready, only a broken connection wakes the watcher.
    watch(connection, 0);
    if (!displaced)
        return;
    // Its followers may be any watcher's: each is told through the outbox, as a worker would tell it.
    displaced->followers.push_back(displaced->job.connection);
    const std::string busy = bytesOf(owner_.busy_(displaced->job.request));
    for (const std::uint64_t id : displaced->followers)
        owner_.outbox_.put({id, busy});
}

void Watcher::startReply(Connection& connection, std::string reply, bool keepsAlive) {
    answering_.erase(connection.id());
    connection.startReply(std::move(reply), keepsAlive);
    // Most replies fit into the socket's buffer at once, and need not wait to be told that there is room.
    afterSending(connection, connection.send());
}

void Watcher::afterSending(Connection& connection, Connection::Step step) {
    switch (step) {
    case Connection::Step::Close: return close(connection.id());
    // Sent: now it waits for the next request, or for the client to hang up.
    case Connection::Step::Reply: return watch(connection, EPOLLIN);
    default: return watch(connection, EPOLLOUT);
    }
}

void Watcher::collectReplies() {
    for (auto& [id, reply, keepsAlive] : owner_.outbox_.takeAll(index_)) {
        if (const auto found = connections_.find(id); found != connections_.end())
            startReply(*found->second, std::move(reply), keepsAlive);
    }
}

void Watcher::dropLate() {
    const auto now = Clock::now();
    std::vector<std::uint64_t> late;
    for (const auto& [id, connection] : connections_) {
        if (connection->phase() != Connection::Phase::Answering && now >= connection->deadline())
            late.push_back(id);
    }
    for (const std::uint64_t id : late)
        close(id);
}

/// Drops connections until all together hold a quarter less than the budget, so that a crowd of them costs
/// one sort now and then and not one for every read. Those with a worker are left to finish.
void Watcher::keepToBudget() {
    std::vector<Budget::Holding> holdings;
    for (const auto& [id, connection] : connections_) {
        if (connection->phase() == Connection::Phase::Answering)
            continue;
        const Charge& charge = connection->charge();
        holdings.push_back({id, &charge.address(), &charge.network(), charge.bytes()});
    }
    for (const std::uint64_t id : budget_.heaviest(std::move(holdings)))
        close(id);
}

/// glibc keeps freed memory for later, and a crowd's buffers would stay with the process after it left.
void Watcher::giveBackMemory() {
    heldAtTrim_ = std::max(heldAtTrim_, budget_.held());
    if (heldAtTrim_ >= trimmedAbove / owner_.limits_.watchers && budget_.held() < heldAtTrim_ / 4) {
        ::malloc_trim(0);
        heldAtTrim_ = budget_.held();
    }
}

void Watcher::close(std::uint64_t id) {
    const auto found = connections_.find(id);
    const Connection& connection = *found->second;
    if (const auto waiting = answering_.find(id); waiting != answering_.end()) {
        owner_.poolOf(waiting->second).cancel(id);
        answering_.erase(waiting);
    }
    owner_.acceptor_.release(connection.peer());
    // Closing the descriptor takes it out of the watch, and its charge goes back to the budget.
    connections_.erase(found);
}

void Watcher::watch(const Connection& connection, unsigned events, bool isNew) const {
    epoll_event event{.events = events, .data = {.u64 = connection.id()}};
    const int poller = connection.isCrowded() ? crowdPoller_.number() : poller_.number();
    ::epoll_ctl(poller, isNew ? EPOLL_CTL_ADD : EPOLL_CTL_MOD, connection.socket(), &event);
}

void Watcher::watch(int socket, std::uint64_t id, unsigned events) const {
    epoll_event event{.events = events, .data = {.u64 = id}};
    ::epoll_ctl(poller_.number(), EPOLL_CTL_ADD, socket, &event);
}

} // namespace sudoku::server
