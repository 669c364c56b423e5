/*
 * Turns addresses into the names that clients and networks are counted under, and tells which
 * peers are proxies. Text is parsed into 16 bytes of IPv6, with IPv4 mapped into it, so that one
 * bit-cutting routine and one comparison serve both families. Proxy ranges are parsed and cut
 * once, in the constructor, and after that only read. A request's client is the peer or, behind a
 * proxy, the last forwarded entry, and either one is written in its counted form.
 */
#include "server/http/client_address.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace sudoku::server {
namespace {

// A mapped IPv4 address sits in the last 4 of the 16 bytes, so an IPv4 prefix of 8 bits becomes
// one of 104.
constexpr int mappedBits = 96;

std::string textOf(int family, const void* bytes) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    return ::inet_ntop(family, bytes, text.data(), text.size()) ? text.data() : "";
}

/// The address as IPv6, IPv4 mapped into it; nothing when the text is no numeric address.
std::optional<in6_addr> addressOf(std::string_view text) {
    // `inet_pton` needs a terminated string, which a view does not promise.
    const std::string address(text);
    in_addr ipv4{};
    in6_addr ipv6{};
    if (::inet_pton(AF_INET6, address.c_str(), &ipv6) == 1)
        return ipv6;
    if (::inet_pton(AF_INET, address.c_str(), &ipv4) != 1)
        return std::nullopt;
    // The mapped form is ten zero bytes, two of 0xFF, then the four IPv4 bytes, which are in
    // network order already.
    std::fill_n(ipv6.s6_addr, 10, 0);
    std::fill_n(ipv6.s6_addr + 10, 2, 0xFF);
    std::copy_n(reinterpret_cast<const unsigned char*>(&ipv4.s_addr), 4, ipv6.s6_addr + 12);
    return ipv6;
}

/// Clears every bit after the first `bits`.
void cut(unsigned char* bytes, int bits) {
    for (int index = 0; index < 16; ++index) {
        // For 20 bits, bytes 0 and 1 keep 8 bits, byte 2 keeps 4 and the rest none; 0xFF00 shifted
        // right by 4 ends in 0xF0, which is the mask for byte 2.
        const int kept = std::clamp(bits - index * 8, 0, 8);
        bytes[index] &= static_cast<unsigned char>(0xFF00 >> kept);
    }
}

/// The address in its one spelling, with IPv4 unmapped from IPv6, and cut to the prefix of its family when
/// one is given: then the prefix's length follows. Text that is no address stays as it is.
std::string canonical(std::string_view text, std::optional<NetworkPrefixes> prefixes) {
    std::optional<in6_addr> address = addressOf(text);
    if (!address)
        return std::string(text);
    if (IN6_IS_ADDR_V4MAPPED(&*address)) {
        const int bits = prefixes ? std::clamp(prefixes->ipv4, 0, 32) : 32;
        cut(address->s6_addr, bits + mappedBits);
        const std::string written = textOf(AF_INET, address->s6_addr + 12);
        return bits < 32 ? written + "/" + std::to_string(bits) : written;
    }
    const int bits = prefixes ? std::clamp(prefixes->ipv6, 0, 128) : 128;
    cut(address->s6_addr, bits);
    const std::string written = textOf(AF_INET6, address->s6_addr);
    return bits < 128 ? written + "/" + std::to_string(bits) : written;
}

} // namespace

ClientAddress::ClientAddress(const std::vector<std::string>& proxies, NetworkPrefixes networks)
    : networks_(networks) {
    for (const std::string& proxy : proxies) {
        // An entry that cannot be read as a range is left out, and so makes no peer a proxy.
        if (const auto range = rangeOf(proxy))
            proxies_.push_back(*range);
    }
}

std::optional<ClientAddress::Range> ClientAddress::rangeOf(std::string_view text) {
    const std::size_t slash = text.find('/');
    const std::optional<in6_addr> address = addressOf(text.substr(0, slash));
    if (!address)
        return std::nullopt;
    const bool isIpv4 =
        IN6_IS_ADDR_V4MAPPED(&*address) && text.substr(0, slash).find(':') == std::string::npos;
    const int most = isIpv4 ? 32 : 128;
    int bits = most;
    if (slash != std::string_view::npos) {
        const std::string_view digits = text.substr(slash + 1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bits);
        // All the digits must be used up, so "8x" is refused, and the first must be a digit
        // because `from_chars` would take "-0" as zero.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || bits < 0 ||
            bits > most || !std::isdigit(static_cast<unsigned char>(digits.front())))
            return std::nullopt;
    }
    Range range{.bits = isIpv4 ? bits + mappedBits : bits};
    std::copy_n(address->s6_addr, 16, range.bytes.begin());
    cut(range.bytes.data(), range.bits);
    return range;
}

bool ClientAddress::isProxyName(std::string_view text) {
    return rangeOf(text).has_value();
}

std::string ClientAddress::counted(std::string_view address) {
    // An IPv4 address keeps all its bits and gets no suffix; 2001:db8::1 becomes "2001:db8::/64".
    return canonical(address, NetworkPrefixes{.ipv4 = 32, .ipv6 = 64});
}

std::string ClientAddress::network(std::string_view address, NetworkPrefixes prefixes) {
    // A counted IPv6 address carries its /64, which a network's prefix cuts shorter still.
    const std::size_t slash = address.find('/');
    // With the default prefixes, "2001:db8:1:2::/64" loses its suffix, is parsed again and becomes
    // "2001:db8:1::/48".
    if (slash != std::string_view::npos && addressOf(address.substr(0, slash)))
        return canonical(address.substr(0, slash), prefixes);
    return canonical(address, prefixes);
}

std::string ClientAddress::ofPeer(const sockaddr_storage& peer) {
    if (peer.ss_family == AF_INET)
        return textOf(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr);
    if (peer.ss_family == AF_INET6)
        return canonical(textOf(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr),
                         std::nullopt);
    // A peer of another family has no address to write, and the empty text matches no proxy.
    return "";
}

bool ClientAddress::isProxy(const std::string& peer) const {
    std::optional<in6_addr> address = addressOf(peer);
    if (!address)
        return false;
    return std::ranges::any_of(proxies_, [&](const Range& range) {
        // Each range has its own length, so each cuts a fresh copy of the address.
        in6_addr cutAddress = *address;
        cut(cutAddress.s6_addr, range.bits);
        return std::ranges::equal(range.bytes, cutAddress.s6_addr);
    });
}

std::string ClientAddress::ofRequest(const std::string& peer,
                                     const std::vector<std::string>& forwarded) const {
    // From a peer that is no proxy the entries are ignored, since any client can send that header.
    // A last entry that is no address is counted as the text it is.
    return counted(!forwarded.empty() && isProxy(peer) ? forwarded.back() : peer);
}

} // namespace sudoku::server
