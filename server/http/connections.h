#pragma once

#include "engine/data/descriptor.h"
#include "server/http/acceptor.h"
#include "server/http/arrival.h"
#include "server/http/client_address.h"
#include "server/http/connection.h"
#include "server/http/pools.h"
#include "server/http/service.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace sudoku::server {

class Watcher;

/// The open connections of a listening socket, taken by its `Acceptor` and handed in turn to a few
/// `Watcher`s, each on a thread of its own, which wait on theirs all at once and keep their deadlines. Each
/// connection brings a request, which is gathered whole and read before a worker of its pool answers it, and
/// its watcher then sends the reply. An address that holds too many connections gets no more; every pool's
/// queue is bounded and shared fairly between networks and clients; and when the requests under way hold
/// more memory than the server gives them, the heaviest client's go first.
class Connections {
public:
    struct Limits {
        RequestLimits request;
        Deadlines deadlines;
        /// All the bytes of requests and replies under way together, shared evenly by the watchers: a crowd's
        /// connections are dealt out to them in turn, so each holds its share of it.
        std::size_t bufferedBytes = std::size_t{64} << 20;
        /// Enough for a crowd of players behind one router, far too few to hold the server off.
        int perAddress = 64;
        /// Threads that watch connections. One of them sends and reads a few tens of thousands of small
        /// requests a second, the system's work on each socket included.
        std::size_t watchers = std::clamp<std::size_t>(std::thread::hardware_concurrency() / 4, 1, 4);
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

    /// Until `stop`: one watcher on the calling thread and the others on threads of their own.
    void run();
    /// From any thread.
    void stop();

private:
    friend class Watcher;

    Pool& poolOf(Work work);

    const ClientAddress& addresses_;
    const Limits limits_;
    const Service::Handler busy_;
    const std::function<Work(const Request&)> workOf_;
    Descriptor stopEvent_;
    /// Each connection costs a descriptor; the rest are left to the database, the logs and the handlers.
    std::size_t mostConnections_;
    Acceptor acceptor_;
    // Before the pools, whose workers answer into it, and the watchers, who take from it.
    Outbox outbox_;
    std::vector<std::unique_ptr<Watcher>> watchers_;
    std::unique_ptr<Pool> cheap_;
    std::unique_ptr<Pool> hashing_;
    std::unique_ptr<Pool> making_;
};

} // namespace sudoku::server
