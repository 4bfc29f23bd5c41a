// LAN discovery: answers probes on UDP 7401 and broadcasts the receiver's announcement every 2 s.
#pragma once

#include "net.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace qarn_bridge_rx {

constexpr uint16_t kDiscoveryPort = 7401;

// LF, CR and '|' become '_' (they would break the announcement's fields); empty becomes "FarlinkCli";
// at most 64 bytes, cut at a character boundary.
std::string cleanAnnounceName(const std::string& name);

// Caps how often probes are answered, so that forged probes cannot turn the announcer into a traffic
// reflector: at most kPerSource answers to one source address and kOverall answers in all within any
// one-second window. Not thread-safe; used by the announcer's thread only.
class ProbeReplyLimiter {
public:
    static constexpr std::size_t kPerSource = 4;
    static constexpr std::size_t kOverall = 32;
    using Clock = std::chrono::steady_clock;

    // True when an answer to `source` (an IPv4 address) may go out at `now`; records it when so.
    bool allow(uint32_t source, Clock::time_point now);

private:
    template <std::size_t N>
    struct Window {
        std::array<Clock::time_point, N> sent{};
        std::size_t next = 0;
        std::size_t used = 0;
        bool full(Clock::time_point now) const { return used == N && now - sent[next] < std::chrono::seconds(1); }
        void add(Clock::time_point now) {
            sent[next] = now;
            next = (next + 1) % N;
            if (used < N) ++used;
        }
        Clock::time_point newest() const { return sent[(next + N - 1) % N]; }
    };
    Window<kOverall> overall_;
    std::map<uint32_t, Window<kPerSource>> sources_;
};

class Announcer {
public:
    Announcer() = default;
    ~Announcer();
    Announcer(const Announcer&) = delete;
    Announcer& operator=(const Announcer&) = delete;

    // "QARNBRIDGE1|name|port|1", then "|capability|rate" unless the capability is "none" with rate 0 and no
    // passthrough, then "|1" with passthrough; one LF at the end. The name is cleaned here.
    static std::string announceText(const std::string& name, uint32_t port, const std::string& capability,
                                    uint32_t rate, bool passthrough);

    // Stops an earlier run, binds UDP 7401 and starts the thread. False when the socket cannot be made or
    // bound; nothing runs then.
    bool start(const std::string& name, uint32_t port, const std::string& capability, uint32_t rate, bool passthrough);
    // Not from the announcer's own thread.
    void stop();
    // Renames a running (or idle) announcer; the next answer and broadcast carry the new name.
    void setName(const std::string& name);
    bool running() const { return socket_.isOpen(); }

private:
    void run();
    std::string currentText();

    net::UdpSocket socket_;
    std::mutex nameLock_;
    std::string name_;  // cleaned; guarded by nameLock_ while the thread runs
    std::string dsdCapability_ = "none";
    uint32_t dsdRate_ = 0;
    bool iecPassthrough_ = false;
    uint32_t port_ = 7400;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
};

}  // namespace qarn_bridge_rx
