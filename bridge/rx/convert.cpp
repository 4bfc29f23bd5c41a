/*
 * Three whole-frame copies that change a block's sample container, byte width or channel count,
 * writing into a vector the caller owns and can reuse. Each function clears the output first, so a
 * zero width, zero channel count or null input leaves it empty. Trailing bytes that do not fill a
 * frame are dropped.
 */
#include "convert.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qarn_bridge_rx {

void convertContainer(const uint8_t* data, size_t bytes, unsigned channels, unsigned inBits, bool inFloat,
                      unsigned outBits, bool outFloat, std::vector<uint8_t>& out) {
    out.clear();
    const unsigned inW = (inBits + 7) / 8;
    const unsigned outW = outFloat ? 4 : (outBits + 7) / 8;
    if (inW == 0 || outW == 0 || channels == 0 || data == nullptr) return;
    const size_t frames = bytes / (size_t(channels) * inW);
    const size_t samples = frames * channels;
    out.resize(samples * outW);
    // The float flag counts only for 4-byte input. Samples pass through a double scaled to ±1.0:
    // 16-bit 16384 reads as 0.5 and is written as 4194304 in 24 bits.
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
    // For 16-bit stereo into six channels this is 4 of the 12 output bytes; the other 8 keep the
    // zeros from assign.
    const size_t common = size_t(std::min(inChannels, outChannels)) * width;
    out.assign(frames * outFrame, 0);
    for (size_t f = 0; f < frames; ++f) std::memcpy(out.data() + f * outFrame, data + f * inFrame, common);
}

}  // namespace qarn_bridge_rx
