/*
 * Turns samples into a one-bit stream with an error-feedback loop and packs the bits into bytes.
 * The constructor derives the coefficients, and runInterpolated picks the loop compiled for the
 * order. Filter state, last sample and unfinished byte carry over between calls, so a stream can
 * be fed in blocks; flushBits then emits the remaining bits and needs the same bit order as those
 * calls.
 */
#include "modulator_reference.h"

#include <algorithm>

namespace qe::reference {

SigmaDelta::SigmaDelta(const NoiseTransfer& ntf) : order_(std::clamp(ntf.order, 1, kMaxOrder)) {
    for (int k = 0; k < order_; ++k) {
        // Taking num - den makes the output the input plus the error shaped by num/den. Index 0 is
        // skipped because both leading coefficients count as 1.
        b_[k] = ntf.num[k + 1] - ntf.den[k + 1];
        a_[k] = ntf.den[k + 1];
    }
}

// The loop with the order fixed at compile time keeps the whole state in registers.
template <int N>
size_t SigmaDelta::runN(const double* in, size_t count, int factor, uint8_t* out, bool lsbFirst) {
    double a[N], b[N], st[N];
    for (int k = 0; k < N; ++k) {
        a[k] = a_[k];
        b[k] = b_[k];
        st[k] = s_[k];
    }
    // out must hold (nbits_ + count * factor) / 8 bytes: 3 pending bits and 10 samples at factor
    // 64 write 80 bytes and leave 3 bits.
    size_t bytes = 0;
    unsigned acc = acc_;
    int nbits = nbits_;
    const double inv = 1.0 / factor;
    double prev = last_;
    for (size_t i = 0; i < count; ++i) {
        const double x1 = in[i];
        // Ramps linearly to the new sample: from 0 to 0.8 at factor 4 gives 0.2, 0.4, 0.6, 0.8.
        const double dx = (x1 - prev) * inv;
        double x = prev;
        for (int k = 0; k < factor; ++k) {
            x += dx;
            double u = x + st[0];
            // A diverging loop would not recover by itself, so its state is cleared and this bit
            // is decided from the input alone.
            if (u > kLimit || u < -kLimit) [[unlikely]] {
                for (int j = 0; j < N; ++j) st[j] = 0.0;
                ++resets_;
                u = x;
            }
            const double v = u >= 0.0 ? 1.0 : -1.0;
            const double e = v - u;
            // Saved first, because the update overwrites st[0] while every later step still needs
            // its old value.
            const double w = st[0];
            for (int j = 0; j < N - 1; ++j) st[j] = st[j + 1] + b[j] * e - a[j] * w;
            st[N - 1] = b[N - 1] * e - a[N - 1] * w;
            const unsigned bit = v > 0.0;
            if (lsbFirst)
                acc |= bit << nbits;
            else
                acc = (acc << 1) | bit;
            if (++nbits == 8) {
                out[bytes++] = static_cast<uint8_t>(acc);
                acc = 0;
                nbits = 0;
            }
        }
        prev = x1;
    }
    for (int k = 0; k < N; ++k) s_[k] = st[k];
    last_ = prev;
    acc_ = acc;
    nbits_ = nbits;
    return bytes;
}

size_t SigmaDelta::runInterpolated(const double* in, size_t count, int factor, uint8_t* out, bool lsbFirst) {
    switch (order_) {
    case 1: return runN<1>(in, count, factor, out, lsbFirst);
    case 2: return runN<2>(in, count, factor, out, lsbFirst);
    case 3: return runN<3>(in, count, factor, out, lsbFirst);
    case 4: return runN<4>(in, count, factor, out, lsbFirst);
    case 5: return runN<5>(in, count, factor, out, lsbFirst);
    case 6: return runN<6>(in, count, factor, out, lsbFirst);
    case 7: return runN<7>(in, count, factor, out, lsbFirst);
    case 8: return runN<8>(in, count, factor, out, lsbFirst);
    default: return runN<kMaxOrder>(in, count, factor, out, lsbFirst);
    }
}

size_t SigmaDelta::flushBits(uint8_t* out, bool lsbFirst) {
    if (nbits_ == 0) return 0;
    // MSB-first bits move to the top, the rest being zero: 101 becomes 10100000.
    out[0] = static_cast<uint8_t>(lsbFirst ? acc_ : (acc_ << (8 - nbits_)));
    acc_ = 0;
    nbits_ = 0;
    return 1;
}

}  // namespace qe::reference
