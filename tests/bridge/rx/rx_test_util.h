// Test helpers: a packet writer that plays the sender over loopback, and a log recorder.
#pragma once

#include "net.h"
#include "protocol.h"
#include "receiver.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace rxtest {

using namespace qarn_bridge_rx;
using namespace std::chrono_literals;

// A parsed datagram from the receiver. The payload is kept as text, while raw holds the whole
// datagram, header included.
struct Reply {
    PacketHeader header;
    std::string text;
    std::vector<uint8_t> raw;
};

inline StreamFormat pcmFormat(uint32_t rate, uint8_t channels, uint8_t bits, uint8_t flags = 0) {
    StreamFormat f;
    f.rate = rate;
    f.channels = channels;
    f.bits = bits;
    f.flags = flags;
    // The product is formed before the division, so 2 channels of 24 bits give 48 / 8 = 6 bytes.
    // Depths below a byte can round down to 0 (2 channels of 1 bit give 2 / 8), so a caller that
    // wants such a format sets frameBytes itself.
    f.frameBytes = uint32_t(channels) * bits / 8;
    return f;
}

// The payload pointer and header.length are used only once parseHeader has returned Ok; any other
// result gives nullopt. Both fields are copies, so the reply outlives the receive buffer.
inline std::optional<Reply> parseReply(const uint8_t* data, size_t size) {
    Reply r;
    const uint8_t* payload = nullptr;
    if (parseHeader(data, size, &r.header, &payload) != PacketError::Ok) return std::nullopt;
    r.text.assign(reinterpret_cast<const char*>(payload), r.header.length);
    r.raw.assign(data, data + size);
    return r;
}

// The sender's side: explicit sessions and sequence numbers, raw and corrupted datagrams. How a datagram
// travels is up to the transport below.
class Sender {
public:
    virtual ~Sender() = default;
    // The one step a transport has to supply. The bytes are handed over as given, so a test can
    // pass a datagram that send() would not build.
    virtual void raw(const std::vector<uint8_t>& datagram) = 0;

    void send(PacketType type, uint32_t session, uint64_t seq, const void* payload, size_t size) {
        std::vector<uint8_t> buf(kMaxDatagram);
        // The buffer starts at the largest datagram size and is then cut to the length writePacket
        // reports, so no trailing padding is sent.
        buf.resize(writePacket(uint8_t(type), 0, session, seq, payload, size, buf.data(), buf.size()));
        raw(buf);
    }
    void open(uint32_t session, const StreamFormat& f) {
        uint8_t p[16];
        writeOpenPayload(f, p);
        send(PacketType::Open, session, 0, p, sizeof p);
    }
    // The sequence number is the caller's choice. sendPaced() advances it by the frames in a
    // packet, not by one for each datagram.
    void audio(uint32_t session, uint64_t seq, const std::vector<uint8_t>& payload) {
        send(PacketType::Audio, session, seq, payload.data(), payload.size());
    }
    void close(uint32_t session) { send(PacketType::Close, session, 0, nullptr, 0); }
    void meta(uint32_t session, const std::string& text) {
        send(PacketType::Meta, session, 0, text.data(), text.size());
    }
};

// A sender over loopback: for the tests of the socket itself.
class PacketWriter : public Sender {
public:
    // A constructor has no result to return, so whether the bind worked is kept for ok().
    explicit PacketWriter(uint16_t receiverPort, bool secondAddress = false)
        : to_(net::Address::loopback(receiverPort)) {
        socket_.open(nullptr);
        if (secondAddress) {
            // 127.0.0.2 is another host as far as the receiver can tell.
            bound_ = socket_.bindIPv4(0x7f000002u, 0, nullptr);
        } else {
            bound_ = socket_.bind(0, true, nullptr);
        }
    }
    bool ok() const { return bound_; }

    void raw(const std::vector<uint8_t>& datagram) override { socket_.sendTo(datagram.data(), datagram.size(), to_); }

    // Waits for one datagram at most. A timeout, a failed receive and a datagram that does not
    // parse all come back as nullopt, and in the last case the datagram has been consumed.
    std::optional<Reply> reply(std::chrono::milliseconds wait = 2000ms) {
        if (socket_.pollReadable(int(wait.count())) <= 0) return std::nullopt;
        std::vector<uint8_t> buf(2048);
        const long n = socket_.receive(buf.data(), buf.size(), nullptr);
        if (n <= 0) return std::nullopt;
        return parseReply(buf.data(), size_t(n));
    }
    // Drains replies for a while and returns their texts.
    std::vector<std::string> replies(std::chrono::milliseconds window) {
        std::vector<std::string> out;
        const auto end = std::chrono::steady_clock::now() + window;
        while (std::chrono::steady_clock::now() < end) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            // The time left is cut to whole milliseconds and may be 0, or negative if the end
            // passed since the loop check. The floor of 1 ms keeps the wait positive, at the price
            // of running slightly past the window. An empty result does not end the loop.
            if (auto r = reply(std::max(left, 1ms))) out.push_back(r->text);
        }
        return out;
    }

private:
    net::UdpSocket socket_;
    net::Address to_;
    bool bound_ = false;
};

// Collects the receiver's log lines for the test thread.
class LogRecorder {
public:
    // The returned function holds a pointer to this recorder, so the recorder must outlive
    // whatever logs through it.
    LogFn fn() {
        return [this](const std::string& line) {
            std::lock_guard<std::mutex> g(m_);
            lines_.push_back(line);
            cv_.notify_all();
        };
    }
    std::vector<std::string> lines() const {
        std::lock_guard<std::mutex> g(m_);
        return lines_;
    }
    // Counts lines, not occurrences: a line that contains the text twice adds 1.
    size_t count(const std::string& part) const {
        std::lock_guard<std::mutex> g(m_);
        size_t n = 0;
        for (const auto& l : lines_) n += l.find(part) != std::string::npos;
        return n;
    }
    bool waitFor(const std::string& part, std::chrono::milliseconds wait = 3000ms) {
        std::unique_lock<std::mutex> lk(m_);
        // The predicate scans everything recorded so far, so a line logged before the call counts
        // at once and cannot be missed between an action and the wait. False means the time ran
        // out.
        return cv_.wait_for(lk, wait, [&] {
            for (const auto& l : lines_)
                if (l.find(part) != std::string::npos) return true;
            return false;
        });
    }

private:
    // Mutable so that the const readers can lock it too.
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::vector<std::string> lines_;
};

// Polls on the calling thread about every 5 ms. The limit is checked only between calls, so a slow
// condition can overrun it.
inline bool eventually(const std::function<bool()>& cond, std::chrono::milliseconds wait = 3000ms) {
    const auto end = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < end) {
        if (cond()) return true;
        std::this_thread::sleep_for(5ms);
    }
    // One last look after the deadline, so a condition that came true during the final sleep still
    // passes.
    return cond();
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
inline std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string tempPath(const std::string& name) {
    const char* dir = std::getenv("TMPDIR");
    // An empty TMPDIR is treated like an unset one. The process id in the name keeps test
    // processes that run side by side apart; within one process the caller must choose distinct
    // names.
    std::string base = dir && *dir ? dir : "/tmp";
    return base + "/qarn_rx_" + std::to_string(::getpid()) + "_" + name;
}

}  // namespace rxtest
