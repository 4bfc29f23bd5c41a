// Everything handed to the sink also lands in QARN_DUMP_SINK (set for this program by ctest).
#include "rx_test_util.h"

#include <gtest/gtest.h>

using namespace rxtest;

TEST(Dump, PassthroughIsBitExactInTheDumpAndOnTheDevice) {
    const char* dump = std::getenv("QARN_DUMP_SINK");
    if (!dump) GTEST_SKIP() << "QARN_DUMP_SINK not set";
    const std::string device = tempPath("iec.raw");
    // A file left by an earlier run must not pass for this run's output.
    std::remove(device.c_str());
    LogRecorder logs;
    Receiver rx(0, "device:virtual:" + device + "?iec=1", 60, true, 0, 0);
    rx.log = logs.fn();
    ASSERT_TRUE(rx.start());
    PacketWriter w(rx.boundPort());
    StreamFormat f = pcmFormat(48000, 2, 16);
    f.encoding = 11;
    f.encodedChannels = 6;
    w.open(5, f);
    auto reply = w.reply(3000ms);
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->text, "ok dev=48000Hz/16bit,src=48000Hz,bits=16->16,sw=0,direct=1");
    // 12000 frames of 4 bytes make 48000 bytes, exactly 40 packets of 1200, so the slices below
    // never run past the end.
    std::vector<uint8_t> sent(48000 / 4 * 4);  // 250 ms
    // i * 13 alone repeats every 256 bytes; the added i >> 9 changes the pattern every 512, so
    // more shifts show up.
    for (size_t i = 0; i < sent.size(); ++i) sent[i] = uint8_t(i * 13 + (i >> 9));
    for (size_t off = 0, seq = 0; off < sent.size(); off += 1200, seq += 300) {
        w.audio(5, seq, std::vector<uint8_t>(sent.begin() + long(off), sent.begin() + long(off + 1200)));
        std::this_thread::sleep_for(2ms);
    }
    w.close(5);
    // All 12000 frames must be out before the stop, or the comparisons could see a shorter file.
    ASSERT_TRUE(eventually([&] { return rx.stats().out.load() == 12000; }, 5000ms));
    rx.stop();
    EXPECT_EQ(readFile(dump), sent);
    EXPECT_EQ(readFile(device), sent);
    std::remove(device.c_str());
}
