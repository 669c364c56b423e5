#include "server/http/client_address.h"

#include <gtest/gtest.h>

namespace sudoku::server {
namespace {

TEST(ClientAddress, IsTheConnectionsOwnUnlessANamedProxySpeaksForIt) {
    struct Case {
        const char* peer;
        std::vector<std::string> forwarded;
        const char* client;
    };
    const ClientAddress addresses({"127.0.0.1", "2001:db8::7"});
    const Case cases[] = {
        {"203.0.113.5", {}, "203.0.113.5"},
        {"203.0.113.5", {"198.51.100.1"}, "203.0.113.5"}, // anybody may claim anything
        {"127.0.0.2", {"198.51.100.1"}, "127.0.0.2"},
        {"127.0.0.1", {}, "127.0.0.1"},
        {"127.0.0.1", {"10.0.0.9", "198.51.100.1"}, "198.51.100.1"}, // the proxy's own entry is the last
        {"::ffff:127.0.0.1", {"198.51.100.1"}, "198.51.100.1"},      // a proxy that came in mapped
        {"2001:db8:0:0::7", {"198.51.100.1"}, "198.51.100.1"},       // however it is spelled
        {"2001:db8::8", {"198.51.100.1"}, "2001:db8::/64"},
        {"127.0.0.1", {"::ffff:198.51.100.1"}, "198.51.100.1"},
        {"127.0.0.1", {"2001:db8:1:2:3:4:5:6"}, "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff:ffff:ffff:ffff", {}, "2001:db8:1:2::/64"}, // one host is commonly given a /64
        {"2001:db8:1:3::1", {}, "2001:db8:1:3::/64"},
        {"::ffff:203.0.113.5", {}, "203.0.113.5"},
        {"::1", {}, "::/64"},
    };
    for (const auto& [peer, forwarded, client] : cases)
        EXPECT_EQ(addresses.ofRequest(peer, forwarded), client) << peer;
    EXPECT_FALSE(addresses.isProxy("127.0.0.3"));
    EXPECT_TRUE(addresses.isProxy("::ffff:127.0.0.1"));
    EXPECT_FALSE(ClientAddress({}).isProxy("127.0.0.1")) << "nobody is believed by default";
}

TEST(ClientAddress, ANetworkIsTheFirstBitsOfItsAddresses) {
    const std::pair<const char*, const char*> cases[] = {
        {"203.0.113.5", "203.0.113.0/24"},
        {"2001:db8:1:2::/64", "2001:db8:1::/48"},
        {"2001:db8:1:ffff::/64", "2001:db8:1::/48"},
        {"not an address", "not an address"},
    };
    for (const auto& [counted, network] : cases)
        EXPECT_EQ(ClientAddress::networkKey(counted, 24, 48), network) << counted;
    EXPECT_EQ(ClientAddress::networkKey("203.0.113.5", 20, 48), "203.0.112.0/20");
    EXPECT_EQ(ClientAddress::networkKey("2001:db8:1:2::/64", 24, 32), "2001:db8::/32");
}

} // namespace
} // namespace sudoku::server
