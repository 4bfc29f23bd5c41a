#include "convert.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qarn_bridge_rx {

double readSample(const uint8_t* p, unsigned width, bool isFloat) {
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

void writeSample(uint8_t* p, double v, unsigned width, bool isFloat) {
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
    if (std::isnan(v)) v = 0.0;
    switch (width) {
    case 2: put(uint32_t(int32_t(std::clamp(std::nearbyint(v * 32768.0), -32768.0, 32767.0))), 2); break;
    case 3: put(uint32_t(int32_t(std::clamp(std::nearbyint(v * 8388608.0), -8388608.0, 8388607.0))), 3); break;
    case 4: put(uint32_t(int32_t(std::clamp(std::nearbyint(v * 2147483648.0), -2147483648.0, 2147483647.0))), 4); break;
    default: break;
    }
}

void convertContainer(const uint8_t* data, size_t bytes, unsigned channels, unsigned inBits, bool inFloat,
                      unsigned outBits, bool outFloat, std::vector<uint8_t>& out) {
    out.clear();
    const unsigned inW = (inBits + 7) / 8;
    const unsigned outW = outFloat ? 4 : (outBits + 7) / 8;
    if (inW == 0 || outW == 0 || channels == 0 || data == nullptr) return;
    const size_t frames = bytes / (size_t(channels) * inW);
    const size_t samples = frames * channels;
    out.resize(samples * outW);
    for (size_t i = 0; i < samples; ++i)
        writeSample(out.data() + i * outW, readSample(data + i * inW, inW, inFloat && inW == 4), outW, outFloat);
}

void repackSamples(const uint8_t* data, size_t bytes, unsigned channels, unsigned inWidth, unsigned outWidth,
                   std::vector<uint8_t>& out) {
    out.clear();
    if (inWidth == 0 || outWidth == 0 || channels == 0 || data == nullptr) return;
    const size_t samples = bytes / (size_t(channels) * inWidth) * channels;
    const unsigned n = std::min(inWidth, outWidth);
    out.assign(samples * outWidth, 0);
    for (size_t i = 0; i < samples; ++i) std::memcpy(out.data() + i * outWidth, data + i * inWidth, n);
}

void mapChannels(const uint8_t* data, size_t bytes, unsigned width, unsigned inChannels, unsigned outChannels,
                 std::vector<uint8_t>& out) {
    out.clear();
    if (width == 0 || inChannels == 0 || outChannels == 0 || data == nullptr) return;
    const size_t inFrame = size_t(width) * inChannels;
    const size_t outFrame = size_t(width) * outChannels;
    const size_t frames = bytes / inFrame;
    const size_t common = size_t(std::min(inChannels, outChannels)) * width;
    out.assign(frames * outFrame, 0);
    for (size_t f = 0; f < frames; ++f) std::memcpy(out.data() + f * outFrame, data + f * inFrame, common);
}

}  // namespace qarn_bridge_rx
