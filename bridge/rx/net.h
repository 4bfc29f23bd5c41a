// The little of IPv4 UDP that the receiver needs, over POSIX sockets or Winsock.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace qarn_bridge_rx::net {

struct Address {
    alignas(8) unsigned char storage[128] = {};
    uint32_t length = 0;

    std::string text() const;  // dotted IPv4, ':' and the decimal port
    bool operator==(const Address& other) const {
        return length == other.length && std::memcmp(storage, other.storage, length) == 0;
    }
    bool sameHost(const Address& other) const;
    // The IPv4 address in host byte order; 0 when this is not an IPv4 address.
    uint32_t ipv4Host() const;
    static Address loopback(uint16_t port);
    // An IPv4 address given in host byte order (INADDR_BROADCAST for the local broadcast).
    static Address ipv4(uint32_t address, uint16_t port);
};

// One datagram of a batch receive: the caller's buffer, and what arrived in it.
struct Datagram {
    uint8_t* data = nullptr;
    size_t capacity = 0;
    long size = 0;  // -1: it did not fit into `capacity` and was discarded whole
    Address from;
};

struct Error {
    int code = 0;
    bool addressInUse = false;
    std::string text;
};

class UdpSocket {
public:
    UdpSocket() = default;
    ~UdpSocket() { close(); }
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    bool open(Error* err);
    bool setReceiveBuffer(int bytes);
    // What the system granted (on Linux twice the bytes asked, within its limit); 0 when unknown.
    int receiveBufferBytes() const;
    // Before bind: lets another socket bind the same port (SO_REUSEADDR).
    bool setReuseAddress(bool on);
    // Allows sending to a broadcast address (SO_BROADCAST).
    bool setBroadcast(bool on);
    // Binds to the IPv4 any-address (or loopback only) and the port; 0 picks a free one.
    bool bind(uint16_t port, bool loopbackOnly, Error* err);
    // Binds to one IPv4 address, given in host byte order.
    bool bindIPv4(uint32_t address, uint16_t port, Error* err);
    uint16_t localPort() const;
    // 1 readable, 0 time-out, -1 error.
    int pollReadable(int timeoutMs) const;
    // The datagram's size; -1 on error or when it did not fit into `capacity` (it is then discarded whole).
    long receive(uint8_t* buf, size_t capacity, Address* from) const;
    // Waits up to timeoutMs for a datagram and takes it together with those already queued behind it, up
    // to `count`, in one system call where the platform has one. Returns how many slots were filled: 0 on
    // time-out or error. Meant for one receiving thread.
    int receiveMany(Datagram* slots, int count, int timeoutMs);
    bool sendTo(const uint8_t* data, size_t size, const Address& to) const;
    void close();
    bool isOpen() const { return fd_.load() != invalid(); }

private:
    static intptr_t invalid() { return -1; }
    // Atomic: replies may be sent from another thread while the owner closes the socket.
    std::atomic<intptr_t> fd_{-1};
    int receiveTimeoutMs_ = -1;  // the blocking receive's time-out set on the socket, -1 = none yet
};

}  // namespace qarn_bridge_rx::net
