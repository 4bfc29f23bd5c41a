#include "resampler.h"

#include "convert.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qarn_bridge_rx {

void Resampler::init(unsigned channels, double ratio) {
    channels_ = channels ? channels : 1;
    ratio_ = ratio > 0.0 ? ratio : 1.0;
    phase_ = 0.0;
    filled_ = 0;
    history_.assign(4 * size_t(channels_), 0.0f);
    last_.assign(channels_, 0.0f);
    haveLast_ = false;
}

void Resampler::push(const float* frame) {
    std::memmove(history_.data(), history_.data() + channels_, 3 * channels_ * sizeof(float));
    std::memcpy(history_.data() + 3 * channels_, frame, channels_ * sizeof(float));
    if (filled_ < 4) ++filled_;
}

void Resampler::primeFromLast() {
    if (filled_ == 0 && haveLast_) {
        // The last frame passed through becomes the frame before the next output position.
        push(last_.data());
        haveLast_ = false;
    }
}

size_t Resampler::flushPending(std::vector<float>& out) {
    if (filled_ == 0) return 0;
    size_t produced = 0;
    if (filled_ == 4) {
        // The next output lies at history frame 1 + phase; the frames from the nearest one on are pending.
        const int start = 1 + int(std::floor(phase_ + 0.5));
        for (int k = std::max(start, 1); k <= 3; ++k) {
            out.insert(out.end(), history_.begin() + k * channels_, history_.begin() + (k + 1) * channels_);
            ++produced;
        }
    }
    // With a partly filled history nothing has come out yet: every held frame is pending.
    else {
        for (int k = 4 - filled_; k <= 3; ++k) {
            out.insert(out.end(), history_.begin() + k * channels_, history_.begin() + (k + 1) * channels_);
            ++produced;
        }
    }
    if (produced) {
        std::memcpy(last_.data(), out.data() + out.size() - channels_, channels_ * sizeof(float));
        haveLast_ = true;
    }
    filled_ = 0;
    phase_ = 0.0;
    std::fill(history_.begin(), history_.end(), 0.0f);
    return produced;
}

void Resampler::notePassedThrough(const float* lastFrame) {
    std::memcpy(last_.data(), lastFrame, channels_ * sizeof(float));
    haveLast_ = true;
}

size_t Resampler::process(const float* in, size_t frames, std::vector<float>& out) {
    if (isIdentity(ratio_)) {
        size_t produced = flushPending(out);
        if (frames == 0) return produced;
        out.insert(out.end(), in, in + frames * channels_);
        notePassedThrough(in + (frames - 1) * channels_);
        return produced + frames;
    }
    primeFromLast();
    size_t used = 0;
    size_t produced = 0;
    const double step = 1.0 / ratio_;
    const unsigned n = channels_;
    for (;;) {
        while (filled_ < 4) {
            if (used == frames) return produced;
            push(in + used++ * n);
        }
        while (phase_ >= 1.0) {
            if (used == frames) return produced;
            push(in + used++ * n);
            phase_ -= 1.0;
        }
        const double t = phase_;
        const float* h = history_.data();
        for (unsigned c = 0; c < n; ++c) {
            const double x0 = h[c], x1 = h[n + c], x2 = h[2 * n + c], x3 = h[3 * n + c];
            const double v = x1 + t * (0.5 * (x2 - x0) + t * ((x0 - 2.5 * x1 + 2.0 * x2 - 0.5 * x3) +
                                                              t * (1.5 * (x1 - x2) + 0.5 * (x3 - x0))));
            out.push_back(float(v));
        }
        ++produced;
        phase_ += step;
    }
}

size_t resamplePcm(Resampler& r, const uint8_t* data, size_t frames, const StreamFormat& f,
                   std::vector<uint8_t>& outBytes, std::vector<float>& scratchIn, std::vector<float>& scratchOut) {
    if (f.frameBytes == 0 || f.isDsd() || f.encoding != 0 || data == nullptr) return 0;
    const unsigned ch = f.channelCount();
    const unsigned width = f.frameBytes / ch;
    if (width < 2 || width > 4 || r.channels() != ch) return 0;
    // A sender's odd rate against a device rate must not turn one chunk into millions of frames.
    if (r.ratio() > kMaxRatio || r.ratio() < 1.0 / kMaxRatio) return 0;
    const bool isFloat = f.isFloat() && width == 4;
    const size_t frameBytes = size_t(width) * ch;

    auto toFloats = [&](const uint8_t* p, size_t n, std::vector<float>& dst) {
        dst.resize(n * ch);
        for (size_t i = 0; i < n * ch; ++i) dst[i] = float(readSample(p + i * width, width, isFloat));
    };
    auto fromFloats = [&](const std::vector<float>& src, size_t n) {
        const size_t base = outBytes.size();
        outBytes.resize(base + n * frameBytes);
        for (size_t i = 0; i < n * ch; ++i) writeSample(outBytes.data() + base + i * width, src[i], width, isFloat);
    };

    outBytes.clear();
    scratchOut.clear();
    if (Resampler::isIdentity(r.ratio())) {
        // Passed through in the stream's own container, so integer samples stay bit-exact; only frames
        // still held by the interpolator go through floats.
        if (frames == 0) return 0;
        toFloats(data + (frames - 1) * frameBytes, 1, scratchIn);
        const size_t pending = r.flushPending(scratchOut);
        r.notePassedThrough(scratchIn.data());
        if (pending == 0) return 0;
        fromFloats(scratchOut, pending);
        outBytes.insert(outBytes.end(), data, data + frames * frameBytes);
        return pending + frames;
    }
    toFloats(data, frames, scratchIn);
    scratchOut.reserve(size_t(double(frames) * r.ratio() + 8.0) * ch);
    const size_t produced = r.process(scratchIn.data(), frames, scratchOut);
    fromFloats(scratchOut, produced);
    return produced;
}

}  // namespace qarn_bridge_rx
