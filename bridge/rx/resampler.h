// Fractional-rate resampling of interleaved PCM by Catmull-Rom interpolation.
#pragma once

#include "protocol.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qarn_bridge_rx {

class Resampler {
public:
    void init(unsigned channels, double ratio);
    void setRatio(double r) {
        if (r > 0.0) ratio_ = r;
    }
    double ratio() const { return ratio_; }
    unsigned channels() const { return channels_; }
    int filled() const { return filled_; }
    double phase() const { return phase_; }
    static bool isIdentity(double r) { return r - 1.0 < 1e-12 && 1.0 - r < 1e-12; }

    // Appends the output frames for `frames` input frames; returns how many it appended. A ratio of 1
    // passes the input through; when interpolation ran before, its pending frames come out first, and
    // when it starts again it continues from the last frame passed through, so a switch loses or repeats
    // no frame.
    size_t process(const float* in, size_t frames, std::vector<float>& out);

    // The pieces of the pass-through switch, for callers that pass frames through in their own format.
    size_t flushPending(std::vector<float>& out);
    void notePassedThrough(const float* lastFrame);

private:
    void push(const float* frame);
    void primeFromLast();

    unsigned channels_ = 1;
    double ratio_ = 1.0;
    double phase_ = 0.0;
    int filled_ = 0;
    std::vector<float> history_;  // 4 frames, oldest first
    std::vector<float> last_;     // last frame passed through unchanged
    bool haveLast_ = false;
    std::vector<float> work_;  // history and input of one call, side by side
};

// Rate ratios beyond this pass the chunk unchanged.
constexpr double kMaxRatio = 64.0;

// Resamples one PCM chunk in its own container. Returns the frames produced into outBytes, 0 when the
// format is not resampled (DSD, passthrough, widths other than 2 to 4 bytes) or the chunk passes unchanged.
size_t resamplePcm(Resampler& r, const uint8_t* data, size_t frames, const StreamFormat& f,
                   std::vector<uint8_t>& outBytes, std::vector<float>& scratchIn, std::vector<float>& scratchOut);

}  // namespace qarn_bridge_rx
