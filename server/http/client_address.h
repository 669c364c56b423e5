#pragma once

#include <sys/socket.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku::server {

/// How much of an address names the network that it belongs to: one operator's allocation, whose
/// addresses together get no more than any other network.
struct NetworkPrefixes {
    int ipv4 = 24;
    int ipv6 = 48;
};

/// Decides who a client is, for the limit on connections and for the allowances alike. It is the
/// connection's own address, unless that is one of the proxies named, which speak for their players: then
/// the last entry of their X-Forwarded-For, which the proxy itself wrote. An IPv4 address that arrives
/// mapped into IPv6 counts as itself, and an IPv6 address counts by its /64, since one host is commonly
/// given a whole /64.
class ClientAddress {
public:
    /// Each proxy is an address or a range such as "10.0.0.0/8"; see `isProxyName`.
    explicit ClientAddress(const std::vector<std::string>& proxies, NetworkPrefixes networks = {});

    /// Whether the text names a proxy: a numeric address, or one followed by "/BITS", and nothing else.
    static bool isProxyName(std::string_view text);

    /// The peer's whole address, IPv4 unmapped; `counted` gives the name that its connections count under.
    static std::string ofPeer(const sockaddr_storage& peer);
    /// Whether a peer, named as `ofPeer` names it, is a proxy that speaks for others.
    bool isProxy(const std::string& peer) const;
    /// The client behind a request that came from `peer` with these X-Forwarded-For entries.
    std::string ofRequest(const std::string& peer, const std::vector<std::string>& forwarded) const;
    /// The network of a client, as `ofRequest` or `counted` names it, such as "203.0.113.0/24"; the text
    /// itself when it is no address.
    std::string networkOf(std::string_view client) const { return network(client, networks_); }

    /// The name under which an address in text is counted; the text itself when it is no address.
    static std::string counted(std::string_view address);
    /// The network that an address in text belongs to, cut to the prefixes; the text itself when it is no
    /// address.
    static std::string network(std::string_view address, NetworkPrefixes prefixes = {});

private:
    /// An IPv6 range; IPv4 ones are kept mapped into it.
    struct Range {
        std::array<unsigned char, 16> bytes{};
        int bits = 128;
    };

    static std::optional<Range> rangeOf(std::string_view text);

    std::vector<Range> proxies_;
    NetworkPrefixes networks_;
};

} // namespace sudoku::server
