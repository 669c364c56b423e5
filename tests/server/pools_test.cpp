/*
 * Checks the two classes that share the server out among its clients, without sockets or threads.
 * FairQueue decides which waiting job is taken next and which one gives way when the queue is
 * full; Budget counts the bytes held for connections and names those to drop when there are too
 * many. Both weigh networks first and then the clients within them, so a crowd from one network
 * cannot crowd out the rest.
 */
#include "server/http/budget.h"
#include "server/http/pools.h"

#include <gtest/gtest.h>

namespace sudoku::server {
namespace {

// The network is given by hand and not derived from the address, so each test decides who belongs
// together.
Job jobOf(std::uint64_t connection, const std::string& address, const std::string& network) {
    return {.connection = connection, .request = {.address = address}, .network = network};
}

/// The connections of the jobs in the order they are taken.
std::vector<std::uint64_t> takeAll(FairQueue& queue) {
    std::vector<std::uint64_t> taken;
    // An empty result from take ends the loop, so the queue is left empty.
    while (const auto job = queue.take())
        taken.push_back(job->connection);
    return taken;
}

TEST(FairQueue, TakesNetworksInTurnAndTheClientsOfEachInTurn) {
    FairQueue queue(100);
    std::optional<Job> displaced;
    // A crowd of one network comes first, with two clients; two players of other networks come last.
    for (std::uint64_t id = 1; id <= 6; ++id) {
        Job job = jobOf(id, id <= 4 ? "10.0.0.1" : "10.0.0.2", "10.0.0.0/24");
        ASSERT_TRUE(queue.add(job, displaced));
    }
    Job player = jobOf(7, "192.0.2.1", "192.0.2.0/24");
    Job other = jobOf(8, "198.51.100.1", "198.51.100.0/24");
    ASSERT_TRUE(queue.add(player, displaced));
    ASSERT_TRUE(queue.add(other, displaced));
    EXPECT_FALSE(displaced);
    // The first round takes one job from each network: 1, 7, 8. Then only the crowd is left and
    // its two clients alternate: 5, 2, 6, and 3 and 4 once the second client has run out.
    EXPECT_EQ(takeAll(queue), (std::vector<std::uint64_t>{1, 7, 8, 5, 2, 6, 3, 4}));
}

TEST(FairQueue, AFullQueueMakesTheHeaviestClientGiveWayAndRefusesHim) {
    FairQueue queue(4);
    std::optional<Job> displaced;
    for (std::uint64_t id = 1; id <= 3; ++id) {
        Job job = jobOf(id, "10.0.0.1", "10.0.0.0/24");
        ASSERT_TRUE(queue.add(job, displaced));
    }
    Job neighbour = jobOf(4, "10.0.0.2", "10.0.0.0/24");
    ASSERT_TRUE(queue.add(neighbour, displaced));

    // Full: the crowd's newest gives way to a client of another network, and then to its neighbour's second.
    Job player = jobOf(5, "192.0.2.1", "192.0.2.0/24");
    ASSERT_TRUE(queue.add(player, displaced));
    ASSERT_TRUE(displaced);
    EXPECT_EQ(displaced->connection, 3U);
    Job crowd = jobOf(6, "10.0.0.1", "10.0.0.0/24");
    EXPECT_FALSE(queue.add(crowd, displaced)) << "nobody has more waiting than he has";
    EXPECT_EQ(crowd.connection, 6U) << "a refused job stays with the caller";
    // One against three is not yet a fair share, two against two is.
    Job second = jobOf(7, "192.0.2.1", "192.0.2.0/24");
    ASSERT_TRUE(queue.add(second, displaced));
    // Before this job the crowd's network had 1, 2 and 4 waiting against the player's 5. The
    // newest job of its heaviest client gives way, which leaves two against two, so the next one
    // is refused.
    EXPECT_EQ(displaced->connection, 2U);
    Job third = jobOf(8, "192.0.2.1", "192.0.2.0/24");
    EXPECT_FALSE(queue.add(third, displaced));
    // The networks alternate, and so do the crowd's two clients: 1, then 5, then 4, then 7.
    EXPECT_EQ(takeAll(queue), (std::vector<std::uint64_t>{1, 5, 4, 7}));
}

TEST(FairQueue, ACancelledJobLeavesItsPlaceAndTheTurns) {
    FairQueue queue(10);
    std::optional<Job> displaced;
    for (const auto& [id, address] : {std::pair{1, "10.0.0.1"}, {2, "10.0.0.2"}, {3, "10.0.0.1"}}) {
        Job job = jobOf(id, address, "10.0.0.0/24");
        ASSERT_TRUE(queue.add(job, displaced));
    }
    // Job 2 was the only one of its client, who must drop out of the turns with it. An unknown
    // connection such as 99 changes nothing.
    queue.cancel(2);
    queue.cancel(99);
    EXPECT_EQ(queue.size(), 2U);
    EXPECT_EQ(takeAll(queue), (std::vector<std::uint64_t>{1, 3}));
}

TEST(Budget, DropsTheBiggestOfTheHeaviestClientOfTheHeaviestNetworkUntilAQuarterIsFree) {
    Budget budget(1000);
    const std::string crowd = "10.0.0.0/24";
    const std::string players = "192.0.2.0/24";
    const std::vector<std::pair<std::string, std::size_t>> held{
        {"10.0.0.1", 200}, {"10.0.0.1", 150}, {"10.0.0.2", 300}, {"192.0.2.1", 320}, {"10.0.0.1", 100}};
    // The holdings point at strings inside the charges. Each charge has its own allocation, so the
    // pointers stay good while the vector grows. Declared after the budget, the charges are also
    // destroyed before it.
    std::vector<std::unique_ptr<Charge>> charges;
    std::vector<Budget::Holding> holdings;
    for (const auto& [address, bytes] : held) {
        charges.push_back(
            std::make_unique<Charge>(budget, address, address.starts_with("10.") ? crowd : players));
        charges.back()->set(bytes);
        // The size after the push serves as the connection's number, so numbering starts at 1.
        holdings.push_back({charges.size(), &charges.back()->address(), &charges.back()->network(), bytes});
    }
    ASSERT_EQ(budget.held(), 1070U);
    EXPECT_TRUE(budget.isOver());
    // The crowd's network holds 750; 10.0.0.1 holds 450 of it, so its 200 goes, then 10.0.0.2's 300 (300
    // against 250).
    EXPECT_EQ(budget.heaviest(holdings), (std::vector<std::uint64_t>{1, 3}));
    EXPECT_TRUE(budget.isOverShare("10.0.0.1"));
    EXPECT_FALSE(budget.isOverShare("192.0.2.9"));

    // A charge gives its bytes back when it is destroyed.
    charges.clear();
    EXPECT_EQ(budget.held(), 0U);
    EXPECT_FALSE(budget.isOverShare("10.0.0.1"));
}

} // namespace
} // namespace sudoku::server
