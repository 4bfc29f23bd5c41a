#include "signal.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace sender {

Signal::~Signal() {
    if (file_) std::fclose(file_);
}

bool Signal::init(const std::string& kind, const Format& f, double freq, const std::string& file, std::string& err) {
    kind_ = kind;
    f_ = f;
    freq_ = freq;
    unsigned ch = f.channels ? f.channels : 2;
    width_ = f.frameBytes / ch;
    if (f.frameBytes == 0 || f.frameBytes % ch) {
        err = "frame size does not divide into channels";
        return kind == "file" || kind == "zero";
    }
    if (kind == "sine") {
        if (width_ < 2 || width_ > 4) {
            err = "sine needs 16-, 24- or 32-bit samples";
            return false;
        }
    } else if (kind == "dop") {
        if (width_ < 3) {
            err = "DoP needs 24- or 32-bit containers";
            return false;
        }
    } else if (kind == "file") {
        file_ = std::fopen(file.c_str(), "rb");
        if (!file_) {
            err = "cannot open " + file;
            return false;
        }
    } else if (kind != "ramp" && kind != "zero" && kind != "native") {
        err = "unknown signal " + kind;
        return false;
    }
    return true;
}

uint8_t Signal::noiseByte() {
    // 16-bit Galois LFSR, eight steps per byte: varied DSD-like bit patterns that never repeat quickly.
    uint8_t b = 0;
    for (int i = 0; i < 8; ++i) {
        unsigned bit = lfsr_ & 1u;
        lfsr_ >>= 1;
        if (bit) lfsr_ ^= 0xB400u;
        b = uint8_t(b << 1 | bit);
    }
    return b;
}

std::size_t Signal::next(std::size_t frames, std::vector<uint8_t>& out) {
    const std::size_t fb = f_.frameBytes;
    const unsigned ch = f_.channels ? f_.channels : 2;
    std::size_t base = out.size();
    if (kind_ == "file") {
        out.resize(base + frames * fb);
        std::size_t got = fb ? std::fread(&out[base], 1, frames * fb, file_) / fb : 0;
        out.resize(base + got * fb);
        frame_ += got;
        return got;
    }
    out.resize(base + frames * fb, 0);
    uint8_t* p = &out[base];
    for (std::size_t i = 0; i < frames; ++i, ++frame_) {
        for (unsigned c = 0; c < ch; ++c) {
            uint8_t* s = p + i * fb + c * width_;
            if (kind_ == "sine") {
                double v = 0.5 * std::sin(2.0 * std::numbers::pi * freq_ * double(frame_) / f_.rate + c * 0.5);
                if (f_.isFloat && width_ == 4) {
                    float fv = float(v);
                    std::memcpy(s, &fv, 4);
                } else {
                    double scale = width_ == 2 ? 32767.0 : width_ == 3 ? 8388607.0 : 2147483647.0;
                    int64_t iv = std::llround(v * scale);
                    for (unsigned b = 0; b < width_; ++b) s[b] = uint8_t(uint64_t(iv) >> (8 * b));
                }
            } else if (kind_ == "ramp") {
                uint64_t v = frame_ * ch + c;
                for (unsigned b = 0; b < width_; ++b) s[b] = uint8_t(v >> (8 * b));
            } else if (kind_ == "dop") {
                // Marker in the top byte, two DSD bytes below it; 0x05 and 0xFA alternate frame by frame.
                uint8_t marker = (frame_ & 1) ? 0xFA : 0x05;
                s[width_ - 1] = marker;
                s[width_ - 2] = noiseByte();
                s[width_ - 3] = noiseByte();
            } else if (kind_ == "native") {
                for (unsigned b = 0; b < width_; ++b) s[b] = noiseByte();
            }
        }
    }
    return frames;
}

}  // namespace sender
