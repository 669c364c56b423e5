#pragma once

#include "engine/data/descriptor.h"
#include "server/http/arrival.h"
#include "server/http/budget.h"
#include "server/http/client_address.h"
#include "server/http/service.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace sudoku::server {

/// How long each phase of a connection may take, counted from its start and never renewed by a byte.
struct Deadlines {
    using Seconds = std::chrono::duration<double>;
    /// From the connection, for the request's head, and then for the whole request.
    Seconds head{5};
    Seconds request{10};
    /// A reply has this long, and more for each slice of its size: slow enough for a poor mobile line, and
    /// fast enough that a client taking a byte now and then cannot hold it for ever.
    Seconds reply{10};
    std::size_t leastBytesPerSecond = 32 * 1024;
    /// For the client to hang up once it has its reply.
    Seconds hangUp{1};
};

/// One client's connection, which brings a request and takes its reply, and then another if the client asked
/// to keep it and the server has room: each request is bounded as the first is. It holds its part of the
/// budget from the request's first byte until the reply's last has gone: the bytes that arrived, then the
/// request while it waits for a worker and is answered, then the reply. Each phase has a deadline of its own
/// that no byte renews: the head must be in soon after the connection, the rest of the request soon after
/// that, and the reply must go at a least rate.
class Connection {
public:
    using Clock = std::chrono::steady_clock;
    enum class Phase { Arriving, Answering, Replying, HangingUp };
    /// What the watcher does next.
    enum class Step { Wait, Dispatch, Reply, Close };

    Connection(std::uint64_t id, Descriptor socket, std::string peer, Budget& budget,
               const ClientAddress& addresses, RequestLimits limits, const Deadlines& deadlines);

    std::uint64_t id() const { return id_; }
    int socket() const { return socket_.number(); }
    /// The address at the other end, as `ClientAddress::ofPeer` names it.
    const std::string& peer() const { return peer_; }
    Phase phase() const { return phase_; }
    Clock::time_point deadline() const { return deadline_; }
    const Charge& charge() const { return charge_; }
    /// Whether it came from an address that held many connections already.
    bool isCrowded() const { return isCrowded_; }
    void markCrowded() { isCrowded_ = true; }

    /// Reads what has come. `Reply` means that the request was refused, and its reply is under way.
    Step receive();
    /// The whole request, with the address of the client it is for; it stays charged while it is answered.
    Request takeRequest();
    /// Whether its client asked to keep it for another request, and may.
    bool wantsAnother() const { return wantsAnother_; }
    /// When it `keepsAlive`, the connection waits for the next request once this has gone.
    void startReply(std::string reply, bool keepsAlive = false);
    /// Sends what it can; `Close` means that the connection is broken, `Reply` that the reply has gone and
    /// the connection waits for input: the next request, or the client's hanging up.
    Step send();
    /// Reads and drops what comes after the reply; `Close` when the client has hung up.
    Step drain();

private:
    /// Nothing when there may be more to read at once.
    std::optional<Step> receiveOnce();
    void chargeArrival();

    std::uint64_t id_;
    Descriptor socket_;
    std::string peer_;
    const ClientAddress& addresses_;
    const Deadlines& deadlines_;
    const RequestLimits limits_;
    Arrival arrival_;
    Charge charge_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point deadline_;
    Phase phase_ = Phase::Arriving;
    std::string reply_;
    std::size_t sent_ = 0;
    bool isCrowded_ = false;
    bool wantsAnother_ = false;
    bool keepsAlive_ = false;
    int answered_ = 0;
};

} // namespace sudoku::server
