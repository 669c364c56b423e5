#pragma once

#include "engine/data/descriptor.h"

#include <httplib.h>

#include <array>
#include <chrono>
#include <span>

namespace sudoku::server {

/// Waits for poll() events on a socket. False once `stopEvent` is readable or the time is up; a negative time
/// has no end.
bool waitFor(int socket, short events, int stopEvent, std::chrono::milliseconds time);

/// One client's socket, for one request. Unlike httplib's own stream it bounds the whole request, in bytes
/// and in time, however it is cut into headers and chunks, and it gives up at once when the server stops.
class Connection : public httplib::Stream {
public:
    /// The socket must be non-blocking.
    Connection(Descriptor socket, int stopEvent);

    /// Ends the reply and waits for the client to hang up. Closing with input unread would reset the
    /// connection, and the client of a refused request might never see why.
    void finish();

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return socket_.number(); }

private:
    using Clock = std::chrono::steady_clock;
    enum class Section { RequestLine, Headers, Body };

    bool waitUntil(short events, Clock::time_point deadline) const;
    bool receive();
    /// Follows the request's lines up to its body. False once a header is too long.
    bool admit(char byte);

    Descriptor socket_;
    int stopEvent_;
    Clock::time_point readDeadline_;
    std::size_t received_ = 0;
    std::array<char, 4096> buffer_{};
    std::span<char> unread_;
    Section section_ = Section::RequestLine;
    std::string line_;
};

} // namespace sudoku::server
