/*
 * Feeds small hand-written byte buffers to three sample converters and compares the whole output
 * vector with literal bytes. Container conversion runs from a table covering width changes,
 * rounding, clamping and malformed input, while repacking and channel mapping share one eight-byte
 * input read under different layouts. Integer samples are written low byte first throughout.
 */
#include "convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace qarn_bridge_rx;

namespace {
// Copies the floats' memory as it is, so NaN and the infinities reach the converter unchanged.
std::vector<uint8_t> f32(std::initializer_list<float> v) {
    std::vector<uint8_t> b(v.size() * 4);
    std::memcpy(b.data(), std::data(v), b.size());
    return b;
}
}  // namespace

TEST(Convert, ContainerTable) {
    struct Case {
        const char* what;
        std::vector<uint8_t> in;
        unsigned channels, inBits;
        bool inFloat;
        unsigned outBits;
        bool outFloat;
        std::vector<uint8_t> want;
    };
    // In "24 to 16 rounds", 0x1234C0 / 256 is 0x1234 plus 0.75 and becomes 0x1235, while 0x12347F
    // lies just under the half and stays 0x1234. In "32 to 16 full scale", 0x7FFFFFFF would round
    // up to 32768, so it has to be clamped to 0x7FFF.
    const std::vector<Case> cases{
        {"16 to 24", {0x34, 0x12, 0x00, 0x80}, 2, 16, false, 24, false, {0x00, 0x34, 0x12, 0x00, 0x00, 0x80}},
        {"24 to 16 rounds", {0xC0, 0x34, 0x12, 0x7F, 0x34, 0x12}, 2, 24, false, 16, false, {0x35, 0x12, 0x34, 0x12}},
        {"24 to 32", {0x56, 0x34, 0x92}, 1, 24, false, 32, false, {0x00, 0x56, 0x34, 0x92}},
        {"32 to 16 full scale", {0xFF, 0xFF, 0xFF, 0x7F}, 1, 32, false, 16, false, {0xFF, 0x7F}},
        {"float clamps", f32({1.5f, -2.0f}), 2, 32, true, 16, false, {0xFF, 0x7F, 0x00, 0x80}},
        {"float to 24", f32({0.5f}), 1, 32, true, 24, false, {0x00, 0x00, 0x40}},
        // Halfway values round to the even neighbour: 0.5, 1.5, -0.5 and -1.5 of a 16-bit step.
        {"24 to 16 ties to even",
         {0x80, 0x00, 0x00, 0x80, 0x01, 0x00, 0x80, 0xFF, 0xFF, 0x80, 0xFE, 0xFF},
         4,
         24,
         false,
         16,
         false,
         {0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0xFE, 0xFF}},
        {"float NaN is silence, infinities clamp",
         f32({NAN, INFINITY, -INFINITY}),
         3,
         32,
         true,
         16,
         false,
         {0x00, 0x00, 0xFF, 0x7F, 0x00, 0x80}},
        {"float full scale to 32", f32({1.0f, -1.0f}), 2, 32, true, 32, false, {0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0x80}},
        {"16 to float", {0x00, 0xC0}, 1, 16, false, 32, true, f32({-0.5f})},
        {"partial frame dropped", {0x01, 0x00, 0x02, 0x00, 0x03}, 2, 16, false, 16, false, {0x01, 0x00, 0x02, 0x00}},
        {"no channels", {1, 2}, 0, 16, false, 16, false, {}},
    };
    // Shared by all cases on purpose: each call must replace the previous result, not append to
    // it.
    std::vector<uint8_t> out;
    for (const Case& c : cases) {
        convertContainer(c.in.data(), c.in.size(), c.channels, c.inBits, c.inFloat, c.outBits, c.outFloat, out);
        EXPECT_EQ(out, c.want) << c.what;
    }
}

TEST(Convert, RepackAndChannelMap) {
    std::vector<uint8_t> out;
    const std::vector<uint8_t> in{1, 2, 3, 4, 5, 6, 7, 8};
    // Repacking moves bytes without scaling: 4 to 3 cuts the last byte of each sample, 2 to 3 adds
    // a zero after it.
    repackSamples(in.data(), in.size(), 2, 4, 3, out);
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3, 5, 6, 7}));
    repackSamples(in.data(), 4, 1, 2, 3, out);
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 0, 3, 4, 0}));
    // A sample width of 0 must empty out, which still holds six bytes here.
    repackSamples(in.data(), 4, 1, 0, 3, out);
    EXPECT_TRUE(out.empty());

    // Stereo frames onto a four-channel device: the pair is copied, the rest is silence.
    mapChannels(in.data(), in.size(), 2, 2, 4, out);
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3, 4, 0, 0, 0, 0, 5, 6, 7, 8, 0, 0, 0, 0}));
    // Stereo onto mono keeps the first channel.
    mapChannels(in.data(), in.size(), 2, 2, 1, out);
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 5, 6}));
}
