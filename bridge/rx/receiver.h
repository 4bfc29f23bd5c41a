// The network receiver: UDP transport, sessions and replies, the jitter buffer and the playback thread.
//
// The chain, datagram to device:
//   receive thread: UdpSocket -> parseHeader -> session rules (handleOpen/Audio/Close/Meta) -> JitterBuffer
//   playback thread: JitterBuffer -> PlaybackPath (ClockServo, DsdLevelControl, Resampler, dump) -> Sink
#pragma once

#include "dsd_level.h"
#include "jitter_buffer.h"
#include "log.h"
#include "net.h"
#include "protocol.h"
#include "session.h"
#include "sink.h"
#include "stats.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qarn_bridge_rx {

class Receiver {
public:
    using Clock = std::chrono::steady_clock;

    Receiver(uint32_t port, std::string deviceString, uint32_t bufferMs, bool exclusive, int backend, int bits);
    ~Receiver();
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;

    // Set by the owner before start(); empty writes the log lines to standard output.
    LogFn log;

    bool start();
    void stop();

    // The seam that scenario tests (and tools) use to drive the receiver without a socket.
    // Sends one reply datagram to `to`.
    using DatagramFn = std::function<void(const uint8_t* datagram, size_t size, const net::Address& to)>;
    // Makes the sink of an Open that (re)opens the device; empty: the device string decides.
    using SinkFactory = std::function<std::unique_ptr<Sink>(const SinkOptions&)>;
    // What the receiver takes as the time; empty: the steady clock.
    using NowFn = std::function<Clock::time_point()>;
    // Before startDetached() or start().
    void setSinkFactory(SinkFactory factory) { sinkFactory_ = std::move(factory); }
    void setClock(NowFn now) { now_ = std::move(now); }
    // The socket's receive buffer to ask for (the system caps it at its limit); a test asks for a small one
    // to stand for a system whose limit is small.
    void setReceiveBufferRequest(int bytes) { receiveBufferRequest_ = bytes; }
    // Starts without a socket: datagrams come in through deliver(), replies go out through `replies`.
    // False when already running.
    bool startDetached(DatagramFn replies);
    // One datagram as if it had arrived from `from`, handled on the caller's thread (one caller at a time).
    void deliver(const uint8_t* data, size_t size, const net::Address& from);
    void sendReply(const std::string& text);
    void requestHeartbeat() { heartbeatRequested_.store(true); }

    RxStats& stats() { return stats_; }
    const RxStats& stats() const { return stats_; }
    StreamMeta metadata() const;
    StreamFormat currentFormat() const;
    std::string deviceText() const;
    std::string senderText() const;
    bool hasSender() const { return hasSender_.load(); }
    Clock::time_point lastSentToSender() const { return Clock::time_point(Clock::duration(lastSentToSender_.load())); }
    const std::string& dsdCapability() const { return dsdCapability_; }
    uint32_t dsdCapabilityRate() const { return dsdCapabilityRate_; }
    bool iecPassthrough() const { return iecPassthrough_; }
    // The jitter buffer's level as the clock correction reads it: averaged over the time between two chunks
    // taken (the counters' levelMs is the level after the latest push).
    double averageLevelMs() const { return averageLevelMs_.load(); }
    uint64_t wrongSession() const { return wrongSession_.load(); }
    uint64_t late() const { return late_.load(); }

    // What the device takes beyond PCM (probes.cpp); run by start(), read through the accessors above.
    void probeDsdCapability();
    void probeIecPassthrough();

    uint32_t port() const { return port_; }
    // The port actually bound (differs from port() when 0 asked for a free one).
    uint16_t boundPort() const { return boundPort_.load(); }

    // A run of only late packets this long re-anchors the expected sequence on the stream.
    static constexpr auto kLateReanchor = Session::kLateReanchor;

private:
    void receiveLoop();
    void handleDatagram(const uint8_t* data, size_t size, const net::Address& from);
    void handleOpen(const PacketHeader& h, const uint8_t* payload);
    void handleAudio(const PacketHeader& h, const uint8_t* payload, const net::Address& from);
    void handleClose(const PacketHeader& h);
    void handleMeta(const PacketHeader& h, const uint8_t* payload);
    void playbackLoop();
    void startPlaybackLocked();
    void joinPlayback(std::unique_lock<std::mutex>& lk);
    std::unique_ptr<Sink> makeSinkForDevice() const;
    void setSender(const net::Address& from);
    void sendReplyTo(const std::string& text, const net::Address& to);
    // The jitter buffer's byte rate and bound for the current format and sink.
    void setDrainRateLocked();
    // How long the receive thread holds datagrams for the current format and socket buffer.
    void setHoldLocked();
    int64_t nowNs() const { return (now_ ? now_() : Clock::now()).time_since_epoch().count(); }
    bool canSend() const { return replies_ != nullptr || socket_.isOpen(); }

    // Lines a peer can cause once per datagram, each kind under its own limit; what sessions cause on the
    // sink and the playback thread goes through sessionLog_.
    LogLimiter badLines_{"坏包", 5, 1};
    LogLimiter metaLines_{"meta", 10, 1};
    LogLimiter metaTraceLines_{"meta-packet", 10, 1};
    LogLimiter sessionLines_{"会话", 20, 2};
    LogFn sessionLog_ = [this](const std::string& line) { sessionLines_.write(log, nowNs(), line); };
    void flushHeldLines();

    const uint32_t port_;
    const std::string deviceString_;
    const uint32_t bufferMs_;
    const int bits_;
    const bool exclusive_;
    const int backend_;
    net::UdpSocket socket_;
    int receiveBufferBytes_ = 0;
    int receiveBufferRequest_ = 0;  // 0: as large as the system allows
    std::atomic<int64_t> holdNs_{0};
    std::atomic<double> streamBytesPerSecond_{0.0};
    bool openRead_ = false;  // the receive thread's last round read an Open
    DatagramFn replies_;     // set: detached, replies go here instead of the socket
    SinkFactory sinkFactory_;
    NowFn now_;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> running_{false};
    std::atomic<uint16_t> boundPort_{0};
    RxStats stats_;

    mutable std::mutex mutex_;
    StreamMeta meta_;
    std::condition_variable wake_;
    JitterBuffer jitter_;
    LevelMeter levelMeter_;
    std::atomic<double> averageLevelMs_{0.0};
    double drainRate_ = 0.0;   // source bytes per second that the sink takes
    uint64_t boundBytes_ = 0;  // the jitter buffer's bound for that rate
    uint64_t wakeBytes_ = 1;   // the playback thread is woken once this much is buffered
    bool playbackStop_ = false;
    int64_t lastLostLog_ = 0;
    std::unique_ptr<Sink> sink_;
    StreamFormat format_{};
    Session session_;
    std::atomic<uint64_t> wrongSession_{0};

    mutable std::mutex senderLock_;
    net::Address senderAddress_;
    std::atomic<bool> hasSender_{false};
    std::string senderText_;
    std::atomic<bool> heartbeatRequested_{false};
    std::atomic<bool> openPending_{false};  // an Open is being handled and not yet answered

    std::vector<uint8_t> dsdScratch_;
    DsdLevelControl dsdLevel_;
    std::string dsdCapability_ = "none";
    bool iecPassthrough_ = false;
    uint32_t dsdCapabilityRate_ = 0;
    std::string deviceDescription_;
    StreamFormat failedFormat_{};
    bool haveFailedFormat_ = false;
    int64_t failedAt_ = 0;
    int64_t lastNeedOpen_ = 0;
    std::atomic<int64_t> lastSentToSender_{0};
    std::atomic<uint64_t> late_{0};
    std::thread receiveThread_;
    std::thread playbackThread_;
};

}  // namespace qarn_bridge_rx
