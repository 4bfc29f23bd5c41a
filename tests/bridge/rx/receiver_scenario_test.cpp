// The receiver's session rules, replies and accounting, fed datagram by datagram without a socket.
#include "rx_scenario.h"

#include <gtest/gtest.h>

using namespace rxtest;

namespace {

const StreamFormat k48k16 = pcmFormat(48000, 2, 16);

}  // namespace

TEST(ReceiverScenario, OpenReplyByteByByte) {
    Scenario s({.description = "dev=null,src=48000Hz,sw=0,direct=0"});
    Feed w = s.sender();
    w.open(0x01020304, k48k16);
    const auto sent = s.takeSent();
    ASSERT_EQ(sent.size(), 1u);
    const std::string text = "ok dev=null,src=48000Hz,sw=0,direct=0";
    std::vector<uint8_t> want(kMaxDatagram);
    want.resize(writePacket(5, 0, 0x01020304, 0, text.data(), text.size(), want.data(), want.size()));
    EXPECT_EQ(sent[0].reply.raw, want);
    EXPECT_EQ(sent[0].to, "127.0.0.1:50000");
    EXPECT_EQ(s.rx.deviceText(), "dev=null,src=48000Hz,sw=0,direct=0");
    EXPECT_EQ(s.logs.count("[bridge] 会话 #16909060: 48000 Hz 2 ch 16-bit PCM  对端=127.0.0.1:50000\n"), 1u);
    EXPECT_EQ(s.rx.senderText(), "127.0.0.1:50000");
    EXPECT_EQ(s.rx.currentFormat().rate, 48000u);
}

TEST(ReceiverScenario, SessionsReuseAndReset) {
    Scenario s;
    Feed w = s.sender();
    w.open(1, k48k16);
    ASSERT_EQ(s.takeReplies().size(), 1u);
    w.audio(1, 0, framesOf(100, k48k16));
    w.raw({1, 2, 3});  // bad
    EXPECT_EQ(s.rx.stats().in.load(), 100u);
    EXPECT_EQ(s.rx.stats().bad.load(), 1u);

    // Same session and format while open: nothing, not even a reply.
    w.open(1, k48k16);
    EXPECT_TRUE(s.takeReplies().empty());
    EXPECT_EQ(s.rx.stats().in.load(), 100u);

    // A new session with the same format reuses the device and starts the counters afresh, except pkt.
    const uint64_t pkt = s.rx.stats().pkt.load();
    w.open(2, k48k16);
    auto sent = s.takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].reply.text, "ok dev=recording");
    EXPECT_EQ(sent[0].reply.header.session, 2u);
    EXPECT_EQ(s.rx.stats().in.load(), 0u);
    EXPECT_EQ(s.rx.stats().bad.load(), 0u);
    EXPECT_EQ(s.rx.stats().pkt.load(), pkt + 1);
    EXPECT_EQ(s.logs.count("复用已开的设备"), 1u);

    // After a Close the same Open restarts on the reused device.
    w.close(2);
    w.open(2, k48k16);
    EXPECT_EQ(s.takeReplies(), std::vector<std::string>{"ok dev=recording"});
    EXPECT_EQ(s.logs.count("复用已开的设备"), 2u);
    EXPECT_EQ(s.logs.count("正在打开汇聚"), 1u);
    EXPECT_EQ(s.sinksMade.load(), 1);
}

TEST(ReceiverScenario, NeedOpenAtMostOncePerSecond) {
    Scenario s;
    Feed w = s.sender();
    for (int i = 0; i < 5; ++i) {
        w.audio(9, uint64_t(i) * 100, framesOf(100, k48k16));
        s.clock.advance(100ms);
    }
    EXPECT_EQ(s.takeReplies(), std::vector<std::string>{"need-open"});
    s.clock.advance(800ms);
    w.audio(9, 500, framesOf(100, k48k16));
    EXPECT_EQ(s.takeReplies(), std::vector<std::string>{"need-open"});
    EXPECT_EQ(s.rx.wrongSession(), 6u);
    EXPECT_EQ(s.rx.stats().in.load(), 0u);
}

TEST(ReceiverScenario, MetaFromAnySessionAndControlBytesInLogs) {
    Scenario s;
    Feed w = s.sender();
    EXPECT_EQ(s.rx.metadata().duration, -1.0);
    w.meta(77, "title=Line\x1b[2J\nartist=A\nalbum=B\ncodec=flac\ndur=201.5\npos=3");
    const StreamMeta m = s.rx.metadata();
    EXPECT_EQ(m.title, "Line\x1b[2J");  // kept as sent
    EXPECT_EQ(m.duration, 201.5);
    EXPECT_EQ(m.position, 3.0);
    EXPECT_EQ(s.logs.count("[bridge] meta: title=Line?[2J artist=A album=B codec=flac dur=201.500 pos=3.000\n"), 1u);
    w.meta(77, "nothing useful");
    EXPECT_EQ(s.logs.count("[bridge] meta: 解析失败(14 B)\n"), 1u);
    EXPECT_EQ(s.rx.metadata().title, "Line\x1b[2J");
}

TEST(ReceiverScenario, BadPacketsCountedAndLogLimited) {
    Scenario s;
    Feed w = s.sender();
    for (int i = 0; i < 8; ++i) w.raw(std::vector<uint8_t>(30, uint8_t(i)));
    std::vector<uint8_t> good(kMaxDatagram);
    good.resize(writePacket(2, 0, 5, 0, nullptr, 0, good.data(), good.size()));
    good[24] ^= 0xff;
    w.raw(good);
    EXPECT_EQ(s.rx.stats().bad.load(), 9u);
    EXPECT_EQ(s.rx.stats().pkt.load(), 9u);
    EXPECT_EQ(s.logs.count("[bridge] 丢弃坏包: bad magic\n"), 5u);
    EXPECT_EQ(s.logs.count("丢弃坏包"), 5u);
    // A bad packet does not make its source the reply address.
    EXPECT_FALSE(s.rx.hasSender());
}

TEST(ReceiverScenario, LostAndLateAccounting) {
    Scenario s;
    Feed w = s.sender();
    w.open(3, k48k16);
    for (uint64_t q = 0; q < 1000; q += 100) w.audio(3, q, framesOf(100, k48k16));
    w.audio(3, 1500, framesOf(100, k48k16));
    w.audio(3, 1400, framesOf(100, k48k16));  // late
    w.audio(3, 1550, framesOf(100, k48k16));  // overlaps: late too
    w.audio(3, 1600, framesOf(100, k48k16));  // the next expected one
    w.audio(3, 1700, std::vector<uint8_t>(401, 0));
    EXPECT_EQ(s.rx.stats().bad.load(), 1u);
    EXPECT_EQ(s.rx.stats().lost.load(), 500u);
    EXPECT_EQ(s.rx.late(), 2u);
    EXPECT_EQ(s.rx.stats().in.load(), 1200u);
    EXPECT_EQ(s.logs.count("[bridge] lost=500 frames @seq=1000\n"), 1u);
    EXPECT_EQ(s.logs.count("首包: seq=0 400 B = 100 帧 (frame=4 B)"), 1u);
    // Everything taken in is played, in order.
    ASSERT_TRUE(s.played->waitFor(1200 * 4));
    std::vector<uint8_t> want;
    for (uint64_t q = 0; q < 1000; q += 100) {
        const auto f = framesOf(100, k48k16);
        want.insert(want.end(), f.begin(), f.end());
    }
    for (int i = 0; i < 2; ++i) {
        const auto f = framesOf(100, k48k16);
        want.insert(want.end(), f.begin(), f.end());
    }
    EXPECT_EQ(s.played->bytes(), want);
}

TEST(ReceiverScenario, OneStrayFarAheadSequenceDoesNotStallTheStream) {
    Scenario s;
    Feed w = s.sender();
    w.open(4, k48k16);
    uint64_t seq = 0;
    w.audio(4, seq, framesOf(48, k48k16));
    seq += 48;
    w.audio(4, 1ull << 40, framesOf(48, k48k16));  // a stray
    // A packet every millisecond for 1.1 s: late against the stray's sequence until the re-anchor.
    for (int i = 0; i < 1100; ++i) {
        w.audio(4, seq, framesOf(48, k48k16));
        seq += 48;
        s.clock.advance(1ms);
    }
    EXPECT_EQ(s.logs.count("序号重新对齐"), 1u);
    EXPECT_GE(s.rx.late(), 999u);
    const uint64_t in = s.rx.stats().in.load();
    w.audio(4, seq, framesOf(48, k48k16));
    EXPECT_EQ(s.rx.stats().in.load(), in + 48);
}

TEST(ReceiverScenario, SessionBoundToTheAddressOfItsOpen) {
    Scenario s;
    Feed owner = s.sender(1);
    Feed stranger = s.sender(2);
    owner.open(6, k48k16);
    ASSERT_EQ(s.takeReplies().size(), 1u);
    const std::string ownerText = s.rx.senderText();
    stranger.audio(6, 0, framesOf(100, k48k16));
    stranger.meta(6, "title=spoof");
    stranger.close(6);
    EXPECT_EQ(s.rx.wrongSession(), 3u);
    EXPECT_TRUE(s.takeSent().empty());
    EXPECT_EQ(s.rx.senderText(), ownerText);
    EXPECT_EQ(s.rx.metadata().title, "");
    EXPECT_EQ(s.rx.stats().in.load(), 0u);
    owner.audio(6, 0, framesOf(100, k48k16));  // the session is still open for its owner
    EXPECT_EQ(s.rx.stats().in.load(), 100u);
    s.rx.sendReply("hb");
    const auto sent = s.takeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].to, owner.address().text());
}

TEST(ReceiverScenario, ClosePlaysOutTheBuffer) {
    Scenario s({.bufferMs = 200});
    Feed w = s.sender();
    w.open(8, k48k16);
    // 250 ms of audio in one burst (under the 800 ms bound), then Close.
    std::vector<uint8_t> sent;
    for (uint64_t q = 0; q < 12000; q += 300) {
        const auto f = framesOf(300, k48k16, uint8_t(q));
        w.audio(8, q, f);
        sent.insert(sent.end(), f.begin(), f.end());
    }
    w.close(8);
    ASSERT_TRUE(s.played->waitFor(sent.size()));
    EXPECT_EQ(s.played->bytes(), sent);
    EXPECT_EQ(s.rx.stats().in.load(), 12000u);
    EXPECT_EQ(s.rx.stats().drop.load(), 0u);
    w.audio(8, 12000, framesOf(300, k48k16));
    EXPECT_EQ(s.takeReplies(), (std::vector<std::string>{"ok dev=recording", "need-open"}));
    EXPECT_EQ(s.rx.stats().in.load(), 12000u);
}

TEST(ReceiverScenario, RefusedOpenAnswersFailAndHoldsTheFormatBack) {
    Scenario s({.refuseOpen = true});
    Feed w = s.sender();
    w.open(1, k48k16);
    EXPECT_EQ(s.takeReplies(), std::vector<std::string>{"fail: 输出设备打不开"});
    EXPECT_EQ(s.logs.count("[bridge] 汇聚开不了: 48000 Hz 2 ch 16-bit PCM"), 1u);
    s.clock.advance(5s);
    w.open(2, k48k16);
    EXPECT_EQ(s.takeReplies(), std::vector<std::string>{"fail: 输出设备打不开(同格式刚失败过, 10 秒内不重试)"});
    EXPECT_EQ(s.sinksMade.load(), 1);
    // Ten seconds on, the same format is tried again.
    s.clock.advance(6s);
    w.open(3, k48k16);
    EXPECT_EQ(s.takeReplies(), std::vector<std::string>{"fail: 输出设备打不开"});
    EXPECT_EQ(s.sinksMade.load(), 2);
}
