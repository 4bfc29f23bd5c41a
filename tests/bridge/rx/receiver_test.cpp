// A receiver on 127.0.0.1 driven by an in-test sender.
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

TEST(Receiver, SessionsReuseAndReset) {
    Rx r;
    ASSERT_TRUE(r.rx.start());
    PacketWriter w(r.port());
    w.open(1, k48k16);
    ASSERT_TRUE(w.reply());
    w.audio(1, 0, frames(100, k48k16));
    w.raw({1, 2, 3});  // bad
    ASSERT_TRUE(eventually([&] { return r.rx.stats().in.load() == 100 && r.rx.stats().bad.load() == 1; }));

    // Same session and format while open: nothing, not even a reply.
    w.open(1, k48k16);
    EXPECT_FALSE(w.reply(400ms));
    EXPECT_EQ(r.rx.stats().in.load(), 100u);

    // A new session with the same format reuses the device and starts the counters afresh, except pkt.
    const uint64_t pkt = r.rx.stats().pkt.load();
    w.open(2, k48k16);
    auto reply = w.reply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->text, "ok dev=null,src=48000Hz,sw=0,direct=0");
    EXPECT_EQ(reply->header.session, 2u);
    EXPECT_EQ(r.rx.stats().in.load(), 0u);
    EXPECT_EQ(r.rx.stats().bad.load(), 0u);
    EXPECT_GE(r.rx.stats().pkt.load(), pkt + 1);
    EXPECT_EQ(r.logs.count("复用已开的设备"), 1u);

    // Changing only `native` reuses; after a Close the same Open restarts on the reused device.
    w.close(2);
    w.open(2, k48k16);
    reply = w.reply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->text.rfind("ok ", 0), 0u);
    EXPECT_EQ(r.logs.count("复用已开的设备"), 2u);
    EXPECT_EQ(r.logs.count("正在打开汇聚"), 1u);
}

TEST(Receiver, NeedOpenAtMostOncePerSecond) {
    Rx r;
    ASSERT_TRUE(r.rx.start());
    PacketWriter w(r.port());
    for (int i = 0; i < 5; ++i) w.audio(9, uint64_t(i) * 100, frames(100, k48k16));
    const auto first = w.replies(600ms);
    EXPECT_EQ(first, std::vector<std::string>{"need-open"});
    std::this_thread::sleep_for(800ms);
    w.audio(9, 500, frames(100, k48k16));
    EXPECT_EQ(w.replies(300ms), std::vector<std::string>{"need-open"});
    EXPECT_EQ(r.rx.wrongSession(), 6u);
    EXPECT_EQ(r.rx.stats().in.load(), 0u);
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

TEST(Receiver, MetaFromAnySessionAndControlBytesInLogs) {
    Rx r;
    ASSERT_TRUE(r.rx.start());
    PacketWriter w(r.port());
    EXPECT_EQ(r.rx.metadata().duration, -1.0);
    w.meta(77, "title=Line\x1b[2J\nartist=A\nalbum=B\ncodec=flac\ndur=201.5\npos=3");
    ASSERT_TRUE(r.logs.waitFor("[bridge] meta: title="));
    const StreamMeta m = r.rx.metadata();
    EXPECT_EQ(m.title, "Line\x1b[2J");  // kept as sent
    EXPECT_EQ(m.duration, 201.5);
    EXPECT_EQ(m.position, 3.0);
    EXPECT_EQ(r.logs.count("[bridge] meta: title=Line?[2J artist=A album=B codec=flac dur=201.500 pos=3.000\n"), 1u);
    w.meta(77, "nothing useful");
    EXPECT_TRUE(r.logs.waitFor("[bridge] meta: 解析失败(14 B)\n"));
    EXPECT_EQ(r.rx.metadata().title, "Line\x1b[2J");
}

TEST(Receiver, BadPacketsCountedAndLogLimited) {
    Rx r;
    ASSERT_TRUE(r.rx.start());
    PacketWriter w(r.port());
    for (int i = 0; i < 8; ++i) w.raw(std::vector<uint8_t>(30, uint8_t(i)));
    std::vector<uint8_t> big(1300, 0);  // over the receive buffer: dropped whole, never parsed
    w.raw(big);
    std::vector<uint8_t> good(kMaxDatagram);
    good.resize(writePacket(2, 0, 5, 0, nullptr, 0, good.data(), good.size()));
    good[24] ^= 0xff;
    w.raw(good);
    ASSERT_TRUE(eventually([&] { return r.rx.stats().bad.load() == 9; }));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(r.rx.stats().pkt.load(), 9u);
    EXPECT_EQ(r.logs.count("[bridge] 丢弃坏包: bad magic\n"), 5u);
    EXPECT_EQ(r.logs.count("丢弃坏包"), 5u);
    // A bad packet does not make its source the reply address.
    EXPECT_FALSE(r.rx.hasSender());
}

TEST(Receiver, LostAndLateAccounting) {
    Rx r;
    ASSERT_TRUE(r.rx.start());
    PacketWriter w(r.port());
    w.open(3, k48k16);
    ASSERT_TRUE(w.reply());
    for (uint64_t s = 0; s < 1000; s += 100) w.audio(3, s, frames(100, k48k16));
    w.audio(3, 1500, frames(100, k48k16));
    w.audio(3, 1400, frames(100, k48k16));  // late
    w.audio(3, 1550, frames(100, k48k16));  // overlaps: late too
    w.audio(3, 1600, frames(100, k48k16));  // the next expected one
    std::vector<uint8_t> partial(401, 0);
    w.audio(3, 1700, partial);
    ASSERT_TRUE(eventually([&] { return r.rx.stats().bad.load() == 1; }));
    EXPECT_EQ(r.rx.stats().lost.load(), 500u);
    EXPECT_EQ(r.rx.late(), 2u);
    EXPECT_EQ(r.rx.stats().in.load(), 1200u);
    EXPECT_EQ(r.logs.count("[bridge] lost=500 frames @seq=1000\n"), 1u);
    EXPECT_EQ(r.logs.count("首包: seq=0 400 B = 100 帧 (frame=4 B)"), 1u);
}

TEST(Receiver, OneStrayFarAheadSequenceDoesNotStallTheStream) {
    Rx r;
    ASSERT_TRUE(r.rx.start());
    PacketWriter w(r.port());
    w.open(4, k48k16);
    ASSERT_TRUE(w.reply());
    uint64_t seq = 0;
    w.audio(4, seq, frames(48, k48k16));
    seq += 48;
    w.audio(4, 1ull << 40, frames(48, k48k16));  // a stray
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < 1500ms) {
        w.audio(4, seq, frames(48, k48k16));
        seq += 48;
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(r.logs.waitFor("序号重新对齐"));
    const uint64_t in = r.rx.stats().in.load();
    w.audio(4, seq, frames(48, k48k16));
    ASSERT_TRUE(eventually([&] { return r.rx.stats().in.load() == in + 48; }));
    EXPECT_GE(r.rx.late(), 50u);
}

TEST(Receiver, SessionBoundToTheAddressOfItsOpen) {
    Rx r;
    ASSERT_TRUE(r.rx.start());
    PacketWriter owner(r.port());
    PacketWriter stranger(r.port(), true);
    if (!stranger.ok()) GTEST_SKIP() << "cannot bind 127.0.0.2";
    owner.open(6, k48k16);
    ASSERT_TRUE(owner.reply());
    const std::string ownerText = r.rx.senderText();
    stranger.audio(6, 0, frames(100, k48k16));
    stranger.meta(6, "title=spoof");
    stranger.close(6);
    ASSERT_TRUE(eventually([&] { return r.rx.wrongSession() == 3; }));
    EXPECT_FALSE(stranger.reply(300ms));
    EXPECT_EQ(r.rx.senderText(), ownerText);
    EXPECT_EQ(r.rx.metadata().title, "");
    EXPECT_EQ(r.rx.stats().in.load(), 0u);
    owner.audio(6, 0, frames(100, k48k16));  // the session is still open for its owner
    ASSERT_TRUE(eventually([&] { return r.rx.stats().in.load() == 100; }));
    r.rx.requestHeartbeat();
    auto hb = owner.reply();
    ASSERT_TRUE(hb);
    EXPECT_EQ(hb->text, "hb");
}

TEST(Receiver, CloseAndStopPlayOutTheBuffer) {
    Rx r("null", 200);
    ASSERT_TRUE(r.rx.start());
    PacketWriter w(r.port());
    w.open(8, k48k16);
    ASSERT_TRUE(w.reply());
    // 250 ms of audio in one burst (under the 800 ms bound), then Close.
    for (uint64_t s = 0; s < 12000; s += 300) w.audio(8, s, frames(300, k48k16));
    w.close(8);
    // All of it reaches the sink; the clock correction may resample it by a frame or two.
    ASSERT_TRUE(eventually([&] { return r.rx.stats().out.load() + 4 >= 12000; }));
    EXPECT_LE(r.rx.stats().out.load(), 12002u);
    EXPECT_EQ(r.rx.stats().in.load(), 12000u);
    EXPECT_EQ(r.rx.stats().drop.load(), 0u);
    const uint64_t underrun = r.rx.stats().underrun.load();
    std::this_thread::sleep_for(350ms);
    EXPECT_EQ(r.rx.stats().underrun.load(), underrun);
    w.audio(8, 12000, frames(300, k48k16));
    EXPECT_EQ(w.replies(300ms), std::vector<std::string>{"need-open"});
    EXPECT_EQ(r.rx.stats().in.load(), 12000u);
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
