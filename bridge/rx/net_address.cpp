// Address helpers: plain sockaddr_in work that reads the same over POSIX sockets and Winsock, so it is
// kept once here rather than twice in the platform files.
#include "net.h"

#include "log.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#endif

#include <cstring>

namespace qarn_bridge_rx::net {

namespace {

const sockaddr_in* v4(const Address& a) {
    return a.length >= sizeof(sockaddr_in) ? reinterpret_cast<const sockaddr_in*>(a.storage) : nullptr;
}

}  // namespace

std::string Address::text() const {
    const sockaddr_in* s = v4(*this);
    if (!s || s->sin_family != AF_INET) return std::string();
    char ip[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &s->sin_addr, ip, sizeof ip);
    char out[64];
    formatC(out, sizeof out, "%s:%u", ip, unsigned(ntohs(s->sin_port)));
    return out;
}

bool Address::sameHost(const Address& other) const {
    const sockaddr_in* a = v4(*this);
    const sockaddr_in* b = v4(other);
    return a && b && a->sin_family == b->sin_family && a->sin_addr.s_addr == b->sin_addr.s_addr;
}

uint32_t Address::ipv4Host() const {
    const sockaddr_in* s = v4(*this);
    return s && s->sin_family == AF_INET ? ntohl(s->sin_addr.s_addr) : 0;
}

Address Address::loopback(uint16_t port) { return ipv4(INADDR_LOOPBACK, port); }

Address Address::ipv4(uint32_t address, uint16_t port) {
    Address a;
    sockaddr_in s{};
    s.sin_family = AF_INET;
    s.sin_port = htons(port);
    s.sin_addr.s_addr = htonl(address);
    std::memcpy(a.storage, &s, sizeof s);
    a.length = sizeof s;
    return a;
}

}  // namespace qarn_bridge_rx::net
