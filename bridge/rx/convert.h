// Sample container conversions between what the stream carries and what the device opened.
#pragma once

#include <cstddef>
#include <cstdint>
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

// Little-endian sample access shared by the conversions and the resampler.
double readSample(const uint8_t* p, unsigned width, bool isFloat);
void writeSample(uint8_t* p, double v, unsigned width, bool isFloat);

}  // namespace qarn_bridge_rx
