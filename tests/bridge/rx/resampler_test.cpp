/*
 * Drives the resampler at two levels: process() on interleaved floats, and resamplePcm() on packed
 * samples in their own container. The ratio is output frames per input frame, and both calls
 * return the number of frames produced. Zero from resamplePcm() tells the caller to play the chunk
 * it already has, so the tests on it treat zero as a result of its own. Interpolator state lives
 * in the Resampler between calls, which is why several tests cut one signal into chunks. The last
 * test checks the output against a plain interpolator defined here.
 */
#include "resampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace qarn_bridge_rx;

namespace {

// A frame is one sample for each channel, so 2 channels at 24 bits give 2 * 24 / 8 = 6 bytes.
StreamFormat pcm(uint8_t bits, bool isFloat = false, uint8_t channels = 2) {
    StreamFormat f;
    f.rate = 48000;
    f.channels = channels;
    f.bits = bits;
    f.flags = isFloat ? kFlagFloat : 0;
    f.frameBytes = uint32_t(channels) * bits / 8;
    return f;
}

std::vector<uint8_t> floatsToBytes(const std::vector<float>& v) {
    std::vector<uint8_t> b(v.size() * 4);
    std::memcpy(b.data(), v.data(), b.size());
    return b;
}

std::vector<float> bytesToFloats(const std::vector<uint8_t>& b) {
    std::vector<float> v(b.size() / 4);
    std::memcpy(v.data(), b.data(), v.size() * 4);
    return v;
}

}  // namespace

TEST(Resampler, IdentityPassesInputThrough) {
    Resampler r;
    r.init(2, 1.0);
    std::vector<float> in{0.1f, -0.2f, 0.3f, -0.4f, 0.5f, -0.6f}, out;
    EXPECT_EQ(r.process(in.data(), 3, out), 3u);
    EXPECT_EQ(out, in);
    // And in its own container: nothing produced means the chunk is written unchanged.
    std::vector<uint8_t> bytes(12, 0x5A), resampled;
    // The 12 bytes above are 2 frames of 6 bytes.
    std::vector<float> a, b;
    EXPECT_EQ(resamplePcm(r, bytes.data(), 2, pcm(24), resampled, a, b), 0u);
}

// Zero channels fall back to one, and a negative ratio to 1.0.
TEST(Resampler, InitDefaults) {
    Resampler r;
    r.init(0, -3.0);
    EXPECT_EQ(r.channels(), 1u);
    EXPECT_EQ(r.ratio(), 1.0);
}

// 100 chunks of 1000 frames should give 100000 * ratio frames. The interpolator needs four
// neighbouring frames, so about three input frames yield no output, worth 3 * ratio output frames;
// the extra 1 covers rounding. process() appends to its output, so the vector ends up holding the
// sum of the counts.
TEST(Resampler, OutputCountFollowsTheRatio) {
    for (double ratio : {0.5, 0.9999, 1.0001, 48000.0 / 44100.0, 2.0}) {
        Resampler r;
        r.init(1, ratio);
        std::vector<float> in(1000, 0.0f), out;
        size_t produced = 0;
        for (int chunk = 0; chunk < 100; ++chunk) produced += r.process(in.data(), in.size(), out);
        EXPECT_EQ(out.size(), produced);
        EXPECT_NEAR(double(produced), 100000.0 * ratio, 3.0 * ratio + 1.0) << ratio;
    }
}

TEST(Resampler, LinearRampStaysExactBetweenChunks) {
    Resampler r;
    r.init(1, 1.25);
    std::vector<float> out;
    for (int chunk = 0; chunk < 10; ++chunk) {
        std::vector<float> in(37);
        // Dividing by a power of two keeps these small integers exact as floats, so an error comes
        // from the interpolation and not from the input.
        for (size_t i = 0; i < in.size(); ++i) in[i] = float(chunk * 37 + int(i)) / 1024.0f;
        r.process(in.data(), in.size(), out);
    }
    // Output k sits at input frame 1 + k / ratio.
    for (size_t k = 0; k < out.size(); ++k) ASSERT_NEAR(out[k] * 1024.0, 1.0 + double(k) / 1.25, 1e-3) << k;
}

// The left channel stays at the highest value and the right at the lowest, so interpolation has
// nothing to change and a difference comes from the conversion. The 32-bit case is the hardest: a
// float can't hold 0x7FFFFFFF and rounds it to 2^31, which must not wrap to negative on the way
// back.
TEST(Resampler, FullScaleSurvivesInEveryContainer) {
    struct Case {
        uint8_t bits;
        std::vector<uint8_t> top, bottom;
    };
    const std::vector<Case> cases{
        {16, {0xFF, 0x7F}, {0x00, 0x80}},
        {24, {0xFF, 0xFF, 0x7F}, {0x00, 0x00, 0x80}},
        {32, {0xFF, 0xFF, 0xFF, 0x7F}, {0x00, 0x00, 0x00, 0x80}},
    };
    for (const Case& c : cases) {
        const StreamFormat f = pcm(c.bits);
        std::vector<uint8_t> chunk;
        for (int i = 0; i < 500; ++i) {
            chunk.insert(chunk.end(), c.top.begin(), c.top.end());
            chunk.insert(chunk.end(), c.bottom.begin(), c.bottom.end());
        }
        Resampler r;
        r.init(2, 1.00005);
        std::vector<uint8_t> out;
        std::vector<float> a, b;
        const size_t n = resamplePcm(r, chunk.data(), 500, f, out, a, b);
        // About three of the 500 frames are held back, so roughly 497 come out.
        ASSERT_GT(n, 490u);
        ASSERT_EQ(out.size(), n * f.frameBytes);
        for (size_t i = 0; i < n; ++i) {
            ASSERT_EQ(0, std::memcmp(&out[i * f.frameBytes], c.top.data(), c.top.size())) << int(c.bits) << " @" << i;
            ASSERT_EQ(0, std::memcmp(&out[i * f.frameBytes + c.top.size()], c.bottom.data(), c.bottom.size()));
        }
    }
}

// The ratio of 1.001 would call for resampling, so each zero below comes from the format being
// refused.
TEST(Resampler, NotForDsdPassthroughOrOddWidths) {
    Resampler r;
    r.init(2, 1.001);
    std::vector<uint8_t> chunk(600, 0), out;
    std::vector<float> a, b;
    StreamFormat f = pcm(24);
    f.flags = kFlagDsd;
    EXPECT_EQ(resamplePcm(r, chunk.data(), 100, f, out, a, b), 0u);
    f = pcm(24);
    f.encoding = 1;
    EXPECT_EQ(resamplePcm(r, chunk.data(), 100, f, out, a, b), 0u);
    f = pcm(8);
    EXPECT_EQ(resamplePcm(r, chunk.data(), 100, f, out, a, b), 0u);
    f = pcm(24);
    f.frameBytes = 0;
    EXPECT_EQ(resamplePcm(r, chunk.data(), 100, f, out, a, b), 0u);
}

// The correction moves in and out of its dead band while audio flows: no frame may be lost or repeated at
// the switch. A linear ramp shows both: every step between output frames stays close to one input frame.
TEST(Resampler, ContinuityAcrossTheDeadBand) {
    const StreamFormat f = pcm(32, true, 1);
    Resampler r;
    r.init(1, 1.0);
    const double ratios[] = {1.0, 1.0, 1.00005, 1.00005, 1.0, 1.0, 0.99995, 1.0, 1.00005, 1.0};
    std::vector<float> all;
    size_t inFrames = 0;
    for (double ratio : ratios) {
        // setRatio() rather than init(): the stream goes on, and the frames held from the last
        // chunk must still come out.
        r.setRatio(ratio);
        std::vector<float> in(300);
        for (float& v : in) v = float(inFrames++) / 4096.0f;
        const std::vector<uint8_t> bytes = floatsToBytes(in);
        std::vector<uint8_t> out;
        std::vector<float> a, b;
        const size_t n = resamplePcm(r, bytes.data(), in.size(), f, out, a, b);
        // With n at zero the input itself is what gets played, so it joins the output as it
        // stands.
        const std::vector<float> got = n ? bytesToFloats(out) : in;
        all.insert(all.end(), got.begin(), got.end());
    }
    for (size_t k = 1; k < all.size(); ++k) {
        const double step = (double(all[k]) - double(all[k - 1])) * 4096.0;
        // A good step is 1 / ratio, very close to 1. A repeated frame would give 0 and a lost one
        // 2.
        ASSERT_GT(step, 0.5) << "repeated frame at output " << k;
        ASSERT_LT(step, 1.5) << "lost frame at output " << k;
    }
    // Interpolation holds back at most the first frame of the stream.
    EXPECT_NEAR(double(all.size()), double(inFrames), 2.0);
}

TEST(Resampler, IdentityAfterResamplingIsBitExactAgain) {
    const StreamFormat f = pcm(32);
    Resampler r;
    r.init(2, 1.0001);
    std::vector<uint8_t> chunk(800);
    for (size_t i = 0; i < chunk.size(); ++i) chunk[i] = uint8_t(i * 37 + 11);
    std::vector<uint8_t> out;
    std::vector<float> a, b;
    resamplePcm(r, chunk.data(), 100, f, out, a, b);
    r.setRatio(1.0);
    const size_t first = resamplePcm(r, chunk.data(), 100, f, out, a, b);
    ASSERT_GE(first, 100u);  // pending frames, then the chunk as it is
    // The chunk must fill the last 100 frames of this call's output, 8 bytes each: with first at
    // 102 it starts at byte 16. These 32-bit samples use their low bits, which a trip through
    // float would round away, so equality shows they were copied.
    EXPECT_EQ(0, std::memcmp(out.data() + (first - 100) * 8, chunk.data(), chunk.size()));
    EXPECT_EQ(resamplePcm(r, chunk.data(), 100, f, out, a, b), 0u);  // written unchanged from now on
}

namespace {

// The interpolator written the plain way, a frame at a time through a four-frame history: what the
// resampler's output must equal bit for bit, however the input is cut into chunks.
struct ReferenceInterpolator {
    unsigned n;
    // Four interleaved frames, oldest first; output lies between the second and the third, at the
    // fraction held in phase.
    std::vector<double> hist;  // float values, kept as read
    int filled = 0;
    double phase = 0.0;

    explicit ReferenceInterpolator(unsigned channels) : n(channels), hist(4 * channels, 0.0) {}
    void push(const float* f) {
        // Copying upwards is right here, since each source lies one frame ahead of its target.
        for (unsigned i = 0; i < 3 * n; ++i) hist[i] = hist[i + n];
        for (unsigned c = 0; c < n; ++c) hist[3 * n + c] = f[c];
        if (filled < 4) ++filled;
    }
    // Returns when the input runs out and resumes from the kept state on the next call. Each
    // output advances phase by 1 / ratio: at ratio 0.5 that is 2, so two frames are taken in per
    // output.
    void run(const float* in, size_t frames, double ratio, std::vector<float>& out) {
        size_t used = 0;
        for (;;) {
            while (filled < 4) {
                if (used == frames) return;
                push(in + used++ * n);
            }
            while (phase >= 1.0) {
                if (used == frames) return;
                push(in + used++ * n);
                // Reduced after the push, so a return for lack of input leaves the frame still
                // owed to the next chunk.
                phase -= 1.0;
            }
            const double t = phase;
            for (unsigned c = 0; c < n; ++c) {
                // Catmull-Rom cubic, computed in double: t = 0 gives exactly x1, and a straight
                // line stays straight. Regrouping the terms could change the last bit and break
                // the comparison.
                const double x0 = hist[c], x1 = hist[n + c], x2 = hist[2 * n + c], x3 = hist[3 * n + c];
                const double v = x1 + t * (0.5 * (x2 - x0) + t * ((x0 - 2.5 * x1 + 2.0 * x2 - 0.5 * x3) +
                                                                  t * (1.5 * (x1 - x2) + 0.5 * (x3 - x0))));
                out.push_back(float(v));
            }
            phase += 1.0 / ratio;
        }
    }
};

}  // namespace

TEST(Resampler, ChunkedOutputEqualsTheFrameByFrameInterpolator) {
    // Chunks of every size from none to more than a packet, at correction ratios both ways and at the
    // large ratios of a sender's rate against a device's.
    const double ratios[] = {1.0 - 2000e-6, 1.0 + 800e-6, 1.0 - 50e-6, 44100.0 / 48000.0, 96000.0 / 44100.0, 0.5, 3.0};
    for (unsigned channels : {1u, 2u, 6u}) {
        for (double ratio : ratios) {
            Resampler r;
            r.init(channels, ratio);
            ReferenceInterpolator ref(channels);
            std::vector<float> got, want;
            uint32_t seed = 12345u + channels;
            size_t frame = 0;
            for (int chunk = 0; chunk < 200; ++chunk) {
                seed = seed * 1103515245u + 12345u;
                // The first eight chunks hold 0, 1, 2, 3, 0, 1, 2, 3 frames, so the history fills
                // across several calls; later ones hold 0 to 699. The fixed seed makes the sizes
                // repeat on each run.
                const size_t frames = chunk < 8 ? size_t(chunk % 4) : size_t(seed >> 16) % 700;
                std::vector<float> in(frames * channels);
                // The counter moves on with each value, not each frame, so channels differ and a
                // mix-up between them would show.
                for (float& v : in) v = float(std::sin(0.001 * double(frame++))) * 0.9f;
                const size_t before = got.size();
                const size_t produced = r.process(in.data(), frames, got);
                EXPECT_EQ(produced * channels, got.size() - before);
                ref.run(in.data(), frames, ratio, want);
                ASSERT_EQ(got.size(), want.size())
                    << "channels " << channels << " ratio " << ratio << " chunk " << chunk;
            }
            ASSERT_FALSE(got.empty());
            EXPECT_EQ(0, std::memcmp(got.data(), want.data(), got.size() * sizeof(float)))
                << "channels " << channels << " ratio " << ratio;
        }
    }
}
