/*
 * Checks how the level of a DSD stream is corrected by whole frames without breaking its DoP
 * markers. The marker search and the idle-frame filler are tested alone first, then the control
 * that is given a chunk and a buffer level and answers with frames to drop or bytes to insert. The
 * helpers build chunks with a known marker position and call the control in groups of ten, because
 * its counter carries over from one call to the next.
 */
#include "dsd_level.h"

#include <gtest/gtest.h>

using namespace qarn_bridge_rx;

namespace {

// DoP frames: every channel sample carries the marker at markerPos and DSD bytes elsewhere.
std::vector<uint8_t> dopChunk(size_t frames, unsigned width, unsigned channels, unsigned markerPos, uint8_t first) {
    std::vector<uint8_t> out(frames * width * channels);
    for (size_t f = 0; f < frames; ++f) {
        // XOR with 0xFF turns 0x05 into 0xFA and back, which gives the alternation from frame to
        // frame.
        const uint8_t m = (f % 2 == 0) ? first : uint8_t(first ^ 0xFF);
        for (unsigned c = 0; c < channels; ++c) {
            uint8_t* s = &out[(f * channels + c) * width];
            // With at most 64 frames of 4 bytes these values run from 0x30 to 0x72, so a data byte
            // can't be taken for a marker.
            for (unsigned b = 0; b < width; ++b) s[b] = uint8_t(0x30 + f + b);
            s[markerPos] = m;
        }
    }
    return out;
}

StreamFormat dop(unsigned width, unsigned channels = 2) {
    StreamFormat f;
    f.rate = 176400;
    f.channels = uint8_t(channels);
    f.bits = uint8_t(width * 8);
    f.flags = kFlagDsd;
    f.frameBytes = width * channels;
    return f;
}

// Runs the control ten times (it acts on every tenth chunk) and returns the last result.
size_t tenth(DsdLevelControl& c, const std::vector<uint8_t>& chunk, const StreamFormat& f, double level,
             std::vector<uint8_t>& insert, RxStats& stats) {
    size_t drop = 0;
    for (int i = 0; i < 10; ++i) {
        // The first nine calls must also leave insert empty, so apply has to clear what an earlier
        // group left there. A single extra call on the same control would shift the tenth one and
        // fail these checks.
        drop = c.apply(chunk.data(), chunk.size(), f, level, insert, stats);
        if (i < 9) {
            EXPECT_EQ(drop, 0u);
            EXPECT_TRUE(insert.empty());
        }
    }
    return drop;
}

}  // namespace

TEST(DopMarker, Search) {
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
        unsigned width, channels;
        int want;
    };
    auto mismatch = dopChunk(8, 3, 2, 2, 0x05);
    mismatch[5] = 0xFA;  // channel 1 of frame 0 disagrees with channel 0
    auto steady = dopChunk(8, 3, 2, 2, 0x05);
    // Bytes 2 and 5 of each 6-byte frame are the markers of the two channels: they agree with each
    // other, and only the change between frames is missing.
    for (size_t f = 0; f < 8; ++f) steady[f * 6 + 2] = steady[f * 6 + 5] = 0x05;
    const std::vector<Case> cases{
        {"24-bit, marker 0x05 first", dopChunk(8, 3, 2, 2, 0x05), 3, 2, 2},
        {"24-bit, marker 0xFA first", dopChunk(8, 3, 2, 2, 0xFA), 3, 2, 2},
        {"32-bit, marker in the top byte", dopChunk(8, 4, 2, 3, 0x05), 4, 2, 3},
        {"32-bit, marker in byte 2", dopChunk(8, 4, 2, 2, 0xFA), 4, 2, 2},
        {"silence", std::vector<uint8_t>(48, 0), 3, 2, -1},
        {"channels disagree", mismatch, 3, 2, -1},
        {"marker does not alternate", steady, 3, 2, -1},
        {"fewer than three frames", dopChunk(2, 3, 2, 2, 0x05), 3, 2, -1},
        {"container under 3 bytes", dopChunk(8, 2, 2, 1, 0x05), 2, 2, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findDopMarker(c.data.data(), c.data.size() / (c.width * c.channels), c.width, c.channels), c.want)
            << c.what;
    // Null data gives -1 even with a frame count that isn't zero.
    EXPECT_EQ(findDopMarker(nullptr, 8, 3, 2), -1);
}

TEST(DopIdle, FillPositions) {
    std::vector<uint8_t> out;
    // The result is the size of one frame, 3 bytes x 2 channels = 6, although out receives two
    // frames, 12 bytes.
    EXPECT_EQ(fillDopIdle(out, 3, 0, 2, 0, 2, 0x69), 6u);
    EXPECT_EQ(out, (std::vector<uint8_t>{0x69, 0x69, 0x05, 0x69, 0x69, 0x05, 0x69, 0x69, 0xFA, 0x69, 0x69, 0xFA}));
    // Here the 1 after the width moves the three used bytes up by one, leaving byte 0 zero, and
    // the 1 before the frame count starts the markers at 0xFA.
    fillDopIdle(out, 4, 1, 1, 1, 2, 0x69);
    EXPECT_EQ(out, (std::vector<uint8_t>{0, 0x69, 0x69, 0xFA, 0, 0x69, 0x69, 0x05}));
    fillDopIdle(out, 4, 0, 1, 0, 1, 0x69);
    EXPECT_EQ(out, (std::vector<uint8_t>{0x69, 0x69, 0x05, 0}));
    EXPECT_EQ(fillDopIdle(out, 0, 0, 0, 0, 1, 0x69), 3u);  // 0 counts as 3 bytes and 1 channel
}

TEST(DsdLevelControl, InsertsMarkedIdleFramesThatContinueTheChunk) {
    struct Case {
        const char* what;
        unsigned width, markerPos;
        uint8_t first;
        std::vector<uint8_t> sample0, sample1;  // one channel sample of each inserted frame
    };
    const std::vector<Case> cases{
        {"24-bit, 0xFA first", 3, 2, 0xFA, {0x69, 0x69, 0xFA}, {0x69, 0x69, 0x05}},
        {"24-bit, 0x05 first", 3, 2, 0x05, {0x69, 0x69, 0x05}, {0x69, 0x69, 0xFA}},
        {"32-bit, marker on top", 4, 3, 0x05, {0x00, 0x69, 0x69, 0x05}, {0x00, 0x69, 0x69, 0xFA}},
        {"32-bit, marker in byte 2", 4, 2, 0xFA, {0x69, 0x69, 0xFA, 0x00}, {0x69, 0x69, 0x05, 0x00}},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so that the call count and the statistics start at zero.
        DsdLevelControl control;
        RxStats stats;
        std::vector<uint8_t> insert;
        const auto chunk = dopChunk(64, c.width, 2, c.markerPos, c.first);
        EXPECT_EQ(tenth(control, chunk, dop(c.width), 40.0, insert, stats), 0u) << c.what;
        std::vector<uint8_t> want;
        // Two frames of two channels: both channels of a frame carry the same marker. The pair
        // starts with the chunk's first marker and ends with the other one, and 64 frames are an
        // even number, so the alternation holds where the pair meets the chunk.
        for (const auto* s : {&c.sample0, &c.sample0, &c.sample1, &c.sample1})
            want.insert(want.end(), s->begin(), s->end());
        EXPECT_EQ(insert, want) << c.what;
        // Counts frames, not channel samples or insertions.
        EXPECT_EQ(stats.dsdIns.load(), 2u);
        EXPECT_EQ(stats.dsdSkip.load(), 0u);
    }
}

TEST(DsdLevelControl, DropsSkipsAndNative) {
    DsdLevelControl control;
    RxStats stats;
    std::vector<uint8_t> insert;
    const auto chunk = dopChunk(64, 3, 2, 2, 0x05);
    EXPECT_EQ(tenth(control, chunk, dop(3), 80.0, insert, stats), 2u);
    EXPECT_EQ(stats.dsdDrop.load(), 2u);
    EXPECT_TRUE(insert.empty());
    EXPECT_EQ(tenth(control, chunk, dop(3), 60.0, insert, stats), 0u);  // inside the band: nothing
    EXPECT_TRUE(insert.empty());

    const std::vector<uint8_t> silence(64 * 6, 0);
    // Zero bytes hold no marker to continue, so two plain zero frames (2 x 6 bytes) are inserted.
    // dsdSkip rises by one for the occasion, not by the number of frames.
    tenth(control, silence, dop(3), 30.0, insert, stats);
    EXPECT_EQ(insert, std::vector<uint8_t>(12, 0));
    EXPECT_EQ(stats.dsdSkip.load(), 1u);

    StreamFormat native = dop(4);
    native.flags = kFlagDsd | kFlagNative;
    native.bits = 32;
    tenth(control, std::vector<uint8_t>(64 * 8, 0x55), native, 30.0, insert, stats);
    // Eight bytes are a single native frame of 2 channels x 4 bytes, with no marker bytes in it.
    EXPECT_EQ(insert, (std::vector<uint8_t>{0x69, 0x69, 0x69, 0x69, 0x96, 0x96, 0x96, 0x96}));

    // A level of 0 (nothing measured) or a PCM format leaves the chunk alone and does not count.
    DsdLevelControl fresh;
    StreamFormat pcm = dop(3);
    pcm.flags = 0;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(fresh.apply(chunk.data(), chunk.size(), dop(3), 0.0, insert, stats), 0u);
        EXPECT_EQ(fresh.apply(chunk.data(), chunk.size(), pcm, 90.0, insert, stats), 0u);
    }
    // insert came in with the eight native bytes, so apply clears it even when it leaves the chunk
    // alone.
    EXPECT_TRUE(insert.empty());
}
