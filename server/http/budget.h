#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace sudoku::server {

/// The memory that the requests under way hold together, from each one's first byte until its reply's last
/// has gone, counted by client and by network as well, so that the server knows who holds the most.
class Budget {
public:
    explicit Budget(std::size_t bytes) : limit_(bytes) {}

    std::size_t held() const { return held_; }
    bool isOver() const { return held_ > limit_; }
    /// Whether the budget is nearly spent and the client holds more of it than an even share: then it is
    /// given no more work until it takes what it holds.
    bool isOverShare(const std::string& address) const;

    /// What one connection holds, and whose it is.
    struct Holding {
        std::uint64_t id;
        const std::string* address;
        const std::string* network;
        std::size_t bytes;
    };
    /// Of these, the ones to drop so that a quarter of the budget is free again: the biggest of the heaviest
    /// client of the heaviest network first, so that nobody who holds little loses anything while others
    /// hold more.
    std::vector<std::uint64_t> heaviest(std::vector<Holding> holdings) const;

private:
    friend class Charge;
    void add(const std::string& address, const std::string& network, std::size_t bytes);
    void take(const std::string& address, const std::string& network, std::size_t bytes);

    std::size_t limit_;
    std::size_t held_ = 0;
    std::unordered_map<std::string, std::size_t> byAddress_;
    std::unordered_map<std::string, std::size_t> byNetwork_;
};

/// One connection's part of the budget, given back when it ends.
class Charge {
public:
    Charge(Budget& budget, std::string address, std::string network)
        : budget_(budget), address_(std::move(address)), network_(std::move(network)) {}
    ~Charge() { set(0); }
    Charge(const Charge&) = delete;
    Charge& operator=(const Charge&) = delete;

    std::size_t bytes() const { return bytes_; }
    const std::string& address() const { return address_; }
    const std::string& network() const { return network_; }

    void set(std::size_t bytes);
    /// Once a proxy has said whom the request is for.
    void moveTo(std::string address, std::string network);

private:
    Budget& budget_;
    std::string address_;
    std::string network_;
    std::size_t bytes_ = 0;
};

} // namespace sudoku::server
