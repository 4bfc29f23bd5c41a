// Audio generators for the test sender: every one continues seamlessly from packet to packet.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "wire.h"

namespace sender {

class Signal {
public:
    // kind: sine, ramp, zero, dop, native, file. Returns false (with a message) when the kind does not fit
    // the format.
    bool init(const std::string& kind, const Format& f, double freq, const std::string& file, std::string& err);
    ~Signal();

    // Appends up to `frames` whole frames; returns the frames produced (fewer only at the end of a file).
    std::size_t next(std::size_t frames, std::vector<uint8_t>& out);

private:
    uint8_t noiseByte();

    std::string kind_;
    Format f_;
    unsigned width_ = 0;  // bytes per channel sample
    double freq_ = 1000;
    uint64_t frame_ = 0;
    uint32_t lfsr_ = 0xACE1u;
    std::FILE* file_ = nullptr;
};

}  // namespace sender
