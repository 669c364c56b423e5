#pragma once

#include "engine/data/descriptor.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace sudoku::server {

/// Whether a client connects from where a proxy on the same machine would, as a server open to others should
/// have. The proxy speaks for many players, so it is not held to one address's share, and it names each.
bool isLocalProxy(std::string_view address);

/// The open connections of a listening socket, watched together by the one thread that calls `run`. Each
/// brings one request, which is gathered whole before `answer` turns it into the bytes of a reply on one of a
/// few workers, and the watcher then sends those bytes. A connection is dropped when its request is late or
/// its client stops taking the reply, and an address that holds too many gets no more.
class Connections {
public:
    /// Called on the workers, several at a time, with a whole request and the client's address.
    using Answer = std::function<std::string(std::string request, const std::string& address)>;

    Connections(int listening, Answer answer);
    /// Waits for the workers; the connections close.
    ~Connections();

    /// Until `stop`.
    void run();
    /// From any thread.
    void stop();

private:
    struct Client;
    class Workers;

    void acceptClients();
    void admit(Descriptor socket, std::string address);
    void serve(Client& client);
    void receive(Client& client);
    void send(Client& client);
    void refuse(Client& client, int code);
    void startReply(Client& client, std::string reply);
    void collectReplies();
    void dropLate();
    void close(int socket);
    void watch(int socket, unsigned events, bool isNew = false) const;

    int listening_;
    Descriptor poller_;
    Descriptor stopEvent_;
    Descriptor repliesEvent_;
    std::size_t mostClients_;
    bool isAccepting_ = true;
    std::map<int, std::unique_ptr<Client>> clients_;
    std::map<std::string, int> perAddress_;
    std::unique_ptr<Workers> workers_;
};

} // namespace sudoku::server
