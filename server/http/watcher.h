#pragma once

#include "engine/data/descriptor.h"
#include "server/http/budget.h"
#include "server/http/connection.h"
#include "server/http/pools.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace sudoku::server {

class Connections;

/// One thread's part of the connections: it takes those that the acceptor deals to it, waits on them all at
/// once, keeps their deadlines and its share of the memory budget, hands each request whole to a pool and
/// sends the reply that comes back. Its connections' numbers leave the same remainder by the number of
/// watchers, so that a reply finds its way back to it.
class Watcher {
public:
    Watcher(Connections& owner, std::size_t index);

    /// Until the owner's stop event.
    void run();

private:
    using Clock = Connection::Clock;

    void admitNewcomers();
    void serve(Connection& connection, unsigned events);
    void receive(Connection& connection);
    void dispatch(Connection& connection);
    void startReply(Connection& connection, std::string reply, bool keepsAlive = false);
    void afterSending(Connection& connection, Connection::Step step);
    void collectReplies();
    void dropLate();
    void keepToBudget();
    void giveBackMemory();
    void close(std::uint64_t id);
    void watch(const Connection& connection, unsigned events, bool isNew = false) const;
    void watch(int socket, std::uint64_t id, unsigned events) const;
    void serveCrowd();

    Connections& owner_;
    const std::size_t index_;
    Descriptor poller_;
    /// The connections of addresses that hold many, watched apart and served a few at a time, so that a
    /// crowd that keeps the watcher busy makes everybody else wait for no more than one handful of its own.
    Descriptor crowdPoller_;
    std::uint64_t nextId_;
    Budget budget_;
    std::size_t heldAtTrim_ = 0;
    std::map<std::uint64_t, std::unique_ptr<Connection>> connections_;
    /// The work that each connection waits for, while it is answered.
    std::map<std::uint64_t, Work> answering_;
};

} // namespace sudoku::server
