#pragma once

#include <sys/socket.h>

#include <string>
#include <string_view>
#include <vector>

namespace sudoku::server {

/// Decides who a client is, for the limit on connections and for the allowances alike. It is the
/// connection's own address, unless that is one of the proxies named, which speak for their players: then
/// the last entry of their X-Forwarded-For, which the proxy itself wrote. An IPv4 address that arrives
/// mapped into IPv6 counts as itself, and an IPv6 address counts by its /64, since one host is commonly
/// given a whole /64.
class ClientAddress {
public:
    explicit ClientAddress(const std::vector<std::string>& proxies);

    /// The peer's whole address, IPv4 unmapped; `counted` gives the name that its connections count under.
    static std::string ofPeer(const sockaddr_storage& peer);
    /// Whether a peer, named as `ofPeer` names it, is a proxy that speaks for others.
    bool isProxy(const std::string& peer) const;
    /// The client behind a request that came from `peer` with these X-Forwarded-For entries.
    std::string ofRequest(const std::string& peer, const std::vector<std::string>& forwarded) const;

    /// The name under which an address in text is counted; the text itself when it is no address.
    static std::string counted(std::string_view address);
    /// The network that a counted name belongs to: its first `ipv4Bits` or `ipv6Bits`, as "ADDRESS/BITS".
    /// A name that is no address is its own network.
    static std::string networkKey(std::string_view counted, int ipv4Bits, int ipv6Bits);

private:
    std::vector<std::string> proxies_;
};

} // namespace sudoku::server
