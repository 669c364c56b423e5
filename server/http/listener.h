#pragma once

#include "engine/data/descriptor.h"
#include "server/http/client_address.h"
#include "server/http/connections.h"

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sudoku::server {

/// Where a server listens: a TCP address and port (0 for any free one).
struct Endpoint {
    std::string address;
    int port = 0;
    /// The addresses of proxies whose X-Forwarded-For names their players; nobody else's is believed.
    std::vector<std::string> proxies;
    NetworkPrefixes networks;
    Connections::Limits limits;
};

/// Answers HTTP requests for as long as it lives. One thread takes new connections, and another watches every
/// connection at once: it gathers each request whole and reads it before a worker runs the handler, and sends
/// the reply that the worker hands back. A client that keeps silent, or drips its request, costs a descriptor
/// and no thread; it has a few seconds to send it, and an address may hold only so many connections.
class Listener {
public:
    Listener(const Endpoint& endpoint, Service service);
    /// Drops the open connections and waits for the handlers that are running.
    ~Listener();

    bool isListening() const { return listening_.isOpen(); }
    /// The TCP port, once listening on one.
    std::optional<int> port() const { return port_; }
    /// Why it is not listening.
    const std::string& failure() const { return failure_; }

private:
    Descriptor listenOn(const Endpoint& endpoint);

    ClientAddress addresses_;
    std::optional<int> port_;
    std::string failure_;
    Descriptor listening_;
    std::unique_ptr<Connections> clients_;
    std::jthread watcher_;
};

} // namespace sudoku::server
