#include "server/http/client_address.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <array>

namespace sudoku::server {
namespace {

std::string textOf(int family, const void* bytes) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    return ::inet_ntop(family, bytes, text.data(), text.size()) ? text.data() : "";
}

/// The address in its one spelling, with IPv4 unmapped from IPv6, and IPv6 cut to its /64 when `isCut`.
/// Text that is no address stays as it is.
std::string canonical(std::string_view text, bool isCut) {
    std::string address(text);
    in_addr ipv4{};
    in6_addr ipv6{};
    if (::inet_pton(AF_INET, address.c_str(), &ipv4) == 1)
        return textOf(AF_INET, &ipv4);
    if (::inet_pton(AF_INET6, address.c_str(), &ipv6) != 1)
        return address;
    if (IN6_IS_ADDR_V4MAPPED(&ipv6)) {
        std::copy_n(ipv6.s6_addr + 12, 4, reinterpret_cast<unsigned char*>(&ipv4.s_addr));
        return textOf(AF_INET, &ipv4);
    }
    if (!isCut)
        return textOf(AF_INET6, &ipv6);
    std::fill(ipv6.s6_addr + 8, ipv6.s6_addr + 16, 0);
    return textOf(AF_INET6, &ipv6) + "/64";
}

/// Clears every bit of the address after its first `bits`.
void keepFirstBits(unsigned char* bytes, std::size_t size, int bits) {
    for (std::size_t index = 0; index < size; ++index) {
        const int kept = std::clamp(bits - static_cast<int>(index) * 8, 0, 8);
        bytes[index] &= static_cast<unsigned char>(0xFF00 >> kept);
    }
}

} // namespace

std::string ClientAddress::networkKey(std::string_view counted, int ipv4Bits, int ipv6Bits) {
    const std::string address(counted.substr(0, counted.find('/')));
    in_addr ipv4{};
    in6_addr ipv6{};
    if (::inet_pton(AF_INET, address.c_str(), &ipv4) == 1) {
        keepFirstBits(reinterpret_cast<unsigned char*>(&ipv4.s_addr), 4, ipv4Bits);
        return textOf(AF_INET, &ipv4) + "/" + std::to_string(ipv4Bits);
    }
    if (::inet_pton(AF_INET6, address.c_str(), &ipv6) == 1) {
        keepFirstBits(ipv6.s6_addr, 16, ipv6Bits);
        return textOf(AF_INET6, &ipv6) + "/" + std::to_string(ipv6Bits);
    }
    return std::string(counted);
}

ClientAddress::ClientAddress(const std::vector<std::string>& proxies) {
    for (const std::string& proxy : proxies)
        proxies_.push_back(canonical(proxy, false));
}

std::string ClientAddress::counted(std::string_view address) {
    return canonical(address, true);
}

std::string ClientAddress::ofPeer(const sockaddr_storage& peer) {
    if (peer.ss_family == AF_INET)
        return textOf(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr);
    if (peer.ss_family == AF_INET6)
        return canonical(textOf(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr), false);
    return "";
}

bool ClientAddress::isProxy(const std::string& peer) const {
    return std::ranges::find(proxies_, canonical(peer, false)) != proxies_.end();
}

std::string ClientAddress::ofRequest(const std::string& peer,
                                     const std::vector<std::string>& forwarded) const {
    return counted(!forwarded.empty() && isProxy(peer) ? forwarded.back() : peer);
}

} // namespace sudoku::server
