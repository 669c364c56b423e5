#include "server/http/connection.h"

#include <sys/socket.h>

#include <array>
#include <vector>

namespace sudoku::server {
namespace {

constexpr std::size_t readSize = 64 * 1024;
constexpr int mostReadsAtOnce = 2;
/// Requests that one connection may bring; it is closed after the last.
constexpr int mostRequests = 100;

Connection::Clock::duration later(Deadlines::Seconds seconds) {
    return std::chrono::duration_cast<Connection::Clock::duration>(seconds);
}

/// What a request holds while it waits for its reply.
std::size_t heldBy(const Request& request) {
    std::size_t bytes = sizeof request + request.path.capacity() + request.body.capacity();
    for (const auto& [key, value] : request.query)
        bytes += key.capacity() + value.capacity() + 64;
    return bytes;
}

} // namespace

Connection::Connection(std::uint64_t id, Descriptor socket, std::string peer, Budget& budget,
                       const ClientAddress& addresses, RequestLimits limits, const Deadlines& deadlines)
    : id_(id),
      socket_(std::move(socket)),
      peer_(std::move(peer)),
      addresses_(addresses),
      deadlines_(deadlines),
      limits_(limits),
      arrival_(limits),
      charge_(budget, ClientAddress::counted(peer_), addresses.networkOf(ClientAddress::counted(peer_))),
      deadline_(start_ + later(deadlines.head)) {}

Connection::Step Connection::receive() {
    // A request is taken in as whole as the system has it, so that few lie half read in the budget.
    for (int reads = 0; reads < mostReadsAtOnce; ++reads) {
        if (const std::optional<Step> step = receiveOnce())
            return *step;
    }
    return Step::Wait;
}

std::optional<Connection::Step> Connection::receiveOnce() {
    // Filled by each read before it is used, and too big to clear for every one. On the heap, made at a
    // watcher's first read: in the thread's own block, every thread of the process, the game's among them,
    // would carry and clear it.
    thread_local std::vector<char> bytes(readSize);
    const ssize_t count = ::recv(socket_.number(), bytes.data(), bytes.size(), 0);
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return Step::Wait;
    if (count <= 0)
        return Step::Close;
    const Arrival::State state = arrival_.add(std::string_view(bytes.data(), count));
    chargeArrival();
    switch (state) {
    case Arrival::State::Refused: startReply(bytesOf({arrival_.refusal()})); return Step::Reply;
    case Arrival::State::Whole: return Step::Dispatch;
    case Arrival::State::Partial: break;
    }
    deadline_ = start_ + later(arrival_.hasHead() ? deadlines_.request : deadlines_.head);
    if (arrival_.takeContinueRequest()) {
        constexpr std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
        ::send(socket_.number(), goOn.data(), goOn.size(), MSG_NOSIGNAL);
        return Step::Wait;
    }
    return static_cast<std::size_t>(count) < readSize ? std::optional(Step::Wait) : std::nullopt;
}

/// A proxy's connection is charged to the client it speaks for as soon as its head says who that is.
void Connection::chargeArrival() {
    if (arrival_.hasHead() && !arrival_.forwarded().empty() && addresses_.isProxy(peer_)) {
        std::string client = addresses_.ofRequest(peer_, arrival_.forwarded());
        if (client != charge_.address())
            charge_.moveTo(client, addresses_.networkOf(client));
    }
    charge_.set(arrival_.heldBytes());
}

Request Connection::takeRequest() {
    std::vector<std::string> forwarded = arrival_.forwarded();
    wantsAnother_ = arrival_.asksToKeepAlive() && answered_ + 1 < mostRequests;
    Request request = arrival_.take();
    request.address = addresses_.ofRequest(peer_, forwarded);
    arrival_ = Arrival();
    charge_.set(heldBy(request));
    phase_ = Phase::Answering;
    return request;
}

void Connection::startReply(std::string reply, bool keepsAlive) {
    keepsAlive_ = keepsAlive;
    phase_ = Phase::Replying;
    reply_ = std::move(reply);
    sent_ = 0;
    charge_.set(reply_.capacity());
    const Deadlines::Seconds slices(static_cast<double>(reply_.size()) / deadlines_.leastBytesPerSecond);
    deadline_ = Clock::now() + later(deadlines_.reply + slices);
}

Connection::Step Connection::send() {
    const std::string_view rest = std::string_view(reply_).substr(sent_);
    const ssize_t sent = ::send(socket_.number(), rest.data(), rest.size(), MSG_NOSIGNAL);
    if (sent < 0 && (errno == EAGAIN || errno == EINTR))
        return Step::Wait;
    if (sent < 0)
        return Step::Close;
    sent_ += static_cast<std::size_t>(sent);
    if (sent_ < reply_.size())
        return Step::Wait;
    std::string().swap(reply_);
    charge_.set(0);
    if (keepsAlive_) {
        // The next request is bounded as the first was, from now; waiting for it counts as waiting for its
        // head.
        ++answered_;
        arrival_ = Arrival(limits_);
        phase_ = Phase::Arriving;
        start_ = Clock::now();
        deadline_ = start_ + later(deadlines_.head);
        return Step::Reply;
    }
    // Closing with input unread would reset the connection, and the client of a refused request might never
    // see why: so the server stops writing and waits a little for the client to hang up.
    ::shutdown(socket_.number(), SHUT_WR);
    phase_ = Phase::HangingUp;
    deadline_ = Clock::now() + later(deadlines_.hangUp);
    return Step::Reply;
}

Connection::Step Connection::drain() {
    std::array<char, 512> ignored{};
    const ssize_t count = ::recv(socket_.number(), ignored.data(), ignored.size(), 0);
    return count == 0 || (count < 0 && errno != EAGAIN && errno != EINTR) ? Step::Close : Step::Wait;
}

} // namespace sudoku::server
