#include "net.h"

#include "log.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace qarn_bridge_rx::net {

namespace {

Error lastError() {
    Error e;
    e.code = errno;
    e.addressInUse = e.code == EADDRINUSE;
    char buf[160];
    formatC(buf, sizeof buf, "%s (errno %d)", std::strerror(e.code), e.code);
    e.text = buf;
    return e;
}

}  // namespace

bool UdpSocket::open(Error* err) {
    close();
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        if (err) *err = lastError();
        return false;
    }
    fd_ = fd;
    receiveTimeoutMs_ = -1;
    return true;
}

bool UdpSocket::setReceiveBuffer(int bytes) {
    return ::setsockopt(int(fd_.load()), SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes) == 0;
}

int UdpSocket::receiveBufferBytes() const {
    int v = 0;
    socklen_t len = sizeof v;
    return ::getsockopt(int(fd_.load()), SOL_SOCKET, SO_RCVBUF, &v, &len) == 0 ? v : 0;
}

bool UdpSocket::setReuseAddress(bool on) {
    const int v = on ? 1 : 0;
    return ::setsockopt(int(fd_.load()), SOL_SOCKET, SO_REUSEADDR, &v, sizeof v) == 0;
}

bool UdpSocket::setBroadcast(bool on) {
    const int v = on ? 1 : 0;
    return ::setsockopt(int(fd_.load()), SOL_SOCKET, SO_BROADCAST, &v, sizeof v) == 0;
}

bool UdpSocket::bind(uint16_t port, bool loopbackOnly, Error* err) {
    return bindIPv4(loopbackOnly ? INADDR_LOOPBACK : INADDR_ANY, port, err);
}

bool UdpSocket::bindIPv4(uint32_t address, uint16_t port, Error* err) {
    sockaddr_in s{};
    s.sin_family = AF_INET;
    s.sin_port = htons(port);
    s.sin_addr.s_addr = htonl(address);
    if (::bind(int(fd_.load()), reinterpret_cast<const sockaddr*>(&s), sizeof s) != 0) {
        if (err) *err = lastError();
        return false;
    }
    return true;
}

uint16_t UdpSocket::localPort() const {
    sockaddr_in s{};
    socklen_t len = sizeof s;
    if (::getsockname(int(fd_.load()), reinterpret_cast<sockaddr*>(&s), &len) != 0) return 0;
    return ntohs(s.sin_port);
}

int UdpSocket::pollReadable(int timeoutMs) const {
    pollfd p{int(fd_.load()), POLLIN, 0};
    const int r = ::poll(&p, 1, timeoutMs);
    if (r < 0) return errno == EINTR ? 0 : -1;
    return r > 0 && (p.revents & (POLLIN | POLLERR)) ? 1 : 0;
}

long UdpSocket::receive(uint8_t* buf, size_t capacity, Address* from) const {
    sockaddr_storage ss{};
    socklen_t len = sizeof ss;
    // MSG_TRUNC reports the datagram's real size, so an oversized one is dropped whole, never parsed cut.
    const ssize_t n = ::recvfrom(int(fd_.load()), buf, capacity, MSG_TRUNC, reinterpret_cast<sockaddr*>(&ss), &len);
    if (n < 0 || size_t(n) > capacity) return -1;
    if (from) {
        std::memcpy(from->storage, &ss, len < sizeof from->storage ? len : sizeof from->storage);
        from->length = uint32_t(len);
    }
    return long(n);
}

int UdpSocket::receiveMany(Datagram* slots, int count, int timeoutMs) {
    constexpr int kMaxBatch = 64;
    if (count <= 0) return 0;
    if (count > kMaxBatch) count = kMaxBatch;
    const int fd = int(fd_.load());
    // A zero time-out on the socket would mean none at all: no wait is asked for without it.
    const bool wait = timeoutMs > 0;
    if (wait && timeoutMs != receiveTimeoutMs_) {
        // The wait is the receive's own, so a datagram costs one system call instead of a poll and a read.
        timeval tv{};
        tv.tv_sec = timeoutMs / 1000;
        tv.tv_usec = (timeoutMs % 1000) * 1000;
        if (::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0) {
            if (pollReadable(timeoutMs) <= 0) return 0;
            slots[0].size = receive(slots[0].data, slots[0].capacity, &slots[0].from);
            return slots[0].size < 0 ? 0 : 1;
        }
        receiveTimeoutMs_ = timeoutMs;
    }
    mmsghdr msgs[kMaxBatch];
    iovec iov[kMaxBatch];
    sockaddr_storage addrs[kMaxBatch];
    for (int i = 0; i < count; ++i) {
        iov[i] = {slots[i].data, slots[i].capacity};
        msgs[i] = {};
        msgs[i].msg_hdr.msg_name = &addrs[i];
        msgs[i].msg_hdr.msg_namelen = sizeof addrs[i];
        msgs[i].msg_hdr.msg_iov = &iov[i];
        msgs[i].msg_hdr.msg_iovlen = 1;
    }
    // Blocks for the first datagram only; the rest are taken as far as they are already queued.
    const int n = ::recvmmsg(fd, msgs, unsigned(count), wait ? MSG_WAITFORONE : MSG_DONTWAIT, nullptr);
    if (n <= 0) {
        // A time-out or an interruption; anything else must not turn the caller's loop into a busy one.
        if (n < 0 && wait && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) pollReadable(timeoutMs);
        return 0;
    }
    for (int i = 0; i < n; ++i) {
        Datagram& d = slots[i];
        const bool cut = (msgs[i].msg_hdr.msg_flags & MSG_TRUNC) != 0;
        d.size = cut ? -1 : long(msgs[i].msg_len);
        const socklen_t len = msgs[i].msg_hdr.msg_namelen;
        std::memcpy(d.from.storage, &addrs[i], len < sizeof d.from.storage ? len : sizeof d.from.storage);
        d.from.length = uint32_t(len);
    }
    return n;
}

bool UdpSocket::sendTo(const uint8_t* data, size_t size, const Address& to) const {
    if (!isOpen() || to.length == 0) return false;
    return ::sendto(int(fd_.load()), data, size, 0, reinterpret_cast<const sockaddr*>(to.storage),
                    socklen_t(to.length)) == ssize_t(size);
}

void UdpSocket::close() {
    const intptr_t fd = fd_.exchange(-1);
    if (fd >= 0) ::close(int(fd));
}

}  // namespace qarn_bridge_rx::net
