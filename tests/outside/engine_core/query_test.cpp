// Queries and the disc listing through the C entry points (two-call buffer pattern), and cue tracks converted.
#include "audio_inspect.h"
#include "qarn_engine_core.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace {

// Asks for the length with a null buffer, then fetches the text into a buffer of that length plus
// one. A negative first answer goes back through rc with an empty string, so callers test rc
// before they use the text.
std::string twoCalls(int (*fn)(const char*, char*, int), const char* arg, int& rc) {
    rc = fn(arg, nullptr, 0);
    if (rc < 0) return {};
    // The 'x' filling makes the check for '\0' at index rc meaningful: a zeroed buffer would pass
    // even if the call wrote no terminator.
    std::vector<char> buf(static_cast<size_t>(rc) + 1, 'x');
    const int m = fn(arg, buf.data(), static_cast<int>(buf.size()));
    EXPECT_EQ(m, rc) << "the answer changed between the two calls";
    EXPECT_EQ(buf[static_cast<size_t>(rc)], '\0');
    // A negative second answer becomes an empty string; cast straight to size_t it would be an
    // enormous length.
    return std::string(buf.data(), static_cast<size_t>(std::max(0, m)));
}

TEST(EngineQuery, VersionAndDevicesFollowTheBufferPattern) {
    int rc;
    const std::string v = twoCalls(qarn_engine_query, "version", rc);
    ASSERT_GT(rc, 0);
    EXPECT_NE(v.find("QarnEngine stand-in"), std::string::npos);
    EXPECT_NE(v.find("libsndfile"), std::string::npos);
    EXPECT_NE(v.find("libsoxr"), std::string::npos);
    EXPECT_NE(v.find("ALSA"), std::string::npos);

    const std::string d = twoCalls(qarn_engine_query, "list-devices", rc);
    ASSERT_GT(rc, 0);
    EXPECT_NE(d.find("Available audio OUTPUT devices"), std::string::npos);
    EXPECT_NE(d.find("[0] default (ALSA)\n"), std::string::npos);
    // The virtual devices are always listed, sound card or not.
    EXPECT_NE(d.find("Available audio INPUT devices"), std::string::npos);
    // The index before "]" is left out of the search, as it depends on how many devices the
    // machine has.
    EXPECT_NE(d.find("] virtual:sine-1k  (EXCL=yes)\n"), std::string::npos) << d;
    // The flag is read as the three characters after "EXCL=": a "no" ends its line.
    EXPECT_NE(d.find("] virtual:silence  (EXCL=no\n"), std::string::npos) << d;
    // The null device's line ends right after the name, with no EXCL flag.
    EXPECT_NE(d.find("] virtual:null\n"), std::string::npos) << d;
    // The null device is an output, so it must stand before the heading of the input section.
    EXPECT_LT(d.find("virtual:null"), d.find("Available audio INPUT devices"));

    // A short buffer gets a terminated prefix and the full length, so the caller can ask again.
    char small[5];
    // Five bytes hold four characters and the terminator, yet the return value is the full length
    // of the version text.
    EXPECT_EQ(qarn_engine_query("version", small, sizeof small), static_cast<int>(v.size()));
    EXPECT_EQ(std::string(small), v.substr(0, 4));

    char err[128] = {};
    // On failure the same buffer receives the message, and the negative return value is what tells
    // it from an answer.
    EXPECT_LT(qarn_engine_query("no-such-query", err, sizeof err), 0);
    EXPECT_NE(std::string(err).find("[engine] unknown query"), std::string::npos);
    // A null query name is refused with a negative code even when there is no buffer for a
    // message.
    EXPECT_LT(qarn_engine_query(nullptr, nullptr, 0), 0);
}

TEST(EngineQuery, QueriesRunAtTheSameTime) {
    std::vector<std::thread> t;
    // Sized before the threads start, so the vector never moves its elements and each thread
    // writes only its own slot.
    std::vector<std::string> answers(6);
    for (size_t i = 0; i < answers.size(); ++i)
        t.emplace_back([&, i] {
            int rc;
            answers[i] = twoCalls(qarn_engine_query, i % 2 ? "version" : "list-devices", rc);
        });
    for (auto& th : t) th.join();
    // Odd slots hold "version" and even ones "list-devices", so 2 and 4 are compared with 0, and 3
    // and 5 with 1.
    for (size_t i = 2; i < answers.size(); ++i) EXPECT_EQ(answers[i], answers[i % 2]);
}

// A temporary folder with a three-second stereo file and a cue sheet cutting it into three tracks.
// dir is declared before cue and so exists by the time the constructor builds paths from it.
struct Disc {
    qet::TempDir dir;
    std::string cue;
    Disc() {
        qet::writeTone(dir / "disc.wav", 3.0, {0.5, 0.5}, 1000.0, 44100, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
        cue = dir / "disc.cue";
        // The unnamed stream is closed at the end of this statement, so the sheet is complete on
        // disk before a test reads it. It begins with a byte order mark, uses CRLF line ends, has
        // a tab inside the second title and gives the third track no title.
        std::ofstream(cue)
            << "\xEF\xBB\xBFREM DATE 1999\r\nPERFORMER \"The Band\"\r\nTITLE \"Album\"\r\n"
               "FILE \"disc.wav\" WAVE\r\n"
               "  TRACK 01 AUDIO\r\n    TITLE \"First\"\r\n    INDEX 01 00:00:00\r\n"
               "  TRACK 02 AUDIO\r\n    TITLE \"Se\tcond\"\r\n    INDEX 00 00:01:00\r\n    INDEX 01 00:01:30\r\n"
               "  TRACK 03 AUDIO\r\n    INDEX 01 00:02:00\r\n";
    }
};

TEST(EngineDisc, CueSheetListsOneLinePerTrackWithTheUrlLast) {
    Disc disc;
    int rc;
    // The temporary string behind c_str() lives until the whole statement ends, which covers both
    // calls made inside twoCalls.
    const std::string reply = twoCalls(qarn_engine_disc_list, ("cdda://cue:" + disc.cue).c_str(), rc);
    ASSERT_GT(rc, 0) << reply;
    std::vector<std::string> lines;
    qet::splitLines(reply, lines);
    ASSERT_EQ(lines.size(), 3u) << reply;
    for (int i = 0; i < 3; ++i) {
        std::vector<std::string> f;
        size_t pos = 0, tab;
        // Cuts the line at every tab; the rest after the last tab is added below the loop.
        while ((tab = lines[i].find('\t', pos)) != std::string::npos) {
            f.push_back(lines[i].substr(pos, tab - pos));
            pos = tab + 1;
        }
        f.push_back(lines[i].substr(pos));
        // Exactly three fields also proves that the tab in the second title did not reach the
        // reply, where it would have made a fourth.
        ASSERT_EQ(f.size(), 3u) << lines[i];
        EXPECT_EQ(f[0], "TRACK");
        EXPECT_EQ(f[2], "cdda://cue:" + disc.cue + "?track=" + std::to_string(i + 1));
    }
    EXPECT_NE(lines[0].find("Track 01 - First (0:01)"), std::string::npos) << lines[0];
    // In the listing the title's tab has become a space.
    EXPECT_NE(lines[1].find("Se cond"), std::string::npos);

    // A buffer too small for the reply: the length tells the caller to ask again.
    char small[16];
    // Sixteen bytes cannot hold the reply, and the return value is still the length that the first
    // listing reported.
    EXPECT_EQ(qarn_engine_disc_list(("cdda://cue:" + disc.cue).c_str(), small, sizeof small), rc);

    char err[256] = {};
    EXPECT_LT(qarn_engine_disc_list("cdda:///no/such/sr9", err, sizeof err), 0);
    EXPECT_NE(std::string(err).find("no audio CD drive"), std::string::npos) << err;
    EXPECT_LT(qarn_engine_disc_list(("cdda://cue:" + (disc.dir / "none.cue")).c_str(), err, sizeof err), 0);
    EXPECT_NE(std::string(err).find("cannot open"), std::string::npos) << err;
    // A null address is an error code, not a crash.
    EXPECT_LT(qarn_engine_disc_list(nullptr, err, sizeof err), 0);
}

TEST(EngineDisc, CueTrackConvertsJustThatTrack) {
    Disc disc;
    // Track 2 runs from 1.4 s (INDEX 01 00:01:30) to the next track at 2.0 s.
    const auto r =
        qet::runEngine({"-i", "cdda://cue:" + disc.cue + "?track=2", "--metadata-from-input", disc.dir / "t2.dsf"});
    ASSERT_EQ(r.rc, 0) << r.err;
    inspect::Audio a;
    std::string err;
    ASSERT_TRUE(inspect::load(disc.dir / "t2.dsf", a, err)) << err;
    // Track 2 starts at sample 44100 + 17640 = 61740 and ends at 88200, which leaves 26460
    // samples. At 64 DSD samples for each of them the file holds 1,693,440 per channel.
    EXPECT_EQ(a.dsdSamples, static_cast<uint64_t>(2 * 44100 - (44100 + 44100 * 30 / 75)) * 64);
    EXPECT_EQ(a.artist, "The Band");
    // The file's tag keeps the tab that the listing replaces by a space.
    EXPECT_EQ(a.title, "Se\tcond");
    // The last track ends with its file.
    const auto last = qet::runEngine({"-i", "cdda://cue:" + disc.cue + "?track=3", disc.dir / "t3.dsf"});
    ASSERT_EQ(last.rc, 0) << last.err;
    ASSERT_TRUE(inspect::load(disc.dir / "t3.dsf", a, err)) << err;
    // From 2.0 s to the end at 3.0 s is one second, or 2,822,400 DSD samples.
    EXPECT_EQ(a.dsdSamples, 44100u * 64u);
    const auto missing = qet::runEngine({"-i", "cdda://cue:" + disc.cue + "?track=9", disc.dir / "t9.dsf"});
    // A track number that the sheet lacks gives the same code, -10, as a track without usable
    // audio in the index test further down.
    EXPECT_EQ(missing.rc, -10);
    EXPECT_TRUE(missing.errHas("has no audio track 9"));
}

// Track bounds are CD frames (1/75 s) of the file's own time, whatever its rate or kind.
TEST(EngineDisc, CueTrackBoundsFollowTheFilesRate) {
    qet::TempDir t;
    qet::writeTone(t / "hi.wav", 3.0, {0.5, 0.5}, 1000.0, 48000);
    qet::writeTone(t / "cd.wav", 3.0, {0.5, 0.5});
    // The engine itself makes the DSD image, so this conversion has to succeed before the second
    // case means anything.
    ASSERT_EQ(qet::runEngine({"-i", t / "cd.wav", t / "image.dsf"}).rc, 0);
    struct Case {
        const char* file;
        uint32_t dsdRate;
    };
    // The expected rate follows the source's family: 48000 × 64 = 3,072,000 for the WAV file and
    // 2,822,400 for the DSD image.
    for (const Case c : {Case{"hi.wav", 48000u * 64u}, Case{"image.dsf", 44100u * 64u}}) {
        const std::string cue = t / (std::string(c.file) + ".cue");
        std::ofstream(cue) << "FILE \"" << c.file << "\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                           << "  TRACK 02 AUDIO\n    INDEX 01 00:01:00\n";
        int rc;
        const std::string list = twoCalls(qarn_engine_disc_list, ("cdda://cue:" + cue).c_str(), rc);
        // These tracks have no title, so the length follows the number directly, and the tab after
        // it begins the URL field.
        EXPECT_NE(list.find("Track 01 (0:01)\t"), std::string::npos) << list;
        EXPECT_NE(list.find("Track 02 (0:02)\t"), std::string::npos) << list;
        const std::string first = t / (std::string(c.file) + "-1.dsf"), second = t / (std::string(c.file) + "-2.dsf");
        auto r = qet::runEngine({"-i", "cdda://cue:" + cue + "?track=1", first});
        ASSERT_EQ(r.rc, 0) << r.err;
        r = qet::runEngine({"-i", "cdda://cue:" + cue + "?track=2", second});
        ASSERT_EQ(r.rc, 0) << r.err;
        inspect::Audio a;
        std::string err;
        ASSERT_TRUE(inspect::load(first, a, err)) << err;
        EXPECT_EQ(a.dsdRate, c.dsdRate) << c.file;
        EXPECT_EQ(a.dsdSamples, uint64_t{c.dsdRate}) << c.file << ": track 1 lasts one second";
        ASSERT_TRUE(inspect::load(second, a, err)) << err;
        EXPECT_EQ(a.dsdSamples, 2 * uint64_t{c.dsdRate}) << c.file << ": track 2 runs from 1 s to the end";
        // An amplitude of 0.5 is 20·log10(0.5) = -6.02 dB, so this shows that the second track
        // holds the tone and not just the right number of samples.
        EXPECT_NEAR(inspect::measure(a.ch[0], a.rate, 1000.0).levelDb, -6.02, 0.2) << c.file;
    }
}

}  // namespace

namespace {

// One track line's length "(m:ss)" from a listing, or an empty text.
std::string listedLength(const std::string& list, int track) {
    // The key has a fixed leading zero, so the helper finds tracks 1 to 9 only.
    const std::string key = "Track 0" + std::to_string(track);
    const size_t at = list.find(key);
    if (at == std::string::npos) return {};
    // Takes the first parentheses after the track number. The sheet it is used on has no titles,
    // so nothing else in the line can hold any.
    const size_t open = list.find('(', at), close = list.find(')', at);
    return open == std::string::npos || close == std::string::npos ? std::string()
                                                                   : list.substr(open + 1, close - open - 1);
}

}  // namespace

// Reversed or absurd INDEX times: such a track is an error with a clear line, never an empty file
// reported as done, and no listed length runs past the file's real length.
TEST(EngineDisc, ReversedOrAbsurdIndexTimes) {
    qet::TempDir t;
    qet::writeTone(t / "three.wav", 3.0, {0.5, 0.5});
    const std::string cue = t / "bad.cue";
    std::ofstream(cue) << "FILE \"three.wav\" WAVE\n"
                          "  TRACK 01 AUDIO\n    INDEX 01 00:02:00\n"  // the next track begins before it
                          "  TRACK 02 AUDIO\n    INDEX 01 00:01:00\n"  // runs on to the absurd track 3
                          "  TRACK 03 AUDIO\n    INDEX 01 9999:58:00\n"
                          "  TRACK 04 AUDIO\n    INDEX 01 9999:59:00\n";
    int rc;
    const std::string list = twoCalls(qarn_engine_disc_list, ("cdda://cue:" + cue).c_str(), rc);
    ASSERT_GT(rc, 0) << list;
    // Track 1 would last from 2 s to 1 s; the negative span is shown as zero.
    EXPECT_EQ(listedLength(list, 1), "0:00") << list;
    // Track 2 starts at 1 s and its successor far beyond the file, so the length is cut at the
    // file's end: 3 - 1 = 2 s.
    EXPECT_EQ(listedLength(list, 2), "0:02") << list;
    // Tracks 3 and 4 both begin past the end of the file. Track 3 has one second on paper, from
    // 9999:58 to 9999:59, and must still show none.
    EXPECT_EQ(listedLength(list, 3), "0:00") << list;
    EXPECT_EQ(listedLength(list, 4), "0:00") << list;

    // A null line marks the case that should succeed; the others name the start of the expected
    // error.
    struct Case {
        int track;
        int rc;
        const char* line;
    };
    for (const Case c :
         {Case{1, -10, "[engine] cue track 1 of '"},
          Case{3, -10, "[engine] cue track 3 begins at 9999:58:00, beyond the 3.00 s"}, Case{2, 0, nullptr}}) {
        const std::string out = t / ("t" + std::to_string(c.track) + ".dsf");
        const auto r = qet::runEngine({"-i", "cdda://cue:" + cue + "?track=" + std::to_string(c.track), out});
        EXPECT_EQ(r.rc, c.rc) << r.err;
        if (c.line) {
            EXPECT_TRUE(r.errHas(c.line)) << r.err;
            // A refused track must not leave a file behind, not even an empty one.
            EXPECT_FALSE(std::ifstream(out).good()) << "no output for a track without audio";
        }
    }
    // The loop looked only at the start of this message; here both times that contradict each
    // other must be named.
    const auto first = qet::runEngine({"-i", "cdda://cue:" + cue + "?track=1", t / "x.dsf"});
    EXPECT_TRUE(first.errHas("begins at 00:02:00 (INDEX 01) and the next track begins at 00:01:00")) << first.err;
    inspect::Audio a;
    std::string err;
    // Reads the file that the last case of the loop wrote, so that case and its file name have to
    // stay.
    ASSERT_TRUE(inspect::load(t / "t2.dsf", a, err)) << err;
    // Two seconds at the 64-fold rate are 5,644,800 samples per channel.
    EXPECT_EQ(a.dsdSamples, 2u * 44100u * 64u) << "track 2 runs from 1 s to the file's end";
}
