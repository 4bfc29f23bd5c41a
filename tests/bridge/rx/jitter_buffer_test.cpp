/*
 * Pins down the buffer's size limit and how payloads enter and leave it. The limit is worked out
 * in bytes from the format and a time setting, push enforces it by discarding the oldest payloads,
 * and pop joins payloads into one chunk. Payloads are kept or removed whole.
 */
#include "jitter_buffer.h"

#include <gtest/gtest.h>

using namespace qarn_bridge_rx;

namespace {
StreamFormat pcm48k24() {
    StreamFormat f;
    f.rate = 48000;
    f.channels = 2;
    f.bits = 24;
    f.frameBytes = 6;
    return f;
}
}  // namespace

TEST(JitterBuffer, Bound) {
    const StreamFormat f = pcm48k24();
    // 48000 x 6 = 288000 bytes per second, so 300 ms are 86400 bytes; a setting of 100 gives 400
    // ms, 115200 bytes.
    EXPECT_EQ(JitterBuffer::boundBytes(f, 60), 86400u);  // 4 x 60 is below the 300 ms floor
    EXPECT_EQ(JitterBuffer::boundBytes(f, 100), 115200u);
    EXPECT_EQ(JitterBuffer::boundBytes(f, 0), 86400u);
    StreamFormat none;
    EXPECT_EQ(JitterBuffer::boundBytes(none, 60), 0u);
    StreamFormat huge = f;  // sender values that would overflow a plain conversion
    huge.rate = 0xFFFFFFFFu;
    huge.frameBytes = 0xFFFFFFFFu;
    EXPECT_EQ(JitterBuffer::boundBytes(huge, 0xFFFFFFFFu), JitterBuffer::kMaxBytes);
    // A real stream with an absurd setting is capped as well.
    EXPECT_EQ(JitterBuffer::boundBytes(f, 1000000), JitterBuffer::kMaxBytes);
    EXPECT_EQ(JitterBuffer::boundBytes(288000.0, 100), 115200u);
}

TEST(JitterBuffer, DropsOldestAtTheBound) {
    JitterBuffer j;
    const std::vector<uint8_t> p(1200, 1);
    uint64_t drops = 0;
    // 72 x 1200 is exactly 86400: a full buffer is still within the bound.
    for (int i = 0; i < 72; ++i) drops += j.push(p.data(), p.size(), 86400);
    EXPECT_EQ(drops, 0u);
    EXPECT_EQ(j.bytes(), 86400u);
    std::vector<uint8_t> marked(1200, 2);
    EXPECT_EQ(j.push(marked.data(), marked.size(), 86400), 1u);
    EXPECT_EQ(j.bytes(), 86400u);
    EXPECT_NEAR(j.levelMs(288000.0), 300.0, 1e-9);

    // Larger than the bound: everything older goes, the payload itself stays.
    const std::vector<uint8_t> big(100000, 3);
    // The count is in payloads: the 71 remaining old ones and the marked one.
    EXPECT_EQ(j.push(big.data(), big.size(), 86400), 72u);
    EXPECT_EQ(j.payloads(), 1u);
    EXPECT_EQ(j.bytes(), 100000u);
}

TEST(JitterBuffer, PopCollectsUpToTheWriteChunk) {
    JitterBuffer j;
    for (uint8_t i = 1; i <= 5; ++i) {
        const std::vector<uint8_t> p(100, i);
        j.push(p.data(), p.size(), 1u << 20);
    }
    std::vector<uint8_t> chunk;
    ASSERT_TRUE(j.pop(chunk, 0));
    EXPECT_EQ(chunk, std::vector<uint8_t>(100, 1));
    // Two payloads give only 200 of the 250 bytes, so a third is taken whole and the chunk ends at
    // 300.
    ASSERT_TRUE(j.pop(chunk, 250));
    ASSERT_EQ(chunk.size(), 300u);
    EXPECT_EQ(chunk[0], 2);
    EXPECT_EQ(chunk[299], 4);
    EXPECT_EQ(j.bytes(), 100u);
    ASSERT_TRUE(j.pop(chunk, 1000));  // takes what there is
    EXPECT_EQ(chunk.size(), 100u);
    EXPECT_FALSE(j.pop(chunk, 0));
    EXPECT_EQ(j.bytes(), 0u);
}
