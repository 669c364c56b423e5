#include "server/actions/allowance.h"

#include <gtest/gtest.h>

namespace sudoku::server {
namespace {

TEST(Allowance, CountsAWriteAgainstEachOfItsSendersAndTheTotal) {
    struct Write {
        std::int64_t at;
        const char* address;
        const char* device;
        bool isTaken;
    };
    const Write writes[] = {{0, "a1", "d1", true},   {0, "a1", "d2", true},
                            {0, "a1", "d3", false},                           // the address is spent
                            {0, "a2", "d1", true},   {10, "a3", "d1", false}, // and so is the device
                            {59, "a1", "d4", false}, {60, "a1", "d3", true},  // until its period ends
                            {60, "a4", "d4", true},  {61, "a5", "d5", false}, // the total is spent
                            {600, "a5", "d5", true}};
    Allowance allowance({.perSender = 2, .senderSeconds = 60, .total = 5, .totalSeconds = 600});
    for (const auto& [at, address, device, isTaken] : writes)
        EXPECT_EQ(allowance.take(at, {address, device}), isTaken) << at << ' ' << address << ' ' << device;
}

} // namespace
} // namespace sudoku::server
