#include "announcer.h"

#include "thread_name.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace qarn_bridge_rx {
namespace {

const char kPrefix[] = "QARNBRIDGE1";
const char kProbe[] = "QARNBRIDGE1?";
// A probe is looked for in the first bytes of a datagram only; larger datagrams are still read whole.
constexpr size_t kProbeWindow = 511;
constexpr int kPollMs = 300;
constexpr uint32_t kBroadcastIPv4 = 0xFFFFFFFFu;

void sendText(const net::UdpSocket& s, const std::string& text, const net::Address& to) {
    s.sendTo(reinterpret_cast<const uint8_t*>(text.data()), text.size(), to);
}

}  // namespace

std::string cleanAnnounceName(const std::string& name) {
    std::string r = name.empty() ? std::string("FarlinkCli") : name;
    for (char& c : r)
        if (c == '\n' || c == '\r' || c == '|') c = '_';
    if (r.size() > 64) {
        // Cut before a continuation byte would split a UTF-8 character.
        size_t n = 64;
        while (n > 0 && (static_cast<unsigned char>(r[n]) & 0xC0) == 0x80) --n;
        r.resize(n);
    }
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
    stop();
    dsdCapability_ = capability;
    dsdRate_ = rate;
    iecPassthrough_ = passthrough;
    setName(name);
    port_ = port;

    if (!socket_.open(nullptr)) return false;
    socket_.setReuseAddress(true);
    socket_.setBroadcast(true);
    if (!socket_.bind(kDiscoveryPort, false, nullptr)) {
        socket_.close();
        return false;
    }
    stopping_ = false;
    thread_ = std::thread([this] { run(); });
    return true;
}

void Announcer::stop() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    socket_.close();
}

void Announcer::run() {
    nameThisThread("rx-announce");
    using Clock = std::chrono::steady_clock;
    ProbeReplyLimiter limiter;
    const net::Address broadcast = net::Address::ipv4(kBroadcastIPv4, kDiscoveryPort);
    auto nextBroadcast = Clock::now();
    // Room for any UDP datagram, so that none is cut or refused before the probe test.
    std::vector<uint8_t> buf(65536);
    while (!stopping_) {
        if (socket_.pollReadable(kPollMs) > 0) {
            net::Address from;
            const long n = socket_.receive(buf.data(), buf.size(), &from);
            if (n > 0) {
                const std::string text(reinterpret_cast<const char*>(buf.data()), std::min(size_t(n), kProbeWindow));
                // Read as a C string, as probes are: the text ends at its first NUL byte.
                if (std::strstr(text.c_str(), kProbe) && limiter.allow(from.ipv4Host(), Clock::now()))
                    sendText(socket_, currentText(), from);
            }
        }
        auto now = Clock::now();
        if (now >= nextBroadcast) {
            sendText(socket_, currentText(), broadcast);
            nextBroadcast = now + std::chrono::seconds(2);
        }
    }
}

}  // namespace qarn_bridge_rx
