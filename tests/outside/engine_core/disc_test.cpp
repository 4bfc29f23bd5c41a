// Disc sources besides cue sheets of files: raw CD images with and without a cue sheet beside them, CD
// drives through libcdio (its image driver standing in for a drive), ISO 9660 data-disc images and
// DVD-Audio. Every listed URL is converted and its output checked for length and tone.
#include "audio_inspect.h"
#include "qarn_engine_core.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

namespace {

// Builds small disc images of known tones in temporary folders, asks the engine to list them, then
// feeds the listed URLs back to it as inputs. discList fetches the raw reply and its return code,
// items splits that reply into entries, and expectTrack converts one URL and measures the
// resulting DSF. Since each source is generated, lengths can be compared exactly and a wrong track
// shows up as a wrong frequency. Failing sources are checked by return code and mostly by message
// text as well. The last test edits directory records inside a finished ISO image, through
// findRecord, le32 and pointRecordAt.
std::string discList(const std::string& url, int& rc) {
    // With no buffer the call still returns the length of the listing, or a negative code; that
    // value sizes the buffer for the second call.
    rc = qarn_engine_disc_list(url.c_str(), nullptr, 0);
    // A failure's text fits in a few hundred bytes.
    std::vector<char> buf(rc >= 0 ? static_cast<size_t>(rc) + 1 : 1024, 'x');
    // The buffer was filled with 'x', so the terminating zero that the string below relies on has
    // to come from this call. The extra byte in the size leaves room for it.
    const int n = qarn_engine_disc_list(url.c_str(), buf.data(), static_cast<int>(buf.size()));
    if (rc >= 0) {
        EXPECT_EQ(n, rc) << "the listing changed between the two calls";
    }
    return std::string(buf.data());
}

// One line of a listing: the kind (TRACK or FILE), a label such as "Track 01 (0:01)", and the URL
// that the engine accepts after -i.
struct Item {
    std::string kind, text, url;
};

// Cuts each line at its first two tabs, so a further tab would stay in the URL. Lines with fewer
// than two tabs are dropped, which is why the tests also check the number of entries.
std::vector<Item> items(const std::string& reply) {
    std::vector<std::string> lines;
    qet::splitLines(reply, lines);
    std::vector<Item> out;
    for (const std::string& line : lines) {
        const size_t a = line.find('\t'), b = line.find('\t', a + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        out.push_back({line.substr(0, a), line.substr(a + 1, b - a - 1), line.substr(b + 1)});
    }
    return out;
}

// Raw CD audio (16-bit little-endian stereo at 44.1 kHz): one tone per track, `cdFrames` long each.
void writeRawTracks(const std::string& path, const std::vector<std::pair<int, double>>& tracks) {
    std::ofstream f(path, std::ios::binary);
    for (const auto& [cdFrames, freq] : tracks) {
        // A CD frame is 1/75 s, so it holds 44100 / 75 = 588 stereo samples; 30 CD frames give
        // 17640 samples, or 0.4 s.
        const int n = cdFrames * 588;
        for (int i = 0; i < n; ++i) {
            // The amplitude 16384 is half of 16-bit full scale, about -6 dB, which is the level
            // expectTrack looks for. The phase starts again at zero with each track.
            const auto v = static_cast<int16_t>(std::lround(16384.0 * std::sin(2 * M_PI * freq * i / 44100.0)));
            // Low byte first, and the same sample for left and right.
            const char s[4] = {char(v & 0xff), char((v >> 8) & 0xff), char(v & 0xff), char((v >> 8) & 0xff)};
            f.write(s, 4);
        }
    }
}

// Writes a sheet with one FILE and numbers the tracks from 1 in the order of `startsCd`, whose
// values are start positions in CD frames.
std::string cueFor(const std::string& bin, const std::vector<int>& startsCd) {
    std::string text = "FILE \"" + bin + "\" BINARY\n";
    for (size_t i = 0; i < startsCd.size(); ++i) {
        char line[96];
        // The position is written as minutes:seconds:frames with 75 frames to a second: 30 becomes
        // 00:00:30 and 75 becomes 00:01:00.
        std::snprintf(line, sizeof line, "  TRACK %02zu AUDIO\n    INDEX 01 %02d:%02d:%02d\n", i + 1,
                      startsCd[i] / 75 / 60, startsCd[i] / 75 % 60, startsCd[i] % 75);
        text += line;
    }
    return text;
}

// Converts `url` to DSF64 and checks the length (DSD samples per channel) and that the tone is `freq`.
void expectTrack(const std::string& url, const std::string& out, uint64_t frames44k, double freq) {
    SCOPED_TRACE(url);
    const auto r = qet::runEngine({"-i", url, out});
    // A failed ASSERT leaves only this helper. The calling test goes on with its next track, and
    // the trace above tells which URL failed.
    ASSERT_EQ(r.rc, 0) << r.err;
    inspect::Audio a;
    std::string err;
    ASSERT_TRUE(inspect::load(out, a, err)) << err;
    EXPECT_EQ(a.kind, "dsf");
    EXPECT_EQ(a.channels, 2);
    // DSD64 has 64 one-bit samples for each 44.1 kHz sample, so 17640 input samples must give
    // exactly 1128960. A track that starts or ends at the wrong place with a different length
    // fails here.
    EXPECT_EQ(a.dsdSamples, frames44k * 64);
    ASSERT_FALSE(a.ch.empty());
    const inspect::Tone tone = inspect::measure(a.ch[0], a.rate, freq);
    EXPECT_NEAR(tone.levelDb, -6.0, 1.0);
    EXPECT_LT(tone.noiseDbc, -40.0);
}

// Lengths in CD frames with their tones. All lengths and frequencies differ, so a mix-up of tracks
// fails on both counts. The starts used in the sheets, 0, 30 and 75, are the running sums of these
// lengths and must change with them.
const std::vector<std::pair<int, double>> kTracks{{30, 500.0}, {45, 1000.0}, {60, 2000.0}};

TEST(EngineRawImage, TracksComeFromTheCueSheetBesideIt) {
    qet::TempDir t;
    writeRawTracks(t / "Disc.bin", kTracks);
    // The temporary stream is closed at the end of this statement, so the sheet is on disk before
    // the engine looks for it.
    std::ofstream(t / "Disc.cue") << cueFor("Disc.bin", {0, 30, 75});
    int rc;
    const std::string reply = discList("cdda://file:" + (t / "Disc.bin"), rc);
    ASSERT_GT(rc, 0) << reply;
    const auto list = items(reply);
    ASSERT_EQ(list.size(), 3u) << reply;
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].kind, "TRACK");
        EXPECT_EQ(list[i].url, "cdda://file:" + (t / "Disc.bin") + "?track=" + std::to_string(i + 1));
        expectTrack(list[i].url, t / ("t" + std::to_string(i + 1) + ".dsf"), uint64_t(kTracks[i].first) * 588,
                    kTracks[i].second);
    }
    // A sheet that names another file is not this image's.
    writeRawTracks(t / "Other.img", {{40, 1000.0}});
    std::ofstream(t / "Other.cue") << cueFor("Disc.bin", {0, 30});
    // The sheet beside this image has two tracks but names Disc.bin. Had it been used, two entries
    // would come back instead of one.
    const auto other = items(discList("cdda://file:" + (t / "Other.img"), rc));
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].url, "cdda://file:" + (t / "Other.img") + "?track=1");
}

TEST(EngineRawImage, WithoutASheetTheImageIsOneTrack) {
    qet::TempDir t;
    // Both parts have the same tone, and the first holds exactly 200 cycles (17640 samples at 500
    // Hz), so the wave runs on across the join and can be measured as one track of 75 CD frames.
    writeRawTracks(t / "x.img", {{30, 500.0}, {45, 500.0}});
    int rc;
    const std::string reply = discList("cdda://file:" + (t / "x.img"), rc);
    ASSERT_GT(rc, 0) << reply;
    const auto list = items(reply);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].text, "Track 01 (0:01)");
    expectTrack(list[0].url, t / "x.dsf", 75 * 588, 500.0);

    const auto two = qet::runEngine({"-i", "cdda://file:" + (t / "x.img") + "?track=2", t / "y.dsf"});
    EXPECT_EQ(two.rc, -10);
    EXPECT_TRUE(two.errHas("holds only track 1")) << two.err;
    // Only the return code matters here; the text is dropped.
    discList("cdda://file:" + (t / "none.bin"), rc);
    EXPECT_EQ(rc, -10);
}

// libcdio opens a cue/bin pair through its image driver the way it opens a drive.
TEST(EngineCdDrive, TracksAreReadThroughLibcdio) {
    qet::TempDir t;
    writeRawTracks(t / "cd.bin", kTracks);
    std::ofstream(t / "cd.cue") << cueFor("cd.bin", {0, 30, 75});
    int rc;
    // Without "file:" after the scheme the rest is taken as a drive, so libcdio is given the path
    // of the cue sheet rather than of the bin.
    const std::string reply = discList("cdda://" + (t / "cd.cue"), rc);
    ASSERT_GT(rc, 0) << reply;
    const auto list = items(reply);
    ASSERT_EQ(list.size(), 3u) << reply;
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].url, "cdda://" + (t / "cd.cue") + "?track=" + std::to_string(i + 1));
        expectTrack(list[i].url, t / ("d" + std::to_string(i + 1) + ".dsf"), uint64_t(kTracks[i].first) * 588,
                    kTracks[i].second);
    }
    // The sheet has three tracks, so 7 is a well-formed number that the disc does not hold: -10,
    // not the -30 of a drive that cannot be opened.
    const auto none = qet::runEngine({"-i", "cdda://" + (t / "cd.cue") + "?track=7", t / "n.dsf"});
    EXPECT_EQ(none.rc, -10);
    EXPECT_TRUE(none.errHas("has no audio track 7")) << none.err;
}

TEST(EngineCdDrive, AMissingDriveFailsWithAClearText) {
    int rc;
    const std::string text = discList("cdda://D:", rc);
    EXPECT_EQ(rc, -30);
    EXPECT_NE(text.find("no audio CD drive or CD image 'D:'"), std::string::npos) << text;
    qet::TempDir t;
    const auto r = qet::runEngine({"-i", "cdda://D:?track=1", t / "x.dsf"});
    EXPECT_EQ(r.rc, -30);
    // Listing takes a bare drive, but a conversion needs a track. The incomplete URL has to be
    // reported as such (-10) even though the drive is missing too (-30).
    const auto noTrack = qet::runEngine({"-i", "cdda://D:", t / "x.dsf"});
    EXPECT_EQ(noTrack.rc, -10);
    EXPECT_TRUE(noTrack.errHas("expected cdda://DRIVE?track=N")) << noTrack.err;
}

// Listing and converting must both refuse with -30 and the same wording.
TEST(EngineDvdAudio, IsNotSupported) {
    int rc;
    const std::string text = discList("dvda://D:", rc);
    EXPECT_EQ(rc, -30);
    EXPECT_NE(text.find("not supported by this engine"), std::string::npos) << text;
    qet::TempDir t;
    const auto r = qet::runEngine({"-i", "dvda://D:?track=1", t / "x.dsf"});
    EXPECT_EQ(r.rc, -30);
    EXPECT_TRUE(r.errHas("not supported by this engine")) << r.err;
}

// The shell's own lookup decides: status 0 means the tool is on the path. The ISO tests skip
// themselves otherwise.
bool haveGenisoimage() { return std::system("command -v genisoimage >/dev/null 2>&1") == 0; }

// The paths are quoted for the shell, so they may hold spaces but no single quote. `extensions` is
// left unquoted so that "-J -R" arrives as two options and an empty string as none.
bool makeIso(const std::string& root, const std::string& iso, const std::string& extensions) {
    const std::string cmd = "genisoimage -quiet " + extensions + " -o '" + iso + "' '" + root + "' 2>/dev/null";
    return std::system(cmd.c_str()) == 0;
}

// Audio files on an ISO image with Joliet and Rock Ridge names, read out of the image in place.
TEST(EngineIsoImage, ListsAndConvertsTheAudioFiles) {
    if (!haveGenisoimage()) GTEST_SKIP() << "genisoimage is not installed";
    qet::TempDir t;
    const qet::fs::path root = t.path / "root";
    qet::fs::create_directories(root / "Album One");
    qet::writeTone((root / "Album One" / "01 Long Name First.wav").string(), 0.5, {0.5, 0.5}, 500.0, 44100,
                   SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    qet::writeTone((root / "Album One" / "b.flac").string(), 0.4, {0.5, 0.5}, 1000.0, 44100,
                   SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    // A fourth file that must not be listed: the test expects three entries.
    std::ofstream(root / "readme.txt") << "not audio";
    // A DSD file on the image: made by the engine from a tone.
    qet::writeTone(t / "src.wav", 0.3, {0.5, 0.5}, 2000.0, 44100, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    // The DSF is written into the folder that becomes the image, so this has to run before
    // makeIso.
    ASSERT_EQ(qet::runEngine({"-i", t / "src.wav", (root / "Tone.dsf").string()}).rc, 0);

    const std::string iso = t / "data.iso";
    ASSERT_TRUE(makeIso(root.string(), iso, "-J -R"));
    int rc;
    const std::string reply = discList("disc://file:" + iso, rc);
    ASSERT_GT(rc, 0) << reply;
    const auto list = items(reply);
    ASSERT_EQ(list.size(), 3u) << reply;
    // Keyed by the path inside the image, so that the test does not depend on the order of the
    // listing.
    std::map<std::string, std::string> byPath;
    for (const Item& i : list) {
        EXPECT_EQ(i.kind, "FILE");
        const std::string prefix = "disc://file:" + iso + "?file=";
        ASSERT_EQ(i.url.rfind(prefix, 0), 0u) << i.url;
        byPath[i.url.substr(prefix.size())] = i.url;
    }
    // Checked before the lookups below, because operator[] on a missing key would quietly insert
    // an empty URL.
    ASSERT_TRUE(byPath.count("Album One/01 Long Name First.wav")) << reply;
    ASSERT_TRUE(byPath.count("Album One/b.flac")) << reply;
    ASSERT_TRUE(byPath.count("Tone.dsf")) << reply;
    // The lengths follow from the tones written above: 0.5 s is 22050 samples and 0.4 s is 17640.
    expectTrack(byPath["Album One/01 Long Name First.wav"], t / "a.dsf", 22050, 500.0);
    expectTrack(byPath["Album One/b.flac"], t / "b.dsf", 17640, 1000.0);
    {
        // A DSD64 file converted again comes out at its own length.
        SCOPED_TRACE("Tone.dsf");
        const auto r = qet::runEngine({"-i", byPath["Tone.dsf"], t / "c.dsf"});
        ASSERT_EQ(r.rc, 0) << r.err;
        inspect::Audio a, src;
        std::string err;
        ASSERT_TRUE(inspect::load(t / "c.dsf", a, err)) << err;
        ASSERT_TRUE(inspect::load((root / "Tone.dsf").string(), src, err)) << err;
        EXPECT_EQ(a.dsdSamples, src.dsdSamples);
        EXPECT_NEAR(inspect::measure(a.ch[0], a.rate, 2000.0).levelDb, -6.0, 1.0);
    }

    const auto missing = qet::runEngine({"-i", "disc://file:" + iso + "?file=nothing.wav", t / "m.dsf"});
    EXPECT_EQ(missing.rc, -10);
    EXPECT_TRUE(missing.errHas("holds no file 'nothing.wav'")) << missing.err;
    // An image URL without ?file= can be listed but is not an input by itself.
    const auto whole = qet::runEngine({"-i", "disc://file:" + iso, t / "w.dsf"});
    EXPECT_EQ(whole.rc, -10);
}

// Plain ISO 9660 names (upper case, ";1" versions) are listed the way they read on other systems.
TEST(EngineIsoImage, PlainIso9660NamesAndBrokenImages) {
    if (!haveGenisoimage()) GTEST_SKIP() << "genisoimage is not installed";
    qet::TempDir t;
    const qet::fs::path root = t.path / "root";
    qet::fs::create_directories(root / "DIR");
    qet::writeTone((root / "DIR" / "A.WAV").string(), 0.2, {0.5, 0.5}, 1000.0, 44100, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const std::string iso = t / "plain.iso";
    ASSERT_TRUE(makeIso(root.string(), iso, ""));
    int rc;
    const std::string reply = discList("disc://file:" + iso, rc);
    ASSERT_GT(rc, 0) << reply;
    const auto list = items(reply);
    ASSERT_EQ(list.size(), 1u) << reply;
    // The folder was written as DIR/A.WAV; with neither Joliet nor Rock Ridge names the listing
    // gives it in lower case and without a version.
    EXPECT_EQ(list[0].url, "disc://file:" + iso + "?file=dir/a.wav");
    expectTrack(list[0].url, t / "a.dsf", 8820, 1000.0);

    // Joliet names without Rock Ridge keep their case.
    qet::fs::copy_file(root / "DIR" / "A.WAV", root / "DIR" / "Mixed Case.Wav");
    const std::string joliet = t / "joliet.iso";
    ASSERT_TRUE(makeIso(root.string(), joliet, "-J"));
    const auto jl = items(discList("disc://file:" + joliet, rc));
    ASSERT_EQ(jl.size(), 2u);
    EXPECT_EQ(jl[0].url, "disc://file:" + joliet + "?file=DIR/A.WAV");
    EXPECT_EQ(jl[1].url, "disc://file:" + joliet + "?file=DIR/Mixed Case.Wav");
    expectTrack(jl[1].url, t / "m.dsf", 8820, 1000.0);

    // Not an image, and an image cut short: clear failures, no crash.
    std::ofstream(t / "junk.iso") << std::string(100000, 'j');
    // The comma expression runs the listing first and then yields the code it stored in `rc`. The
    // junk is longer than the 16 sectors before the first volume descriptor, so it is not merely
    // too short to look at.
    EXPECT_EQ((discList("disc://file:" + (t / "junk.iso"), rc), rc), -10);
    EXPECT_EQ((discList("disc://file:" + (t / "none.iso"), rc), rc), -10);
    qet::fs::copy_file(iso, t / "cut.iso");
    // Cut into the WAV's samples (the image is padded after its last file).
    std::string bytes((std::istreambuf_iterator<char>(std::ifstream(iso, std::ios::binary).rdbuf())), {});
    const size_t riff = bytes.find("RIFF");
    ASSERT_NE(riff, std::string::npos);
    // Keeps the WAV header but only part of its 35280 bytes of samples (8820 stereo samples of 4
    // bytes).
    qet::fs::resize_file(t / "cut.iso", riff + 10000);
    discList("disc://file:" + (t / "cut.iso"), rc);
    // Either outcome passes: the listing may refuse the cut image, or it may list the file, and
    // then the conversion has to fail.
    if (rc > 0) {
        const auto r = qet::runEngine({"-i", "disc://file:" + (t / "cut.iso") + "?file=dir/a.wav", t / "cut.dsf"});
        EXPECT_NE(r.rc, 0);
    }
}

// The directory record named `name` in the directory extent at `lba`: its offset in the image, or 0.
size_t findRecord(const std::string& img, uint32_t lba, uint32_t size, const std::string& name) {
    // Extents are counted in sectors of 2048 bytes. The end is held to the image size in case the
    // record claims more.
    const size_t begin = size_t(lba) * 2048, end = std::min(img.size(), begin + size);
    for (size_t at = begin; at < end;) {
        const auto len = static_cast<uint8_t>(img[at]);
        if (len == 0) {  // records do not cross a sector: the rest of this one is padding
            // Moves to the next multiple of 2048: from offset 2100 to 4096.
            at = (at / 2048 + 1) * 2048;
            continue;
        }
        const auto nameLen = static_cast<uint8_t>(img[at + 32]);
        // The name length is part of the comparison, so "DIR" does not match a record called
        // "DIR2".
        if (img.compare(at + 33, nameLen, name) == 0) return at;
        at += len;
    }
    // Zero can stand for "not found" because the image starts with 16 sectors that hold no
    // directory records.
    return 0;
}

// Goes from the highest byte down to the lowest: the bytes 00 08 00 00 give 2048. ISO 9660 stores
// these fields in both byte orders, and this reads the little-endian half, which comes first.
uint32_t le32(const std::string& img, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(img[at + static_cast<size_t>(i)]);
    return v;
}

// Points the directory record at `at` to the extent of another directory (both byte orders of both fields).
void pointRecordAt(std::string& img, size_t at, uint32_t lba, uint32_t size) {
    // Bytes 2 to 5 hold the sector little-endian and 6 to 9 big-endian; 10 to 13 and 14 to 17 hold
    // the size likewise. For i = 0 the lowest byte of the sector therefore goes to offsets 2 and
    // 9. Both halves are written so that a reader of either finds the same target.
    for (int i = 0; i < 4; ++i) {
        img[at + 2 + static_cast<size_t>(i)] = static_cast<char>(lba >> (8 * i));
        img[at + 9 - static_cast<size_t>(i)] = static_cast<char>(lba >> (8 * i));
        img[at + 10 + static_cast<size_t>(i)] = static_cast<char>(size >> (8 * i));
        img[at + 17 - static_cast<size_t>(i)] = static_cast<char>(size >> (8 * i));
    }
}

// A directory whose record points back at a parent: the walk lists every file once and goes on.
TEST(EngineIsoImage, ADirectoryPointingAtItsParentIsWalkedOnce) {
    if (!haveGenisoimage()) GTEST_SKIP() << "genisoimage is not installed";
    qet::TempDir t;
    const qet::fs::path root = t.path / "root";
    qet::fs::create_directories(root / "DIR" / "SUB");
    qet::writeTone((root / "DIR" / "A.WAV").string(), 0.2, {0.5, 0.5}, 1000.0, 44100, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    qet::writeTone((root / "DIR" / "SUB" / "B.WAV").string(), 0.2, {0.5, 0.5}, 1000.0, 44100,
                   SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const std::string plain = t / "plain.iso";
    ASSERT_TRUE(makeIso(root.string(), plain, ""));
    std::string img((std::istreambuf_iterator<char>(std::ifstream(plain, std::ios::binary).rdbuf())), {});
    ASSERT_GT(img.size(), 17u * 2048);
    // The primary volume descriptor is in sector 16, and the root directory's record sits at byte
    // 156 of it. The size check above makes sure that the whole sector is there.
    const size_t rootRec = 16 * 2048 + 156;
    const uint32_t rootLba = le32(img, rootRec + 2), rootSize = le32(img, rootRec + 10);
    const size_t dirRec = findRecord(img, rootLba, rootSize, "DIR");
    ASSERT_NE(dirRec, 0u);
    const uint32_t dirLba = le32(img, dirRec + 2), dirSize = le32(img, dirRec + 10);
    // Searched in the extent of DIR, since a directory's records list only its direct children.
    const size_t subRec = findRecord(img, dirLba, dirSize, "SUB");
    ASSERT_NE(subRec, 0u);
    // The extent that SUB is made to point to, with a label for the trace.
    struct Case {
        const char* name;
        uint32_t lba, size;
    };
    for (const Case& c : {Case{"its parent", dirLba, dirSize}, Case{"the root", rootLba, rootSize}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from the untouched image, so the two edits do not add up.
        std::string loop = img;
        pointRecordAt(loop, subRec, c.lba, c.size);
        const std::string iso = t / (std::string("loop-") + (c.lba == dirLba ? "dir" : "root") + ".iso");
        std::ofstream(iso, std::ios::binary).write(loop.data(), static_cast<std::streamsize>(loop.size()));
        int rc;
        const std::string reply = discList("disc://file:" + iso, rc);
        ASSERT_GT(rc, 0) << reply;
        const auto list = items(reply);
        // B.WAV can no longer be reached once SUB points elsewhere, which leaves A.WAV alone. The
        // reply is cut in the message because a walk that repeats itself could make it very long.
        ASSERT_EQ(list.size(), 1u) << reply.substr(0, 2000);
        // The file must appear under its direct path, not under one that passes through SUB, such
        // as dir/sub/a.wav.
        EXPECT_EQ(list[0].url, "disc://file:" + iso + "?file=dir/a.wav");
        expectTrack(list[0].url, t / "a.dsf", 8820, 1000.0);
    }
}

}  // namespace
