/*
 * Checks the structures that tell a player's place without reading a whole list. KeptOrder counts
 * the keys below a given one and is compared with a std::set that goes through the same changes.
 * Standings holds one order for each board: keep fills a board, apply moves players on it, and
 * placeOf gives a place from 0, or nothing if the board is not kept.
 */
#include "server/store/standings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace sudoku::server {
namespace {

TEST(KeptOrder, TellsEveryPlaceAsASortedListWouldThroughInsertsAndErasures) {
    // The fixed seed repeats the same steps in every run, so a failure can be reproduced.
    std::mt19937_64 random(29);
    std::uniform_int_distribution<std::uint64_t> keys(0, 30'000);
    std::set<std::uint64_t> expected;
    std::vector<std::uint64_t> start;
    // Takes 0, 3, 6 and so on up to 4998, already in the ascending order that ofSorted is given.
    for (std::uint64_t key = 0; key < 5'000; key += 3)
        start.push_back(key), expected.insert(key);
    KeptOrder order = KeptOrder::ofSorted(start);
    // Enough to split runs and to empty some of them.
    for (int step = 0; step < 40'000; ++step) {
        const std::uint64_t key = keys(random);
        // Every third step erases the first key at or above the random one, or the smallest if
        // there is none, so the erased key is known to be present.
        if (step % 3 == 2 && !expected.empty()) {
            const auto victim = expected.lower_bound(key);
            const std::uint64_t erased = victim == expected.end() ? *expected.begin() : *victim;
            order.erase(erased);
            expected.erase(erased);
        } else if (expected.insert(key).second) {
            // Reached only if the set did not have the key yet, so the order is given no
            // duplicates.
            order.insert(key);
        }
        // Counting through a std::set walks it element by element, so the comparison is made at
        // every thousandth step.
        if (step % 1'000 != 0)
            continue;
        // The key and its successor show that a key does not count itself. 0 has nothing before
        // it, and 40'000 lies above all keys, so it must give the full size.
        for (const std::uint64_t probe : {key, key + 1, std::uint64_t{0}, std::uint64_t{40'000}}) {
            const auto before = std::distance(expected.begin(), expected.lower_bound(probe));
            ASSERT_EQ(order.countBefore(probe), static_cast<std::size_t>(before)) << step << ' ' << probe;
        }
    }
    EXPECT_EQ(order.size(), expected.size());
    // Erasing a key that is not there changes nothing.
    order.erase(40'000);
    EXPECT_EQ(order.size(), expected.size());
}

TEST(Standings, PlacesFollowTheMovesOfTheirBoardOnly) {
    Standings standings;
    EXPECT_EQ(standings.placeOf("score", {5, 1}), std::nullopt);
    // Highest first, and of equal figures the lower id.
    standings.keep("score", true, {{30, 4}, {20, 2}, {20, 3}, {5, 1}});
    EXPECT_EQ(standings.placeOf("score", {30, 4}), 0);
    EXPECT_EQ(standings.placeOf("score", {20, 3}), 2);
    EXPECT_EQ(standings.placeOf("score", {5, 1}), 3);

    // A move names the board, the old figure, the new one and the id. Player 1 goes from 5 to 25,
    // which is second after 30; player 5 has no old figure and enters last with 0.
    standings.apply({{"score", 5, 25, 1}, {"stage", 0, 9, 1}, {"score", std::nullopt, 0, 5}});
    EXPECT_EQ(standings.placeOf("score", {25, 1}), 1);
    EXPECT_EQ(standings.placeOf("score", {0, 5}), 4);
    // A move on a board that is not kept is ignored and does not create the board.
    EXPECT_EQ(standings.placeOf("stage", {9, 1}), std::nullopt);

    // Fastest first.
    standings.keep(Standings::dayBoard(20240301), false, {{75, 1}, {30, 2}});
    EXPECT_EQ(standings.placeOf(Standings::dayBoard(20240301), {75, 1}), 1);
}

TEST(Standings, KeepsOnlyTheDaysAskedForLast) {
    Standings standings;
    for (int day = 1; day <= static_cast<int>(Standings::keptDays); ++day)
        standings.keep(Standings::dayBoard(day), false, {{10, 1}});
    // Called for its effect: asking for day 1 makes it recently used, so day 2 is now the oldest
    // and has to go when day 100 arrives.
    standings.placeOf(Standings::dayBoard(1), {10, 1});
    standings.keep(Standings::dayBoard(100), false, {{10, 1}});
    // A board that is not a day takes no place among the kept days, so it pushes none out.
    standings.keep("score", true, {{10, 1}});
    EXPECT_NE(standings.placeOf(Standings::dayBoard(1), {10, 1}), std::nullopt);
    EXPECT_EQ(standings.placeOf(Standings::dayBoard(2), {10, 1}), std::nullopt);
    EXPECT_NE(standings.placeOf(Standings::dayBoard(100), {10, 1}), std::nullopt);
    EXPECT_NE(standings.placeOf("score", {10, 1}), std::nullopt);
}

} // namespace
} // namespace sudoku::server
