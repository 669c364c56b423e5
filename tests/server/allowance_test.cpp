/*
 * Tests the counting of writes per sender, in total bytes and in a table of bounded size, with
 * times given as plain seconds so that no test waits. A take() yields a grant that is true when
 * there was room; keep() makes its count stand, and a grant that ends unkept gives it back. Later
 * steps of a test rest on the counts that earlier ones left behind.
 */
#include "server/actions/allowance.h"

#include <gtest/gtest.h>

#include <string>

namespace sudoku::server {
namespace {

constexpr Allowance::Share twoAMinute{.most = 2, .seconds = 60};
constexpr Allowance::Share threeAnHour{.most = 3, .seconds = 3600};

TEST(Allowance, CountsAWriteAgainstEachOfItsSendersTheirNetworkAndTheTotal) {
    struct Write {
        std::int64_t at;
        const char* address;
        const char* device;
        std::int64_t bytes;
        bool isTaken;
    };
    const Write writes[] = {{0, "a1", "d1", 10, true},    {0, "a2", "d1", 10, true},
                            {0, "a3", "d1", 10, false},                                // the device is spent
                            {0, "a1", "d2", 10, true},    {1, "a4", "d4", 10, false},  // and the network
                            {59, "a4", "d4", 10, false},  {60, "a4", "d4", 10, false}, // for its whole hour
                            {3600, "a1", "d5", 10, true}, {3600, "a5", "d6", 91, false}, // and the total
                            {3600, "a5", "d6", 90, true}, {3601, "a6", "d7", 1, false},
                            {7200, "a6", "d7", 100, true}};
    // At 3600 the total starts afresh: 10 and 91 would make 101 and are refused, 10 and 90 fill
    // the 100 exactly, and a single byte a second later is too much.
    Allowance allowance({.totalBytes = 100, .totalSeconds = 3600});
    for (const auto& [at, address, device, bytes, isTaken] : writes) {
        auto grant = allowance.take(
            at, {{address, twoAMinute}, {"network", threeAnHour}, {device, twoAMinute}}, bytes);
        EXPECT_EQ(static_cast<bool>(grant), isTaken) << at << ' ' << address << ' ' << device;
        // Refused grants are kept too and must count nothing. Had the refused "a3" counted for the
        // network, the write of "a1" with "d2" after it would have been its fourth.
        grant.keep();
    }
}

TEST(Allowance, WhatIsNotKeptIsGivenBack) {
    Allowance allowance({.totalBytes = 100, .totalSeconds = 3600});
    // Each grant is a temporary that ends with its statement, so ten takes of the whole total fit
    // into a share of two.
    for (int count = 0; count < 10; ++count)
        EXPECT_TRUE(allowance.take(0, {{"a1", twoAMinute}}, 100)) << count;
    allowance.take(0, {{"a1", twoAMinute}}, 60).keep();
    // This sender has its full share left; it is the total that refuses, as 60 and 60 are more
    // than 100.
    EXPECT_FALSE(allowance.take(0, {{"a2", twoAMinute}}, 60));

    // Given back only into the period that it was taken from.
    auto late = allowance.take(0, {{"a1", twoAMinute}}, 40);
    ASSERT_TRUE(late);
    // Second 60 opens a new minute for "a1", and these two kept writes spend it while the grant
    // from second 0 is still held.
    allowance.take(60, {{"a1", twoAMinute}}).keep();
    allowance.take(60, {{"a1", twoAMinute}}).keep();
    {
        // The moved grant ends at the closing brace. If it gave its place back to the current
        // minute, the take below would succeed.
        [[maybe_unused]] const auto givenBack = std::move(late);
    }
    EXPECT_FALSE(allowance.take(60, {{"a1", twoAMinute}}));
}

TEST(Allowance, ChecksAndCountsInOneStep) {
    Allowance allowance({});
    // Grants held here count before they are kept, so the third take already finds the share
    // spent.
    std::vector<Allowance::Grant> inFlight;
    for (int count = 0; count < 5; ++count)
        if (auto grant = allowance.take(0, {{"guesser", twoAMinute}}))
            inFlight.push_back(std::move(grant));
    EXPECT_EQ(inFlight.size(), 2U);
}

TEST(Allowance, AFloodOfNamesKeepsToItsTableAndForgetsTheOldestFirst) {
    Allowance allowance({.capacity = 100});
    allowance.take(0, {{"old", twoAMinute}}).keep();
    allowance.take(0, {{"old", twoAMinute}}).keep();
    // With "old" and "recent" these 98 names fill the 100 places exactly, so the newcomer forces
    // one out. Each name is over 48 KB long.
    for (int count = 0; count < 98; ++count)
        allowance.take(1, {{std::string(48 << 10, 'x') + std::to_string(count), twoAMinute}}).keep();
    allowance.take(1, {{"recent", twoAMinute}}).keep();
    allowance.take(1, {{"recent", twoAMinute}}).keep();
    EXPECT_EQ(allowance.senderCount(), 100U);
    EXPECT_FALSE(allowance.take(2, {{"recent", twoAMinute}}));

    allowance.take(2, {{"newcomer", twoAMinute}}).keep();
    EXPECT_EQ(allowance.senderCount(), 100U);
    EXPECT_TRUE(allowance.take(2, {{"old", twoAMinute}})) << "it should have been forgotten";
    // Still refused, so the spent share of "recent" outlived the crowding that pushed "old" out.
    EXPECT_FALSE(allowance.take(2, {{"recent", twoAMinute}}));
}

} // namespace
} // namespace sudoku::server
