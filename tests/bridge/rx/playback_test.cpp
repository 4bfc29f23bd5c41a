// The playback step without threads or network: a recording sink shows exactly what reaches the device.
#include "dump.h"
#include "playback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace qarn_bridge_rx;

namespace {

class RecordingSink : public Sink {
public:
    double ratio = 1.0;
    size_t takes = 0;  // set: a write takes at most this many bytes
    std::vector<std::vector<uint8_t>> writes;
    bool open(const StreamFormat&) override { return true; }
    void close() override {}
    size_t write(const uint8_t* d, size_t n) override {
        writes.emplace_back(d, d + n);
        return takes ? std::min(n, takes) : n;
    }
    const char* name() const override { return "recording"; }
    double rateRatio() const override { return ratio; }
};

StreamFormat format(uint8_t bits, uint8_t flags, uint8_t channels = 2) {
    StreamFormat f;
    f.rate = flags & kFlagDsd ? 176400 : 48000;
    f.channels = channels;
    f.bits = bits;
    f.flags = flags;
    f.frameBytes = uint32_t(channels) * bits / 8;
    return f;
}

std::vector<uint8_t> pattern(size_t n, uint8_t seed) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = uint8_t(seed + i * 7);
    return v;
}

struct Fixture {
    RecordingSink sink;
    RxStats stats;
    DsdLevelControl dsd;
    std::vector<uint8_t> scratch;
    std::vector<std::string> lines;
    bool firstWrite = false;
    PlaybackPath make(const StreamFormat& f) {
        return PlaybackPath(
            &sink, f, stats, dsd, scratch, [this](const std::string& l) { lines.push_back(l); }, firstWrite);
    }
};

}  // namespace

TEST(PlaybackPath, PcmInsideTheDeadBandIsBitExact) {
    Fixture fx;
    const StreamFormat f = format(24, 0);
    PlaybackPath path = fx.make(f);
    fx.stats.levelMs.store(61.0);
    std::vector<uint8_t> all;
    for (int i = 0; i < 20; ++i) {
        const auto chunk = pattern(1200, uint8_t(i));
        path.play(chunk);
        all.insert(all.end(), chunk.begin(), chunk.end());
    }
    std::vector<uint8_t> written;
    for (const auto& w : fx.sink.writes) written.insert(written.end(), w.begin(), w.end());
    EXPECT_EQ(written, all);
    EXPECT_EQ(fx.stats.out.load(), 20u * 200u);
    EXPECT_EQ(fx.stats.ppm.load(), 0.0);
    ASSERT_EQ(fx.lines.size(), 1u);
    EXPECT_EQ(fx.lines[0], "[bridge] 会话首写: 请求 1200 B → 写出 1200 B (设备=recording)\n");
}

TEST(PlaybackPath, CorrectionResamplesPcmAndCountsSourceFrames) {
    Fixture fx;
    fx.sink.ratio = 48000.0 / 44100.0;
    StreamFormat f = format(16, 0);
    f.rate = 44100;
    PlaybackPath path = fx.make(f);
    // Settled at the target first (the start of a stream is left alone), then the buffer runs full.
    fx.stats.levelMs.store(60.0);
    path.play(std::vector<uint8_t>(1000, 0));
    fx.stats.levelMs.store(90.0);
    for (int i = 0; i < 10; ++i) path.play(std::vector<uint8_t>(1000, 0));
    fx.sink.writes.clear();
    fx.stats.out.store(0);
    size_t written = 0;
    for (int i = 0; i < 50; ++i) {
        path.play(std::vector<uint8_t>(1000, 0));
        written += fx.sink.writes.back().size();
    }
    EXPECT_EQ(fx.stats.ppm.load(), 2000.0);  // a level that does not answer: the bound
    EXPECT_NEAR(path.resampler().ratio(), 48000.0 / 44100.0 * (1 - 2000e-6), 1e-12);
    EXPECT_NEAR(double(written) / 4, 50 * 250 * path.resampler().ratio(), 4);
    EXPECT_NEAR(double(fx.stats.out.load()), 50 * 250, 30);
}

TEST(PlaybackPath, DopLevelControlWritesInsertedFramesFirst) {
    Fixture fx;
    const StreamFormat f = format(24, kFlagDsd);
    PlaybackPath path = fx.make(f);
    fx.stats.levelMs.store(30.0);
    std::vector<uint8_t> chunk(2048 * 6);
    for (size_t fr = 0; fr < 2048; ++fr)
        for (int c = 0; c < 2; ++c) chunk[fr * 6 + c * 3 + 2] = fr % 2 ? 0x05 : 0xFA;
    for (int i = 0; i < 10; ++i) path.play(chunk);
    ASSERT_EQ(fx.sink.writes.size(), 11u);
    EXPECT_EQ(fx.sink.writes[9],
              (std::vector<uint8_t>{0x69, 0x69, 0xFA, 0x69, 0x69, 0xFA, 0x69, 0x69, 0x05, 0x69, 0x69, 0x05}));
    EXPECT_EQ(fx.sink.writes[10], chunk);  // DSD is never resampled
    EXPECT_EQ(fx.stats.dsdIns.load(), 2u);

    fx.stats.levelMs.store(90.0);
    for (int i = 0; i < 10; ++i) path.play(chunk);
    EXPECT_EQ(fx.sink.writes.back().size(), chunk.size() - 12);
    EXPECT_EQ(fx.stats.dsdDrop.load(), 2u);
}

TEST(PlaybackPath, WithoutSinkNothingHappens) {
    RxStats stats;
    DsdLevelControl dsd;
    std::vector<uint8_t> scratch;
    bool first = false;
    PlaybackPath path(nullptr, format(16, 0), stats, dsd, scratch, {}, first);
    path.play(std::vector<uint8_t>(400, 1));
    EXPECT_EQ(stats.out.load(), 0u);
    EXPECT_FALSE(first);
}

TEST(NullSink, PacesByTheByteRateOfTheFormat) {
    using Clock = std::chrono::steady_clock;
    // Native DSD64 stereo in 32-bit words: 2822400 / 32 words per second, 8 bytes each.
    StreamFormat f = format(32, kFlagDsd | kFlagNative);
    f.rate = 2822400;
    NullSink s;
    ASSERT_TRUE(s.open(f));
    EXPECT_EQ(s.describe(), "dev=null,src=2822400Hz,sw=0,direct=0");
    const double bps = bytesPerSecond(f);
    std::vector<uint8_t> block(size_t(bps / 50));  // 20 ms
    const auto t0 = Clock::now();
    for (int i = 0; i < 15; ++i) EXPECT_EQ(s.write(block.data(), block.size()), block.size());
    EXPECT_GE(Clock::now() - t0, std::chrono::milliseconds(270));

    // After an idle gap the clock starts again: the next 200 ms still take about 200 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const auto t1 = Clock::now();
    for (int i = 0; i < 10; ++i) s.write(block.data(), block.size());
    EXPECT_GE(Clock::now() - t1, std::chrono::milliseconds(170));

    StreamFormat bad;
    EXPECT_FALSE(NullSink().open(bad));
}

// The playback thread opens the sink and then waits for the start level: that wait must not be taken as
// audio already played, or the start level is let through at once and the buffer runs near empty.
TEST(NullSink, ItsClockStartsWithTheFirstWriteNotTheOpen) {
    using Clock = std::chrono::steady_clock;
    const StreamFormat f = format(16, 0);
    NullSink s;
    ASSERT_TRUE(s.open(f));
    std::this_thread::sleep_for(std::chrono::milliseconds(80));  // under the re-anchoring gap
    std::vector<uint8_t> block(size_t(bytesPerSecond(f) / 50));  // 20 ms
    const auto t0 = Clock::now();
    for (int i = 0; i < 4; ++i) s.write(block.data(), block.size());
    EXPECT_GE(Clock::now() - t0, std::chrono::milliseconds(75));
}

// A stream starts with an empty buffer that fills with the sender's prefill: the low readings of that
// moment must not resample PCM; a level that never comes up is corrected after a second of audio.
TEST(PlaybackPath, FillingBufferAtTheStartIsNotCorrected) {
    Fixture fx;
    const StreamFormat f = format(24, 0);  // 48 kHz, 6-byte frames: 1200 B = 200 frames = 4.17 ms
    PlaybackPath path = fx.make(f);
    std::vector<uint8_t> all;
    // Rising from empty, overshooting with the prefill burst, settling at the target.
    std::vector<double> levels{1, 4, 9, 20, 45, 80, 100, 95, 88, 80, 74, 70, 66, 63, 61};
    levels.resize(levels.size() + 20, 60.0);
    for (size_t i = 0; i < levels.size(); ++i) {
        fx.stats.levelMs.store(levels[i]);
        const auto chunk = pattern(1200, uint8_t(i));
        path.play(chunk);
        all.insert(all.end(), chunk.begin(), chunk.end());
        EXPECT_EQ(fx.stats.ppm.load(), 0.0) << "chunk " << i;
    }
    std::vector<uint8_t> written;
    for (const auto& w : fx.sink.writes) written.insert(written.end(), w.begin(), w.end());
    EXPECT_EQ(written, all);
}

TEST(PlaybackPath, LevelThatNeverFillsIsCorrectedAfterASecond) {
    Fixture fx;
    const StreamFormat f = format(24, 0);
    PlaybackPath path = fx.make(f);
    fx.stats.levelMs.store(5.0);
    // 240 chunks of 200 frames are one second at 48 kHz.
    for (int i = 0; i < 239; ++i) path.play(pattern(1200, uint8_t(i)));
    EXPECT_EQ(fx.stats.ppm.load(), 0.0);
    for (int i = 0; i < 3; ++i) path.play(pattern(1200, uint8_t(i)));
    EXPECT_EQ(fx.stats.ppm.load(), -2000.0);
}

// `out` counts the source frames the sink consumed, whatever the rate ratio and the clock correction made of
// them: a stream taken in whole is counted whole, never more, and a sink that takes only part of the output
// is counted for that part.
TEST(PlaybackPath, OutCountsSourceFramesWhateverTheCorrection) {
    struct Case {
        double sinkRatio;
        double levelMs;  // far from the target: the correction works at full strength
    };
    for (const Case c : {Case{1.0, 5.0}, Case{1.0, 150.0}, Case{48000.0 / 44100.0, 5.0}, Case{44100.0 / 48000.0, 150.0},
                         Case{2.0, 5.0}}) {
        Fixture fx;
        fx.sink.ratio = c.sinkRatio;
        const StreamFormat f = format(24, 0);
        PlaybackPath path = fx.make(f);
        fx.stats.levelMs.store(c.levelMs);
        uint64_t frames = 0;
        for (int i = 0; i < 3000; ++i) {
            path.play(pattern(1200, uint8_t(i)));
            frames += 200;
        }
        EXPECT_NE(fx.stats.ppm.load(), 0.0) << "ratio " << c.sinkRatio << " level " << c.levelMs;
        EXPECT_EQ(fx.stats.out.load(), frames) << "ratio " << c.sinkRatio << " level " << c.levelMs;
    }
    Fixture fx;
    fx.sink.takes = 600;  // about half of every resampled chunk
    PlaybackPath path = fx.make(format(24, 0));
    fx.stats.levelMs.store(5.0);
    for (int i = 0; i < 3000; ++i) path.play(pattern(1200, uint8_t(i)));
    EXPECT_LE(fx.stats.out.load(), 3000u * 100);
    EXPECT_GE(fx.stats.out.load(), 3000u * 99);
}

// A ratio beyond the resampler's limit leaves the chunk as it is: what is written is what is counted.
TEST(PlaybackPath, UnresampledChunkCountsTheFramesWritten) {
    Fixture fx;
    fx.sink.ratio = 48000.0 / 4294967295.0;
    StreamFormat f = format(16, 0);
    f.rate = 4294967295u;
    PlaybackPath path = fx.make(f);
    const auto chunk = pattern(1200, 3);
    path.play(chunk);
    ASSERT_EQ(fx.sink.writes.size(), 1u);
    EXPECT_EQ(fx.sink.writes[0], chunk);
    EXPECT_EQ(fx.stats.out.load(), 300u);
}

// With the resample trace on, every run of output frames that did not pass unchanged is reported, with the
// input frame that the unchanged output after it continues from: what lies outside the runs is bit-exact.
TEST(PlaybackPath, ResampleTraceMarksEveryChangedRun) {
    setenv("QARN_BRIDGE_RESAMPLE_TRACE", "1", 1);
    Fixture fx;
    const StreamFormat f = format(24, 0);
    std::vector<uint8_t> sent;
    {
        PlaybackPath path = fx.make(f);
        unsetenv("QARN_BRIDGE_RESAMPLE_TRACE");
        auto play = [&](double level, int chunks) {
            for (int i = 0; i < chunks; ++i) {
                fx.stats.levelMs.store(level);
                const auto chunk = pattern(1200, uint8_t(sent.size() / 1200));
                path.play(chunk);
                sent.insert(sent.end(), chunk.begin(), chunk.end());
            }
        };
        play(60.0, 5);   // settled: passes unchanged
        play(90.0, 10);  // a spike: corrected
        play(60.0, 30);  // back in the band: unchanged again
    }
    std::vector<uint8_t> out;
    for (const auto& w : fx.sink.writes) out.insert(out.end(), w.begin(), w.end());
    std::vector<std::string> runs;
    for (const auto& l : fx.lines)
        if (l.find("重采样段") != std::string::npos) runs.push_back(l);
    ASSERT_EQ(runs.size(), 1u);
    unsigned long long from = 0, to = 0, input = 0;
    // The numbers are read with ASCII-only formats: Windows C runtimes match multibyte format text
    // by their code page, not byte by byte.
    const std::string& run = runs[0];
    const std::string head = "[bridge] 重采样段: 输出帧 ", tail = ", 其后的输出接输入帧 ";
    ASSERT_EQ(run.rfind(head, 0), 0u) << run;
    ASSERT_EQ(std::sscanf(run.c_str() + head.size(), "%llu..%llu", &from, &to), 2) << run;
    const std::size_t at = run.find(tail);
    ASSERT_NE(at, std::string::npos) << run;
    ASSERT_EQ(std::sscanf(run.c_str() + at + tail.size(), "%llu", &input), 1) << run;
    // The spike is steered from its second chunk, once the smoothed level has jumped out of the band.
    EXPECT_EQ(from, 6u * 200);
    EXPECT_GT(to, from);
    // Before the run and after it, the output is the input itself.
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + long(from * 6), sent.begin()));
    ASSERT_EQ(out.size() - to * 6, sent.size() - input * 6);
    EXPECT_TRUE(std::equal(out.begin() + long(to * 6), out.end(), sent.begin() + long(input * 6)));
}
