#include "server/http/connection.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <utility>

namespace sudoku::server {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t maxRequestBytes = 128 * 1024;
/// httplib matches a "Range" header with a recursive regular expression, and a long one overflows the stack.
constexpr std::size_t maxHeaderBytes = 1024;
constexpr auto readTime = 10s;
constexpr auto writeTime = 10s;
constexpr auto hangUpTime = 1s;

} // namespace

bool waitFor(int socket, short events, int stopEvent, std::chrono::milliseconds time) {
    std::array<pollfd, 2> watched{{{.fd = socket, .events = events}, {.fd = stopEvent, .events = POLLIN}}};
    int ready = 0;
    do {
        ready = ::poll(watched.data(), watched.size(), static_cast<int>(time.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && watched[1].revents == 0;
}

Connection::Connection(Descriptor socket, int stopEvent)
    : socket_(std::move(socket)), stopEvent_(stopEvent), readDeadline_(Clock::now() + readTime) {}

void Connection::finish() {
    ::shutdown(socket(), SHUT_WR);
    readDeadline_ = Clock::now() + hangUpTime;
    while (receive()) {
    }
}

bool Connection::is_readable() const {
    return !unread_.empty() || waitUntil(POLLIN, readDeadline_);
}

bool Connection::is_writable() const {
    return waitUntil(POLLOUT, Clock::now() + writeTime);
}

ssize_t Connection::read(char* data, size_t size) {
    if (unread_.empty() && (received_ >= maxRequestBytes || !receive()))
        return -1;
    const std::size_t count = std::min(size, unread_.size());
    if (!std::ranges::all_of(unread_.first(count), [this](char byte) { return admit(byte); }))
        return -1;
    std::copy_n(unread_.begin(), count, data);
    unread_ = unread_.subspan(count);
    return static_cast<ssize_t>(count);
}

ssize_t Connection::write(const char* data, size_t size) {
    const auto deadline = Clock::now() + writeTime;
    for (std::string_view rest(data, size); !rest.empty();) {
        const ssize_t sent = ::send(socket(), rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent >= 0)
            rest.remove_prefix(sent);
        else if (errno != EAGAIN || !waitUntil(POLLOUT, deadline))
            return -1;
    }
    return static_cast<ssize_t>(size);
}

bool Connection::waitUntil(short events, Clock::time_point deadline) const {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return left > 0ms && waitFor(socket(), events, stopEvent_, left);
}

bool Connection::admit(char byte) {
    if (section_ == Section::Body)
        return true;
    line_ += byte;
    if (section_ == Section::Headers && line_.size() > maxHeaderBytes)
        return false;
    if (byte == '\n')
        section_ = std::exchange(line_, {}) == "\r\n" ? Section::Body : Section::Headers;
    return true;
}

bool Connection::receive() {
    if (!waitUntil(POLLIN, readDeadline_))
        return false;
    const ssize_t count = ::recv(socket(), buffer_.data(), buffer_.size(), 0);
    if (count <= 0)
        return false;
    unread_ = std::span(buffer_).first(count);
    received_ += count;
    return true;
}

} // namespace sudoku::server
