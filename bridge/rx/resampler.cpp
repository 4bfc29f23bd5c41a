#include "resampler.h"

#include "convert.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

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
    float* h = history_.data();
    const unsigned n = channels_;
    for (unsigned i = 0; i < 3 * n; ++i) h[i] = h[i + n];
    for (unsigned c = 0; c < n; ++c) h[3 * n + c] = frame[c];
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
    const unsigned n = channels_;
    // Nothing comes out until the history holds four frames.
    size_t used = 0;
    while (filled_ < 4) {
        if (used == frames) return 0;
        push(in + used++ * n);
    }
    // The history and the rest of the input side by side, so the four frames around an output position
    // are read where they lie instead of being shifted through the history frame by frame.
    const size_t total = 4 + (frames - used);
    work_.resize(total * n);
    std::memcpy(work_.data(), history_.data(), 4 * n * sizeof(float));
    if (frames > used) std::memcpy(work_.data() + 4 * n, in + used * n, (frames - used) * n * sizeof(float));
    const float* w = work_.data();
    size_t s = 0;  // the history's first frame in w
    double phase = phase_;
    size_t produced = 0;
    const double step = 1.0 / ratio_;
    // Written in place into room made ahead (about what the ratio gives, grown when short) and cut to
    // what was written at the end.
    size_t at = out.size();
    out.resize(at + (size_t(double(frames) * ratio_) + 8) * n);
    // The channel count as a constant for the usual layouts, so the per-channel loop unrolls.
    auto run = [&](auto channels) {
        const unsigned k = channels.value ? channels.value : n;
        for (;;) {
            while (phase >= 1.0) {
                if (s + 4 == total) return;
                ++s;
                phase -= 1.0;
            }
            const double t = phase;
            const float* h = w + s * k;
            if (at + k > out.size()) out.resize(2 * out.size() + k);
            float* o = out.data() + at;
            at += k;
            for (unsigned c = 0; c < k; ++c) {
                const double x0 = h[c], x1 = h[k + c], x2 = h[2 * k + c], x3 = h[3 * k + c];
                const double v = x1 + t * (0.5 * (x2 - x0) + t * ((x0 - 2.5 * x1 + 2.0 * x2 - 0.5 * x3) +
                                                                  t * (1.5 * (x1 - x2) + 0.5 * (x3 - x0))));
                o[c] = float(v);
            }
            ++produced;
            phase += step;
        }
    };
    if (n == 2)
        run(std::integral_constant<unsigned, 2>());
    else if (n == 1)
        run(std::integral_constant<unsigned, 1>());
    else
        run(std::integral_constant<unsigned, 0>());
    std::memcpy(history_.data(), w + s * n, 4 * n * sizeof(float));
    phase_ = phase;
    out.resize(at);
    return produced;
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

    // One loop per container, so the per-sample access is decided once per chunk, not once per sample:
    // `loop` gets the width and the float flag as compile-time constants.
    auto perContainer = [&](auto loop) {
        switch (width) {
        case 2: loop(std::integral_constant<unsigned, 2>(), std::false_type()); break;
        case 3: loop(std::integral_constant<unsigned, 3>(), std::false_type()); break;
        default:
            if (isFloat)
                loop(std::integral_constant<unsigned, 4>(), std::true_type());
            else
                loop(std::integral_constant<unsigned, 4>(), std::false_type());
        }
    };
    auto toFloats = [&](const uint8_t* p, size_t n, std::vector<float>& dst) {
        dst.resize(n * ch);
        float* d = dst.data();
        const size_t samples = n * ch;
        perContainer([&](auto w, auto fl) {
            for (size_t i = 0; i < samples; ++i) d[i] = float(readSample(p + i * w.value, w.value, fl.value));
        });
    };
    auto fromFloats = [&](const std::vector<float>& src, size_t n) {
        const size_t base = outBytes.size();
        outBytes.resize(base + n * frameBytes);
        uint8_t* o = outBytes.data() + base;
        const float* s = src.data();
        const size_t samples = n * ch;
        perContainer([&](auto w, auto fl) {
            for (size_t i = 0; i < samples; ++i) writeSample(o + i * w.value, s[i], w.value, fl.value);
        });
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
    const size_t produced = r.process(scratchIn.data(), frames, scratchOut);
    fromFloats(scratchOut, produced);
    return produced;
}

}  // namespace qarn_bridge_rx
