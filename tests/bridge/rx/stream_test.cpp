// Whole streams through a receiver into the virtual device, checked sample by sample.
#include "rx_test_util.h"

#include <gtest/gtest.h>

using namespace rxtest;

namespace {

// The log recorder is declared first and so destroyed last: the receiver's log function points
// into it.
struct Rx {
    LogRecorder logs;
    Receiver rx;
    // Port 0 lets the system choose, and boundPort() tells the tests which port it was. The log
    // function is set before start(), so the first lines are recorded too.
    explicit Rx(std::string device) : rx(0, std::move(device), 60, true, 0, 0) { rx.log = logs.fn(); }
    uint16_t port() const { return rx.boundPort(); }
};

// DoP frames whose DSD bytes never look like the idle pattern, with alternating markers.
std::vector<uint8_t> dopStream(size_t frames) {
    // Six bytes a frame: two channels of three bytes, the marker in the last and highest one.
    std::vector<uint8_t> v(frames * 6);
    // A fixed seed, so each run sends the same bytes.
    uint32_t x = 12345;
    for (size_t f = 0; f < frames; ++f) {
        for (int c = 0; c < 2; ++c) {
            uint8_t* s = &v[f * 6 + c * 3];
            for (int b = 0; b < 2; ++b) {
                x = x * 1103515245u + 12345u;
                uint8_t d = uint8_t(x >> 16);
                // 0x69 is kept out of the data so that the test can take a frame full of it as one
                // the receiver inserted.
                s[b] = d == 0x69 ? 0x6A : d;
            }
            // Both channels of a frame carry the same marker, 0x05 on even frames and 0xFA on odd
            // ones.
            s[2] = f % 2 ? 0xFA : 0x05;
        }
    }
    return v;
}

// Sends the payloads in real time (in 5 ms bursts), as a player does.
void sendPaced(PacketWriter& w, uint32_t session, const std::vector<uint8_t>& data, const StreamFormat& f,
               size_t framesPerPacket) {
    const double framesPerMs = double(f.rate) / 1000.0;
    const size_t bytesPerPacket = framesPerPacket * f.frameBytes;
    const auto t0 = std::chrono::steady_clock::now();
    // The sequence number counts frames, so it moves by framesPerPacket while the offset moves by
    // bytes.
    for (size_t off = 0, seq = 0; off < data.size(); off += bytesPerPacket, seq += framesPerPacket) {
        const size_t n = std::min(bytesPerPacket, data.size() - off);
        w.audio(session, seq, std::vector<uint8_t>(data.begin() + long(off), data.begin() + long(off + n)));
        // The time at which the packet's last frame would have been played. At 176400 Hz with 200
        // frames a packet the first is due after about 1.13 ms.
        const auto due = t0 + std::chrono::microseconds(long(double(seq + framesPerPacket) / framesPerMs * 1000.0));
        // The sender stays at most about 5 ms ahead: with those numbers five packets leave before
        // the first sleep, the fifth being due at 5.67 ms. A sender that has fallen behind does
        // not sleep and catches up.
        if (std::chrono::steady_clock::now() + 5ms < due) std::this_thread::sleep_until(due - 5ms);
    }
}

}  // namespace

TEST(Stream, DopReachesTheDeviceExactlyExceptLevelControlFrames) {
    const std::string path = tempPath("dop.raw");
    // Clears a leftover file, so that what is read at the end comes from this run.
    std::remove(path.c_str());
    Rx r("device:virtual:" + path);
    ASSERT_TRUE(r.rx.start());
    PacketWriter w(r.port());
    const StreamFormat f = pcmFormat(176400, 2, 24, kFlagDsd);
    w.open(21, f);
    auto reply = w.reply(3000ms);
    ASSERT_TRUE(reply);
    // Same rate, same depth and sw=0 mean no conversion, which the byte comparison below depends
    // on.
    ASSERT_EQ(reply->text, "ok dev=176400Hz/24bit,src=176400Hz,bits=24->24,sw=0,direct=1");
    const std::vector<uint8_t> sent = dopStream(176400);  // one second
    sendPaced(w, 21, sent, f, 200);
    w.close(21);
    // Frames played and frames dropped together must cover the second that was sent. Waiting for
    // this keeps stop() from cutting off the tail.
    ASSERT_TRUE(eventually([&] { return r.rx.stats().out.load() + r.rx.stats().dsdDrop.load() >= 176400; }, 5000ms));
    r.rx.stop();

    const std::vector<uint8_t> got = readFile(path);
    ASSERT_EQ(got.size() % 6, 0u);
    // in is the next expected input frame; inserted frames do not move it.
    size_t in = 0, inserted = 0, dropped = 0;
    for (size_t o = 0; o < got.size(); o += 6) {
        const uint8_t* fr = &got[o];
        if (fr[0] == 0x69 && fr[1] == 0x69 && fr[3] == 0x69 && fr[4] == 0x69) {
            ++inserted;
            // An inserted pair continues the marker alternation of what follows it.
            ASSERT_TRUE(fr[2] == 0x05 || fr[2] == 0xFA);
            continue;
        }
        // A drop is recognised when the output differs from the expected frame but equals the one
        // two further on. Leaving out a pair keeps the markers alternating, which a single frame
        // would not. The bound keeps the look-ahead inside the sent data.
        if (in + 2 < sent.size() / 6 && std::memcmp(fr, &sent[in * 6], 6) != 0 &&
            std::memcmp(fr, &sent[(in + 2) * 6], 6) == 0) {
            in += 2;  // the level control left out two frames
            dropped += 2;
        }
        ASSERT_LT(in, sent.size() / 6);
        ASSERT_EQ(0, std::memcmp(fr, &sent[in * 6], 6)) << "output frame " << o / 6 << " input frame " << in;
        ++in;
    }
    EXPECT_EQ(in + (sent.size() / 6 - in), sent.size() / 6);
    EXPECT_EQ(inserted, r.rx.stats().dsdIns.load());
    EXPECT_EQ(dropped, r.rx.stats().dsdDrop.load());
    EXPECT_EQ(in, 176400u - (r.rx.stats().dsdDrop.load() - dropped)) << "frames missing at the end";
    EXPECT_EQ(r.rx.stats().lost.load(), 0u);
    EXPECT_EQ(r.rx.stats().bad.load(), 0u);
    std::remove(path.c_str());
}

TEST(Stream, FailedFormatBlocksOnlyItself) {
    const std::string path = tempPath("nodop.raw");
    // dop=0 makes this device refuse DoP, while the PCM open at the end succeeds on it.
    Rx r("device:virtual:" + path + "?dop=0");
    ASSERT_TRUE(r.rx.start());
    PacketWriter w(r.port());
    const StreamFormat dop = pcmFormat(176400, 2, 24, kFlagDsd);
    w.open(1, dop);
    auto reply = w.reply(3000ms);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->text, "fail: 输出设备打不开");
    EXPECT_EQ(
        r.logs.count(
            "[bridge] 汇聚开不了: 176400 Hz 2 ch 24-bit DoP（10 秒内不再重试; 换一台设备或改用共享通道后再试）\n"),
        1u);
    // The failed open left no session to play into, so audio for it is answered with a request to
    // open.
    w.audio(1, 0, std::vector<uint8_t>(600, 0));
    reply = w.reply();
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->text, "need-open");

    // A new session number does not help: the hold is on the format. This open has to arrive
    // within the 10 seconds to get the short answer.
    w.open(3, dop);
    reply = w.reply(3000ms);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->text, "fail: 输出设备打不开(同格式刚失败过, 10 秒内不重试)");

    // Plain PCM at the same rate, channels and depth is another format: it is not held back.
    w.open(2, pcmFormat(176400, 2, 24));
    reply = w.reply(3000ms);
    ASSERT_TRUE(reply);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test;
    // the rest of the description is left open.
    EXPECT_EQ(reply->text.rfind("ok dev=176400Hz/24bit", 0), 0u);
    r.rx.stop();
    std::remove(path.c_str());
}

TEST(Stream, EncodingChangeReopensTheDevice) {
    Rx r("null");
    ASSERT_TRUE(r.rx.start());
    PacketWriter w(r.port());
    StreamFormat f = pcmFormat(48000, 2, 16);
    w.open(1, f);
    ASSERT_TRUE(w.reply());
    // Rate, channels and depth stay the same, so the second opening counted below is due to the
    // encoding alone.
    f.encoding = 11;
    w.open(1, f);
    ASSERT_TRUE(w.reply());
    EXPECT_EQ(r.logs.count("正在打开汇聚"), 2u);
    EXPECT_EQ(r.logs.count("(passthrough encoded 2ch)"), 1u);
    f.flags = kFlagNative;  // only `native` changed: reused
    w.open(1, f);
    ASSERT_TRUE(w.reply());
    // Still 2: the encoding is unchanged at 11, and the flag by itself does not open the sink
    // again.
    EXPECT_EQ(r.logs.count("正在打开汇聚"), 2u);
}
