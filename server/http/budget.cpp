/*
 * Keeps a running total of bytes with a subtotal for each client address and each network, and
 * picks which connections to drop when the total is high. Bytes come in through a Charge, which
 * takes back its last amount before it adds the new one, so the three counts change together.
 * Choosing what to drop changes no count: the caller gets ids, and the counts fall when those
 * connections' charges are lowered or end. There is no lock here, so one Budget belongs to one
 * thread at a time.
 */
#include "server/http/budget.h"

#include <algorithm>
#include <map>

namespace sudoku::server {

bool Budget::isOverShare(const std::string& address) const {
    // With a limit of 400, nobody is over their share until more than 300 is held; then, with four
    // clients holding bytes, a share is 100.
    if (held_ <= limit_ / 4 * 3)
        return false;
    const auto found = byAddress_.find(address);
    return found != byAddress_.end() && found->second > limit_ / std::max<std::size_t>(1, byAddress_.size());
}

std::vector<std::uint64_t> Budget::heaviest(std::vector<Holding> holdings) const {
    // Each client's holdings, the smallest first, so that its biggest is at the back.
    std::map<std::string_view, std::map<std::string_view, std::vector<Holding>>> byNetwork;
    std::ranges::sort(holdings, {}, &Holding::bytes);
    for (const Holding& holding : holdings)
        if (holding.bytes > 0)
            byNetwork[*holding.network][*holding.address].push_back(holding);
    // Copies, lowered as connections are picked, so that each round weighs only what would still
    // be held.
    std::unordered_map<std::string_view, std::size_t> networkBytes(byNetwork_.begin(), byNetwork_.end());
    std::unordered_map<std::string_view, std::size_t> addressBytes(byAddress_.begin(), byAddress_.end());
    const auto heaviestOf = [](auto& groups, const auto& bytes) {
        return std::ranges::max_element(groups, {}, [&](const auto& group) { return bytes.at(group.first); });
    };

    std::vector<std::uint64_t> dropped;
    std::size_t held = held_;
    // With a limit of 400 and 390 held, dropping a connection of 150 leaves 240, which is not
    // above 300, so one id is returned.
    while (held > limit_ / 4 * 3 && !byNetwork.empty()) {
        const auto network = heaviestOf(byNetwork, networkBytes);
        const auto client = heaviestOf(network->second, addressBytes);
        const Holding holding = client->second.back();
        dropped.push_back(holding.id);
        held -= holding.bytes;
        networkBytes.at(network->first) -= holding.bytes;
        addressBytes.at(client->first) -= holding.bytes;
        client->second.pop_back();
        if (client->second.empty())
            network->second.erase(client);
        if (network->second.empty())
            byNetwork.erase(network);
    }
    return dropped;
}

void Budget::add(const std::string& address, const std::string& network, std::size_t bytes) {
    held_ += bytes;
    byAddress_[address] += bytes;
    byNetwork_[network] += bytes;
}

void Budget::take(const std::string& address, const std::string& network, std::size_t bytes) {
    held_ -= bytes;
    const auto lessen = [bytes](auto& counts, const std::string& key) {
        const auto found = counts.find(key);
        found->second -= bytes;
        // A client that holds nothing must leave the map, since its size is what an even share is
        // divided by.
        if (found->second == 0)
            counts.erase(found);
    };
    lessen(byAddress_, address);
    lessen(byNetwork_, network);
}

// The budget counts what each connection was charged, and not what it holds when it goes: even an empty
// string holds a few bytes, and a count that took more back than it gave would wrap round and drop everyone.
void Charge::set(std::size_t bytes) {
    if (bytes == bytes_)
        return;
    // Zero is never added, so there may be no entry to take it from, and `take` relies on finding
    // one.
    if (bytes_ > 0)
        budget_.take(address_, network_, bytes_);
    if (bytes > 0)
        budget_.add(address_, network_, bytes);
    bytes_ = bytes;
}

void Charge::moveTo(std::string address, std::string network) {
    // Kept aside because `set(0)` clears it; that call must come before the names change, or the
    // bytes would be taken from the new client.
    const std::size_t bytes = bytes_;
    set(0);
    address_ = std::move(address);
    network_ = std::move(network);
    set(bytes);
}

} // namespace sudoku::server
