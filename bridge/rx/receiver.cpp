#include "receiver.h"

#include "clock_servo.h"
#include "playback.h"
#include "receive_pace.h"
#include "thread_name.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qarn_bridge_rx {

namespace {

constexpr int64_t kSecondNs = 1000000000;
constexpr int64_t kFailedRetryNs = 9999999999;
constexpr int kPollMs = 200;
constexpr int kReceiveBatch = 64;
// How long the receive thread lets datagrams queue before it reads them, while a stream comes.
constexpr int64_t kHoldNs = 10000000;
// What the socket's buffer must hold for a hold's worth of payload (each datagram costs the system more).
constexpr double kHoldBufferFactor = 4.0;
constexpr int kReceiveBufferBytes = 4194304;
constexpr uint64_t kMaxChunkBytes = uint64_t(16) << 20;
// PCM is handed to the sink in chunks of about this much audio, well below the servo's 60 ms target.
constexpr double kPcmChunkMs = 20.0;

const char kFailOpen[] = "fail: 输出设备打不开";
const char kHeartbeat[] = "hb";
const char kFailSame[] = "fail: 输出设备打不开(同格式刚失败过, 10 秒内不重试)";

// Cuts to at most max bytes without splitting a UTF-8 character.
std::string cutUtf8(const std::string& s, size_t max) {
    if (s.size() <= max) return s;
    size_t n = max;
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
    return s.substr(0, n);
}

bool sameFormat(const StreamFormat& a, const StreamFormat& b) {
    return a.rate == b.rate && a.channels == b.channels && a.bits == b.bits && a.flags == b.flags &&
           a.encoding == b.encoding && a.dsdRate == b.dsdRate;
}

uint64_t writeChunkFor(const StreamFormat& f) {
    uint64_t frames = f.isDsd() ? 2048 : 0;
    if (const char* env = std::getenv("QARN_BRIDGE_WRITE_CHUNK")) {
        long long v = 0;
        const char* end = env + std::strlen(env);
        const char* p = env;
        while (p < end && *p == ' ') ++p;
        std::from_chars(p, end, v);
        frames = v < 1 ? 0 : uint64_t(v);
    }
    return frames;
}

}  // namespace

Receiver::Receiver(uint32_t port, std::string deviceString, uint32_t bufferMs, bool exclusive, int backend, int bits)
    : port_(port), deviceString_(std::move(deviceString)), bufferMs_(bufferMs), bits_(bits), exclusive_(exclusive),
      backend_(backend) {}

Receiver::~Receiver() {
    stop();
    if (receiveThread_.joinable() || playbackThread_.joinable()) std::abort();
}

bool Receiver::start() {
    if (running_.exchange(true)) return false;
    replies_ = nullptr;
    probeDsdCapability();
    probeIecPassthrough();
    stopping_.store(false);
    if (port_ > 65535) {
        logf(log, "[bridge] bind :%u 失败: 端口号超出 0..65535\n", port_);
        running_.store(false);
        return false;
    }
    net::Error err;
    if (!socket_.open(&err)) {
        logf(log, "[bridge] socket 失败: %s\n", err.text.c_str());
        running_.store(false);
        return false;
    }
    // As large as the system allows: it caps the request at its limit.
    socket_.setReceiveBuffer(receiveBufferRequest_ > 0 ? receiveBufferRequest_ : kReceiveBufferBytes);
    receiveBufferBytes_ = socket_.receiveBufferBytes();
    if (!socket_.bind(uint16_t(port_), false, &err)) {
        socket_.close();
        if (err.addressInUse)
            logf(log, "[bridge] bind :%u 失败: 端口已被占用 —— 是不是已经有一个 FarlinkCli 在跑?\n", port_);
        else
            logf(log, "[bridge] bind :%u 失败: %s\n", port_, err.text.c_str());
        running_.store(false);
        return false;
    }
    boundPort_.store(socket_.localPort());
    {
        char line[kMaxLogChars + 1];
        formatC(line, sizeof line, "[bridge] 监听 UDP :%u, 汇聚=%s, 抖动缓冲=%u ms\n", port_, deviceString_.c_str(),
                bufferMs_);
        std::fputs(line, stdout);
        std::fflush(stdout);
    }
    {
        std::unique_lock<std::mutex> lk(mutex_);
        if (sink_) {
            jitter_.clear();
            levelMeter_.reset();
            playbackStop_ = false;
            session_.closed = false;
            lk.unlock();
            if (playbackThread_.joinable()) playbackThread_.join();
            lk.lock();
            startPlaybackLocked();
            lk.unlock();
            logf(log, "[bridge] 重新开始: 沿用已开会话与设备(不重开, 不换会话号)\n");
        }
    }
    receiveThread_ = std::thread([this] { receiveLoop(); });
    return true;
}

bool Receiver::startDetached(DatagramFn replies) {
    if (running_.exchange(true)) return false;
    stopping_.store(false);
    replies_ = std::move(replies);
    return true;
}

void Receiver::deliver(const uint8_t* data, size_t size, const net::Address& from) {
    if (!running_.load() || stopping_.load()) return;
    handleDatagram(data, size, from);
    flushHeldLines();
}

void Receiver::flushHeldLines() {
    const int64_t now = nowNs();
    badLines_.flush(log, now);
    metaLines_.flush(log, now);
    metaTraceLines_.flush(log, now);
    sessionLines_.flush(log, now);
}

void Receiver::stop() {
    stopping_.store(true);
    if (receiveThread_.joinable()) receiveThread_.join();
    socket_.close();
    bool hadSink = false;
    {
        std::unique_lock<std::mutex> lk(mutex_);
        playbackStop_ = true;
        // Stopping must not wait for the buffered audio to play at device speed: it is discarded.
        jitter_.clear();
        levelMeter_.reset();
        wake_.notify_all();
        joinPlayback(lk);
        hadSink = sink_ != nullptr;
    }
    if (running_.exchange(false) && hadSink)
        logf(log, "[bridge] 已停止接收; 设备保持打开(再点开始可秒接, 退出程序才释放)\n");
}

void Receiver::joinPlayback(std::unique_lock<std::mutex>& lk) {
    if (!playbackThread_.joinable()) return;
    lk.unlock();
    playbackThread_.join();
    lk.lock();
}

void Receiver::startPlaybackLocked() {
    playbackThread_ = std::thread([this] { playbackLoop(); });
}

void Receiver::sendReply(const std::string& text) {
    if (!hasSender_.load() || !canSend()) return;
    // The sender must see the answer to its Open first: no heartbeat while an Open is being handled.
    if (openPending_.load() && text == kHeartbeat) return;
    net::Address to;
    {
        std::lock_guard<std::mutex> g(senderLock_);
        to = senderAddress_;
    }
    sendReplyTo(text, to);
    lastSentToSender_.store(nowNs());
}

void Receiver::sendReplyTo(const std::string& text, const net::Address& to) {
    const std::string body = cutUtf8(text, kMaxReplyText);
    uint8_t packet[kHeaderBytes + kMaxReplyText];
    // Atomic, so any thread may reply without the receiver lock.
    const uint32_t session = session_.number.load();
    const size_t n =
        writePacket(uint8_t(PacketType::Reply), 0, session, 0, body.data(), body.size(), packet, sizeof packet);
    if (replies_)
        replies_(packet, n, to);
    else
        socket_.sendTo(packet, n, to);
}

void Receiver::setSender(const net::Address& from) {
    // Only the receiving thread writes the address, so it may compare without the lock; the text is made
    // only when the address changes, not for every packet.
    if (hasSender_.load(std::memory_order_relaxed) && senderAddress_ == from) return;
    std::lock_guard<std::mutex> g(senderLock_);
    senderAddress_ = from;
    senderText_ = from.text();
    hasSender_.store(true);
}

StreamMeta Receiver::metadata() const {
    std::lock_guard<std::mutex> g(mutex_);
    return meta_;
}

StreamFormat Receiver::currentFormat() const {
    std::lock_guard<std::mutex> g(mutex_);
    return format_;
}

std::string Receiver::deviceText() const {
    std::lock_guard<std::mutex> g(mutex_);
    return deviceDescription_;
}

std::string Receiver::senderText() const {
    std::lock_guard<std::mutex> g(senderLock_);
    return senderText_;
}

void Receiver::receiveLoop() {
    nameThisThread("rx-receive");
    // While a stream comes at its pace, the thread sleeps out a short hold and then takes everything that
    // queued up meanwhile in batched reads: one wake-up per hold instead of one per datagram, which is
    // what a receive loop costs. A quiet socket is waited on as before, and its first datagram handled at
    // once; a burst is read as it comes (see ReceivePace).
    std::vector<uint8_t> buf(kReceiveBuffer * kReceiveBatch);
    net::Datagram batch[kReceiveBatch];
    for (int i = 0; i < kReceiveBatch; ++i) {
        batch[i].data = buf.data() + size_t(i) * kReceiveBuffer;
        batch[i].capacity = kReceiveBuffer;
    }
    const auto steadyNs = [] {
        return int64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count());
    };
    ReceivePace pace;
    pace.restart(steadyNs());
    bool streaming = false;
    while (!stopping_.load()) {
        const int64_t hold = holdNs_.load(std::memory_order_relaxed);
        int n;
        if (streaming && hold > 0 && pace.atPace()) {
            std::this_thread::sleep_for(std::chrono::nanoseconds(hold));
            n = socket_.receiveMany(batch, kReceiveBatch, 0);
        } else {
            n = socket_.receiveMany(batch, kReceiveBatch, kPollMs);
        }
        if (heartbeatRequested_.exchange(false) && hasSender_.load() && socket_.isOpen()) sendReply(kHeartbeat);
        streaming = n > 0;
        uint64_t bytes = 0;
        openRead_ = false;
        while (n > 0) {
            for (int i = 0; i < n; ++i)
                if (batch[i].size > 0) {
                    handleDatagram(batch[i].data, size_t(batch[i].size), batch[i].from);
                    bytes += uint64_t(batch[i].size);
                }
            // A full batch: more may be queued behind it.
            n = n == kReceiveBatch && !stopping_.load() ? socket_.receiveMany(batch, kReceiveBatch, 0) : 0;
        }
        // A new stream, a quiet socket or a gap in the stream: its pace is measured afresh.
        if (!streaming || openRead_)
            pace.restart(steadyNs());
        else
            pace.round(bytes, kReceiveBuffer, streamBytesPerSecond_.load(std::memory_order_relaxed), steadyNs());
        flushHeldLines();
    }
}

void Receiver::setHoldLocked() {
    // The datagrams of a hold wait in the socket's buffer, which must take them with room to spare (the
    // system counts more than the payload for each): the hold is shortened to what it can take.
    const double rate = bytesPerSecond(format_);
    streamBytesPerSecond_.store(rate);
    if (!(rate > 0.0) || replies_) {
        holdNs_.store(0);
        return;
    }
    const double needed = rate * double(kHoldNs) / 1e9 * kHoldBufferFactor;
    int64_t hold = kHoldNs;
    if (receiveBufferBytes_ > 0 && needed > double(receiveBufferBytes_)) {
        hold = int64_t(double(kHoldNs) * double(receiveBufferBytes_) / needed);
        sessionLines_.logf(log, nowNs(), "[bridge] 接收缓冲 %d B 不够攒 %.0f ms 的包(约需 %.0f B) ⇒ 只攒 %.1f ms\n",
                           receiveBufferBytes_, double(kHoldNs) / 1e6, needed, double(hold) / 1e6);
    }
    holdNs_.store(hold);
}

void Receiver::handleDatagram(const uint8_t* data, size_t size, const net::Address& from) {
    stats_.pkt.fetch_add(1);
    PacketHeader h;
    const uint8_t* payload = nullptr;
    const PacketError e = parseHeader(data, size, &h, &payload);
    if (e != PacketError::Ok) {
        // A packet that fails the check does not take over the reply address.
        if (stats_.bad.fetch_add(1) + 1 <= 5)
            badLines_.logf(log, nowNs(), "[bridge] 丢弃坏包: %s\n", packetErrorText(e));
        return;
    }
    const PacketType type = PacketType(h.type);
    // The session's peer is written only by this thread (in handleOpen), so reading it needs no lock.
    const bool peer = session_.fromPeer(from);
    // Replies go to whoever sent the last valid packet, except a stranger talking into a session bound
    // to another address: that one does not redirect the replies (its Audio is only told "need-open").
    if (type == PacketType::Open) openPending_.store(true);
    if (type == PacketType::Open || peer) setSender(from);
    switch (type) {
    case PacketType::Open: handleOpen(h, payload); break;
    case PacketType::Audio: handleAudio(h, payload, from); break;
    case PacketType::Close:
        if (peer)
            handleClose(h);
        else
            wrongSession_.fetch_add(1);
        break;
    case PacketType::Meta:
        if (peer)
            handleMeta(h, payload);
        else
            wrongSession_.fetch_add(1);
        break;
    default: break;
    }
}

std::unique_ptr<Sink> Receiver::makeSinkForDevice() const {
    SinkOptions o;
    o.deviceString = deviceString_;
    o.exclusive = exclusive_;
    o.backend = backend_;
    o.bits = bits_;
    o.log = sessionLog_;
    return sinkFactory_ ? sinkFactory_(o) : makeSink(o);
}

void Receiver::handleOpen(const PacketHeader& h, const uint8_t* payload) {
    // Its answer is followed by the sender's prefill, a burst: no hold until the stream comes at its pace.
    openRead_ = true;
    // Heartbeats wait until this Open has been answered (or turned out to need no answer).
    struct OpenAnswered {
        std::atomic<bool>& pending;
        ~OpenAnswered() { pending.store(false); }
    } answered{openPending_};
    StreamFormat f;
    if (h.length < 16 || !parseOpenPayload(payload, h.length, &f)) {
        stats_.bad.fetch_add(1);
        return;
    }

    net::Address from;
    {
        std::lock_guard<std::mutex> g(senderLock_);
        from = senderAddress_;
    }
    std::unique_lock<std::mutex> lk(mutex_);
    if (h.session == session_.number && sink_ && !session_.closed && sameFormat(f, format_) &&
        f.frameBytes == format_.frameBytes && f.encodedChannels == format_.encodedChannels)
        return;

    playbackStop_ = true;
    wake_.notify_all();
    joinPlayback(lk);
    jitter_.clear();
    levelMeter_.reset();
    playbackStop_ = false;
    session_.begin(h.session, from);
    stats_.resetForSession();

    const int64_t now = nowNs();
    const std::string problem = openFormatProblem(f);
    if (!problem.empty()) {
        // Accepting it would answer "ok" and then lose every byte. The session is taken as closed: its
        // Audio is told "need-open", and the open device stays for the next Open to reuse.
        session_.closed = true;
        sessionLines_.logf(log, now, "[bridge] 拒绝 Open(会话 #%u): %s —— %s\n", h.session, formatText(f).c_str(),
                           problem.c_str());
        lk.unlock();
        sendReply(kFailOpen);
        return;
    }

    if (haveFailedFormat_ && sameFormat(f, failedFormat_) && now - failedAt_ <= kFailedRetryNs) {
        lk.unlock();
        sendReply(kFailSame);
        return;
    }

    const bool reopen = !sink_ || f.rate != format_.rate || f.channels != format_.channels || f.bits != format_.bits ||
                        f.isFloat() != format_.isFloat() || f.isDsd() != format_.isDsd() ||
                        f.dsdRate != format_.dsdRate || f.encoding != format_.encoding;
    std::string reply;
    if (reopen) {
        sink_.reset();
        sink_ = makeSinkForDevice();
        sessionLines_.logf(log, now, "[bridge] 正在打开汇聚 %s (请求 %u Hz/%u ch/%u-bit%s)…\n", deviceString_.c_str(),
                           f.rate, unsigned(f.channels), unsigned(f.bits), f.isFloat() ? " float" : "");
        if (sink_->open(f)) {
            haveFailedFormat_ = false;
            format_ = f;
            setDrainRateLocked();
            setHoldLocked();
            const std::string peerText = cutUtf8(senderText(), 79);
            sessionLines_.logf(log, now, "[bridge] 会话 #%u: %s  对端=%s\n", h.session, formatText(f).c_str(),
                               peerText.c_str());
        } else {
            failedFormat_ = f;
            haveFailedFormat_ = true;
            failedAt_ = now;
            sessionLines_.logf(log, now, "[bridge] 汇聚开不了: %s（10 秒内不再重试; 换一台设备或改用共享通道后再试）\n",
                               formatText(f).c_str());
            sink_.reset();
            lk.unlock();
            sendReply(kFailOpen);
            return;
        }
    } else {
        format_ = f;
        setDrainRateLocked();
        setHoldLocked();
        sessionLines_.logf(log, now, "[bridge] 会话 #%u 复用已开的设备(格式未变, 不重开: 重开会有断音)\n", h.session);
    }
    startPlaybackLocked();
    deviceDescription_ = sink_->describe();
    reply = deviceDescription_.empty() ? std::string("ok") : cutUtf8("ok " + deviceDescription_, 120);
    lk.unlock();
    sendReply(reply);
}

void Receiver::handleAudio(const PacketHeader& h, const uint8_t* payload, const net::Address& from) {
    std::unique_lock<std::mutex> lk(mutex_);
    const bool stranger = !session_.fromPeer(from);
    if (stranger || h.session != session_.number || !sink_ || session_.closed) {
        // Someone else talking into this session (a sender whose address changed, say) is told to open
        // from where it is now; the session stays with the address of its Open.
        wrongSession_.fetch_add(1);
        const int64_t now = nowNs();
        if (now - lastNeedOpen_ > kSecondNs) {
            lastNeedOpen_ = now;
            lk.unlock();
            if (stranger)
                sendReplyTo("need-open", from);
            else
                sendReply("need-open");
        }
        return;
    }
    const uint32_t frameBytes = format_.frameBytes;
    if (frameBytes == 0 || h.length % frameBytes != 0) {
        stats_.bad.fetch_add(1);
        return;
    }
    const uint64_t frames = h.length / frameBytes;
    const int64_t now = nowNs();
    const Session::Arrival arrival = session_.arrive(h.seq, frames, now);
    switch (arrival.kind) {
    case Session::Arrival::InOrder: break;
    case Session::Arrival::Gap:
        stats_.lost.fetch_add(arrival.gap);
        if (now - lastLostLog_ > kSecondNs) {
            lastLostLog_ = now;
            logf(log, "[bridge] lost=%llu frames @seq=%llu\n", (unsigned long long)arrival.gap,
                 (unsigned long long)arrival.expected);
        }
        break;
    case Session::Arrival::Late: late_.fetch_add(1); return;
    case Session::Arrival::Reanchored:
        logf(log, "[bridge] 连续约 1 秒只收到迟到包 ⇒ 序号重新对齐: seq=%llu (原期望 %llu)\n",
             (unsigned long long)h.seq, (unsigned long long)arrival.expected);
        break;
    }
    stats_.in.fetch_add(frames);
    if (!session_.firstPacketLogged) {
        session_.firstPacketLogged = true;
        sessionLines_.logf(log, now, "[bridge] 会话 #%u 首包: seq=%llu %u B = %llu 帧 (frame=%u B)\n",
                           session_.number.load(), (unsigned long long)h.seq, unsigned(h.length),
                           (unsigned long long)frames, frameBytes);
    }
    levelMeter_.hold(jitter_.bytes(), now);
    if (const uint64_t drops = jitter_.push(payload, h.length, boundBytes_)) stats_.drop.fetch_add(drops);
    if (drainRate_ > 0.0) stats_.levelMs.store(jitter_.levelMs(drainRate_));
    const bool enough = jitter_.bytes() >= wakeBytes_;
    lk.unlock();
    if (enough) wake_.notify_one();
}

void Receiver::setDrainRateLocked() {
    drainRate_ = drainBytesPerSecond(format_, *sink_);
    boundBytes_ = JitterBuffer::boundBytes(drainRate_, bufferMs_);
}

void Receiver::handleClose(const PacketHeader& h) {
    std::lock_guard<std::mutex> g(mutex_);
    if (h.session != session_.number) return;
    playbackStop_ = true;
    session_.closed = true;
    wake_.notify_all();
}

void Receiver::handleMeta(const PacketHeader& h, const uint8_t* payload) {
    const int64_t now = nowNs();
    if (std::getenv("QARN_META_TRACE"))
        metaTraceLines_.logf(log, now, "[bridge] meta-packet in: %u B\n", unsigned(h.length));
    StreamMeta m;
    if (!parseMetaPayload(std::string(reinterpret_cast<const char*>(payload), h.length), &m)) {
        metaLines_.logf(log, now, "[bridge] meta: 解析失败(%u B)\n", unsigned(h.length));
        return;
    }
    {
        std::lock_guard<std::mutex> g(mutex_);
        meta_ = m;
    }
    // The stored metadata follows every packet; only the line is held back in a flood.
    metaLines_.logf(log, now, "[bridge] meta: title=%s artist=%s album=%s codec=%s dur=%.3f pos=%.3f\n",
                    printable(m.title).c_str(), printable(m.artist).c_str(), printable(m.album).c_str(),
                    printable(m.codec).c_str(), m.duration, m.position);
}

void Receiver::playbackLoop() {
    nameThisThread("rx-playback");
    Sink* sink;
    StreamFormat f;
    {
        std::lock_guard<std::mutex> g(mutex_);
        sink = sink_.get();
        f = format_;
    }
    const uint64_t writeChunkFrames = writeChunkFor(f);
    uint64_t minBytes = 0;
    if (writeChunkFrames != 0 && f.frameBytes != 0) {
        minBytes = writeChunkFrames > kMaxChunkBytes / f.frameBytes ? kMaxChunkBytes : writeChunkFrames * f.frameBytes;
        sessionLog_(formatLogLine("[bridge] DSD 写粒度: 攒到 %llu 帧(%llu B)再写设备(逐包写实测会让 DoP 静音)\n",
                                  (unsigned long long)writeChunkFrames, (unsigned long long)minBytes));
    }
    PlaybackPath path(sink, f, stats_, dsdLevel_, dsdScratch_, sessionLog_, session_.firstWriteLogged);
    std::vector<uint8_t> chunk;
    uint64_t chunkBytes = 1, startBytes = 0, earlyBytes = 0;
    {
        // A chunk is written once a whole write chunk is buffered (or a round has passed), so this thread
        // is woken once per chunk instead of once per packet: a wake-up costs more than the packet's work.
        // PCM is collected into chunks of kPcmChunkMs (DSD has its write granularity). Never more than
        // half the bound.
        std::lock_guard<std::mutex> g(mutex_);
        if (minBytes == 0 && !f.isDsd() && f.frameBytes != 0) minBytes = uint64_t(drainRate_ * kPcmChunkMs / 1000.0);
        chunkBytes = std::max<uint64_t>(1, std::min<uint64_t>(minBytes, boundBytes_ / 2));
        // Before the first write the buffer fills to its target, plus what the device takes into its own
        // buffer and half the chunk in hand (the buffer's level, averaged over time, lies half a chunk above
        // what is left after a chunk is taken): a stream that starts without a prefill otherwise plays
        // from hand to mouth, each chunk arriving just as the device runs dry. A stream that stops growing
        // before that (a short one, a stalled sender) starts after a round without growth.
        // Datagrams held in the socket are audio that arrived but is not counted yet: on average half a
        // hold of it, so the level read later lies that much below what has arrived. The buffer grows a
        // hold at a time, so waiting for the start level itself would start up to a hold late, and that
        // lateness stays in the level (the steer would resample for many seconds to take it out): the
        // start is timed instead, a hold before the level, by how fast the stream arrives.
        const uint64_t holdBytes = uint64_t(drainRate_ * double(holdNs_.load()) / 1e9);
        if (sink && f.frameBytes != 0)
            startBytes = std::min<uint64_t>(uint64_t(drainRate_ * (ClockServo().targetMs + sink->bufferMs()) / 1000.0) +
                                                chunkBytes / 2 + holdBytes / 2,
                                            boundBytes_ / 2);
        earlyBytes = std::min(holdBytes, startBytes);
        wakeBytes_ = std::max(chunkBytes, startBytes - earlyBytes);
    }
    bool starting = startBytes > chunkBytes;
    uint64_t grownTo = 0;
    for (;;) {
        std::unique_lock<std::mutex> lk(mutex_);
        const bool ready = wake_.wait_until(lk, Clock::now() + std::chrono::milliseconds(100),
                                            [&] { return jitter_.bytes() >= wakeBytes_ || playbackStop_; });
        if (playbackStop_ && jitter_.empty()) break;
        if (jitter_.empty()) {
            if (session_.haveSeq && !starting) stats_.underrun.fetch_add(1);
            continue;
        }
        if (starting) {
            if (!ready && jitter_.bytes() > grownTo) {
                grownTo = jitter_.bytes();
                continue;
            }
            if (ready && earlyBytes > 0 && jitter_.bytes() < startBytes && drainRate_ > 0.0) {
                // The rest of the start level is arriving meanwhile, at the stream's pace.
                const auto until =
                    Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                                       double(startBytes - jitter_.bytes()) / drainRate_));
                wake_.wait_until(lk, until, [&] { return playbackStop_; });
                if (playbackStop_ && jitter_.empty()) break;
                if (jitter_.empty()) continue;
            }
            starting = false;
            wakeBytes_ = chunkBytes;
        }
        const double levelMs =
            drainRate_ > 0.0 ? levelMeter_.take(jitter_.bytes(), nowNs()) / drainRate_ * 1000.0 : stats_.levelMs.load();
        averageLevelMs_.store(levelMs);
        jitter_.pop(chunk, minBytes);
        lk.unlock();
        if (!sink) continue;
        path.play(chunk, levelMs);
    }
}

}  // namespace qarn_bridge_rx
