/*
 * Limits how often each sender may act, and how many bytes all may add, within periods of time.
 * The take function checks every limit and then counts, handing out a Grant that gives its counts
 * back when destroyed, unless it was emptied. Entries are found by a keyed hash of the name and
 * linked by index from newest to oldest, so that a full table reuses the oldest. One mutex guards
 * the table and the totals.
 */
#include "server/actions/allowance.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace sudoku::server {
namespace {

// A period of 60 seconds from 100 runs at 159 and has ended at 160. It has also ended at 99, so a
// clock set back cannot hold it open.
bool hasEnded(std::int64_t start, std::int64_t now, std::int64_t seconds) {
    return now - start >= seconds || now < start;
}

} // namespace

Allowance::Grant::Grant(Grant&& other) noexcept
    : allowance_(other.allowance_),
      isGranted_(other.isGranted_),
      counted_(std::move(other.counted_)),
      bytes_(other.bytes_),
      totalStart_(other.totalStart_) {
    // Emptied so that only the new grant gives the counts back.
    other.counted_.clear();
    other.bytes_ = 0;
}

// A refused grant holds no counts, so it gives nothing back. The others lock the mutex here and
// must not outlive their Allowance.
Allowance::Grant::~Grant() {
    if (allowance_ && (!counted_.empty() || bytes_ > 0))
        allowance_->giveBack(*this);
}

Allowance::Grant Allowance::Grant::free() {
    Grant grant;
    grant.isGranted_ = true;
    return grant;
}

Allowance::Allowance(Limits limits) : limits_(limits) {
    // libsodium returns 1 when it is already initialised, so only a negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium does not start");
    // Keyed, so that nobody can choose names whose hashes meet another sender's.
    crypto_shorthash_keygen(key_);
}

// The hash is 8 bytes and fills the integer exactly. Names whose hashes meet would share one
// entry.
std::uint64_t Allowance::hashOf(std::string_view name) const {
    std::uint64_t hash = 0;
    crypto_shorthash(reinterpret_cast<unsigned char*>(&hash),
                     reinterpret_cast<const unsigned char*>(name.data()), name.size(), key_);
    return hash;
}

Allowance::Grant Allowance::take(std::int64_t now, std::initializer_list<Sender> senders,
                                 std::int64_t bytes) {
    Grant grant;
    grant.allowance_ = this;
    std::vector<std::uint64_t> hashes;
    for (const Sender& sender : senders)
        hashes.push_back(hashOf(sender.name));

    const std::scoped_lock lock(mutex_);
    if (hasEnded(totalStart_, now, limits_.totalSeconds))
        totalStart_ = now, totalBytes_ = 0;
    // Subtracting avoids overflow in the sum. With 900 of 1000 bytes counted, 100 more fit and 101
    // are refused.
    if (bytes > limits_.totalBytes - totalBytes_)
        return grant;
    // This pass only reads, so a refusal for one sender leaves the others uncounted.
    std::size_t index = 0;
    for (const Sender& sender : senders) {
        const Entry* entry = find(hashes[index++]);
        if (entry && !hasEnded(entry->start, now, sender.share.seconds) && entry->count >= sender.share.most)
            return grant;
    }
    index = 0;
    for (const Sender& sender : senders) {
        Entry& entry = findOrAdd(hashes[index++], now);
        if (hasEnded(entry.start, now, sender.share.seconds))
            entry.start = now, entry.count = 0;
        ++entry.count;
        // The start tells giveBack which period the count belongs to.
        grant.counted_.push_back({entry.hash, entry.start});
    }
    totalBytes_ += bytes;
    grant.bytes_ = bytes;
    grant.totalStart_ = totalStart_;
    grant.isGranted_ = true;
    return grant;
}

// Counts nothing, leaves the order of entries alone and ignores the byte total.
bool Allowance::isSpent(std::int64_t now, std::initializer_list<Sender> senders) {
    std::vector<std::uint64_t> hashes;
    for (const Sender& sender : senders)
        hashes.push_back(hashOf(sender.name));
    const std::scoped_lock lock(mutex_);
    std::size_t index = 0;
    return std::ranges::any_of(senders, [&](const Sender& sender) {
        const Entry* entry = find(hashes[index++]);
        return entry && !hasEnded(entry->start, now, sender.share.seconds) &&
               entry->count >= sender.share.most;
    });
}

void Allowance::giveBack(const Grant& grant) {
    const std::scoped_lock lock(mutex_);
    // Only into the periods that it was counted in: a new period owes it nothing.
    for (const Grant::Counted& counted : grant.counted_)
        if (Entry* entry = find(counted.hash); entry && entry->start == counted.start && entry->count > 0)
            --entry->count;
    if (grant.totalStart_ == totalStart_)
        totalBytes_ = std::max<std::int64_t>(0, totalBytes_ - grant.bytes_);
}

std::size_t Allowance::senderCount() {
    const std::scoped_lock lock(mutex_);
    return index_.size();
}

// The caller must hold the mutex.
Allowance::Entry* Allowance::find(std::uint64_t hash) {
    const auto found = index_.find(hash);
    return found == index_.end() ? nullptr : &entries_[found->second];
}

// Whichever way the entry is obtained, it ends up unlinked and then goes in as the newest.
Allowance::Entry& Allowance::findOrAdd(std::uint64_t hash, std::int64_t now) {
    std::uint32_t index = 0;
    if (const auto found = index_.find(hash); found != index_.end()) {
        index = found->second;
        unlink(index);
    } else if (entries_.size() < limits_.capacity) {
        index = static_cast<std::uint32_t>(entries_.size());
        entries_.push_back({.hash = hash, .start = now});
        index_.emplace(hash, index);
    } else {
        index = oldest_;
        unlink(index);
        // Erased first, while the entry still holds its old hash. That sender's count is
        // forgotten.
        index_.erase(entries_[index].hash);
        entries_[index] = {.hash = hash, .start = now};
        index_.emplace(hash, index);
    }
    pushNewest(index);
    return entries_[index];
}

// A missing neighbour means the entry was at an end of the list, so newest_ or oldest_ moves
// instead.
void Allowance::unlink(std::uint32_t index) {
    Entry& entry = entries_[index];
    (entry.newer == none ? newest_ : entries_[entry.newer].older) = entry.older;
    (entry.older == none ? oldest_ : entries_[entry.older].newer) = entry.newer;
    entry.newer = entry.older = none;
}

// Expects an unlinked entry. In an empty list it becomes both ends.
void Allowance::pushNewest(std::uint32_t index) {
    Entry& entry = entries_[index];
    entry.older = newest_;
    entry.newer = none;
    if (newest_ != none)
        entries_[newest_].newer = index;
    newest_ = index;
    if (oldest_ == none)
        oldest_ = index;
}

} // namespace sudoku::server
