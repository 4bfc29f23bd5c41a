// The virtual test device: parameters, refusals, the written file, pacing, ppm, xruns, trace.
#include "qarn_player_core.h"
#include "test_support.h"
#include "virtual_device.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

using namespace qarn::player;
using qarn_test::TempDir;

namespace {

// Time that only moves when the device sleeps (or the test advances it).
class FakeClock final : public DeviceClock {
public:
    time_point now() override { return t; }
    // Time never runs backwards: a deadline already passed leaves t alone, as a real sleep would
    // return at once. A later deadline is reached exactly, with no oversleep, so the timing tests
    // can use tight tolerances.
    void sleepUntil(time_point until) override {
        if (until > t) t = until;
    }
    // Public so that a test can step time by hand and play the part of a writer that stalls.
    time_point t{std::chrono::seconds(1000)};
};

// Installs a clock for the length of a test, and removes it even when a failed ASSERT returns
// early. Declare it after the FakeClock it points to: locals are destroyed in reverse order, so
// the global pointer is cleared before the clock goes away. It resets to null, not to the previous
// clock, so scopes must not be nested.
class ClockScope {
public:
    explicit ClockScope(DeviceClock* c) { setVirtualDeviceClock(c); }
    ~ClockScope() { setVirtualDeviceClock(nullptr); }
};

// Fills the PCM fields and leaves the rest at the defaults of OutputRequest. The optional
// arguments are positional, with exclusive ahead of isFloat and channels, so a mono request has to
// spell out all five: pcm(48000, 16, 1, 0, 1).
OutputRequest pcm(int rate, int bits, int exclusive = 1, int isFloat = 0, int channels = 2) {
    OutputRequest r;
    r.rate = rate;
    r.channels = channels;
    r.bits = bits;
    r.isFloat = isFloat;
    r.exclusive = exclusive;
    return r;
}

// Stereo integer PCM on backend 0. In the long argument list the second value is the backend, the
// tenth the exclusive flag and the last two the encoding and its channel count; the ints convert
// silently, so a swapped pair would still compile.
qarn_output* openPcm(const std::string& name, int rate, int bits, int exclusive = 1) {
    return qarn_output_open(name.c_str(), 0, rate, 2, bits, 0, 0, 0, 0, exclusive, 0, 0);
}

}  // namespace

TEST(VirtualSpecParse, ReadsEveryParameterAndDefaults) {
    VirtualSpec s;
    std::string err;
    ASSERT_TRUE(parseVirtualSpec("out.raw", s, err)) << err;
    EXPECT_EQ(s.path, "out.raw");
    // An empty list stands for any rate, not for none: the decision table opens both 44100 and
    // 384000 on a plain "f".
    EXPECT_TRUE(s.rates.empty());
    EXPECT_EQ(s.bits, (std::vector<int>{16, 24, 32}));
    EXPECT_FALSE(s.isFloat);
    EXPECT_TRUE(s.dop);
    EXPECT_FALSE(s.native);
    EXPECT_FALSE(s.iec);
    EXPECT_TRUE(s.exclusive);
    EXPECT_FALSE(s.fail);
    EXPECT_EQ(s.ppm, 0.0);

    // Every flag is set to the opposite of its default, so a parameter that is ignored shows up.
    // The same s is passed again, and bits must come out as just 24: a given list replaces the
    // default one instead of adding to it. The path keeps its space, as everything before the '?'
    // is taken literally.
    ASSERT_TRUE(parseVirtualSpec("/tmp/a b.raw?rates=44100,48000&bits=24&float=1&dop=0&native=1&iec=1&excl=0"
                                 "&ppm=-12.5&fail=1&trace=/tmp/t.txt",
                                 s, err))
        << err;
    EXPECT_EQ(s.path, "/tmp/a b.raw");
    EXPECT_EQ(s.rates, (std::vector<int>{44100, 48000}));
    EXPECT_EQ(s.bits, (std::vector<int>{24}));
    EXPECT_TRUE(s.isFloat);
    EXPECT_FALSE(s.dop);
    EXPECT_TRUE(s.native);
    EXPECT_TRUE(s.iec);
    EXPECT_FALSE(s.exclusive);
    EXPECT_TRUE(s.fail);
    EXPECT_EQ(s.ppm, -12.5);
    EXPECT_EQ(s.trace, "/tmp/t.txt");
}

TEST(VirtualSpecParse, RefusesBadText) {
    const char* bad[] = {
        "",                      // no path
        "?rates=44100",          // no path
        "f?rates=",              // empty list
        "f?rates=44100,,48000",  // empty entry
        "f?rates=44.1k",         // not a number
        "f?rates=-44100",        // negative
        "f?bits=20",             // depth not taken
        "f?float=yes",           // flag other than 0/1
        "f?dop=2",
        "f?ppm=1,5",     // decimal comma
        "f?ppm=200000",  // beyond 10 %
        "f?ppm=",
        "f?volume=3",  // unknown parameter
        "f?native",    // no value
        "f?trace=",
    };
    for (const char* text : bad) {
        // Fresh for each text, so an error message left by an earlier entry cannot satisfy the
        // check that this one gave a reason.
        VirtualSpec s;
        std::string err;
        EXPECT_FALSE(parseVirtualSpec(text, s, err)) << text;
        EXPECT_FALSE(err.empty()) << text;
    }
    // Stray '&' signs are tolerated, unlike the empty entry inside a comma list, which is refused
    // above.
    VirtualSpec s;
    std::string err;
    EXPECT_TRUE(parseVirtualSpec("f?&rates=48000&", s, err)) << "empty items are skipped";
}

// One row of the decision table. spec is the text after "virtual:", since it goes straight to
// parseVirtualSpec. The values of actual are in the order rate, channels, bits, isFloat, direct.
struct DecisionCase {
    const char* spec;
    OutputRequest request;
    bool ok;
    ActualFormat actual;  // checked when ok
};

TEST(VirtualDecide, OpensWhatItListsAndRefusesTheRest) {
    // For DoP, rate is that of the PCM frames that carry the DSD bits, 16 per channel in each
    // frame: 176400 * 16 = 2822400.
    auto dop = [](int rate, int bits, int exclusive) {
        OutputRequest r = pcm(rate, bits, exclusive);
        r.dsd = 1;
        r.dsdRate = rate * 16;
        return r;
    };
    // dsdRate may be 0, in which case rate itself has to be the DSD rate; the table covers both
    // forms.
    auto native = [](int rate, int bits, int dsdRate, int exclusive) {
        OutputRequest r = pcm(rate, bits, exclusive);
        r.dsd = 1;
        r.native = 1;
        r.dsdRate = dsdRate;
        return r;
    };
    // The 6 encoded channels differ from the 2 channels of the carrier on purpose: the opened
    // format must report 2.
    auto iec = [](int rate, int exclusive) {
        OutputRequest r = pcm(rate, 16, exclusive);
        r.encoding = 11;
        r.encodedChannels = 6;
        return r;
    };
    OutputRequest backend2 = pcm(48000, 16);
    backend2.backend = 2;
    OutputRequest mono = pcm(48000, 16, 1, 0, 1);
    OutputRequest noChannels = pcm(48000, 16, 1, 0, 0);

    // In the rows that open, direct equals the exclusive flag of the request. An exclusive open
    // gets the asked container or is refused, while a shared one may be moved to another: with
    // bits=16,24 a shared 32-bit float request opens as 24-bit integer, and with float=1 a shared
    // 24-bit request opens as 32-bit float. The rate is never adapted in either mode.
    const DecisionCase cases[] = {
        {"f", pcm(44100, 16), true, {44100, 2, 16, 0, 1}},
        {"f", pcm(384000, 32), true, {384000, 2, 32, 0, 1}},
        {"f", pcm(48000, 24, 0), true, {48000, 2, 24, 0, 0}},
        {"f", mono, true, {48000, 1, 16, 0, 1}},
        {"f", noChannels, false, {}},
        {"f", backend2, false, {}},
        {"f?fail=1", pcm(44100, 16), false, {}},
        {"f?rates=48000", pcm(44100, 16), false, {}},
        {"f?rates=48000", pcm(48000, 16), true, {48000, 2, 16, 0, 1}},
        {"f?rates=48000", pcm(44100, 16, 0), false, {}},  // the mixer does not resample
        {"f?bits=16", pcm(48000, 24), false, {}},
        // The shared mixer runs at its own container when the asked one is not listed.
        {"f?bits=16", pcm(48000, 24, 0), true, {48000, 2, 16, 0, 0}},
        {"f?bits=16,24", pcm(48000, 32, 1, 1), false, {}},
        {"f?bits=16,24", pcm(48000, 32, 0, 1), true, {48000, 2, 24, 0, 0}},
        {"f?float=1", pcm(48000, 32, 1, 1), true, {48000, 2, 32, 1, 1}},
        {"f?float=1", pcm(48000, 24, 1, 1), false, {}},
        {"f?float=1&bits=16", pcm(48000, 24, 0), true, {48000, 2, 32, 1, 0}},
        {"f?excl=0", pcm(48000, 16, 1), false, {}},
        {"f?excl=0", pcm(48000, 16, 0), true, {48000, 2, 16, 0, 0}},
        // DoP: plain PCM containers, refused with dop=0, never converted when exclusive.
        {"f", dop(176400, 24, 1), true, {176400, 2, 24, 0, 1}},
        {"f?dop=0", dop(176400, 24, 1), false, {}},
        {"f?dop=0", pcm(176400, 24), true, {176400, 2, 24, 0, 1}},
        {"f?bits=16,32", dop(176400, 24, 1), false, {}},
        {"f?bits=16,32", dop(176400, 24, 0), true, {176400, 2, 32, 0, 0}},
        // Native DSD: the DSD rate (dsdRate, else rate) must be listed; 1 bit means any word width.
        {"f", native(352800, 1, 2822400, 1), false, {}},
        {"f?native=1", native(352800, 1, 2822400, 1), true, {2822400, 2, 32, 0, 1}},
        {"f?native=1", native(2822400, 32, 0, 1), true, {2822400, 2, 32, 0, 1}},
        {"f?native=1", native(2822400, 8, 2822400, 1), true, {2822400, 2, 8, 0, 1}},
        {"f?native=1", native(2822400, 24, 2822400, 1), false, {}},
        {"f?native=1", native(352800, 1, 2822400, 0), false, {}},
        {"f?native=1&rates=44100,5644800", native(352800, 1, 11289600, 1), false, {}},
        {"f?native=1&rates=44100,5644800", native(352800, 1, 5644800, 1), true, {5644800, 2, 32, 0, 1}},
        {"f?native=1&excl=0", native(352800, 1, 2822400, 1), false, {}},
        // IEC 61937: 16-bit, exclusive only, and only with iec=1.
        {"f", iec(48000, 1), false, {}},
        {"f?iec=1", iec(48000, 1), true, {48000, 2, 16, 0, 1}},
        {"f?iec=1", iec(48000, 0), false, {}},
        {"f?iec=1&rates=44100", iec(48000, 1), false, {}},
    };
    int index = 0;
    for (const DecisionCase& c : cases) {
        VirtualSpec spec;
        std::string err;
        // Stops the whole test, because a row whose spec does not parse says nothing about the
        // decision. It runs before the trace is set, so it prints the spec itself.
        ASSERT_TRUE(parseVirtualSpec(c.spec, spec, err)) << c.spec;
        VirtualDecision d = decideVirtualOpen(spec, c.request);
        // Lives for one pass of the loop and labels each failure below with its row, counted from
        // 0.
        SCOPED_TRACE("case " + std::to_string(index++) + " " + c.spec + " " + describeRequest(c.request));
        EXPECT_EQ(d.ok, c.ok) << d.reason;
        // A refusal must explain itself, as the reason ends up in the trace file. Its actual
        // format is not looked at.
        if (!c.ok) {
            EXPECT_FALSE(d.reason.empty());
            continue;
        }
        EXPECT_EQ(d.actual.rate, c.actual.rate);
        EXPECT_EQ(d.actual.channels, c.actual.channels);
        EXPECT_EQ(d.actual.bits, c.actual.bits);
        EXPECT_EQ(d.actual.isFloat, c.actual.isFloat);
        EXPECT_EQ(d.actual.direct, c.actual.direct);
    }
}

TEST(VirtualDecide, ByteRateFollowsTheOpenedFormat) {
    VirtualSpec spec;
    std::string err;
    ASSERT_TRUE(parseVirtualSpec("f?native=1", spec, err));
    // 24-bit samples are packed in 3 bytes, so a stereo frame is 6 bytes, not 8.
    EXPECT_EQ(decideVirtualOpen(spec, pcm(44100, 24)).bytesPerSecond, 44100.0 * 6);
    EXPECT_EQ(decideVirtualOpen(spec, pcm(48000, 16, 1, 0, 1)).bytesPerSecond, 48000.0 * 2);
    // With native DSD the reported rate counts bits per channel, not frames. 2822400 * 2 / 8 gives
    // 705600 bytes per second, while a frame is 2 channels of 32-bit words, 8 bytes, so 88200
    // frames pass per second.
    OutputRequest n = pcm(352800, 1, 1);
    n.dsd = n.native = 1;
    n.dsdRate = 2822400;
    VirtualDecision d = decideVirtualOpen(spec, n);
    EXPECT_EQ(d.bytesPerSecond, 2822400.0 * 2 / 8);  // one bit per channel and sample
    EXPECT_EQ(d.frameBytes, 8);
}

TEST(VirtualDevice, WritesEveryByteInOrderAndAppends) {
    TempDir dir;
    FakeClock clock;
    ClockScope scope(&clock);
    std::string path = dir.file("out.raw");
    std::string expected;
    // The second round opens the same path again and must add to the file, not truncate it.
    for (int round = 0; round < 2; ++round) {
        qarn_output* h = openPcm("virtual:" + path, 48000, 24);
        ASSERT_NE(h, nullptr);
        // Odd chunk sizes, including parts of frames.
        std::string chunk;
        // The pattern takes 256 bytes to repeat and is shifted by one in the second round, so
        // lost, swapped or repeated chunks change the result. 20000 is not a multiple of the
        // 6-byte frame: the last 2 bytes are a partial frame and must still reach the file.
        for (int i = 0; i < 20000; ++i) chunk.push_back(char((i * 7 + round) & 0xff));
        size_t pos = 0;
        const size_t sizes[] = {1, 5, 6, 1000, 4093, 7};
        for (int k = 0; pos < chunk.size(); ++k) {
            size_t n = std::min(sizes[k % 6], chunk.size() - pos);
            // A write takes everything it is given, even a single byte. The chunk is about 69 ms
            // of audio, more than the 40 ms buffer, so some writes have to wait, which on the fake
            // clock costs no real time.
            ASSERT_EQ(qarn_output_write(h, chunk.data() + pos, int(n)), int(n));
            pos += n;
        }
        expected += chunk;
        // Closed before the next open and before the file is read back, so the comparison sees
        // finished output.
        qarn_output_close(h);
    }
    EXPECT_EQ(qarn_test::readFile(path), expected);
}

TEST(VirtualDevice, ReportsNameActualAndHealth) {
    TempDir dir;
    std::string path = dir.file("o.raw");
    qarn_output* h =
        qarn_output_open(("virtual:" + path + "?bits=16&rates=96000").c_str(), 0, 96000, 2, 24, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_NE(h, nullptr);
    // The name keeps the prefix and path but drops the parameters after '?'.
    EXPECT_STREQ(qarn_output_name(h), ("virtual:" + path).c_str());
    // Start values the device would not report, so an output that is never written is noticed.
    int rate = -1, ch = -1, bits = -1, fl = -1, direct = -1;
    qarn_output_actual(h, &rate, &ch, &bits, &fl, &direct);
    EXPECT_EQ(rate, 96000);
    EXPECT_EQ(ch, 2);
    EXPECT_EQ(bits, 16);  // shared open on a 16-bit device
    EXPECT_EQ(fl, 0);
    EXPECT_EQ(direct, 0);
    // Each output pointer is optional; passing none must not crash.
    qarn_output_actual(h, nullptr, nullptr, nullptr, nullptr, nullptr);
    uint64_t xruns = 99;
    int known = -1, period = -1, buffer = -1;
    ASSERT_NE(qarn_output_health(h, &xruns, &known, &period, &buffer), 0);
    EXPECT_EQ(xruns, 0u);
    EXPECT_EQ(known, 1);
    // Both sizes are in frames of the opened rate: 960 at 96000 Hz is 10 ms, and 3840 is four such
    // periods, 40 ms.
    EXPECT_EQ(period, 960);
    EXPECT_EQ(buffer, 3840);
    EXPECT_NE(qarn_output_health(h, nullptr, nullptr, nullptr, nullptr), 0);
    // Any result below 1 counts as failure, so the test does not fix whether it is 0 or negative.
    EXPECT_LT(qarn_output_write(h, nullptr, 4), 1);
    EXPECT_LT(qarn_output_write(h, "ab", 0), 1);
    qarn_output_close(h);
    // A null handle is accepted everywhere: health returns 0, write fails and close does nothing.
    EXPECT_EQ(qarn_output_health(nullptr, &xruns, &known, &period, &buffer), 0);
    EXPECT_LT(qarn_output_write(nullptr, "ab", 2), 1);
    qarn_output_close(nullptr);
}

TEST(VirtualDevice, ConsumesAtTheOpenedRateByItsClock) {
    // ppm, expected consumption rate factor
    const double ppms[] = {0.0, 1000.0, -1000.0, 50.0};
    for (double ppm : ppms) {
        TempDir dir;
        FakeClock clock;
        ClockScope scope(&clock);
        char name[256];
        std::snprintf(name, sizeof name, "virtual:%s?ppm=%d", dir.file("o.raw").c_str(), int(ppm));
        qarn_output* h = openPcm(name, 48000, 16);
        ASSERT_NE(h, nullptr);
        // Valid because the name starts with "virtual:", so the handle is a VirtualDevice; its
        // byte counters are not part of the C interface.
        auto* dev = static_cast<VirtualDevice*>(h);
        auto t0 = clock.now();
        std::vector<char> chunk(480 * 4);  // 10 ms of 48 kHz 16-bit stereo
        for (int i = 0; i < 100; ++i) ASSERT_EQ(qarn_output_write(h, chunk.data(), int(chunk.size())), 1920);
        double elapsed = std::chrono::duration<double>(clock.now() - t0).count();
        double bps = 48000.0 * 4 * (1 + ppm * 1e-6);
        // One second written; the device buffer (40 ms) still holds its end.
        double expect = (48000.0 * 4 - double(dev->bufferBytes())) / bps;
        SCOPED_TRACE("ppm " + std::to_string(ppm));
        EXPECT_NEAR(elapsed, expect, 1e-5);
        EXPECT_EQ(dev->writtenBytes(), 192000u);
        // Its own accounting: 20 ms later half the buffer has played, a second later all of it.
        clock.t += std::chrono::milliseconds(20);
        // At 0 ppm this is 184320 + 3840 = 188160 bytes. The 2 bytes of slack absorb rounding to
        // whole bytes.
        EXPECT_NEAR(double(dev->consumedBytes()), 192000.0 - dev->bufferBytes() + 0.02 * bps, 2.0);
        clock.t += std::chrono::seconds(1);
        // Consumption stops at what was written, however much time passes.
        EXPECT_EQ(dev->consumedBytes(), 192000u);
        qarn_output_close(h);
    }
}

TEST(VirtualDevice, PpmChangesHowMuchAFixedTimePlays) {
    // Over 100 simulated seconds, +100 ppm plays 0.01 s more than nominal, -100 ppm 0.01 s less.
    for (int ppm : {100, -100}) {
        TempDir dir;
        FakeClock clock;
        ClockScope scope(&clock);
        std::string name = "virtual:" + dir.file("o.raw") + "?rates=1000&bits=16&ppm=" + std::to_string(ppm);
        // 1000 Hz mono 16-bit makes 2000 bytes per second, which keeps 100 simulated seconds
        // cheap.
        qarn_output* h = qarn_output_open(name.c_str(), 0, 1000, 1, 16, 0, 0, 0, 0, 1, 0, 0);
        ASSERT_NE(h, nullptr);
        auto* dev = static_cast<VirtualDevice*>(h);
        auto t0 = clock.now();
        std::vector<char> chunk(200);  // 100 ms
        while (clock.now() - t0 < std::chrono::seconds(100)) ASSERT_EQ(qarn_output_write(h, chunk.data(), 200), 200);
        double elapsed = std::chrono::duration<double>(clock.now() - t0).count();
        // Counts bytes played, not written: up to a buffer of unplayed data would otherwise hide a
        // drift of only 10 ms.
        double playedSeconds = double(dev->consumedBytes()) / 2000.0;
        EXPECT_NEAR(playedSeconds - elapsed, elapsed * ppm * 1e-6, 0.001) << ppm;
        qarn_output_close(h);
    }
}

TEST(VirtualDevice, CountsAnXrunWhenTheBufferRunsDry) {
    TempDir dir;
    FakeClock clock;
    ClockScope scope(&clock);
    qarn_output* h = openPcm("virtual:" + dir.file("o.raw"), 48000, 16);
    ASSERT_NE(h, nullptr);
    std::vector<char> chunk(1920);
    // 100 ms of audio, enough to fill the 40 ms buffer and make the writer wait for room.
    for (int i = 0; i < 10; ++i) qarn_output_write(h, chunk.data(), 1920);
    uint64_t xruns = 7;
    qarn_output_health(h, &xruns, nullptr, nullptr, nullptr);
    EXPECT_EQ(xruns, 0u) << "a writer that keeps up causes none";
    clock.t += std::chrono::milliseconds(200);  // far longer than the 40 ms buffer
    // The gap lasts five buffers but is one underrun, so the count goes up by one, not by five.
    qarn_output_write(h, chunk.data(), 1920);
    qarn_output_health(h, &xruns, nullptr, nullptr, nullptr);
    EXPECT_EQ(xruns, 1u);
    for (int i = 0; i < 10; ++i) qarn_output_write(h, chunk.data(), 1920);
    qarn_output_health(h, &xruns, nullptr, nullptr, nullptr);
    EXPECT_EQ(xruns, 1u) << "counts grow only with new underruns";
    qarn_output_close(h);
}

// No ClockScope here, so the device runs on its own clock and the test takes real time. One second
// of audio less the buffer should need about 0.96 s; the lower bound catches missing pacing, and
// the wide upper one leaves room for a busy machine.
TEST(VirtualDevice, RealClockPacesLikeADevice) {
    TempDir dir;
    qarn_output* h = openPcm("virtual:" + dir.file("o.raw"), 48000, 16);
    ASSERT_NE(h, nullptr);
    std::vector<char> chunk(480 * 4);
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 100; ++i) qarn_output_write(h, chunk.data(), int(chunk.size()));
    double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_GT(elapsed, 0.5);
    EXPECT_LT(elapsed, 3.0);
    qarn_output_close(h);
}

TEST(VirtualDevice, TraceHasOneLinePerOpenAttempt) {
    TempDir dir;
    std::string trace = dir.file("trace.txt");
    // All opens below name the same trace file, so each attempt must append its line to those
    // before it.
    std::string base = "virtual:" + dir.file("o.raw") + "?rates=48000&bits=16,24&trace=" + trace;
    EXPECT_EQ(qarn_output_open(base.c_str(), 0, 44100, 2, 24, 0, 0, 0, 0, 1, 0, 0), nullptr);
    EXPECT_EQ(qarn_output_open(base.c_str(), 2, 48000, 2, 24, 0, 0, 0, 0, 1, 0, 0), nullptr);
    // A shared request for 32 bits on a device that lists 16 and 24: the trace must show both the
    // asked and the opened depth.
    qarn_output* h = qarn_output_open(base.c_str(), 0, 48000, 2, 32, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_NE(h, nullptr);
    qarn_output_close(h);
    std::string failing = "virtual:" + dir.file("o.raw") + "?fail=1&trace=" + trace;
    EXPECT_EQ(qarn_output_open(failing.c_str(), 0, 48000, 2, 16, 0, 0, 0, 0, 1, 0, 0), nullptr);
    // A name that does not parse must still leave its line in the trace file it gives; trace
    // stands ahead of the bad parameter here.
    std::string unknown = "virtual:" + dir.file("o.raw") + "?trace=" + trace + "&speed=2";
    EXPECT_EQ(qarn_output_open(unknown.c_str(), 0, 48000, 2, 16, 0, 0, 0, 0, 1, 0, 0), nullptr);
    std::string iecName = "virtual:" + dir.file("o.raw") + "?iec=1&trace=" + trace;
    h = qarn_output_open(iecName.c_str(), 0, 48000, 2, 16, 0, 0, 0, 0, 1, 11, 0);
    ASSERT_NE(h, nullptr);
    qarn_output_close(h);

    auto lines = qarn_test::readLines(trace);
    // Six attempts, four refused and two opened. This has to be an ASSERT, as the lines are
    // indexed below.
    ASSERT_EQ(lines.size(), 6u);
    const std::string head = "open backend=0 rate=44100 ch=2 bits=24 float=0 dsd=0 native=0 dsdRate=0 excl=1 "
                             "enc=0 encch=0 -> refused: ";
    EXPECT_EQ(lines[0], head + "rate 44100 not offered");
    // rfind with position 0 can match only at the start, so this is a prefix check.
    EXPECT_EQ(lines[1].rfind("open backend=2 rate=48000 ", 0), 0u) << lines[1];
    EXPECT_NE(lines[1].find("-> refused: backend 2"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2], "open backend=0 rate=48000 ch=2 bits=32 float=0 dsd=0 native=0 dsdRate=0 excl=0 enc=0 "
                        "encch=0 -> ok rate=48000 ch=2 bits=24 float=0 direct=0");
    EXPECT_NE(lines[3].find("-> refused: fail=1"), std::string::npos) << lines[3];
    EXPECT_NE(lines[4].find("-> refused: unknown parameter 'speed'"), std::string::npos) << lines[4];
    // Encoded channels 0 count as 2.
    EXPECT_EQ(lines[5], "open backend=0 rate=48000 ch=2 bits=16 float=0 dsd=0 native=0 dsdRate=0 excl=1 enc=11 "
                        "encch=2 -> ok rate=48000 ch=2 bits=16 float=0 direct=1");
}

TEST(VirtualDevice, RefusedOrUnwritableOpensLeaveNoHandle) {
    TempDir dir;
    // Parent folders are not created, so the output file cannot be opened and the open fails as a
    // whole.
    EXPECT_EQ(openPcm("virtual:" + dir.file("missing/dir/o.raw"), 48000, 16), nullptr);
    EXPECT_EQ(openPcm("virtual:", 48000, 16), nullptr);
    EXPECT_EQ(openPcm("virtual:" + dir.file("o.raw") + "?rates=abc", 48000, 16), nullptr);
}

TEST(OutputLayer, OtherBackendsAndUsbReportNothing) {
    // Without the "virtual:" prefix the name asks for a real device, and the open is expected to
    // give no handle.
    EXPECT_EQ(qarn_output_open("default", 1, 48000, 2, 16, 0, 0, 0, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(qarn_output_open("default", 2, 48000, 2, 16, 0, 0, 0, 0, 1, 0, 0), nullptr);
    EXPECT_LT(qarn_output_usb_fd(), 0);
    EXPECT_EQ(qarn_output_usb_ready(), 0);
    EXPECT_EQ(qarn_output_open_usb(3, 48000, 2, 16, 0, 0, 0, 0, 1), nullptr);
    // A null handle yields an empty string, not a null pointer, so the result can be printed
    // without a check.
    EXPECT_STREQ(qarn_output_name(nullptr), "");
}
