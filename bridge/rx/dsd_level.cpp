/*
 * Keeps the buffer level of a DSD stream in range by removing or adding whole frames, leaving the
 * remaining bits untouched. On every tenth eligible chunk the level is compared with two limits:
 * above the upper one the caller is told to leave out frames at the end, below the lower one it
 * receives idle frames to write first. For DoP, the marker is located in the chunk so that the
 * idle frames continue its alternation.
 */
#include "dsd_level.h"

#include <cstring>

namespace qarn_bridge_rx {

namespace {
bool isMarker(uint8_t b) { return b == 0x05 || b == 0xFA; }
}  // namespace

int findDopMarker(const uint8_t* data, size_t frames, unsigned width, unsigned channels) {
    if (data == nullptr || width < 3 || channels < 1 || frames < 3) return -1;
    const size_t frameBytes = size_t(width) * channels;
    // A byte position qualifies only if all channels hold the same marker value in a frame and
    // that value flips from each frame to the next. Requiring three frames makes a chance match in
    // audio data less likely.
    for (unsigned i = 0; i < width; ++i) {
        bool ok = true;
        for (size_t f = 0; f < frames && ok; ++f) {
            const uint8_t* fr = data + f * frameBytes;
            const uint8_t m = fr[i];
            if (!isMarker(m)) ok = false;
            for (unsigned c = 1; c < channels && ok; ++c)
                if (fr[c * width + i] != m) ok = false;
            if (ok && f > 0 && data[(f - 1) * frameBytes + i] == m) ok = false;
        }
        if (ok) return int(i);
    }
    return -1;
}

size_t fillDopIdle(std::vector<uint8_t>& out, unsigned width, unsigned idlePos, unsigned channels, unsigned parity,
                   size_t frames, uint8_t idleByte) {
    const unsigned w = width ? width : 3;
    const unsigned ch = channels ? channels : 1;
    const size_t frameBytes = size_t(w) * ch;
    // Two layouts result: idlePos 0 puts idle data in bytes 0 and 1 and the marker in byte 2;
    // idlePos 1 in a 4-byte sample uses bytes 1 and 2 with the marker in byte 3.
    const unsigned first = idlePos + 2 <= w ? idlePos : 0;
    const unsigned markerPos = first != 0 ? w - 1 : 2;
    out.assign(frames * frameBytes, 0);
    for (size_t k = 0; k < frames; ++k) {
        const uint8_t marker = ((parity + k) & 1) ? 0xFA : 0x05;
        for (unsigned c = 0; c < ch; ++c) {
            uint8_t* s = out.data() + k * frameBytes + size_t(c) * w;
            s[first] = idleByte;
            if (first + 1 < w) s[first + 1] = idleByte;
            if (markerPos < w) s[markerPos] = marker;
        }
    }
    return frameBytes;
}

size_t DsdLevelControl::apply(const uint8_t* chunk, size_t bytes, const StreamFormat& f, double levelMs,
                              std::vector<uint8_t>& insert, RxStats& stats) {
    insert.clear();
    // Written as a negated comparison so that a NaN level is turned away too.
    if (!f.isDsd() || f.frameBytes < 2 || !(levelMs > 0.0)) return 0;
    const unsigned n = f.channelCount();
    const unsigned width = f.frameBytes / n;
    const bool dop = !f.isNative() && width >= 3;
    if (++counter_ < kEvery) return 0;
    counter_ = 0;

    // DoP moves in pairs: taking out or adding two frames keeps 0x05 and 0xFA alternating across
    // the seam, where a single one would repeat a marker.
    const size_t g = dop ? 2 : 1;
    const size_t frames = bytes / f.frameBytes;
    if (levelMs > kHighMs && frames > g) {
        stats.dsdDrop.fetch_add(g);
        return g;
    }
    if (!(levelMs < kLowMs)) return 0;
    if (dop) {
        const int i = findDopMarker(chunk, frames, width, n);
        if (i < 0) {
            insert.assign(g * f.frameBytes, 0);
            stats.dsdSkip.fetch_add(1);
        } else {
            const unsigned idlePos = (width >= 4 && unsigned(i) == width - 1) ? 1 : 0;
            // The idle pair starts with the chunk's own first marker: before a chunk starting with
            // 0x05 it runs 0x05, 0xFA, so the chunk follows in step.
            const unsigned parity = chunk[i] != 0x05 ? 1 : 0;
            fillDopIdle(insert, width, idlePos, n, parity, g, 0x69);
            // Whole frames of the stream's size, also when channels do not divide the frame evenly.
            insert.resize(g * f.frameBytes, 0);
        }
        stats.dsdIns.fetch_add(g);
    } else {
        insert.assign(f.frameBytes, 0);
        // Both bytes have four of eight bits set, which DSD plays as zero level.
        for (unsigned c = 0; c < n; ++c)
            for (unsigned b = 0; b < width; ++b) insert[size_t(c) * width + b] = (c % 2 == 0) ? 0x69 : 0x96;
        stats.dsdIns.fetch_add(1);
    }
    return 0;
}

}  // namespace qarn_bridge_rx
