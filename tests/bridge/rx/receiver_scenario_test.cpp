// The receiver's session rules, replies and accounting, fed datagram by datagram without a socket.
#include "rx_scenario.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace rxtest;

namespace {

const StreamFormat k48k16 = pcmFormat(48000, 2, 16);

}  // namespace

TEST(ReceiverScenario, OpenReplyByteByByte) {
    Scenario::Options o;
    o.sink.description = "dev=null,src=48000Hz,sw=0,direct=0";
    Scenario s(o);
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
    // The packet that re-aligns is taken in, not counted late: 1000 late in the second before it.
    EXPECT_EQ(s.rx.late(), 1000u);
    EXPECT_EQ(s.rx.stats().in.load(), 48u * (2 + 100));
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
    // Its Audio is told to open from where it is (a sender whose address changed), once a second; the
    // session and the reply address stay with the owner.
    auto toStranger = s.takeSent();
    ASSERT_EQ(toStranger.size(), 1u);
    EXPECT_EQ(toStranger[0].reply.text, "need-open");
    EXPECT_EQ(toStranger[0].to, stranger.address().text());
    stranger.audio(6, 100, framesOf(100, k48k16));
    EXPECT_TRUE(s.takeSent().empty());
    s.clock.advance(1100ms);
    stranger.audio(6, 200, framesOf(100, k48k16));
    EXPECT_EQ(s.takeReplies(), std::vector<std::string>{"need-open"});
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
    Scenario::Options o;
    o.bufferMs = 200;
    Scenario s(o);
    Feed w = s.sender();
    w.open(8, k48k16);
    // 250 ms of audio in one burst (under the 800 ms bound), then Close. The first payload is held in the
    // sink until the burst is in: a level read on the way up could start the clock correction, and a
    // corrected stream is not the input byte for byte.
    s.played->hold();
    std::vector<uint8_t> sent;
    for (uint64_t q = 0; q < 12000; q += 300) {
        const auto f = framesOf(300, k48k16, uint8_t(q));
        w.audio(8, q, f);
        sent.insert(sent.end(), f.begin(), f.end());
        if (q == 0) {
            ASSERT_TRUE(s.played->waitHeld());
        }
    }
    w.close(8);
    s.played->release();
    ASSERT_TRUE(s.played->waitFor(sent.size()));
    EXPECT_EQ(s.played->bytes(), sent);
    EXPECT_EQ(s.rx.stats().in.load(), 12000u);
    EXPECT_EQ(s.rx.stats().drop.load(), 0u);
    w.audio(8, 12000, framesOf(300, k48k16));
    EXPECT_EQ(s.takeReplies(), (std::vector<std::string>{"ok dev=recording", "need-open"}));
    EXPECT_EQ(s.rx.stats().in.load(), 12000u);
}

TEST(ReceiverScenario, RefusedOpenAnswersFailAndHoldsTheFormatBack) {
    Scenario::Options o;
    o.sink.refuseOpen = true;
    Scenario s(o);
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

TEST(ReceiverScenario, SequenceGoesOnAcrossThe64BitWrap) {
    Scenario s;
    Feed w = s.sender();
    w.open(5, k48k16);
    uint64_t seq = ~uint64_t(0) - 95;  // two packets before the wrap
    std::vector<uint8_t> sent;
    for (int i = 0; i < 5; ++i) {
        const auto f = framesOf(48, k48k16, uint8_t(i));
        w.audio(5, seq, f);
        sent.insert(sent.end(), f.begin(), f.end());
        seq += 48;  // wraps to 0 after the second
    }
    EXPECT_EQ(s.rx.stats().in.load(), 5u * 48);
    EXPECT_EQ(s.rx.stats().lost.load(), 0u);
    EXPECT_EQ(s.rx.late(), 0u);
    // Across the wrap a gap is still a gap, and an old packet still late.
    w.audio(5, seq + 48, framesOf(48, k48k16));
    w.audio(5, ~uint64_t(0) - 47, framesOf(48, k48k16));
    EXPECT_EQ(s.rx.stats().lost.load(), 48u);
    EXPECT_EQ(s.rx.late(), 1u);
    ASSERT_TRUE(s.played->waitFor(sent.size() + 48 * 4));
    EXPECT_TRUE(std::equal(sent.begin(), sent.end(), s.played->bytes().begin()));
}

TEST(ReceiverScenario, UnplayableOpensAreRefused) {
    struct Case {
        const char* what;
        uint32_t rate;
        uint8_t channels, bits, flags;
        uint32_t frameBytes;
    } cases[] = {
        {"bits 0", 48000, 2, 0, 0, 0},
        {"bits 255", 48000, 2, 255, 0, 510},
        {"bits 20", 48000, 2, 20, 0, 6},
        {"float 24", 48000, 2, 24, kFlagFloat, 6},
        {"DoP 16", 176400, 2, 16, kFlagDsd, 4},
        {"native DSD 12-bit words", 2822400, 2, 12, kFlagDsd | kFlagNative, 4},
        {"frame size not channels x width", 48000, 2, 16, 0, 5},
        {"frame size of another width", 48000, 2, 16, 0, 6},
        {"channels 0 with a mono frame", 48000, 0, 16, 0, 2},
        {"rate 0", 0, 2, 16, 0, 4},
        {"rate 4294967295", 4294967295u, 2, 16, 0, 4},
        {"rate 999", 999, 2, 16, 0, 4},
        {"200 channels", 48000, 200, 16, 0, 400},
        {"native frame larger than a packet", 2822400, 64, 32, kFlagDsd | kFlagNative, 2048},
    };
    Scenario s;
    Feed w = s.sender();
    uint32_t session = 100;
    for (const auto& c : cases) {
        StreamFormat f;
        f.rate = c.rate;
        f.channels = c.channels;
        f.bits = c.bits;
        f.flags = c.flags;
        f.frameBytes = c.frameBytes;
        w.open(++session, f);
        const auto sent = s.takeSent();
        ASSERT_EQ(sent.size(), 1u) << c.what;
        EXPECT_EQ(sent[0].reply.text, "fail: 输出设备打不开") << c.what;
        EXPECT_EQ(sent[0].reply.header.session, session) << c.what;
        // Its Audio is not taken in: the session counts as closed.
        s.clock.advance(1100ms);
        w.audio(session, 0, std::vector<uint8_t>(std::clamp<size_t>(c.frameBytes, 4, kMaxPayload), 0));
        EXPECT_EQ(s.takeReplies(), std::vector<std::string>{"need-open"}) << c.what;
        EXPECT_EQ(s.rx.stats().in.load(), 0u) << c.what;
    }
    EXPECT_EQ(s.logs.count("[bridge] 拒绝 Open"), std::size(cases));
    EXPECT_EQ(
        s.logs.count(
            "[bridge] 拒绝 Open(会话 #102): 48000 Hz 2 ch 255-bit PCM —— 位深 255-bit 不可用(PCM 只收 16/24/32)\n"),
        1u);
    EXPECT_EQ(s.logs.count("帧长 5 B 与 2 ch × 16-bit 不符"), 1u);
    EXPECT_EQ(s.sinksMade.load(), 0) << "no device is opened for an unplayable format";

    // Playable ones, the stereo that channels 0 means among them, are accepted.
    StreamFormat zero = pcmFormat(48000, 2, 16);
    zero.channels = 0;
    StreamFormat native = pcmFormat(2822400, 2, 32, kFlagDsd | kFlagNative);
    for (const StreamFormat& f : {zero, pcmFormat(44100, 2, 24), pcmFormat(48000, 1, 32, kFlagFloat), native}) {
        w.open(++session, f);
        const auto replies = s.takeReplies();
        ASSERT_EQ(replies.size(), 1u) << formatText(f);
        EXPECT_EQ(replies[0], "ok dev=recording") << formatText(f);
    }
}

TEST(ReceiverScenario, BufferBoundFollowsWhatTheSinkDrains) {
    // The device plays 8000 frames a second of a stream that claims 768 kHz; the ratio is beyond the
    // resampler, so the chunks go out unchanged and the stream drains at 8000 x 4 bytes a second.
    Scenario::Options o;
    o.sink.deviceRate = 8000;
    o.sink.rateRatio = 8000.0 / 768000.0;
    Scenario s(o);
    Feed w = s.sender();
    const StreamFormat f = pcmFormat(768000, 2, 16);
    w.open(1, f);
    s.played->hold();
    w.audio(1, 0, framesOf(300, f));
    ASSERT_TRUE(s.played->waitHeld());
    // The bound: 32000 B/s x 300 ms = 9600 B, eight payloads; the flood beyond is dropped, oldest first.
    uint64_t seq = 300;
    for (int i = 0; i < 100; ++i, seq += 300) w.audio(1, seq, framesOf(300, f, uint8_t(i)));
    EXPECT_EQ(s.rx.stats().drop.load(), 92u);
    EXPECT_NEAR(s.rx.stats().levelMs.load(), 300.0, 1e-6);
    s.played->release();
    ASSERT_TRUE(s.played->waitFor(9 * 1200));
    const auto played = s.played->bytes();
    ASSERT_EQ(played.size(), 9u * 1200);
    const auto newest = framesOf(300, f, uint8_t(99));
    EXPECT_TRUE(std::equal(newest.begin(), newest.end(), played.end() - 1200));
    // What was written is what is counted out: 9 x 300 frames, not scaled by the ratio.
    ASSERT_TRUE(eventually([&] { return s.rx.stats().out.load() >= 2700; }));
    EXPECT_EQ(s.rx.stats().out.load(), 2700u);
}

TEST(ReceiverScenario, StopDiscardsAFullBufferInsteadOfPlayingItOut) {
    // The null sink plays in real time; eight seconds are buffered (bufferMs 2000 gives an 8 s bound).
    Scenario::Options o;
    o.bufferMs = 2000;
    o.realSink = true;
    Scenario s(o);
    Feed w = s.sender();
    const StreamFormat f = pcmFormat(48000, 2, 16);
    w.open(1, f);
    for (uint64_t seq = 0; seq < 8 * 48000; seq += 300) w.audio(1, seq, framesOf(300, f));
    EXPECT_EQ(s.rx.stats().drop.load(), 0u);
    const auto t0 = std::chrono::steady_clock::now();
    s.rx.stop();
    const auto took = std::chrono::steady_clock::now() - t0;
    // Playing it out would take about eight seconds; the limit is generous for a loaded machine.
    EXPECT_LT(took, 4s);
    EXPECT_LT(s.rx.stats().out.load(), 4u * 48000);
}

TEST(ReceiverScenario, HeartbeatWaitsForTheAnswerToTheOpen) {
    std::mutex m;
    std::condition_variable cv;
    bool opening = false, mayOpen = false;
    Scenario::Options o;
    o.sink.onOpen = [&] {
        std::unique_lock<std::mutex> lk(m);
        opening = true;
        cv.notify_all();
        cv.wait(lk, [&] { return mayOpen; });
    };
    Scenario s(o);
    Feed w = s.sender();
    w.meta(0, "title=x");  // a known sender before the Open
    std::thread sender([&] { w.open(1, k48k16); });
    {
        std::unique_lock<std::mutex> lk(m);
        ASSERT_TRUE(cv.wait_for(lk, 10s, [&] { return opening; }));
    }
    // The device takes its time to open: the owner's heartbeat must not go out before the answer.
    s.rx.sendReply("hb");
    {
        std::lock_guard<std::mutex> g(m);
        mayOpen = true;
        cv.notify_all();
    }
    sender.join();
    s.rx.sendReply("hb");
    EXPECT_EQ(s.takeReplies(), (std::vector<std::string>{"ok dev=recording", "hb"}));
}

namespace {

// Sums the counts of the held-back notes of one kind.
uint64_t heldInNotes(const std::vector<std::string>& lines, const std::string& kind) {
    const std::string head = "[bridge] 日志限流: 另有 ";
    uint64_t sum = 0;
    for (const auto& l : lines) {
        if (l.rfind(head, 0) == 0 && l.find(kind) != std::string::npos)
            sum += std::strtoull(l.c_str() + head.size(), nullptr, 10);
    }
    return sum;
}

}  // namespace

// A peer that sends one datagram after another, each of which would make a log line, gets a few lines and
// then about one a second, with the number held back told in a note: the log (a window's queue, the
// console) cannot be flooded. What the datagrams do besides the line still happens for every one of them.
TEST(ReceiverScenario, LinesAPeerCausesPerDatagramAreRateLimited) {
    const StreamFormat unplayable = pcmFormat(48000, 2, 20);
    struct Case {
        const char* what;
        const char* line;  // what each line of the kind contains
        const char* kind;  // the kind named in the note
        std::function<void(Feed&, uint32_t)> send;
    } cases[] = {
        {"meta", "[bridge] meta: title=", "meta",
         [](Feed& w, uint32_t i) { w.meta(1, "title=t" + std::to_string(i) + "\nartist=" + std::string(300, 'a')); }},
        {"meta that does not parse", "[bridge] meta: 解析失败", "meta",
         [](Feed& w, uint32_t) { w.meta(1, "nothing useful"); }},
        {"refused Open", "[bridge] 拒绝 Open", "会话", [&](Feed& w, uint32_t i) { w.open(1000 + i, unplayable); }},
        {"session change", "复用已开的设备", "会话", [](Feed& w, uint32_t i) { w.open(1000 + i, k48k16); }},
        {"bad packet after a session change", "[bridge] 丢弃坏包", "坏包",
         [](Feed& w, uint32_t i) {
             w.open(1000 + i, k48k16);
             w.raw(std::vector<uint8_t>(30, 0));
         }},
    };
    const uint32_t n = 3000;
    for (const Case& c : cases) {
        Scenario s;
        Feed w = s.sender();
        w.open(1, k48k16);
        for (uint32_t i = 0; i < n; ++i) {
            c.send(w, i);
            s.clock.advance(1ms);  // 3000 datagrams in 3 s
        }
        if (std::string(c.what) == "meta") {
            EXPECT_EQ(s.rx.metadata().title, "t" + std::to_string(n - 1));
        }
        const size_t shown = s.logs.count(c.line);
        // A burst, then one or two a second.
        EXPECT_LE(shown, 20u + 2u * 3u + 1u) << c.what;
        EXPECT_GE(shown, 3u) << c.what;
        // Once the flood is over, what was held back is told.
        s.clock.advance(2s);
        w.send(PacketType(3), 1, 0, nullptr, 0);  // a packet that makes no line of its own
        EXPECT_EQ(shown + heldInNotes(s.logs.lines(), c.kind), size_t(n)) << c.what;
        EXPECT_LE(s.logs.lines().size(), 80u) << c.what;
    }
}
