// Level control for DSD streams: instead of resampling, drop or insert whole frames now and then,
// with inserted DoP frames carrying valid, alternating markers.
#pragma once

#include "protocol.h"
#include "stats.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qarn_bridge_rx {

// Index of the byte that carries the alternating DoP marker (0x05/0xFA) in every channel sample, or -1.
int findDopMarker(const uint8_t* data, size_t frames, unsigned width, unsigned channels);

// Fills `frames` idle DoP frames into out (resized); returns the bytes per frame.
size_t fillDopIdle(std::vector<uint8_t>& out, unsigned width, unsigned idlePos, unsigned channels, unsigned parity,
                   size_t frames, uint8_t idleByte);

class DsdLevelControl {
public:
    static constexpr double kHighMs = 72.0;
    static constexpr double kLowMs = 48.0;
    static constexpr unsigned kEvery = 10;

    // Called once per DSD chunk with the level that the clock correction read. Returns how many frames at
    // the end of the chunk must not be written; fills `insert` with frames to write before the chunk.
    size_t apply(const uint8_t* chunk, size_t bytes, const StreamFormat& f, double levelMs,
                 std::vector<uint8_t>& insert, RxStats& stats);

private:
    unsigned counter_ = 0;  // lives as long as the receiver, across sessions
};

}  // namespace qarn_bridge_rx
