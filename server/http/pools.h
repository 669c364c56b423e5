#pragma once

#include "engine/data/descriptor.h"
#include "server/http/service.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sudoku::server {

/// A request on its way to a worker, under the number of the connection that asked, which no later
/// connection shares, even one that takes over its descriptor.
struct Job {
    std::uint64_t connection = 0;
    Request request;
    /// The client's network, as `ClientAddress` names it; the client is the request's address.
    std::string network;
    /// Jobs with the same key, when it is not empty, have the same answer, and only the first is worked; they
    /// never keep their connections.
    std::string sameAs;
    /// Whether the connection stays open for another request once the reply has gone.
    bool keepsAlive = false;
};

/// The requests that wait for one pool, taken in turn by network and, within a network, by client: so a
/// client with one request waiting is served after at most one of each other client's. It holds so many
/// as it was made for; then a newcomer takes the place of the newest request of the client with the most
/// waiting, as long as that client has more than the newcomer's, and is refused otherwise.
class FairQueue {
public:
    explicit FairQueue(std::size_t most) : most_(most) {}

    std::size_t size() const { return waiting_; }
    /// False when the job is refused, and then it stays with the caller. A job that had to give way to it
    /// goes to `displaced`.
    bool add(Job& job, std::optional<Job>& displaced);
    std::optional<Job> take();
    /// Takes the connection's job out, if it still waits.
    std::optional<Job> cancel(std::uint64_t connection);
    /// Puts back a job that was taken out, at the end of its client's line, beyond the bound.
    void putBack(Job job) { push(std::move(job)); }

private:
    struct Line {
        std::string address;
        std::deque<Job> jobs;
    };
    struct Network {
        std::string name;
        std::deque<Line> lines;
        std::size_t waiting = 0;
    };

    void push(Job job);
    std::optional<Job> giveWayTo(const Job& job);

    std::size_t most_;
    std::size_t waiting_ = 0;
    /// In the order of their turns.
    std::deque<Network> networks_;
};

/// Replies on their way back to the threads that watch their connections, each woken by an event of its
/// own. A connection's number, by the number of lanes, leaves the lane of its watcher.
class Outbox {
public:
    struct Done {
        std::uint64_t connection;
        std::string reply;
        bool keepsAlive = false;
    };

    explicit Outbox(std::size_t lanes = 1);
    int event(std::size_t lane) const { return lanes_[lane].event.number(); }
    void put(Done done);
    std::vector<Done> takeAll(std::size_t lane);

private:
    struct Lane {
        Descriptor event{-1};
        std::mutex mutex;
        std::vector<Done> done;
    };
    std::vector<Lane> lanes_;
};

/// A few threads that turn the requests of one kind of work into replies, started as they are needed.
class Pool {
public:
    Pool(Service::Handler answer, std::size_t threads, std::size_t mostWaiting, Outbox& outbox);
    /// Waits for the jobs under way; those still waiting are dropped.
    ~Pool();

    /// A job that gave way to another, and the connections that waited for the same answer.
    struct Displaced {
        Job job;
        std::vector<std::uint64_t> followers;
    };

    /// See FairQueue::add. A job that has the same answer as one waiting or under way takes no place, and
    /// is answered with it.
    bool add(Job& job, std::optional<Displaced>& displaced);
    void cancel(std::uint64_t connection);

private:
    void work();
    void answer(Job job, std::unique_lock<std::mutex>& lock);

    const Service::Handler answer_;
    const std::size_t most_;
    Outbox& outbox_;
    std::mutex mutex_;
    std::condition_variable wake_;
    FairQueue queue_;
    /// For the key of each job waiting or under way, the other connections that wait for its answer.
    std::map<std::string, std::vector<std::uint64_t>> followers_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
    // Last, so that the threads end before what they use.
    std::vector<std::jthread> threads_;
};

} // namespace sudoku::server
