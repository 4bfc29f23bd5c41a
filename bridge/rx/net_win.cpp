#include "net.h"

#include "log.h"

#include <winsock2.h>
#include <windows.h>
#include <ws2tcpip.h>

#include <cstring>

namespace qarn_bridge_rx::net {

namespace {

// Winsock 2.2 is started once per process and never stopped.
struct WinsockStartup {
    WinsockStartup() {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
    }
};
const WinsockStartup winsockStartup;

Error lastError() {
    Error e;
    e.code = WSAGetLastError();
    e.addressInUse = e.code == WSAEADDRINUSE;
    char msg[256] = "";
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, DWORD(e.code), 0, msg,
                             sizeof msg, nullptr);
    while (n > 0 && (msg[n - 1] == '\r' || msg[n - 1] == '\n' || msg[n - 1] == ' ' || msg[n - 1] == '\t')) msg[--n] = 0;
    char buf[320];
    if (n > 0)
        formatC(buf, sizeof buf, "%s (winsock %d)", msg, e.code);
    else
        formatC(buf, sizeof buf, "winsock error %d", e.code);
    e.text = buf;
    return e;
}

SOCKET sock(intptr_t fd) { return SOCKET(fd); }

}  // namespace

bool UdpSocket::open(Error* err) {
    close();
    const SOCKET s = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP);
    if (s == INVALID_SOCKET) {
        if (err) *err = lastError();
        return false;
    }
    fd_ = intptr_t(s);
    return true;
}

bool UdpSocket::setReceiveBuffer(int bytes) {
    return ::setsockopt(sock(fd_.load()), SOL_SOCKET, SO_RCVBUF, reinterpret_cast<const char*>(&bytes), sizeof bytes) ==
           0;
}

int UdpSocket::receiveBufferBytes() const {
    int v = 0;
    int len = sizeof v;
    return ::getsockopt(sock(fd_.load()), SOL_SOCKET, SO_RCVBUF, reinterpret_cast<char*>(&v), &len) == 0 ? v : 0;
}

bool UdpSocket::setReuseAddress(bool on) {
    const BOOL v = on ? TRUE : FALSE;
    return ::setsockopt(sock(fd_.load()), SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&v), sizeof v) == 0;
}

bool UdpSocket::setBroadcast(bool on) {
    const BOOL v = on ? TRUE : FALSE;
    return ::setsockopt(sock(fd_.load()), SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&v), sizeof v) == 0;
}

bool UdpSocket::bind(uint16_t port, bool loopbackOnly, Error* err) {
    return bindIPv4(loopbackOnly ? INADDR_LOOPBACK : INADDR_ANY, port, err);
}

bool UdpSocket::bindIPv4(uint32_t address, uint16_t port, Error* err) {
    sockaddr_in s{};
    s.sin_family = AF_INET;
    s.sin_port = htons(port);
    s.sin_addr.s_addr = htonl(address);
    if (::bind(sock(fd_.load()), reinterpret_cast<const sockaddr*>(&s), sizeof s) != 0) {
        if (err) *err = lastError();
        return false;
    }
    return true;
}

uint16_t UdpSocket::localPort() const {
    sockaddr_in s{};
    int len = sizeof s;
    if (::getsockname(sock(fd_.load()), reinterpret_cast<sockaddr*>(&s), &len) != 0) return 0;
    return ntohs(s.sin_port);
}

int UdpSocket::pollReadable(int timeoutMs) const {
    WSAPOLLFD p{};
    p.fd = sock(fd_.load());
    p.events = POLLRDNORM;
    const int r = WSAPoll(&p, 1, timeoutMs);
    if (r < 0) return -1;
    return r > 0 ? 1 : 0;
}

long UdpSocket::receive(uint8_t* buf, size_t capacity, Address* from) const {
    sockaddr_storage ss{};
    int len = sizeof ss;
    // An oversized datagram fails with WSAEMSGSIZE and is dropped whole.
    const int n = ::recvfrom(sock(fd_.load()), reinterpret_cast<char*>(buf), int(capacity), 0,
                             reinterpret_cast<sockaddr*>(&ss), &len);
    if (n < 0) return -1;
    if (from) {
        std::memcpy(from->storage, &ss, size_t(len) < sizeof from->storage ? size_t(len) : sizeof from->storage);
        from->length = uint32_t(len);
    }
    return long(n);
}

int UdpSocket::receiveMany(Datagram* slots, int count, int timeoutMs) {
    // A plain wait, then one read for each datagram already queued (a caller that let them queue up
    // takes them all in one call, as it does where the platform reads many at once).
    if (count <= 0 || pollReadable(timeoutMs) <= 0) return 0;
    int n = 0;
    while (n < count) {
        const long r = receive(slots[n].data, slots[n].capacity, &slots[n].from);
        // One that did not fit is discarded whole; the ones behind it are still taken.
        if (r >= 0) slots[n++].size = r;
        if (pollReadable(0) <= 0) break;
    }
    return n;
}

bool UdpSocket::sendTo(const uint8_t* data, size_t size, const Address& to) const {
    if (!isOpen() || to.length == 0) return false;
    return ::sendto(sock(fd_.load()), reinterpret_cast<const char*>(data), int(size), 0,
                    reinterpret_cast<const sockaddr*>(to.storage), int(to.length)) == int(size);
}

void UdpSocket::close() {
    const intptr_t fd = fd_.exchange(invalid());
    if (fd != invalid()) ::closesocket(sock(fd));
}

}  // namespace qarn_bridge_rx::net
