#include "modulator.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace qe {
namespace {

using cd = std::complex<double>;

// Roots of the Legendre polynomial of degree n on (-1, 1): the zero positions that minimise the in-band noise
// power of the loop filter's numerator.
std::vector<double> legendreRoots(int n) {
    std::vector<double> roots;
    for (int i = 1; i <= n; ++i) {
        double x = std::cos(M_PI * (i - 0.25) / (n + 0.5));
        for (int it = 0; it < 100; ++it) {
            double p0 = 1.0, p1 = x;
            for (int k = 2; k <= n; ++k) {
                const double p2 = ((2.0 * k - 1.0) * x * p1 - (k - 1.0) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            const double dp = n * (x * p1 - p0) / (x * x - 1.0);
            const double dx = p1 / dp;
            x -= dx;
            if (std::fabs(dx) < 1e-15) break;
        }
        roots.push_back(n == 1 ? 0.0 : x);
    }
    return roots;
}

std::vector<double> polyFromRoots(const std::vector<cd>& roots) {
    std::vector<cd> p{1.0};
    for (const cd& r : roots) {
        std::vector<cd> q(p.size() + 1, 0.0);
        for (size_t i = 0; i < p.size(); ++i) {
            q[i] += p[i];
            q[i + 1] -= p[i] * r;
        }
        p = std::move(q);
    }
    std::vector<double> out;
    for (const cd& c : p) out.push_back(c.real());
    return out;
}

std::vector<cd> butterworthPoles(int order, double wc) {
    std::vector<cd> poles;
    const double warped = std::tan(wc / 2.0);
    for (int k = 0; k < order; ++k) {
        const double phi = M_PI * (2.0 * k + order + 1) / (2.0 * order);
        const cd s = warped * cd(std::cos(phi), std::sin(phi));
        poles.push_back((1.0 + s) / (1.0 - s));
    }
    return poles;
}

double maxGain(const NoiseTransfer& ntf) {
    double m = 0;
    for (int i = 0; i <= 512; ++i) m = std::max(m, ntfMagnitude(ntf, M_PI * i / 512.0));
    return m;
}

}  // namespace

double ntfMagnitude(const NoiseTransfer& ntf, double w) {
    cd zi = std::polar(1.0, -w), p = 1.0, num = 0.0, den = 0.0;
    for (size_t k = 0; k < ntf.num.size(); ++k) {
        num += ntf.num[k] * p;
        den += ntf.den[k] * p;
        p *= zi;
    }
    return std::abs(num / den);
}

NoiseTransfer designNoiseTransfer(int order, double dsdRate, double bandHz, double maxG) {
    order = std::clamp(order, 1, SigmaDelta::kMaxOrder);
    NoiseTransfer ntf;
    ntf.order = order;
    const double wb = 2.0 * M_PI * bandHz / dsdRate;
    std::vector<cd> zeros;
    for (double r : legendreRoots(order)) zeros.push_back(std::polar(1.0, wb * r));
    ntf.num = polyFromRoots(zeros);
    // Bisect the pole cut-off until the largest gain of the noise transfer function meets the bound.
    double lo = 1e-6, hi = M_PI * 0.999;
    for (int it = 0; it < 80; ++it) {
        const double mid = 0.5 * (lo + hi);
        ntf.den = polyFromRoots(butterworthPoles(order, mid));
        if (maxGain(ntf) > maxG)
            hi = mid;
        else
            lo = mid;
    }
    ntf.den = polyFromRoots(butterworthPoles(order, lo));
    ntf.outOfBandGain = maxGain(ntf);
    return ntf;
}

SigmaDelta::SigmaDelta(const NoiseTransfer& ntf) : order_(std::clamp(ntf.order, 1, kMaxOrder)) {
    for (int k = 0; k < order_; ++k) {
        b_[k] = ntf.num[k + 1] - ntf.den[k + 1];
        a_[k] = ntf.den[k + 1];
        c_[k] = ntf.num[k + 1];
    }
}

namespace {

uint8_t reversedBits(unsigned b) {
    b = ((b & 0xF0u) >> 4) | ((b & 0x0Fu) << 4);
    b = ((b & 0xCCu) >> 2) | ((b & 0x33u) << 2);
    b = ((b & 0xAAu) >> 1) | ((b & 0x55u) << 1);
    return static_cast<uint8_t>(b);
}

// Two doubles side by side: the state below s[1] is updated in pairs, single values are kept in both halves.
using Pair = double __attribute__((vector_size(16)));
using PairIndex = long long __attribute__((vector_size(16)));

}  // namespace

// The loop with the order fixed at compile time keeps the whole state in registers.
//
// The error-feedback update s[j] <- s[j+1] + b[j] e - a[j] s[0], with e = v - u and u = x + s[0], waits on the
// quantiser's decision v at every step. Rewritten in terms of u, s[j] <- s[j+1] + a[j] x - c[j] u + b[j] v
// (c = a + b, the numerator): everything but the last term is known as soon as u is, and v only picks the sign
// of b[j], which is u's sign bit moved onto it. So the next sample's input is formed as
// ((x' + a[0] x + s[1]) - c[0] u) + (+-b[0]), its slow terms summed first; s[1] feeds the step after and is
// written the same way; the later elements keep the short e-form, two at a time, with the element above added
// last so that the chain down to s[1] costs one addition per step. The single values are carried in both halves
// of a pair, which spares the moves between the halves that the sign tricks and the paired update would need.
template <int N>
size_t SigmaDelta::runN(const double* in, size_t count, int factor, uint8_t* out, bool lsbFirst) {
    // s[2..N-1] in P pairs (and a zero past the end). From three pairs up, pair m holds s[2+m] and s[2+P+m]:
    // the shift from one element to the next is then a move from one pair to the next, with a single crossing
    // between the halves. With fewer, neighbours share a pair (measured faster there).
    constexpr int P = (N - 1) / 2;
    constexpr bool interleaved = P >= 3;
    auto lo = [](int m) { return interleaved ? 2 + m : 2 + 2 * m; };
    auto hi = [](int m) { return interleaved ? 2 + P + m : 3 + 2 * m; };
    auto both = [](double v) { return Pair{v, v}; };
    auto decided = [](Pair b, PairIndex sign) { return reinterpret_cast<Pair>(reinterpret_cast<PairIndex>(b) ^ sign); };
    double a[kMaxOrder + 2] = {}, b[kMaxOrder + 2] = {}, st[kMaxOrder + 2] = {};
    for (int k = 0; k < N; ++k) {
        a[k] = a_[k];
        b[k] = b_[k];
        st[k] = s_[k];
    }
    const Pair a0 = both(a[0]), b0 = both(b[0]), c0 = both(c_[0]);
    const Pair a1 = both(a[1]), b1 = both(b[1]), c1 = both(N >= 2 ? c_[1] : 0.0);
    const Pair one = both(1.0);
    const PairIndex signBit = {INT64_MIN, INT64_MIN};
    Pair pa[P + 1], pb[P + 1], ps[P + 1];
    for (int k = 0; k < P; ++k) {
        pa[k] = Pair{a[lo(k)], a[hi(k)]};
        pb[k] = Pair{b[lo(k)], b[hi(k)]};
        ps[k] = Pair{st[lo(k)], st[hi(k)]};
    }
    ps[P] = Pair{0.0, 0.0};
    Pair s1 = both(st[1]);
    Pair nextA = both(nextA_), nextS1 = both(nextS1_), nextB = both(nextB_), nextC = both(nextC_);
    size_t bytes = 0;
    unsigned acc = acc_;
    int nbits = nbits_;
    const double inv = 1.0 / factor;
    double prev = last_;

    // One step of the loop at the input x; returns the output bit.
    auto step = [&](Pair x) __attribute__((always_inline)) {
        Pair u = (((x + nextA) + nextS1) - nextC) + nextB;
        if (std::fabs(u[0]) > kLimit) [[unlikely]] {
            s1 = Pair{0.0, 0.0};
            for (int j = 0; j < P; ++j) ps[j] = Pair{0.0, 0.0};
            ++resets_;
            u = x;
        }
        const PairIndex sign = reinterpret_cast<PairIndex>(u) & signBit;
        nextB = decided(b0, sign);
        nextC = c0 * u;
        nextA = a0 * x;
        if constexpr (N >= 2) {
            nextS1 = s1;
            s1 = (((a1 * x) + decided(b1, sign)) - c1 * u);
            if constexpr (P > 0) {
                s1 += __builtin_shuffle(ps[0], PairIndex{0, 0});
                const Pair e = decided(one, sign) - u;
                const Pair w = u - x;
                if constexpr (interleaved) {
                    const Pair last = __builtin_shuffle(ps[0], Pair{0.0, 0.0}, PairIndex{1, 2});
                    for (int j = 0; j < P - 1; ++j) ps[j] = (pb[j] * e - pa[j] * w) + ps[j + 1];
                    ps[P - 1] = (pb[P - 1] * e - pa[P - 1] * w) + last;
                } else {
                    for (int j = 0; j < P; ++j)
                        ps[j] = (pb[j] * e - pa[j] * w) + __builtin_shuffle(ps[j], ps[j + 1], PairIndex{1, 2});
                }
            }
        }
        return static_cast<unsigned>(sign[0] == 0);
    };
    // With whole bytes per input sample (every rate from DSD64 up) the bits go straight into one byte at a time.
    const bool wholeBytes = nbits == 0 && factor % 8 == 0;
    for (size_t i = 0; i < count; ++i) {
        const double x1 = in[i];
        const Pair dx = both((x1 - prev) * inv);
        Pair x = both(prev);
        if (wholeBytes) {
            for (int k = 0; k < factor; k += 8) {
                unsigned byte = 0;
                for (int j = 0; j < 8; ++j) {
                    x += dx;
                    byte = (byte << 1) | step(x);
                }
                out[bytes++] = lsbFirst ? reversedBits(byte) : static_cast<uint8_t>(byte);
            }
        } else {
            for (int k = 0; k < factor; ++k) {
                x += dx;
                const unsigned bit = step(x);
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
        }
        prev = x1;
    }
    s_[1] = s1[0];
    for (int k = 0; k < P; ++k) {
        s_[lo(k)] = ps[k][0];
        if (hi(k) < N) s_[hi(k)] = ps[k][1];
    }
    nextA_ = nextA[0];
    nextS1_ = nextS1[0];
    nextB_ = nextB[0];
    nextC_ = nextC[0];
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
    out[0] = static_cast<uint8_t>(lsbFirst ? acc_ : (acc_ << (8 - nbits_)));
    acc_ = 0;
    nbits_ = 0;
    return 1;
}

NoiseTransfer ModulatorStage::design(int order, double dsdRate) {
    return designNoiseTransfer(order, dsdRate, 20000.0, 1.3);
}

void ModulatorStage::run(std::vector<double>& x, std::vector<uint8_t>& bits) {
    for (double& v : x) {
        v *= kScale;
        if (v > kLimit) {
            v = kLimit;
            ++clipped_;
        } else if (v < -kLimit) {
            v = -kLimit;
            ++clipped_;
        }
    }
    const size_t b = bits.size();
    bits.resize(b + x.size() * static_cast<size_t>(factor_) / 8 + 2);
    bits.resize(b + sd_.runInterpolated(x.data(), x.size(), factor_, bits.data() + b, false));
}

void ModulatorStage::finish(std::vector<uint8_t>& bits) {
    const size_t b = bits.size();
    bits.resize(b + 1);
    bits.resize(b + sd_.flushBits(bits.data() + b, false));
}

}  // namespace qe
