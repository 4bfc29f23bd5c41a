// Truncated and hostile files: a clear "[engine]" line and -10 (or -30 for DST), never a crash.
#include "audio_inspect.h"
#include "cue.h"
#include "dsdfile.h"
#include "tags.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <random>

namespace {

using Bytes = std::vector<uint8_t>;

// Writes the low n bytes of v, least significant first, as DSF and WAV store their numbers: 1000
// over four bytes becomes E8 03 00 00. The checked at() throws if a field would fall outside the
// buffer, so a fixture that is too short fails the test instead of corrupting memory. n must not
// exceed 8, the width of v.
void putLe(Bytes& b, size_t at, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) b.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
}
// The same for DFF and ID3 fields, which put the most significant byte first.
void putBe(Bytes& b, size_t at, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) b.at(at + i) = static_cast<uint8_t>(v >> (8 * (n - 1 - i)));
}

// The stream is a temporary, so it is flushed and closed when the statement ends and the engine
// can open the file straight afterwards.
void save(const std::string& path, const Bytes& b) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Stream-buffer iterators copy raw bytes without skipping whitespace. A file that can't be opened
// yields an empty vector, not an error.
Bytes load(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(f)), {});
}

// A small valid DSF and DFF made by the engine itself.
struct Files {
    qet::TempDir dir;
    Bytes dsf, dff;
    // The exit codes are not looked at here: a failed conversion shows up as an empty or short
    // vector. The artist and title give the DSF the ID3 tag that one of the damage cases looks
    // for.
    Files() {
        qet::writeTone(dir / "in.wav", 0.1, {0.5, 0.5});
        qet::runEngine({"-i", dir / "in.wav", "--artist", "A", "--title", "T", dir / "ok.dsf"});
        qet::runEngine({"-i", dir / "in.wav", dir / "ok.dff"});
        dsf = load(dir / "ok.dsf");
        dff = load(dir / "ok.dff");
    }
    // Every call reuses the names x.ext and x.wav, so a result that is needed later has to be
    // loaded before the next call.
    int reverse(const Bytes& b, const std::string& ext, std::string* err = nullptr) {
        save(dir / ("x" + ext), b);
        const auto r = qet::runEngine({"--reverse", "-i", dir / ("x" + ext), dir / "x.wav"});
        if (err) *err = r.err;
        return r.rc;
    }
};

// Searches bytes, not the chunk structure, and returns the first match or npos. The ids used here
// sit in headers ahead of the audio, except for the ID3 tag, which a DSF keeps at its end.
size_t findChunk(const Bytes& b, const char* id) {
    const size_t n = std::strlen(id);
    for (size_t i = 0; i + n <= b.size(); ++i)
        if (std::memcmp(&b[i], id, n) == 0) return i;
    return std::string::npos;
}

TEST(EngineHostile, DamagedDsdHeaders) {
    Files f;
    // The fixed DSF headers take 92 bytes: 28 for the DSD chunk, 52 for fmt and 12 for the start
    // of data. The offsets patched below all lie within them.
    ASSERT_GT(f.dsf.size(), 92u);
    // The undamaged file must convert, or a -10 further down would prove nothing about the damage.
    ASSERT_EQ(f.reverse(f.dsf, ".dsf"), 0);
    struct Case {
        const char* what;
        Bytes bytes;
        const char* ext;
        int rc;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, ".dsf", -10});
    cases.push_back({"magic only", Bytes(f.dsf.begin(), f.dsf.begin() + 10), ".dsf", -10});
    cases.push_back({"header only", Bytes(f.dsf.begin(), f.dsf.begin() + 92), ".dsf", -10});
    {
        Bytes b = f.dsf;
        putLe(b, 52, 1000, 4);
        cases.push_back({"1000 channels", b, ".dsf", -10});
    }
    {
        Bytes b = f.dsf;
        putLe(b, 72, 1u << 30, 4);
        cases.push_back({"huge block size", b, ".dsf", -10});
    }
    {
        Bytes b = f.dsf;
        putLe(b, 56, 0, 4);
        cases.push_back({"rate 0", b, ".dsf", -10});
    }
    {
        Bytes b = f.dsf;
        putLe(b, 32, ~0ull, 8);
        cases.push_back({"fmt size beyond the file", b, ".dsf", -10});
    }
    {
        Bytes b = f.dsf;
        // A DSF chunk size counts its own 12-byte header, so 3 is smaller than any real chunk can
        // be, and subtracting 12 from it unsigned would wrap to a huge length.
        putLe(b, 84, 3, 8);
        cases.push_back({"data chunk too small", b, ".dsf", -10});
    }
    {
        Bytes b = f.dsf;
        // Sample count and chunk size both become 2^63 - 1, the largest value that is still
        // positive as a signed 64-bit number. The two fields agree with each other and only the
        // real file length contradicts them.
        putLe(b, 64, ~0ull >> 1, 8);
        putLe(b, 84, ~0ull >> 1, 8);
        cases.push_back({"data chunk beyond the file", b, ".dsf", -10});
    }
    {
        Bytes b = f.dsf;
        putLe(b, 20, ~0ull, 8);
        // Tags are optional: a bad pointer to them, or a bad frame inside them as in the next
        // case, must not stop the audio from being converted.
        cases.push_back({"metadata pointer beyond the file", b, ".dsf", 0});
    }
    {
        Bytes b = f.dsf;
        const size_t id3 = findChunk(b, "ID3");
        ASSERT_NE(id3, std::string::npos);
        putBe(b, id3 + 14, 0x7f7f7f7f, 4);  // first frame claims 256 MiB
        cases.push_back({"ID3 frame larger than the tag", b, ".dsf", 0});
    }
    // Twelve bytes hold the outer id and its 64-bit size, but not the form type that follows.
    cases.push_back({"DFF magic only", Bytes(f.dff.begin(), f.dff.begin() + 12), ".dff", -10});
    {
        Bytes b = f.dff;
        putBe(b, findChunk(b, "PROP") + 4, ~0ull, 8);
        cases.push_back({"DFF PROP beyond the file", b, ".dff", -10});
    }
    {
        Bytes b = f.dff;
        // A DFF chunk has a 4-byte id and an 8-byte size, so its content starts at +12; in CHNL
        // that is the two-byte channel count.
        putBe(b, findChunk(b, "CHNL") + 12, 0, 2);
        cases.push_back({"DFF without channels", b, ".dff", -10});
    }
    {
        Bytes b = f.dff;
        // Both compression ids are four bytes long, so every chunk size stays valid and the
        // compression type alone leads to -30.
        std::memcpy(&b[findChunk(b, "CMPR") + 12], "DST ", 4);
        cases.push_back({"DFF with DST", b, ".dff", -30});
    }
    {
        Bytes b = f.dff;
        b.resize(b.size() / 2);
        cases.push_back({"DFF cut in half", b, ".dff", -10});
    }
    cases.push_back({"WAV that is not one", Bytes{'R', 'I', 'F', 'F', 1, 2, 3}, ".dsf", -10});
    for (const Case& c : cases) {
        std::string err;
        EXPECT_EQ(f.reverse(c.bytes, c.ext, &err), c.rc) << c.what << "\n" << err;
        if (c.rc != 0) {
            EXPECT_NE(err.find("[engine] "), std::string::npos) << c.what;
        }
    }
}

TEST(EngineHostile, MutatedHeadersNeverCrash) {
    Files f;
    // The fixed seed repeats the same mutations on each run, so a failure can be reproduced.
    std::mt19937 rng(1234);
    for (const Bytes* src : {&f.dsf, &f.dff}) {
        const std::string ext = src == &f.dsf ? ".dsf" : ".dff";
        for (int i = 0; i < 40; ++i) {
            Bytes b = *src;
            const int edits = 1 + static_cast<int>(rng() % 4);
            // One to four bytes change within the first 160, which covers the DSF headers and a
            // little of the audio behind them.
            for (int k = 0; k < edits; ++k) b[rng() % std::min<size_t>(b.size(), 160)] = static_cast<uint8_t>(rng());
            // About one file in four is also cut to a random shorter length, possibly to nothing.
            if (rng() % 4 == 0) b.resize(rng() % b.size());
            const int rc = f.reverse(b, ext);
            EXPECT_TRUE(rc == 0 || rc == -10 || rc == -30 || rc == -2) << rc;
        }
    }
}

TEST(EngineHostile, Id3AndCueParsers) {
    qe::Tags t;
    const Bytes good = qe::buildId3(qe::Tags{"Artist", "Title", "", "", "2001", "c", "4"});
    ASSERT_TRUE(qe::parseId3(good.data(), good.size(), t));
    EXPECT_EQ(t.artist, "Artist");
    EXPECT_EQ(t.year, "2001");
    EXPECT_EQ(t.comment, "c");
    for (size_t cut = 0; cut < good.size(); ++cut) {
        qe::Tags x;
        // The result is ignored because a prefix may or may not hold usable tags; the call only
        // has to return.
        qe::parseId3(good.data(), cut, x);  // any prefix is read safely
    }
    Bytes v2 = good;
    // Byte 3 of an ID3v2 header is the major version. Version 2.2 has shorter frame headers and
    // must be refused, not misread.
    v2[3] = 2;
    EXPECT_FALSE(qe::parseId3(v2.data(), v2.size(), t));

    struct Case {
        const char* text;
        const char* needle;
    };
    // Index times are minutes:seconds:frames with 75 frames to a second, so 74 is the last valid
    // frame and 59 the last valid second.
    const std::vector<Case> cues = {
        {"", "no audio track"},
        {"TRACK 01 AUDIO\nINDEX 01 00:00:00\n", "TRACK before any FILE"},
        {"FILE a.wav WAVE\nTRACK 00 AUDIO\n", "bad track number"},
        {"FILE a.wav WAVE\nTRACK 100 AUDIO\n", "bad track number"},
        {"FILE a.wav WAVE\nTRACK 02 AUDIO\nINDEX 01 00:00:00\nTRACK 01 AUDIO\n", "out of order"},
        {"FILE a.wav WAVE\nTRACK 01 AUDIO\nINDEX 01 00:99:00\n", "bad INDEX"},
        {"FILE a.wav WAVE\nTRACK 01 AUDIO\nINDEX 01 00:00:75\n", "bad INDEX"},
        {"INDEX 01 00:00:00\n", "INDEX outside a track"},
        {"FILE \"unterminated\nTRACK 01 MODE1/2352\nINDEX 01 00:00:00\n", "no audio track"},
    };
    for (const Case& c : cues) {
        qe::CueSheet s;
        std::string err;
        EXPECT_FALSE(qe::parseCue(c.text, s, err)) << c.text;
        EXPECT_NE(err.find(c.needle), std::string::npos) << c.text << " -> " << err;
    }
    std::string path;
    int track;
    EXPECT_FALSE(qe::parseCueUrl("cdda://cue:?track=1", path, track));
    EXPECT_FALSE(qe::parseCueUrl("cdda://cue:/a.cue?track=x", path, track));
    // A question mark inside the path must stay there: only the one that starts the track
    // parameter ends the path.
    EXPECT_TRUE(qe::parseCueUrl("cdda://cue:/a?b.cue?track=12", path, track));
    EXPECT_EQ(path, "/a?b.cue");
    EXPECT_EQ(track, 12);
}

TEST(EngineHostile, OversizedCueSheetIsRefused) {
    qet::TempDir t;
    {
        std::ofstream f(t / "big.cue");
        // Two MiB of blanks contain no faulty cue line, so the message checked below can only come
        // from the size limit.
        f << std::string(2u << 20, ' ');
    }
    const auto r = qet::runEngine({"-i", "cdda://cue:" + (t / "big.cue") + "?track=1", t / "o.dsf"});
    EXPECT_EQ(r.rc, -10);
    EXPECT_TRUE(r.errHas("too large for a cue sheet"));
}

}  // namespace

// A file cut in the middle of its audio: what is there is converted, a warning says how much is
// missing, and the job ends with -10 so that the window shows the failure.
TEST(EngineHostile, TruncatedInputConvertsWhatIsThereAndFails) {
    Files f;
    qet::writeTone(f.dir / "tone.wav", 1.0, {0.5, 0.5}, 1000.0, 44100, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    ASSERT_EQ(qet::runEngine({"-i", f.dir / "tone.wav", f.dir / "tone.dsf"}).rc, 0);
    ASSERT_EQ(qet::runEngine({"-i", f.dir / "tone.wav", f.dir / "tone.dff"}).rc, 0);
    qet::writeTone(f.dir / "tone.flac", 1.0, {0.5, 0.5}, 1000.0, 44100, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    // Compressed frames are not all of one size: a cut FLAC holds roughly, not exactly, 60 %.
    struct Case {
        const char* name;
        const char* out;
        bool reverse;
        double presentSeconds, tolerance;
    };
    for (const Case c : {Case{"tone.wav", "w.dsf", false, 0.6, 0.02}, Case{"tone.dsf", "s.wav", true, 0.6, 0.02},
                         Case{"tone.dff", "d.wav", true, 0.6, 0.02}, Case{"tone.dff", "d.dsf", false, 0.6, 0.02},
                         Case{"tone.flac", "f.dsf", false, 0.6, 0.1}}) {
        SCOPED_TRACE(std::string(c.name) + " -> " + c.out);
        Bytes b = load(f.dir / c.name);
        const std::string cut = f.dir / ("cut-" + std::string(c.name));
        // Multiplying before dividing keeps the integer arithmetic at 60 %; 6 / 10 on its own
        // would be 0.
        b.resize(b.size() * 6 / 10);
        save(cut, b);
        std::vector<std::string> args{"-i", cut, f.dir / c.out};
        if (c.reverse) args.insert(args.begin(), "--reverse");
        const auto r = qet::runEngine(args);
        EXPECT_EQ(r.rc, -10) << r.err;
        // back() on an empty list is undefined, so the test has to stop here if nothing was
        // printed.
        ASSERT_FALSE(r.errLines.empty());
        const std::string& last = r.errLines.back();
        // The text ends after "0.4" on purpose: it accepts any missing time from 0.40 to 0.49 s,
        // which leaves room for headers and uneven FLAC frames.
        EXPECT_NE(last.find("[engine] the input is truncated: '" + cut + "' announces 1.00 s of audio, but 0.4"),
                  std::string::npos)
            << last;
        EXPECT_NE(last.find(" s that are there"), std::string::npos) << last;
        inspect::Audio a;
        std::string err;
        ASSERT_TRUE(inspect::load(f.dir / c.out, a, err)) << err;
        const double seconds = static_cast<double>(a.ch[0].size()) / a.rate;
        EXPECT_NEAR(seconds, c.presentSeconds, c.tolerance);
    }
    // Written as a stream (data size 0xFFFFFFFF): nothing is announced, nothing is missing.
    Bytes b = load(f.dir / "tone.wav");
    putLe(b, findChunk(b, "data") + 4, 0xffffffffu, 4);
    save(f.dir / "stream.wav", b);
    const auto r = qet::runEngine({"-i", f.dir / "stream.wav", f.dir / "stream.dsf"});
    EXPECT_EQ(r.rc, 0) << r.err;
    EXPECT_FALSE(r.errHas("truncated")) << r.err;
}

// A DSF header that counts more samples than its data holds: the zero padding of the last block is not
// audio (it would decode as a full-scale click), so the output is exactly that of the honest file.
TEST(EngineHostile, DsfSampleCountBeyondItsDataStopsAtTheData) {
    Files f;
    ASSERT_EQ(f.reverse(f.dsf, ".dsf"), 0);
    // Kept now, because the second reverse() overwrites x.wav.
    const Bytes honest = load(f.dir / "x.wav");
    Bytes b = f.dsf;
    uint64_t samples = 0;
    // Reads the little-endian count from its highest byte down, the inverse of putLe.
    for (int i = 7; i >= 0; --i) samples = (samples << 8) | b[64 + static_cast<size_t>(i)];
    // A block holds 4096 bytes, or 32768 one-bit samples, per channel. An exact multiple would
    // leave no padding to test.
    ASSERT_NE(samples % (4096 * 8), 0u) << "the fixture needs a padded last block";
    // 200000 extra samples are more than six blocks, so the claim runs past the padding however
    // full the last block is.
    putLe(b, 64, samples + 200000, 8);
    std::string err;
    EXPECT_EQ(f.reverse(b, ".dsf", &err), 0) << err;
    EXPECT_NE(err.find("note: the header announces " + std::to_string(samples + 200000) +
                       " samples per channel, the data holds " + std::to_string(samples)),
              std::string::npos)
        << err;
    EXPECT_TRUE(load(f.dir / "x.wav") == honest);
}
