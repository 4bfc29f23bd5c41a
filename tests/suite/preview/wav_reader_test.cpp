// The preview's WAV reader: layouts it must read, the refusals it must give, and hostile files
// (lying sizes, truncation) that must give a refusal and never a crash or an allocation that the
// file's real size does not back.
#include "preview/wav_reader.h"

#include "wav_fixture.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <optional>

using namespace wavtest;

namespace {

// Each test gets a fresh fixture and so a folder of its own, removed with its contents when `dir`
// is destroyed.
class WavReader : public ::testing::Test {
protected:
    // Returns the full path, ready for readWav. Files written under the default name replace one
    // another; opening for writing truncates, so a shorter file keeps no bytes of a longer one
    // before it.
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("t.wav"))
    {
        const QString path = dir.filePath(name);
        // ASSERT_TRUE would not compile here, because it returns without a value and this method
        // returns a path.
        EXPECT_TRUE(writeFile(path, bytes));
        return path;
    }

    QTemporaryDir dir;
};

struct Case {
    const char* what;
    QByteArray file;
    // When set, the exact refusal text readWav must give; `samples` and `first` are then not
    // looked at.
    std::optional<QString> error;  // empty: decodes
    // Counted after the mix to mono, so one per frame whatever the number of channels.
    qsizetype samples = 0;
    // May be shorter than the decoded audio; an empty list checks the count alone.
    std::vector<float> first = {};  // the first samples, when decoded
};

TEST_F(WavReader, LayoutsAndRefusals)
{
    const QByteArray fmt = chunk("fmt ", fmtBody(1, 2, 8000, 16));
    // Three frames of four bytes. Averaging left and right gives 0, 32767 and -16384, which
    // divided by 32768 are 0, just under 1, and -0.5.
    const QByteArray stereo = pcm16({16384, -16384, 32767, 32767, -32768, 0});
    // Some rows turn on a single detail. The three-byte "junk" body is followed by a pad byte, and
    // a reader that forgets it looks for "fmt " one byte too early. `left(24)` cuts the extensible
    // body just before its sub-format, so the refusal names the outer tag, 0xFFFE = 65534, while a
    // sub-format that is present but unknown is reported as -1. The 24-bit bytes 00 00 80 are
    // little-endian -8388608, hence -1.0; without sign extension they would come out as +1.0.
    const Case cases[] = {
        {"plain 16-bit stereo", pcmWav(2, 8000, stereo), {}, 3, {0.0f, 32767 / 32768.0f, -0.5f}},
        {"mono mix of three channels", pcmWav(3, 8000, pcm16({3000, 6000, 9000})), {}, 1, {6000 / 32768.0f}},
        {"odd chunk before fmt skipped with its pad byte",
         riff(chunk("junk", QByteArray("abc")) + fmt + chunk("data", stereo)),
         {},
         3,
         {0.0f}},
        {"data size 0 reads to the end of the file", riff(fmt + chunk("data", stereo, 0)), {}, 3, {0.0f}},
        {"data size beyond the end reads what is there", riff(fmt + chunk("data", stereo, 4000000)), {}, 3, {0.0f}},
        {"trailing partial frame dropped", riff(fmt + chunk("data", stereo + QByteArray("\x01\x02", 2))), {}, 3, {}},
        {"fmt after data is never seen", riff(chunk("data", stereo) + fmt), QStringLiteral("missing fmt/data chunk")},
        {"no data chunk", riff(fmt), QStringLiteral("missing fmt/data chunk")},
        {"fmt shorter than 16 bytes", riff(chunk("fmt ", QByteArray(14, '\1')) + chunk("data", stereo)),
         QStringLiteral("missing fmt/data chunk")},
        {"size with the top bit set ends the walk",
         riff(chunk("junk", QByteArray(4, 'x'), 0x80000004) + fmt + chunk("data", stereo)),
         QStringLiteral("missing fmt/data chunk")},
        {"extensible PCM", riff(chunk("fmt ", fmtBody(0xFFFE, 2, 8000, 16, 1)) + chunk("data", stereo)), {}, 3, {0.0f}},
        {"extensible float",
         riff(chunk("fmt ", fmtBody(0xFFFE, 2, 8000, 32, 3)) + chunk("data", float32({1.0f, 0.5f}))),
         {},
         1,
         {0.75f}},
        {"extensible, unknown sub-format", riff(chunk("fmt ", fmtBody(0xFFFE, 2, 8000, 16, 2)) + chunk("data", stereo)),
         QStringLiteral("unsupported WAV tag -1")},
        {"extensible without its sub-format",
         riff(chunk("fmt ", fmtBody(0xFFFE, 2, 8000, 16).left(24)) + chunk("data", stereo)),
         QStringLiteral("unsupported WAV tag 65534")},
        {"A-law", riff(chunk("fmt ", fmtBody(6, 1, 8000, 8)) + chunk("data", stereo)),
         QStringLiteral("unsupported WAV tag 6")},
        {"8-bit PCM", riff(chunk("fmt ", fmtBody(1, 1, 8000, 8)) + chunk("data", stereo)),
         QStringLiteral("unsupported depth 8")},
        {"64-bit float", riff(chunk("fmt ", fmtBody(3, 1, 8000, 64)) + chunk("data", stereo)),
         QStringLiteral("unsupported depth 64")},
        {"9 channels", pcmWav(9, 8000, pcm16Frames(4, 9)), QStringLiteral("bad channel count")},
        {"0 channels", pcmWav(0, 8000, stereo), QStringLiteral("bad channel count")},
        {"float stereo (1, -1) mixes to 0",
         riff(chunk("fmt ", fmtBody(3, 2, 8000, 32)) + chunk("data", float32({1.0f, -1.0f}))),
         {},
         1,
         {0.0f}},
        {"float NaN and infinity carry no level",
         riff(chunk("fmt ", fmtBody(3, 1, 8000, 32)) + chunk("data", float32({NAN, INFINITY, -0.25f}))),
         {},
         3,
         {0.0f, 0.0f, -0.25f}},
        {"24-bit sign extension",
         riff(chunk("fmt ", fmtBody(1, 1, 8000, 24)) +
              chunk("data", QByteArray("\x00\x00\x80\xff\xff\x7f\x01\x00\x00", 9))),
         {},
         3,
         {-1.0f, float(8388607 / 8388608.0), float(1 / 8388608.0)}},
        {"32-bit integer",
         riff(chunk("fmt ", fmtBody(1, 1, 8000, 32)) + chunk("data", le32(0x80000000u) + le32(0x40000000u))),
         {},
         2,
         {-1.0f, 0.5f}},
        {"less than one frame", riff(fmt + chunk("data", QByteArray(3, '\0'))), QStringLiteral("no samples")},
        {"sample rate 0", pcmWav(2, 0, stereo), QStringLiteral("no samples")},
        {"768 kHz", pcmWav(2, 768000, stereo), {}, 3, {0.0f}},
        {"made-up sample rate", pcmWav(2, 4000000000u, stereo), QStringLiteral("unsupported sample rate 4000000000")},
        {"data chunk past the end of the file", riff(fmt) + QByteArray("data\x10\x00\x00\x00", 8),
         QStringLiteral("no samples")},
        {"not RIFF", QByteArray("RIFX") + pcmWav(1, 8000, stereo).mid(4), QStringLiteral("not RIFF/WAVE")},
        {"not WAVE",
         QByteArray("RIFF\x04\x00\x00\x00"
                    "AVI ",
                    12),
         QStringLiteral("not RIFF/WAVE")},
        {"shorter than the RIFF header", QByteArray("RIFF\x04\x00", 6), QStringLiteral("not RIFF/WAVE")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each row, so no result can be left over from the row before.
        pv::DecodedAudio out;
        // A marker that tells "not written" from "cleared": a successful read must leave the
        // caller's string as it was.
        QString error = QStringLiteral("untouched");
        const bool ok = pv::readWav(write(c.file), out, &error);
        EXPECT_EQ(ok, !c.error.has_value());
        EXPECT_EQ(out.ok, ok);
        // The format is filled in for refused files too, as it comes from the name and not from
        // the content.
        EXPECT_EQ(out.format, QStringLiteral("WAV"));
        if (c.error) {
            EXPECT_EQ(error, *c.error);
            continue;
        }
        EXPECT_EQ(error, QStringLiteral("untouched"));
        // Has to be an ASSERT, since the loop below indexes `out.samples` by the expected values
        // and would run past a shorter list.
        ASSERT_EQ(out.samples.size(), c.samples);
        for (std::size_t i = 0; i < c.first.size(); ++i)
            EXPECT_FLOAT_EQ(out.samples[qsizetype(i)], c.first[i]) << i;
        EXPECT_TRUE(out.note.isEmpty());
    }
}

TEST_F(WavReader, TakesAtMostThirtySeconds)
{
    // Two minutes at 48 kHz stereo.
    const QString path = write(pcmWav(2, 48000, pcm16Frames(120 * 48000, 2)));
    pv::DecodedAudio out;
    // The error pointer is optional, and null is passed here.
    ASSERT_TRUE(pv::readWav(path, out, nullptr));
    // 30 * 48000: the limit counts frames, not single channel values, of which 30 seconds hold
    // twice as many.
    EXPECT_EQ(out.samples.size(), 1440000);
    EXPECT_EQ(out.sampleRate, 48000.0);
    // The file's own channel count is reported, although `samples` holds the mono mix.
    EXPECT_EQ(out.channels, 2u);
    EXPECT_EQ(out.path, path);
}

TEST_F(WavReader, SuffixDecidesWhatIsRead)
{
    const QByteArray wav = pcmWav(1, 8000, pcm16({1000, 2000}));
    // One object serves all the reads in this test on purpose, so that anything left from an
    // earlier file shows up in the later checks.
    pv::DecodedAudio out;
    QString error;
    // The suffix is matched without regard to case.
    EXPECT_TRUE(pv::readWav(write(wav, QStringLiteral("LOUD.WAV")), out, &error));
    EXPECT_EQ(out.format, QStringLiteral("WAV"));
    // The same bytes under another name are not looked at.
    EXPECT_FALSE(pv::readWav(write(wav, QStringLiteral("song.flac")), out, &error));
    // For a file it does not read, the format is the suffix in capitals.
    EXPECT_EQ(out.format, QStringLiteral("FLAC"));
    EXPECT_EQ(error, QStringLiteral("unsupported (only WAV)"));
    EXPECT_TRUE(out.samples.isEmpty());
    // A failure after a success leaves nothing of the earlier file.
    EXPECT_FALSE(pv::readWav(write(QByteArray("nonsense")), out, nullptr));
    // This file is called t.wav, so the refusal comes from its content, and both the flag and the
    // samples must be reset on that path as well.
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.samples.isEmpty());
}

TEST_F(WavReader, GivesUpOnEndlessChunkLists)
{
    // 70,000 empty chunks before "fmt ": the walk stops long before them (a real file has a few).
    QByteArray chunks;
    // An empty chunk is a bare header of 8 bytes, so the list is 560000 bytes long.
    for (int i = 0; i < 70000; ++i)
        chunks += chunk("junk", {});
    const QByteArray tail = chunk("fmt ", fmtBody(1, 1, 8000, 16)) + chunk("data", pcm16({1, 2}));
    pv::DecodedAudio out;
    QString error;
    EXPECT_FALSE(pv::readWav(write(riff(chunks + tail)), out, &error));
    // Giving up reads the same as a file without the chunks: there is no separate message for the
    // limit.
    EXPECT_EQ(error, QStringLiteral("missing fmt/data chunk"));
    // Cutting at a multiple of 8 keeps 60000 whole chunks, and this file must still decode. The
    // limit may therefore lie anywhere between the two counts, but lowering it below 60000 breaks
    // this line.
    EXPECT_TRUE(pv::readWav(write(riff(chunks.left(8 * 60000) + tail)), out, &error));
}

TEST_F(WavReader, WhatCannotBeOpened)
{
    pv::DecodedAudio out;
    QString error;
    EXPECT_FALSE(pv::readWav(dir.filePath(QStringLiteral("missing.wav")), out, &error));
    // The wording is left open here; it only has to say something.
    EXPECT_FALSE(error.isEmpty());
    // A folder and a named pipe: the pipe would block the open for ever.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.wav")));
    // Cleared before each further attempt so that an earlier message cannot satisfy the check.
    error.clear();
    EXPECT_FALSE(pv::readWav(dir.filePath(QStringLiteral("folder.wav")), out, &error));
    EXPECT_EQ(error, QStringLiteral("not a regular file"));
    const QString fifo = dir.filePath(QStringLiteral("pipe.wav"));
    // Without the pipe the next read would merely meet a missing file, so the test stops if it
    // cannot be made.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    error.clear();
    EXPECT_FALSE(pv::readWav(fifo, out, &error));
    EXPECT_EQ(error, QStringLiteral("not a regular file"));
}

// Every truncation of a good file, and every header byte of it set to values that make sizes,
// counts and tags absurd: the reader either decodes or names a refusal, and what it holds is
// always backed by the bytes really in the file.
TEST_F(WavReader, HostileHeadersAndTruncation)
{
    // The odd "LIST" body brings in a pad byte and the extensible tag the long "fmt " body, so the
    // damage below reaches those paths too. The file has 882 bytes: "fmt " starts at 26, "data" at
    // 74 and the samples at 82.
    const QByteArray good = riff(chunk("LIST", QByteArray("abcde")) + chunk("fmt ", fmtBody(0xFFFE, 2, 44100, 16)) +
                                 chunk("data", pcm16Frames(200, 2)));
    const qsizetype headerEnd = good.indexOf("data") + 8;
    std::vector<QByteArray> files;
    // Cuts at each length from 0 to 90, then in steps of 97 up to 866. The odd step makes cuts
    // land inside a frame: 187 bytes leave 105 of data, which is 26 frames and one stray byte.
    for (qsizetype n = 0; n <= good.size(); n += (n < headerEnd + 8 ? 1 : 97))
        files.push_back(good.left(n));
    for (qsizetype at = 0; at < headerEnd; ++at)
        for (char v : {'\x00', '\x01', '\x7f', '\x80', '\xff'}) {
            // A fresh copy each time, so exactly one byte differs from the good file; 82 positions
            // by 5 values make 410 files.
            QByteArray f = good;
            f[at] = v;
            files.push_back(f);
        }
    // Sizes at the edges of 32-bit arithmetic: 0x7fffffff is the largest signed value, and adding
    // a pad byte to 0xffffffff wraps to 0 in 32 bits.
    for (std::uint32_t size : {0u, 1u, 0x7fffffffu, 0x7ffffffeu, 0xffffffffu}) {
        for (const char* id : {"LIST", "fmt ", "data"}) {
            QByteArray f = good;
            // Skips the four bytes of the id to reach the size field behind it.
            const qsizetype at = f.indexOf(id) + 4;
            f.replace(at, 4, le32(size));
            files.push_back(f);
        }
    }
    for (const QByteArray& f : files) {
        // Prints the length and the header in hex, enough to rebuild the failing file, as the
        // samples are the same in all of them.
        SCOPED_TRACE(testing::Message() << f.size() << " bytes: " << f.left(headerEnd).toHex().constData());
        pv::DecodedAudio out;
        QString error;
        const bool ok = pv::readWav(write(f), out, &error);
        // `error` starts empty, so this demands a message with each refusal and none with a
        // success.
        EXPECT_EQ(ok, error.isEmpty());
        // At most one sample per two bytes of the file, and no reserve beyond the data present.
        EXPECT_LE(out.samples.size(), f.size() / 2);
        // Catches a reserve made from the size field: a header may claim 2147483647 bytes, but a
        // file of 882 allows room for 441 samples at most.
        EXPECT_LE(out.samples.capacity(), f.size() / 2);
        for (float s : out.samples)
            ASSERT_TRUE(std::isfinite(s) && std::fabs(s) <= 1.0f);
    }
}

}  // namespace
