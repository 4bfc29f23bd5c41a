// Sample container conversions between what the stream carries and what the device opened.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif
#include <vector>

namespace qarn_bridge_rx {

// Whole frames from one container (16/24/32-bit integer or 32-bit float) to another.
void convertContainer(const uint8_t* data, size_t bytes, unsigned channels, unsigned inBits, bool inFloat,
                      unsigned outBits, bool outFloat, std::vector<uint8_t>& out);

// Copies the first min(widths) bytes of each sample into a zero-filled sample of the output width.
void repackSamples(const uint8_t* data, size_t bytes, unsigned channels, unsigned inWidth, unsigned outWidth,
                   std::vector<uint8_t>& out);

// Frames of inChannels samples (width bytes each) to frames of outChannels: the common channels are copied,
// the device's extra channels get silence (zero bytes).
void mapChannels(const uint8_t* data, size_t bytes, unsigned width, unsigned inChannels, unsigned outChannels,
                 std::vector<uint8_t>& out);

// Little-endian sample access shared by the conversions and the resampler. Inline: they run once per
// sample, and a call (with a rounding-mode save per rounding) cost more than the conversion itself.
inline double readSample(const uint8_t* p, unsigned width, bool isFloat) {
    switch (width) {
    case 2: return double(int16_t(uint16_t(p[0] | (p[1] << 8)))) * (1.0 / 32768.0);
    case 3: {
        int32_t v = int32_t(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16));
        if (v & 0x800000) v -= 0x1000000;
        return double(v) * (1.0 / 8388608.0);
    }
    case 4: {
        const uint32_t u = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
        if (isFloat) {
            float f;
            std::memcpy(&f, &u, 4);
            return double(f);
        }
        return double(int32_t(u)) * (1.0 / 2147483648.0);
    }
    default: return 0.0;
    }
}

// v clamped to [lo, hi] (whole numbers within the 32-bit range) and rounded in the current rounding mode,
// as nearbyint does, by the processor's own conversion where there is one.
inline int32_t clampRound(double v, double lo, double hi) {
    const double c = v < lo ? lo : (v > hi ? hi : v);
#if defined(__SSE2__) || defined(_M_X64)
    return _mm_cvtsd_si32(_mm_set_sd(c));
#else
    return int32_t(std::nearbyint(c));
#endif
}

inline void writeSample(uint8_t* p, double v, unsigned width, bool isFloat) {
    auto put = [p](uint32_t u, unsigned n) {
        for (unsigned i = 0; i < n; ++i) p[i] = uint8_t(u >> (8 * i));
    };
    if (width == 4 && isFloat) {
        const float f = float(v);
        uint32_t u;
        std::memcpy(&u, &f, 4);
        put(u, 4);
        return;
    }
    if (v != v) v = 0.0;  // NaN
    switch (width) {
    case 2: put(uint32_t(clampRound(v * 32768.0, -32768.0, 32767.0)), 2); break;
    case 3: put(uint32_t(clampRound(v * 8388608.0, -8388608.0, 8388607.0)), 3); break;
    case 4: put(uint32_t(clampRound(v * 2147483648.0, -2147483648.0, 2147483647.0)), 4); break;
    default: break;
    }
}

}  // namespace qarn_bridge_rx
