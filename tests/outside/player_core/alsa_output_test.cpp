// The ALSA path, on ALSA's "null" PCM (present wherever alsa-lib is, sound card or not).
#include "qarn_player_core.h"

#include <gtest/gtest.h>

#include <vector>

// Opens the output on a PCM that needs no hardware, checks the format it reports, writes to it and
// reads its health figures, then covers refused formats and the exclusive mode. Where the null PCM
// cannot be opened, the two opening tests skip themselves.
TEST(AlsaOutput, OpensWritesAndReportsOnTheNullPcm) {
    qarn_output* h = qarn_output_open("alsa:null", 0, 48000, 2, 16, 0, 0, 0, 0, 0, 0, 0);
    if (!h) GTEST_SKIP() << "ALSA's null PCM cannot be opened here";
    EXPECT_STREQ(qarn_output_name(h), "alsa:null");
    int rate = 0, ch = 0, bits = 0, fl = -1, direct = -1;
    qarn_output_actual(h, &rate, &ch, &bits, &fl, &direct);
    EXPECT_EQ(rate, 48000);
    EXPECT_EQ(ch, 2);
    EXPECT_EQ(bits, 16);
    EXPECT_EQ(fl, 0);
    EXPECT_EQ(direct, 0);
    // A frame is 4 bytes here, so each 1923-byte chunk ends 3 bytes into a frame. Every write must
    // still report all its bytes as taken; the five make 9615 bytes, or 2403 frames and 3 bytes.
    std::vector<char> chunk(4 * 480 + 3);  // a part frame is kept for the next write
    for (int i = 0; i < 5; ++i) EXPECT_EQ(qarn_output_write(h, chunk.data(), int(chunk.size())), int(chunk.size()));
    uint64_t xruns = 0;
    int known = 0, period = 0, buffer = 0;
    ASSERT_NE(qarn_output_health(h, &xruns, &known, &period, &buffer), 0);
    EXPECT_EQ(known, 1);
    EXPECT_GT(buffer, 0);
    EXPECT_GT(period, 0);
    qarn_output_close(h);
}

TEST(AlsaOutput, FormatsOutsideItsListAreRefused) {
    // Float only comes as 32-bit; DoP has no 16-bit container; passthrough needs exclusive.
    EXPECT_EQ(qarn_output_open("null", 0, 48000, 2, 24, 1, 0, 0, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(qarn_output_open("null", 0, 176400, 2, 16, 0, 1, 0, 2822400, 1, 0, 0), nullptr);
    EXPECT_EQ(qarn_output_open("null", 0, 48000, 2, 16, 0, 0, 0, 0, 0, 11, 6), nullptr);
    // No channels at all, and below it a PCM name that does not exist, are refused with null as
    // well.
    EXPECT_EQ(qarn_output_open("null", 0, 48000, 0, 16, 0, 0, 0, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(qarn_output_open("no-such-pcm-name", 0, 48000, 2, 16, 0, 0, 0, 0, 0, 0, 0), nullptr);
}

TEST(AlsaOutput, ExclusiveOpensOnTheNullPcm) {
    qarn_output* h = qarn_output_open("null", 0, 44100, 2, 24, 0, 0, 0, 0, 1, 0, 0);
    if (!h) GTEST_SKIP() << "ALSA's null PCM cannot be opened exclusively here";
    int bits = 0, direct = 0;
    // Values that are not wanted may be passed as null.
    qarn_output_actual(h, nullptr, nullptr, &bits, nullptr, &direct);
    EXPECT_EQ(bits, 24);
    EXPECT_EQ(direct, 1);
    qarn_output_close(h);
}
