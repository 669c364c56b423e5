#pragma once

#include "engine/data/descriptor.h"
#include "server/http/client_address.h"

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sudoku::server {

/// Takes new connections off a listening socket on a thread of its own, so that the system's queue of them
/// never fills while the watcher is busy with a crowd: a player's connection that found it full would wait a
/// second for the system to try again. A connection from an address that holds too many already is closed at
/// once, before it costs anything; the others are dealt out in turn to its outlets, one for each watcher,
/// whose event wakes it. With as many connections open as descriptors allow, or none to spare, it rests, and
/// new ones wait in the system's queue.
class Acceptor {
public:
    struct Newcomer {
        Descriptor socket;
        /// As `ClientAddress::ofPeer` names it.
        std::string peer;
        /// The connections that its address held already; none for a proxy.
        int held = 0;
    };

    Acceptor(int listening, const ClientAddress& addresses, int perAddress, std::size_t most,
             std::size_t outlets = 1);
    ~Acceptor();

    int event(std::size_t outlet) const { return outlets_[outlet].event.number(); }
    std::vector<Newcomer> take(std::size_t outlet);
    /// A connection that was handed over has ended.
    void release(const std::string& peer);
    /// The connections handed over that have not ended.
    std::size_t open();

private:
    void run();
    /// False when it should rest before it tries again.
    bool acceptOne();
    /// Until the time has passed, or false when asked to stop.
    bool rest(int milliseconds) const;

    const int listening_;
    const ClientAddress& addresses_;
    const int perAddress_;
    const std::size_t most_;
    Descriptor stop_;
    struct Outlet {
        Descriptor event{-1};
        std::vector<Newcomer> newcomers;
    };
    static std::vector<Outlet> outletsOf(std::size_t count);

    std::mutex mutex_;
    std::vector<Outlet> outlets_;
    std::size_t nextOutlet_ = 0;
    std::map<std::string, int> held_;
    std::size_t open_ = 0;
    // Last, so that it ends before what it uses.
    std::jthread thread_;
};

} // namespace sudoku::server
