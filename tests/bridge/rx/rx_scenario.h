// Scenario tests without a network: datagrams go straight into the receiver, replies are collected as
// they are sent, the receiver's clock is the test's, and a recording sink shows every byte played.
#pragma once

#include "rx_test_util.h"

#include <atomic>
#include <memory>

namespace rxtest {

// What a sink of the scenario took, shared with the test (the playback thread writes, the test reads).
class Played {
public:
    void add(const uint8_t* d, size_t n) {
        std::lock_guard<std::mutex> g(m_);
        bytes_.insert(bytes_.end(), d, d + n);
        ++writes_;
        cv_.notify_all();
    }
    std::vector<uint8_t> bytes() const {
        std::lock_guard<std::mutex> g(m_);
        return bytes_;
    }
    size_t size() const {
        std::lock_guard<std::mutex> g(m_);
        return bytes_.size();
    }
    size_t writes() const {
        std::lock_guard<std::mutex> g(m_);
        return writes_;
    }
    // Waits until at least n bytes were played; the limit only ends a test that is going wrong.
    bool waitFor(size_t n, std::chrono::milliseconds limit = 10000ms) {
        std::unique_lock<std::mutex> lk(m_);
        return cv_.wait_for(lk, limit, [&] { return bytes_.size() >= n; });
    }

    // While held, a write waits before it takes anything: the device is stalled.
    void hold() {
        std::lock_guard<std::mutex> g(m_);
        held_ = true;
    }
    void release() {
        std::lock_guard<std::mutex> g(m_);
        held_ = false;
        cv_.notify_all();
    }
    void enterWrite() {
        std::unique_lock<std::mutex> lk(m_);
        ++waiting_;
        cv_.notify_all();
        cv_.wait(lk, [&] { return !held_; });
        --waiting_;
    }
    // Waits until a write is held.
    bool waitHeld(std::chrono::milliseconds limit = 10000ms) {
        std::unique_lock<std::mutex> lk(m_);
        return cv_.wait_for(lk, limit, [&] { return waiting_ > 0; });
    }

private:
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::vector<uint8_t> bytes_;
    size_t writes_ = 0;
    bool held_ = false;
    int waiting_ = 0;
};

// How the scenario's sinks behave.
struct SinkBehaviour {
    bool refuseOpen = false;
    std::string description = "dev=recording";
    double deviceRate = 0.0;  // frames per second the "device" plays; 0 = the stream's pace
    double rateRatio = 1.0;
    std::function<void()> onOpen;  // runs inside open(), on the receive thread
};

// A sink that records what it is given, at once (no pacing), and can be told to refuse an Open.
class RecordingSink : public Sink {
public:
    RecordingSink(std::shared_ptr<Played> played, SinkBehaviour b) : played_(std::move(played)), b_(std::move(b)) {}
    bool open(const StreamFormat&) override {
        if (b_.onOpen) b_.onOpen();
        return !b_.refuseOpen;
    }
    void close() override {}
    size_t write(const uint8_t* d, size_t n) override {
        played_->enterWrite();
        played_->add(d, n);
        return n;
    }
    const char* name() const override { return "recording"; }
    std::string describe() const override { return b_.description; }
    double rateRatio() const override { return b_.rateRatio; }
    double deviceFrameRate() const override { return b_.deviceRate; }

private:
    std::shared_ptr<Played> played_;
    SinkBehaviour b_;
};

// The time as the receiver sees it: moves only when the test says so.
class ManualClock {
public:
    Receiver::Clock::time_point now() const {
        return Receiver::Clock::time_point(Receiver::Clock::duration(ns_.load()));
    }
    void advance(std::chrono::nanoseconds d) { ns_.fetch_add(d.count()); }

private:
    // Far from zero, as a steady clock is after boot.
    std::atomic<int64_t> ns_{int64_t(1000) * 1000000000};
};

// The sender's side of a scenario: each datagram is handed to the receiver on the test's thread.
class Feed : public Sender {
public:
    Feed(Receiver& rx, net::Address from) : rx_(rx), from_(from) {}
    void raw(const std::vector<uint8_t>& datagram) override { rx_.deliver(datagram.data(), datagram.size(), from_); }
    const net::Address& address() const { return from_; }

private:
    Receiver& rx_;
    net::Address from_;
};

// A receiver on the seam, with its sink, clock and the replies it sent.
class Scenario {
public:
    struct Options {
        uint32_t bufferMs = 60;
        SinkBehaviour sink;
        bool realSink = false;  // the device string's own sink ("null": paced in real time)
    };

    Scenario() : Scenario(Options{}) {}
    explicit Scenario(Options o) : rx(0, "null", o.bufferMs, true, 0, 0), options_(std::move(o)) {
        rx.log = logs.fn();
        rx.setClock([this] { return clock.now(); });
        if (!options_.realSink)
            rx.setSinkFactory([this](const SinkOptions&) -> std::unique_ptr<Sink> {
                ++sinksMade;
                return std::make_unique<RecordingSink>(played, options_.sink);
            });
        rx.startDetached([this](const uint8_t* d, size_t n, const net::Address& to) {
            std::lock_guard<std::mutex> g(m_);
            if (auto r = parseReply(d, n)) sent_.push_back({to.text(), *r});
        });
    }
    ~Scenario() {
        played->release();
        rx.stop();
    }

    // A sender at 127.0.0.<host>:<port>.
    Feed sender(uint8_t host = 1, uint16_t port = 50000) {
        return Feed(rx, net::Address::ipv4(0x7f000000u | host, port));
    }

    // The replies sent since the last call, and to whom ("127.0.0.1:50000").
    struct Sent {
        std::string to;
        Reply reply;
    };
    std::vector<Sent> takeSent() {
        std::lock_guard<std::mutex> g(m_);
        std::vector<Sent> out;
        out.swap(sent_);
        return out;
    }
    std::vector<std::string> takeReplies() {
        std::vector<std::string> out;
        for (auto& s : takeSent()) out.push_back(s.reply.text);
        return out;
    }

    LogRecorder logs;
    ManualClock clock;
    std::shared_ptr<Played> played = std::make_shared<Played>();
    std::atomic<int> sinksMade{0};
    Receiver rx;

private:
    Options options_;
    std::mutex m_;
    std::vector<Sent> sent_;
};

inline std::vector<uint8_t> framesOf(size_t n, const StreamFormat& f, uint8_t seed = 1) {
    std::vector<uint8_t> v(n * f.frameBytes);
    for (size_t i = 0; i < v.size(); ++i) v[i] = uint8_t(seed + i);
    return v;
}

}  // namespace rxtest
