// Conversions measured with the inspector: levels, noise and harmonics, tags, channels, EQ, progress and logs.
#include "audio_inspect.h"
#include "dsdfile.h"
#include "modulator.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

using qet::runEngine;
using qet::TempDir;

// Runs the engine on generated tones and judges the files it leaves, along with its exit code and
// printed lines. Most tests write a WAV with writeTone into a temporary folder, pass a command
// line to runEngine, load the result with loadOk and compare measured levels in dB. An amplitude
// of 0.5 reads as -6.02 dB and 0.25 as -12.04 dB, the reference for nearly all level checks.
// Commands are checked with ASSERT before their output is loaded, as later steps build on those
// files. loadOk itself only records a failure and returns whatever was loaded.
inspect::Audio loadOk(const std::string& path) {
    inspect::Audio a;
    std::string err;
    EXPECT_TRUE(inspect::load(path, a, err)) << path << ": " << err;
    return a;
}

// Level of the tone at f in one channel. Channels count from 0, so 1 is the right one of a stereo
// pair, and the caller must make sure the channel exists before asking for it.
double levelOf(const inspect::Audio& a, int ch, double f = 1000.0) {
    return inspect::measure(a.ch[ch], a.rate, f).levelDb;
}

TEST(EngineConvert, RoundTripKeepsToneLevelAndBand) {
    TempDir t;
    qet::writeTone(t / "in.wav", 1.0, {0.5, 0.5});
    struct Case {
        std::string dsd, pcm;
        std::vector<std::string> extra;
        // Upper limit for the noise relative to the tone, set per case because the output format
        // and DSD rate decide how low it can get.
        double maxNoise;
    };
    const std::vector<Case> cases = {
        {"a.dsf", "a.wav", {"--oversampling", "64"}, -105.0},
        {"b.dff", "b.flac", {"--oversampling", "64"}, -90.0},  // FLAC holds 24 bits
        {"c.dsf", "c.w64", {"--oversampling", "128", "--dsd-family", "48"}, -110.0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> fwd{"-i", t / "in.wav", t / c.dsd};
        fwd.insert(fwd.end(), c.extra.begin(), c.extra.end());
        const auto f = runEngine(fwd);
        ASSERT_EQ(f.rc, 0) << f.err;
        const auto dsd = loadOk(t / c.dsd);
        // Only the third case asks for the 48 kHz family: 48000 x 128 is 6,144,000, while the
        // others run at 44100 x 64, or 2,822,400.
        const double expectRate = c.dsd == "c.dsf" ? 48000.0 * 128 : 44100.0 * 64;
        EXPECT_EQ(dsd.dsdRate, expectRate);
        EXPECT_EQ(dsd.channels, 2);
        const auto r = runEngine({"--reverse", "-i", t / c.dsd, t / c.pcm});
        ASSERT_EQ(r.rc, 0) << r.err;
        const auto pcm = loadOk(t / c.pcm);
        for (int ch = 0; ch < 2; ++ch) {
            const inspect::Tone tone = inspect::measure(pcm.ch[ch], pcm.rate, 1000.0);
            // The tone went in at amplitude 0.5, and 20 log10(0.5) is -6.02. Both channels are
            // measured so that a fault in one can't hide behind the other.
            EXPECT_NEAR(tone.levelDb, -6.02, 0.5) << c.pcm;
            EXPECT_LT(tone.noiseDbc, c.maxNoise) << c.pcm;
            EXPECT_LT(tone.thdDbc, -100.0) << c.pcm;
        }
    }
}

// Every order the loop takes stays stable and its bit density follows the input (ones = (1 + x) / 2).
TEST(EngineModulator, EveryOrderTracksItsInput) {
    for (int order = 1; order <= qe::SigmaDelta::kMaxOrder; ++order) {
        const qe::NoiseTransfer ntf = qe::designNoiseTransfer(order, 44100.0 * 64, 20000.0, 1.3);
        // 1.3 is the gain limit passed to the design; the tiny margin allows for rounding.
        EXPECT_LE(ntf.outOfBandGain, 1.3 + 1e-6) << order;
        qe::SigmaDelta sd(ntf);
        for (const double x : {0.25, -0.4}) {
            const std::vector<double> in(16384, x);
            std::vector<uint8_t> bits(in.size() + 2);  // eight steps per sample: one byte each
            // The first call ramps from 0 to x; the density is taken over the second.
            sd.runInterpolated(in.data(), in.size(), 8, bits.data(), false);
            const size_t n = sd.runInterpolated(in.data(), in.size(), 8, bits.data(), false);
            ASSERT_EQ(n, in.size());
            size_t ones = 0;
            for (size_t i = 0; i < n; ++i) ones += static_cast<size_t>(__builtin_popcount(bits[i]));
            // For x = 0.25 the expected share of ones is 0.625, and for -0.4 it is 0.3. Each
            // output byte holds eight one-bit steps, hence the 8 in the divisor.
            EXPECT_NEAR(static_cast<double>(ones) / (8.0 * static_cast<double>(n)), (1.0 + x) / 2.0, 0.002)
                << "order " << order << ", input " << x;
        }
        // One modulator serves both inputs, so the count covers the ramps as well as the steady
        // parts.
        EXPECT_EQ(sd.resets(), 0u) << order;
    }
}

TEST(EngineConvert, DsfHeaderTagsAndExactLength) {
    TempDir t;
    qet::writeTone(t / "in.wav", 0.5, {0.25});
    const auto r = runEngine(
        {"-i", t / "in.wav", "--artist", "Ärtist", "--title", "Tïtle", "--album", "Al", "--track", "3", t / "o.dsf"});
    ASSERT_EQ(r.rc, 0) << r.err;
    const auto a = loadOk(t / "o.dsf");
    // Half a second at 44100 Hz is 22050 samples, each becoming 64 bits: 1,411,200 in all, with no
    // block padding counted.
    EXPECT_EQ(a.dsdSamples, 22050u * 64u);
    EXPECT_EQ(a.artist, "Ärtist");
    EXPECT_EQ(a.title, "Tïtle");
    // File size: 92 header bytes, whole 4096-byte blocks, then the tag.
    struct stat st {};
    ASSERT_EQ(::stat((t / "o.dsf").c_str(), &st), 0);
    // Rounds up to whole blocks: 1,411,200 bits are 176,400 bytes, which need 44 blocks or 180,224
    // bytes. With a single channel there is nothing further to multiply by.
    const uint64_t blocks = (22050u * 64u / 8 + 4095) / 4096;
    // The tag's size is taken from the engine's own builder given the same fields, so the check
    // covers the file layout and not the tag's encoding.
    const size_t tag = qe::buildId3(qe::Tags{"Ärtist", "Tïtle", "Al", "", "", "", "3"}).size();
    EXPECT_EQ(static_cast<uint64_t>(st.st_size), 92 + blocks * 4096 + tag);
    // A DFF carries the artist and title chunks, also when empty.
    const auto d = runEngine({"-i", t / "in.wav", "--artist", "", "--title", "", t / "o.dff"});
    ASSERT_EQ(d.rc, 0) << d.err;
    std::ifstream f(t / "o.dff", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), {});
    EXPECT_NE(bytes.find("DIAR"), std::string::npos);
    EXPECT_NE(bytes.find("DITI"), std::string::npos);
}

TEST(EngineConvert, GainChannelsAndEq) {
    TempDir t;
    // A tone on the left and silence on the right make it visible which channel ended up where.
    qet::writeTone(t / "lr.wav", 0.5, {0.5, 0.0});
    // Swap: the tone moves to the right channel; --absdb lowers it.
    auto r = runEngine({"-i", t / "lr.wav", "--swap-channels", "--absdb", "-6", t / "s.dsf"});
    ASSERT_EQ(r.rc, 0) << r.err;
    auto a = loadOk(t / "s.dsf");
    // The tone starts at -6.02 dB, and 6 dB less lands within the tolerance around -12.04.
    EXPECT_NEAR(levelOf(a, 1), -12.04, 0.2);
    EXPECT_LT(levelOf(a, 0), -100.0);
    // Reset to four channels copies the front pair to the rear.
    r = runEngine({"-i", t / "lr.wav", "--resetchannels", "4", "--quad", t / "q.dsf"});
    ASSERT_EQ(r.rc, 0) << r.err;
    a = loadOk(t / "q.dsf");
    ASSERT_EQ(a.channels, 4);
    // Channel 2 is the first of the rear pair and has to carry the left tone.
    EXPECT_NEAR(levelOf(a, 2), -6.02, 0.2);
    // A +6 dB peaking band at the tone's frequency, and --abs as a factor.
    r = runEngine({"-i", t / "lr.wav", "--eq", "1000,6.0,1.0q", "--abs", "0.5", t / "e.dsf"});
    ASSERT_EQ(r.rc, 0) << r.err;
    a = loadOk(t / "e.dsf");
    // The band adds 6 dB and the factor 0.5 takes 6.02 away, so the level stays practically where
    // it began.
    EXPECT_NEAR(levelOf(a, 0), -6.02, 0.3);
    // A bad band is a usage error.
    r = runEngine({"-i", t / "lr.wav", "--eq", "1000,x,1q", t / "x.dsf"});
    EXPECT_EQ(r.rc, -2);
    EXPECT_TRUE(r.errHas("[engine] bad --eq band"));
}

// The whole range the window offers: DSD up to 8192 times the family rate, and up to eight channels (in DFF).
TEST(EngineConvert, HighestRatesAndChannelCountsOfTheWindow) {
    TempDir t;
    // A tenth of a second keeps the files manageable: at 8192 times the rate it is already about
    // 4.5 MB per channel.
    qet::writeTone(t / "in.wav", 0.1, {0.5, 0.5});
    for (const char* os : {"4096", "8192"}) {
        SCOPED_TRACE(os);
        const std::string dsd = t / (std::string(os) + ".dsf"), pcm = t / (std::string(os) + ".wav");
        auto r = runEngine({"-i", t / "in.wav", "--oversampling", os, dsd});
        ASSERT_EQ(r.rc, 0) << r.err;
        EXPECT_EQ(loadOk(dsd).dsdRate, 44100u * static_cast<uint32_t>(std::stoi(os)));
        r = runEngine({"--reverse", "-i", dsd, pcm});
        ASSERT_EQ(r.rc, 0) << r.err;
        EXPECT_NEAR(levelOf(loadOk(pcm), 1), -6.02, 0.3);
    }
    // These counts go to DFF because a DSF file holds at most six channels, as the exit code test
    // shows.
    for (int n : {7, 8}) {
        SCOPED_TRACE(n);
        const std::string dff = t / ("c" + std::to_string(n) + ".dff"), pcm = t / ("c" + std::to_string(n) + ".wav");
        auto r = runEngine({"-i", t / "in.wav", "--resetchannels", std::to_string(n), dff});
        ASSERT_EQ(r.rc, 0) << r.err;
        const auto a = loadOk(dff);
        ASSERT_EQ(a.channels, n);
        // The last channel has to carry the tone too, although the input has only two.
        EXPECT_NEAR(levelOf(a, n - 1), -6.02, 0.3);
        r = runEngine({"--reverse", "-i", dff, pcm});
        ASSERT_EQ(r.rc, 0) << r.err;
        EXPECT_EQ(loadOk(pcm).channels, n);
    }
}

TEST(EngineConvert, DxdWritesPcmAtEightTimesTheFamilyRate) {
    TempDir t;
    qet::writeTone(t / "in.wav", 0.5, {0.5, 0.5});
    const auto r = runEngine({"-i", t / "in.wav", "--dxd", t / "o.dsf"});
    ASSERT_EQ(r.rc, 0) << r.err;
    // The command names o.dsf, yet the PCM result is found beside it under the .wav extension.
    const auto a = loadOk(t / "o.wav");
    EXPECT_EQ(a.rate, 352800.0);
    EXPECT_NEAR(levelOf(a, 0), -6.02, 0.1);
}

TEST(EngineConvert, DsdInputIsDecodedAndModulatedAgain) {
    TempDir t;
    qet::writeTone(t / "in.wav", 0.5, {0.5, 0.25});
    ASSERT_EQ(runEngine({"-i", t / "in.wav", "--title", "Kept", t / "a.dsf"}).rc, 0);
    const auto r = runEngine({"-i", t / "a.dsf", "--oversampling", "256", "--metadata-from-input", t / "b.dff"});
    ASSERT_EQ(r.rc, 0) << r.err;
    const auto a = loadOk(t / "b.dff");
    EXPECT_EQ(a.dsdRate, 44100u * 256u);
    EXPECT_EQ(a.title, "Kept");
    // Different levels per side show that the channels keep their places through decoding and a
    // second modulation.
    EXPECT_NEAR(levelOf(a, 0), -6.02, 0.2);
    EXPECT_NEAR(levelOf(a, 1), -12.04, 0.2);
}

TEST(EngineConvert, ReverseTrimsIdleTailAndKeepsHeadroom) {
    TempDir t;
    qet::writeTone(t / "in.wav", 0.5, {0.5});
    ASSERT_EQ(runEngine({"-i", t / "in.wav", t / "a.dsf"}).rc, 0);
    // The same audio followed by 0.25 s of the idle pattern.
    qe::DsdReader reader;
    std::string err;
    ASSERT_EQ(reader.open(qe::openFileSource(t / "a.dsf", err), err), 0) << err;
    std::vector<std::vector<uint8_t>> bytes;
    // The request is far larger than the 176,400 bytes of the half-second file, so a single read
    // is meant to fetch all the audio.
    ASSERT_GT(reader.read(bytes, 1u << 20), 0);
    // One-bit samples at 44100 x 64 per second, divided by 8 for bytes and by 4 for a quarter
    // second, give 88,200 bytes.
    const size_t audio = bytes[0].size(), idle = 44100 * 64 / 8 / 4;
    bytes[0].resize(audio + idle, 0x69);
    {
        qe::DsdWriter w;
        ASSERT_TRUE(w.open(t / "padded.dsf", false, 1, 44100 * 64, err)) << err;
        ASSERT_TRUE(w.write({bytes[0].data()}, bytes[0].size()));
        // finish takes the length in one-bit samples per channel, hence the bytes times 8.
        ASSERT_TRUE(w.finish(bytes[0].size() * 8, qe::Tags{}));
    }
    auto r = runEngine({"--reverse", "-i", t / "padded.dsf", t / "full.wav"});
    ASSERT_EQ(r.rc, 0) << r.err;
    r = runEngine({"--reverse", "-i", t / "padded.dsf", "--trim-tail-padding", "--headroom", t / "trim.wav"});
    ASSERT_EQ(r.rc, 0) << r.err;
    const auto full = loadOk(t / "full.wav"), trim = loadOk(t / "trim.wav");
    // The output runs at 88200 Hz, so half a second of tone plus the quarter-second tail is 66,150
    // samples.
    EXPECT_EQ(full.ch[0].size(), 88200u * 3 / 4);
    // Without the tail 44,100 samples remain; two either way are tolerated where the cut falls.
    EXPECT_NEAR(static_cast<double>(trim.ch[0].size()), 88200.0 / 2, 2.0);
    // The difference between the two files isolates --headroom, which has to lower the tone by 3
    // dB.
    EXPECT_NEAR(levelOf(trim, 0) - levelOf(full, 0), -3.0, 0.05);
}

TEST(EngineConvert, ProgressLinesAndLog) {
    TempDir t;
    qet::writeTone(t / "in.wav", 2.0, {0.5, 0.5});
    // --hrtf is given twice on purpose: the note checked below must list it once.
    const auto r = runEngine({"-i", t / "in.wav", "--log-file", t / "e.log", "--hrtf", "ms", "--dehum", "--taps", "64",
                              "--hrtf", "ms", t / "o.dsf"});
    ASSERT_EQ(r.rc, 0) << r.err;
    // Starting below zero lets a first line of 0 % pass the rising check.
    double last = -1;
    int progress = 0;
    for (const auto& line : r.outLines) {
        if (line.rfind("[PROGRESS] ", 0) == 0) {
            ++progress;
            ASSERT_EQ(line.back(), '%') << line;
            // A comma would mean the number was printed with a locale's decimal sign, which
            // programs reading these lines could misparse.
            ASSERT_EQ(line.find(','), std::string::npos) << line;
            // Skips the 11 characters of the prefix; stod then stops at the percent sign.
            const double v = std::stod(line.substr(11));
            EXPECT_GE(v, last) << line;
            last = v;
        } else {
            // Apart from progress, a line on standard output must carry the engine's prefix.
            EXPECT_EQ(line.rfind("[engine] ", 0), 0u) << line;
        }
    }
    EXPECT_GT(progress, 2);
    EXPECT_EQ(last, 100.0);
    EXPECT_TRUE(r.outHas("[engine] modulator: 7th-order"));
    // One plain note names every option without effect, each once; nothing of it reads as an error.
    int notes = 0;
    for (const auto& l : r.outLines) notes += l.find("note:") != std::string::npos;
    EXPECT_EQ(notes, 1) << r.out;
    EXPECT_TRUE(r.hasOutLine("[engine] note: accepted but not applied by this engine: --hrtf, --dehum, --taps"))
        << r.out;
    EXPECT_FALSE(r.errHas("note:")) << r.err;
    // Every job appends to the log, which is private to the user.
    ASSERT_EQ(runEngine({"-i", t / "in.wav", "--log-file", t / "e.log", t / "o2.dsf"}).rc, 0);
    struct stat st {};
    ASSERT_EQ(::stat((t / "e.log").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::ifstream f(t / "e.log");
    std::string log((std::istreambuf_iterator<char>(f)), {});
    // The first job's output name must still be there after the second job, which proves that the
    // log is not started afresh.
    EXPECT_NE(log.find("o.dsf"), std::string::npos);
    EXPECT_NE(log.find("o2.dsf"), std::string::npos);
    EXPECT_EQ(log.find("[PROGRESS]"), std::string::npos);
}

TEST(EngineConvert, LogFileSymlinkIsNotFollowed) {
    TempDir t;
    qet::writeTone(t / "in.wav", 0.2, {0.5});
    { std::ofstream(t / "target.txt") << "keep\n"; }
    std::filesystem::create_symlink(t / "target.txt", t / "link.log");
    const auto r = runEngine({"-i", t / "in.wav", "--log-file", t / "link.log", t / "o.dsf"});
    // The refused log costs only a message; the conversion itself goes on and succeeds.
    EXPECT_EQ(r.rc, 0);
    EXPECT_TRUE(r.errHas("symbolic link"));
    std::ifstream f(t / "target.txt");
    std::string text((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(text, "keep\n");
}

TEST(EngineConvert, ExitCodes) {
    TempDir t;
    qet::writeTone(t / "in.wav", 0.2, {0.5});
    { std::ofstream(t / "song.m4a") << "....ftypM4A "; }
    struct Case {
        std::vector<std::string> args;
        int rc;
        // Text that standard error must contain, so that a right code given for the wrong reason
        // still fails.
        const char* needle;
    };
    // A channel count of 9 is refused as an option value with -2, whereas 7 is valid in itself and
    // fails with -20 only because the output is a DSF file.
    const std::vector<Case> cases = {
        {{"-i", t / "in.wav", "--bogus", t / "o.dsf"}, -2, "[engine] unknown option: --bogus"},
        {{"-i", t / "in.wav", "--oversampling", "100", t / "o.dsf"}, -2, "bad value for --oversampling"},
        {{"-i", t / "in.wav", "--dst", t / "o.dff"}, -30, "[engine] --dst refused: this engine has no DST encoder"},
        {{"-i", t / "in.wav", "--oversampling", "16384", t / "o.dsf"}, -2, "(a power of two from 16 to 8192)"},
        {{"-i", t / "in.wav", "--resetchannels", "9", t / "o.dff"}, -2, "bad value for --resetchannels: 9"},
        {{"-i", t / "in.wav", "--resetchannels", "7", t / "o.dsf"}, -20, "a DSF file holds 1 to 6 channels, not 7"},
        {{"--record", "--record-device", "virtual:sine-1k"}, -2, "needs the output .dsf path"},
        {{"-i", t / "missing.wav", t / "o.dsf"}, -10, "[engine] cannot read"},
        {{"-i", t / "song.m4a", t / "o.dsf"}, -55, "external decoder"},
        {{"-i", t / "in.wav", t / "no/such/dir/o.dsf"}, -20, "[engine] cannot create"},
        {{"-i", t / "in.wav", t / "in.wav", "--dxd"}, -20, "overwrite the input"},
        {{"-i", t / "in.wav", t / "o.mp3"}, -2, "must end in .dsf or .dff"},
    };
    for (const Case& c : cases) {
        const auto r = runEngine(c.args);
        // EXPECT lets the remaining cases run after a mismatch, and the needle tells them apart in
        // the report.
        EXPECT_EQ(r.rc, c.rc) << c.needle << "\n" << r.err;
        EXPECT_TRUE(r.errHas(c.needle)) << c.needle << "\n" << r.err;
    }
}

}  // namespace
