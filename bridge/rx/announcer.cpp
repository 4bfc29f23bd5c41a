#include "announcer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
using socklen_t = int;
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#endif

namespace qarn_bridge_rx {
namespace {

#ifdef _WIN32
void closeSocket(int s) { ::closesocket(static_cast<SOCKET>(s)); }
void startNetworking() {
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    (void)started;
}
#else
void closeSocket(int s) { ::close(s); }
void startNetworking() {}
#endif

const char kPrefix[] = "QARNBRIDGE1";
const char kProbe[] = "QARNBRIDGE1?";

void sendText(int s, const std::string& text, const sockaddr_in& to) {
    ::sendto(s, text.data(), static_cast<int>(text.size()), 0, reinterpret_cast<const sockaddr*>(&to),
             sizeof to);
}

}  // namespace

std::string cleanAnnounceName(const std::string& name) {
    std::string r = name.empty() ? std::string("FarlinkCli") : name;
    for (char& c : r)
        if (c == '\n' || c == '\r' || c == '|') c = '_';
    if (r.size() > 64) r.resize(64);
    return r;
}

bool ProbeReplyLimiter::allow(uint32_t source, Clock::time_point now) {
    if (overall_.full(now)) return false;
    auto it = sources_.find(source);
    if (it != sources_.end() && it->second.full(now)) return false;
    if (it == sources_.end()) {
        // Forget sources not answered within the last second; with the overall cap this keeps the map
        // small whatever addresses the probes claim to come from.
        if (sources_.size() >= 2 * kOverall) {
            for (auto s = sources_.begin(); s != sources_.end();)
                s = now - s->second.newest() >= std::chrono::seconds(1) ? sources_.erase(s) : std::next(s);
        }
        it = sources_.emplace(source, Window<kPerSource>{}).first;
    }
    it->second.add(now);
    overall_.add(now);
    return true;
}

Announcer::~Announcer() { stop(); }

std::string Announcer::announceText(const std::string& name, uint32_t port, const std::string& capability,
                                    uint32_t rate, bool passthrough) {
    std::string t = kPrefix;
    t += '|';
    t += cleanAnnounceName(name);
    t += '|';
    t += std::to_string(port);
    t += "|1";
    if (capability != "none" || rate != 0 || passthrough) {
        t += '|';
        t += capability;
        t += '|';
        t += std::to_string(rate);
        if (passthrough) t += "|1";
    }
    t += '\n';
    return t;
}

void Announcer::setName(const std::string& name) {
    std::lock_guard<std::mutex> g(nameLock_);
    name_ = cleanAnnounceName(name);
}

std::string Announcer::currentText() {
    std::string name;
    {
        std::lock_guard<std::mutex> g(nameLock_);
        name = name_;
    }
    return announceText(name, port_, dsdCapability_, dsdRate_, iecPassthrough_);
}

bool Announcer::start(const std::string& name, uint32_t port, const std::string& capability, uint32_t rate,
                      bool passthrough) {
    startNetworking();
    stop();
    dsdCapability_ = capability;
    dsdRate_ = rate;
    iecPassthrough_ = passthrough;
    setName(name);
    port_ = port;

    int s = static_cast<int>(::socket(AF_INET, SOCK_DGRAM, 0));
    if (s < 0) return false;
    int one = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char*>(&one), sizeof one);
    ::setsockopt(s, SOL_SOCKET, SO_BROADCAST, reinterpret_cast<const char*>(&one), sizeof one);
    sockaddr_in any{};
    any.sin_family = AF_INET;
    any.sin_port = htons(kDiscoveryPort);
    any.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(s, reinterpret_cast<sockaddr*>(&any), sizeof any) != 0) {
        closeSocket(s);
        return false;
    }
#ifdef _WIN32
    DWORD timeout = 300;
#else
    timeval timeout{0, 300000};
#endif
    ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeout), sizeof timeout);
    socket_ = s;
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
    return true;
}

void Announcer::stop() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    if (socket_ >= 0) {
        closeSocket(socket_);
        socket_ = -1;
    }
}

void Announcer::run() {
    using Clock = std::chrono::steady_clock;
    ProbeReplyLimiter limiter;
    sockaddr_in broadcast{};
    broadcast.sin_family = AF_INET;
    broadcast.sin_port = htons(kDiscoveryPort);
    broadcast.sin_addr.s_addr = htonl(INADDR_BROADCAST);
    auto nextBroadcast = Clock::now();
    char buf[512];
    while (!stopping_) {
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        int n = static_cast<int>(
            ::recvfrom(socket_, buf, 511, 0, reinterpret_cast<sockaddr*>(&from), &fromLen));
        if (n > 0) {
            buf[n] = '\0';
            if (std::strstr(buf, kProbe) && limiter.allow(ntohl(from.sin_addr.s_addr), Clock::now()))
                sendText(socket_, currentText(), from);
        }
        auto now = Clock::now();
        if (now >= nextBroadcast) {
            sendText(socket_, currentText(), broadcast);
            nextBroadcast = now + std::chrono::seconds(2);
        }
    }
}

}  // namespace qarn_bridge_rx
