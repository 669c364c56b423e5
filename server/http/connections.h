#pragma once

#include "engine/data/descriptor.h"
#include "server/http/acceptor.h"
#include "server/http/arrival.h"
#include "server/http/budget.h"
#include "server/http/client_address.h"
#include "server/http/connection.h"
#include "server/http/pools.h"
#include "server/http/service.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace sudoku::server {

/// The open connections of a listening socket, watched together by the one thread that calls `run`: it
/// takes them from its `Acceptor`, waits on them all at once and keeps their deadlines. Each brings a
/// request, which is gathered whole and read before a worker of its pool answers it, and the watcher then
/// sends the reply. An address that holds too many connections gets no more; every pool's queue is bounded
/// and shared fairly between networks and clients; and when the requests under way hold more memory than the
/// server gives them all, the heaviest client's go first.
class Connections {
public:
    struct Limits {
        RequestLimits request;
        Deadlines deadlines;
        /// All the bytes of requests and replies under way together.
        std::size_t bufferedBytes = std::size_t{64} << 20;
        /// Enough for a crowd of players behind one router, far too few to hold the server off.
        int perAddress = 64;
        std::size_t cheapWorkers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 8);
        std::size_t cheapWaiting = 256;
        /// Each hash holds a few megabytes, so few run at once.
        std::size_t costlyWorkers = std::clamp<std::size_t>(std::thread::hardware_concurrency() / 4, 2, 4);
        std::size_t costlyWaiting = 64;
        /// Making a file takes seconds of a core, and each is made once.
        std::size_t makingWorkers = 1;
        std::size_t makingWaiting = 16;
    };

    Connections(int listening, Service service, const ClientAddress& clients, Limits limits);
    /// Waits for the workers; the connections close.
    ~Connections();

    /// Until `stop`.
    void run();
    /// From any thread.
    void stop();

private:
    using Clock = Connection::Clock;

    void admitNewcomers();
    void serve(Connection& connection, unsigned events);
    void receive(Connection& connection);
    void dispatch(Connection& connection);
    void startReply(Connection& connection, std::string reply, bool keepsAlive = false);
    void collectReplies();
    void dropLate();
    void keepToBudget();
    void giveBackMemory();
    void close(std::uint64_t id);
    Pool& poolOf(Work work);
    void watch(const Connection& connection, unsigned events, bool isNew = false) const;
    void watch(int socket, std::uint64_t id, unsigned events, bool isNew = false) const;
    void serveCrowd();

    const ClientAddress& addresses_;
    const Limits limits_;
    const Service::Handler busy_;
    const std::function<Work(const Request&)> workOf_;
    Descriptor poller_;
    /// The connections of addresses that hold many, watched apart and served a few at a time, so that a
    /// crowd that keeps the watcher busy makes everybody else wait for no more than one handful of its own.
    Descriptor crowdPoller_;
    Descriptor stopEvent_;
    std::size_t mostConnections_;
    Acceptor acceptor_;
    std::uint64_t nextId_;
    Budget budget_;
    std::size_t heldAtTrim_ = 0;
    // Before the pools, whose workers answer into it.
    Outbox outbox_;
    std::map<std::uint64_t, std::unique_ptr<Connection>> connections_;
    /// The work that each connection waits for, while it is answered.
    std::map<std::uint64_t, Work> answering_;
    std::unique_ptr<Pool> cheap_;
    std::unique_ptr<Pool> hashing_;
    std::unique_ptr<Pool> making_;
};

} // namespace sudoku::server
