/*
 * Tests how a connection's peer and the addresses forwarded with a request become the one client
 * that the server counts. The forwarded list matters only if isProxy() accepts the peer;
 * ofRequest() then gives the client, and networkOf() widens a client to its network. The cases are
 * tables of text and need no connection.
 */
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
    // An IPv4 client stays a single address, an IPv6 one is cut to its /64, and an IPv4 address
    // mapped into IPv6 counts as plain IPv4. The same cut applies whether the address is the
    // peer's own or was forwarded.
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
    // A proxy named in plain IPv4 must also be known when it connects through an IPv6 socket and
    // so appears mapped.
    EXPECT_TRUE(addresses.isProxy("::ffff:127.0.0.1"));
    EXPECT_FALSE(ClientAddress({}).isProxy("127.0.0.1")) << "nobody is believed by default";
}

TEST(ClientAddress, AProxyIsAnAddressOrARangeAndNothingElse) {
    for (const char* name : {"127.0.0.1", "10.0.0.0/8", "10.1.2.3/32", "0.0.0.0/0", "::1", "2001:db8::/32",
                             "::ffff:10.0.0.0/104"})
        EXPECT_TRUE(ClientAddress::isProxyName(name)) << name;
    // A length must be digits only, up to 32 for IPv4 and 128 for IPv6. Host names are refused, as
    // is an address with a number left out.
    for (const char* name : {"localhost", "", "10.0.0.0/", "10.0.0.0/33", "10.0.0.0/-1", "10.0.0.0/+8",
                             "10.0.0.0/8x", "10.0.0.0/8/8", "2001:db8::/129", "10.0.0", "proxy.example.org"})
        EXPECT_FALSE(ClientAddress::isProxyName(name)) << name;

    const ClientAddress addresses({"10.0.0.0/8", "2001:db8:5::/48", "192.0.2.7"});
    for (const char* peer : {"10.255.1.2", "::ffff:10.0.0.1", "2001:db8:5:ffff::1", "192.0.2.7"})
        EXPECT_TRUE(addresses.isProxy(peer)) << peer;
    for (const char* peer : {"11.0.0.1", "2001:db8:6::1", "192.0.2.8", "::a00:1", ""})
        EXPECT_FALSE(addresses.isProxy(peer)) << peer;
    // A proxy known only by its range is believed like one named singly.
    EXPECT_EQ(addresses.ofRequest("10.3.3.3", {"198.51.100.1"}), "198.51.100.1");
}

TEST(ClientAddress, ANetworkIsAnIpv4Slash24OrAnIpv6Slash48UnlessToldOtherwise) {
    // The clients are in the form that ofRequest() returns, so a /64 must be accepted as well as
    // an address.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"203.0.113.5", "203.0.113.0/24"},
        {"::ffff:203.0.113.5", "203.0.113.0/24"},
        {"2001:db8:1:2:3:4:5:6", "2001:db8:1::/48"},
        {"2001:db8:1:2::/64", "2001:db8:1::/48"}, // as an address is counted
        {"", ""},                                 // the game's own player
    };
    const ClientAddress addresses({});
    for (const auto& [client, network] : cases)
        EXPECT_EQ(addresses.networkOf(client), network) << client;
    // A /28 keeps the upper four bits of the last number, so 37 becomes 32. A /56 keeps the upper
    // half of the fourth group, so 2ff becomes 200.
    const ClientAddress narrower({}, {.ipv4 = 28, .ipv6 = 56});
    EXPECT_EQ(narrower.networkOf("203.0.113.37"), "203.0.113.32/28");
    EXPECT_EQ(narrower.networkOf("2001:db8:1:2ff::1"), "2001:db8:1:200::/56");
}

} // namespace
} // namespace sudoku::server
