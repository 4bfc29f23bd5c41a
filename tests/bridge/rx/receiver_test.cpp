// The receiver over its socket on 127.0.0.1: what only the network path shows (the session rules are
// tested on the seam, receiver_scenario_test.cpp).
#include "rx_test_util.h"

#include <gtest/gtest.h>

using namespace rxtest;

namespace {

struct Rx {
    LogRecorder logs;
    Receiver rx;
    explicit Rx(std::string device = "null", uint32_t bufferMs = 60) : rx(0, std::move(device), bufferMs, true, 0, 0) {
        rx.log = logs.fn();
    }
    uint16_t port() const { return rx.boundPort(); }
};

const StreamFormat k48k16 = pcmFormat(48000, 2, 16);

std::vector<uint8_t> frames(size_t n, const StreamFormat& f, uint8_t seed = 1) {
    std::vector<uint8_t> v(n * f.frameBytes);
    for (size_t i = 0; i < v.size(); ++i) v[i] = uint8_t(seed + i);
    return v;
}

}  // namespace

TEST(Receiver, OpenReplyByteByByte) {
    Rx r;
    ASSERT_TRUE(r.rx.start());
    PacketWriter w(r.port());
    ASSERT_TRUE(w.ok());
    w.open(0x01020304, k48k16);
    auto reply = w.reply();
    ASSERT_TRUE(reply);
    const std::string text = "ok dev=null,src=48000Hz,sw=0,direct=0";
    std::vector<uint8_t> want(kMaxDatagram);
    want.resize(writePacket(5, 0, 0x01020304, 0, text.data(), text.size(), want.data(), want.size()));
    EXPECT_EQ(reply->raw, want);
    EXPECT_EQ(r.rx.deviceText(), "dev=null,src=48000Hz,sw=0,direct=0");
    EXPECT_TRUE(r.logs.waitFor("[bridge] 会话 #16909060: 48000 Hz 2 ch 16-bit PCM  对端=127.0.0.1:"));
    EXPECT_EQ(r.rx.senderText().rfind("127.0.0.1:", 0), 0u);
    EXPECT_EQ(r.rx.currentFormat().rate, 48000u);
}

TEST(Receiver, HeartbeatOnlyToAKnownSender) {
    Rx r;
    ASSERT_TRUE(r.rx.start());
    r.rx.requestHeartbeat();
    r.rx.sendReply("hb");
    EXPECT_FALSE(r.rx.hasSender());
    PacketWriter w(r.port());
    EXPECT_FALSE(w.reply(400ms));
    w.send(PacketType::Reserved3, 0, 0, nullptr, 0);  // type 3: accepted, otherwise ignored
    ASSERT_TRUE(eventually([&] { return r.rx.hasSender(); }));
    const auto before = r.rx.lastSentToSender();
    r.rx.requestHeartbeat();
    auto reply = w.reply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->text, "hb");
    EXPECT_EQ(reply->header.type, 5);
    EXPECT_EQ(reply->header.session, 0u);
    // The time is stored just after the datagram leaves, so it may trail the reply's arrival.
    EXPECT_TRUE(eventually([&] { return r.rx.lastSentToSender() > before; }));
}

TEST(Receiver, OversizedDatagramDroppedWholeAndBadSourceNotAnswered) {
    Rx r;
    ASSERT_TRUE(r.rx.start());
    PacketWriter w(r.port());
    w.raw(std::vector<uint8_t>(30, 0));
    std::vector<uint8_t> big(1300, 0);  // over the receive buffer: dropped whole, never parsed
    w.raw(big);
    w.raw(std::vector<uint8_t>(30, 1));
    ASSERT_TRUE(eventually([&] { return r.rx.stats().bad.load() == 2; }));
    EXPECT_EQ(r.rx.stats().pkt.load(), 2u);
    // A bad packet does not make its source the reply address.
    EXPECT_FALSE(r.rx.hasSender());
    EXPECT_FALSE(w.reply(200ms));
}

TEST(Receiver, StartStopRestart) {
    Rx r;
    ASSERT_TRUE(r.rx.start());
    EXPECT_FALSE(r.rx.start());  // already running
    PacketWriter w(r.port());
    w.open(1, k48k16);
    ASSERT_TRUE(w.reply());
    w.audio(1, 0, frames(100, k48k16));
    ASSERT_TRUE(eventually([&] { return r.rx.stats().in.load() == 100; }));
    r.rx.stop();
    EXPECT_EQ(r.logs.count("已停止接收; 设备保持打开"), 1u);
    ASSERT_TRUE(r.rx.start());
    EXPECT_TRUE(r.logs.waitFor("[bridge] 重新开始: 沿用已开会话与设备(不重开, 不换会话号)\n"));
    EXPECT_EQ(r.rx.stats().in.load(), 100u);
}

TEST(Receiver, PortChecks) {
    LogRecorder logs;
    Receiver tooHigh(70000, "null", 60, true, 0, 0);
    tooHigh.log = logs.fn();
    EXPECT_FALSE(tooHigh.start());

    Rx first;
    ASSERT_TRUE(first.rx.start());
    Receiver second(first.port(), "null", 60, true, 0, 0);
    second.log = logs.fn();
    EXPECT_FALSE(second.start());
    EXPECT_EQ(logs.count("[bridge] bind :" + std::to_string(first.port()) +
                         " 失败: 端口已被占用 —— 是不是已经有一个 FarlinkCli 在跑?\n"),
              1u);
}

// The receive thread's batched read: datagrams queued behind the first come in the same call where the
// platform allows it, in order, each with its source; one too large for its slot is dropped whole and does
// not take the ones behind it down; nothing queued is a time-out.
TEST(UdpSocket, ReceiveManyTakesQueuedDatagramsInOrder) {
    net::UdpSocket rx;
    ASSERT_TRUE(rx.open(nullptr));
    ASSERT_TRUE(rx.bind(0, true, nullptr));
    net::UdpSocket tx;
    ASSERT_TRUE(tx.open(nullptr));
    ASSERT_TRUE(tx.bind(0, true, nullptr));
    const net::Address to = net::Address::loopback(rx.localPort());
    const size_t sizes[] = {28, 1228, 1300, 1, 700};  // 1300: over the 1236-byte slot
    for (size_t i = 0; i < std::size(sizes); ++i) {
        const std::vector<uint8_t> d(sizes[i], uint8_t(i + 1));
        ASSERT_TRUE(tx.sendTo(d.data(), d.size(), to));
    }

    constexpr int kSlots = 3;  // fewer than were sent: the rest wait for the next call
    std::vector<uint8_t> buf(kReceiveBuffer * kSlots);
    net::Datagram slots[kSlots];
    for (int i = 0; i < kSlots; ++i) {
        slots[i].data = buf.data() + size_t(i) * kReceiveBuffer;
        slots[i].capacity = kReceiveBuffer;
    }
    std::vector<std::vector<uint8_t>> got;
    const auto end = std::chrono::steady_clock::now() + 3s;
    while (got.size() < 4 && std::chrono::steady_clock::now() < end) {
        const int n = rx.receiveMany(slots, kSlots, 200);
        ASSERT_LE(n, kSlots);
        for (int i = 0; i < n; ++i) {
            if (slots[i].size < 0) continue;
            EXPECT_EQ(slots[i].from.text(), "127.0.0.1:" + std::to_string(tx.localPort()));
            got.emplace_back(slots[i].data, slots[i].data + slots[i].size);
        }
    }
    ASSERT_EQ(got.size(), 4u);
    const size_t want[] = {0, 1, 3, 4};  // the oversized third one never shows
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(got[k], std::vector<uint8_t>(sizes[want[k]], uint8_t(want[k] + 1))) << "datagram " << want[k];

    EXPECT_EQ(rx.receiveMany(slots, kSlots, 50), 0);  // nothing queued: a time-out
    EXPECT_EQ(rx.receiveMany(slots, kSlots, 0), 0);   // and no wait at all, not an endless one
    // A new time-out takes effect, and the socket still receives afterwards.
    const std::vector<uint8_t> last(40, 9);
    ASSERT_TRUE(tx.sendTo(last.data(), last.size(), to));
    int n = 0;
    for (int tries = 0; n == 0 && tries < 10; ++tries) n = rx.receiveMany(slots, kSlots, 300);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(slots[0].size, 40);
}

// While a stream comes, the receive thread lets datagrams queue for a short hold before it reads them; a
// stream whose hold would not fit into the socket's buffer gets a shorter hold, and the log says so.
TEST(Receiver, HoldIsShortenedToWhatTheSocketBufferTakes) {
    struct Case {
        StreamFormat format;
        bool shortened;
    } cases[] = {
        {k48k16, false}, {pcmFormat(1536000, 64, 32), true},  // 393 MB/s: no socket buffer takes 10 ms of it
    };
    for (const Case& c : cases) {
        Rx r;
        ASSERT_TRUE(r.rx.start());
        PacketWriter w(r.port());
        w.open(5, c.format);
        ASSERT_TRUE(w.reply());
        EXPECT_EQ(r.logs.count("接收缓冲"), c.shortened ? 1u : 0u) << c.format.rate;
        // The stream goes on as ever.
        w.audio(5, 0, frames(1200 / c.format.frameBytes, c.format));
        EXPECT_TRUE(eventually([&] { return r.rx.stats().in.load() > 0; }));
    }
}

// A sender's prefill comes as a burst right after its Open. On a system whose socket buffers are small (a
// default-configured one), a hold at that moment overflows the buffer: the burst is read as it comes.
TEST(Receiver, APrefillBurstIsNotLostInASmallSocketBuffer) {
    Rx r;
    r.rx.setReceiveBufferRequest(16384);  // a few dozen datagrams at most
    ASSERT_TRUE(r.rx.start());
    PacketWriter w(r.port());
    w.open(7, k48k16);
    ASSERT_TRUE(w.reply());
    // Two seconds of audio in about 50 ms: ten holds' worth of datagrams fill such a buffer many times.
    const uint64_t perPacket = 300, packets = 320;
    for (uint64_t i = 0; i < packets; ++i) {
        w.audio(7, i * perPacket, frames(perPacket, k48k16, uint8_t(i)));
        if (i % 8 == 7) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(eventually([&] { return r.rx.stats().in.load() + r.rx.stats().lost.load() >= packets * perPacket; }));
    EXPECT_EQ(r.rx.stats().lost.load(), 0u);
    EXPECT_EQ(r.rx.stats().in.load(), packets * perPacket);
}
