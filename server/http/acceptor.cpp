/*
 * Accepts connections on its own thread and deals them out in turn to outlets, each with a list
 * and an event that wakes its reader. The thread sleeps in poll until a connection or the stop
 * event comes, then accepts until the queue gives no more or the limit is reached. One mutex
 * guards the lists and the counts, which acceptOne() raises and release() lowers, so every
 * connection taken from an outlet must be released once.
 */
#include "server/http/acceptor.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>

namespace sudoku::server {
namespace {

/// Out of descriptors, or at the most connections, it waits this long before it tries again.
constexpr int restMilliseconds = 100;

} // namespace

Acceptor::Acceptor(int listening, const ClientAddress& addresses, int perAddress, std::size_t most,
                   std::size_t outlets)
    : listening_(listening),
      addresses_(addresses),
      perAddress_(perAddress),
      most_(most),
      stop_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      outlets_(outletsOf(outlets)),
      thread_([this] { run(); }) {}

// At least one outlet is made even for a count of 0, since acceptOne() indexes the list and
// divides by its size.
std::vector<Acceptor::Outlet> Acceptor::outletsOf(std::size_t count) {
    std::vector<Outlet> outlets(std::max<std::size_t>(1, count));
    for (Outlet& outlet : outlets)
        outlet.event = Descriptor(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    return outlets;
}

// The thread watches this event and no stop token, so without the write the join in the thread's
// destructor would wait forever.
Acceptor::~Acceptor() {
    ::eventfd_write(stop_.number(), 1);
}

// The event is cleared before the list is taken. A newcomer that slips in between causes one wake
// with an empty list at worst; in the other order its event could be cleared while it stayed in
// the list unseen.
std::vector<Acceptor::Newcomer> Acceptor::take(std::size_t outlet) {
    eventfd_t ignored = 0;
    ::eventfd_read(outlets_[outlet].event.number(), &ignored);
    const std::scoped_lock lock(mutex_);
    return std::exchange(outlets_[outlet].newcomers, {});
}

std::size_t Acceptor::open() {
    const std::scoped_lock lock(mutex_);
    return open_;
}

// Needs the same peer name that was handed over, so that proxies are skipped and addresses grouped
// just as in acceptOne(). An address that reaches 0 is erased, which keeps the map from growing
// with every visitor.
void Acceptor::release(const std::string& peer) {
    const std::scoped_lock lock(mutex_);
    --open_;
    if (addresses_.isProxy(peer))
        return;
    const auto found = held_.find(ClientAddress::counted(peer));
    if (--found->second == 0)
        held_.erase(found);
}

void Acceptor::run() {
    while (true) {
        std::array<pollfd, 2> waits{pollfd{stop_.number(), POLLIN, 0}, pollfd{listening_, POLLIN, 0}};
        ::poll(waits.data(), waits.size(), -1);
        if (waits[0].revents != 0)
            return;
        while (true) {
            // Only this thread raises the count, so after the lock is let go it can fall but not
            // pass the limit.
            const bool isFull = [this] {
                const std::scoped_lock lock(mutex_);
                return open_ >= most_;
            }();
            if (isFull || !acceptOne()) {
                if (isFull && !rest(restMilliseconds))
                    return;
                break;
            }
        }
    }
}

bool Acceptor::acceptOne() {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    Descriptor socket(
        ::accept4(listening_, reinterpret_cast<sockaddr*>(&address), &size, SOCK_CLOEXEC | SOCK_NONBLOCK));
    if (!socket.isOpen()) {
        // Without a descriptor to spare, the connection stays in the queue and the socket stays readable:
        // trying again at once would only spin.
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
            rest(restMilliseconds);
        return false;
    }
    std::string peer = ClientAddress::ofPeer(address);
    // A proxy speaks for many, so its connections count for nobody.
    const bool isCounted = !addresses_.isProxy(peer);
    const std::scoped_lock lock(mutex_);
    int held = 0;
    if (isCounted) {
        // With a limit of 3, an address's connections are handed over with 0, 1 and 2 held. The
        // fourth is closed as its descriptor goes out of scope, and is not counted, so nobody has
        // to release it.
        int& count = held_[ClientAddress::counted(peer)];
        if (count >= perAddress_)
            return true; // Closed at once.
        held = count++;
    }
    ++open_;
    Outlet& outlet = outlets_[nextOutlet_];
    nextOutlet_ = (nextOutlet_ + 1) % outlets_.size();
    outlet.newcomers.push_back({std::move(socket), std::move(peer), held});
    ::eventfd_write(outlet.event.number(), 1);
    return true;
}

bool Acceptor::rest(int milliseconds) const {
    pollfd stop{stop_.number(), POLLIN, 0};
    // Zero means that the time ran out. The stop event is never read, so it stays readable, and
    // run() still sees it after a rest whose result was ignored.
    return ::poll(&stop, 1, milliseconds) == 0;
}

} // namespace sudoku::server
