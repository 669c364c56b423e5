#pragma once

#include "engine/data/descriptor.h"
#include "server/http/arrival.h"
#include "server/http/client_address.h"
#include "server/http/message.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace sudoku::server {

/// What a server does with the requests that come in whole.
struct Service {
    using Handler = std::function<Reply(const Request&)>;

    /// Called on the workers, several at a time.
    Handler answer;
    /// Whether a request is dear to answer, such as one that hashes a password. Those wait in a queue of
    /// their own, for workers of their own, so that no cheap request ever waits behind them.
    std::function<bool(const Request&)> isCostly = [](const Request&) { return false; };
    /// The answer to a costly request while its queue is full; called on the watching thread.
    Handler busy = [](const Request&) { return Reply{HttpCode::Unavailable}; };
};

/// The open connections of a listening socket, watched together by the one thread that calls `run`. Each
/// brings one request, which is gathered whole and read before a worker answers it, and the watcher then
/// sends the reply. A connection is dropped when its request is late or its client stops taking the reply;
/// an address that holds too many gets no more; and when the requests under way hold more memory than the
/// server gives them all, those that hold the most go first.
class Connections {
public:
    struct Limits {
        RequestLimits request;
        /// All the bytes of unfinished requests together.
        std::size_t bufferedBytes = std::size_t{64} << 20;
        /// Enough for a crowd of players behind one router, far too few to hold the server off.
        int perAddress = 64;
        /// Each hash holds a few megabytes, so few run at once.
        std::size_t costlyWorkers = std::clamp<std::size_t>(std::thread::hardware_concurrency() / 4, 2, 4);
        /// Costly requests that may wait for a worker.
        std::size_t costlyWaiting = 64;
    };

    Connections(int listening, Service service, const ClientAddress& clients, Limits limits);
    /// Waits for the workers; the connections close.
    ~Connections();

    /// Until `stop`.
    void run();
    /// From any thread.
    void stop();

private:
    struct Client;
    class Workers;
    using Clock = std::chrono::steady_clock;

    void acceptClients();
    void admit(Descriptor socket, std::string peer);
    void serve(Client& client, unsigned events);
    void receive(Client& client);
    void dispatch(Client& client);
    void send(Client& client);
    void startReply(Client& client, std::string reply);
    void collectReplies(Workers& workers);
    void dropLate();
    void charge(Client& client);
    void keepToBudget();
    void giveBackMemory();
    void close(std::uint64_t id);
    void rest(Clock::time_point until);
    void watch(int socket, std::uint64_t id, unsigned events, bool isNew = false) const;

    int listening_;
    const ClientAddress& addresses_;
    const Limits limits_;
    const Service::Handler busy_;
    const std::function<bool(const Request&)> isCostly_;
    Descriptor poller_;
    Descriptor stopEvent_;
    std::size_t mostClients_;
    bool isAccepting_ = true;
    Clock::time_point restingUntil_;
    std::uint64_t nextId_;
    std::map<std::uint64_t, std::unique_ptr<Client>> clients_;
    std::map<std::string, int> perAddress_;
    std::size_t buffered_ = 0;
    std::size_t bufferedAtTrim_ = 0;
    std::unique_ptr<Workers> cheap_;
    std::unique_ptr<Workers> costly_;
};

} // namespace sudoku::server
