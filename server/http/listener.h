#pragma once

#include "engine/data/descriptor.h"
#include "server/http/message.h"

#include <functional>
#include <future>
#include <list>
#include <memory>
#include <optional>
#include <thread>

namespace sudoku::server {

/// Answers HTTP requests on a port for as long as it lives. httplib reads and writes the messages, but the
/// threads are ours, because its pool polls idle connections and takes seconds to stop: each request has its
/// own connection and a thread that ends with it.
class Listener {
public:
    /// Called on several threads at a time.
    using Handler = std::function<Reply(const Request&)>;

    Listener(const std::string& address, int port, Handler handler);
    /// Drops the open connections and waits for the handlers that are running.
    ~Listener();

    /// None when the address could not be bound; `failure` then says why.
    std::optional<int> port() const { return port_; }
    const std::string& failure() const { return failure_; }

private:
    class Protocol;

    void acceptClients();
    bool acceptClient();

    std::unique_ptr<Protocol> protocol_;
    Descriptor stopEvent_;
    std::optional<int> port_;
    std::string failure_;
    std::list<std::future<void>> clients_;
    std::thread acceptor_;
};

} // namespace sudoku::server
