#include "receive_pace.h"

#include <gtest/gtest.h>

using namespace qarn_bridge_rx;

namespace {

// 48 kHz 16-bit stereo in datagrams of 300 frames: 1200 bytes every 6.25 ms.
constexpr double kRate = 192000.0;
constexpr uint64_t kPacket = 1200;
constexpr size_t kDatagram = 1236;
constexpr int64_t kMs = 1000000;

struct Feed {
    ReceivePace pace;
    int64_t now = 1000 * kMs;
    Feed() { pace.restart(now); }
    // `rounds` rounds of `bytes` each, `everyNs` apart; true when the pace was held after every one.
    bool rounds(int count, uint64_t bytes, int64_t everyNs, double rate = kRate) {
        bool always = true;
        for (int i = 0; i < count; ++i) {
            now += everyNs;
            pace.round(bytes, kDatagram, rate, now);
            always = always && pace.atPace();
        }
        return always;
    }
};

}  // namespace

TEST(ReceivePace, AStreamAtItsPaceIsHeldAfterAWindow) {
    Feed f;
    // Woken per datagram after the Open: no hold until a whole window has come at the stream's pace.
    f.rounds(3, kPacket, 6250000);
    EXPECT_FALSE(f.pace.atPace());
    f.rounds(1, kPacket, 6250000);
    EXPECT_TRUE(f.pace.atPace());
    // Then holds of 10 ms take one or two datagrams each, and the pace holds.
    bool held = true;
    for (int i = 0; i < 100; ++i) held = f.rounds(1, i % 2 ? 2 * kPacket : kPacket, 10 * kMs) && held;
    EXPECT_TRUE(held);
}

TEST(ReceivePace, BurstsAreReadAsTheyCome) {
    struct Case {
        const char* what;
        uint64_t bytes;
        int64_t everyNs;
        int count;
    } cases[] = {
        {"a prefill read 64 datagrams at a time", 64 * kPacket, 100000, 12},
        {"a prefill read a datagram at a time", kPacket, 10000, 2500},
        {"a catch-up at ten times the pace", 20 * kPacket, 12500000, 8},
    };
    for (const Case& c : cases) {
        Feed f;
        f.rounds(8, kPacket, 6250000);
        ASSERT_TRUE(f.pace.atPace()) << c.what;
        bool everHeld = false;
        for (int i = 0; i < c.count; ++i) everHeld = f.rounds(1, c.bytes, c.everyNs) || everHeld;
        // The first round of the burst may follow a hold; none after it does.
        EXPECT_FALSE(f.pace.atPace()) << c.what;
        if (c.bytes > 2 * kDatagram) EXPECT_FALSE(everHeld) << c.what;
        // Back at the pace, the hold returns.
        f.rounds(8, kPacket, 6250000);
        EXPECT_TRUE(f.pace.atPace()) << c.what;
    }
}

TEST(ReceivePace, ANewStreamOrAnUnknownRateIsNotHeld) {
    Feed f;
    f.rounds(8, kPacket, 6250000);
    ASSERT_TRUE(f.pace.atPace());
    f.pace.restart(f.now);  // an Open, a quiet socket, a gap
    EXPECT_FALSE(f.pace.atPace());
    Feed unknown;
    EXPECT_FALSE(unknown.rounds(20, kPacket, 6250000, 0.0));
    EXPECT_FALSE(unknown.pace.atPace());
}
