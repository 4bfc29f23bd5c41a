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
    size_t bytes = 0;
    unsigned acc = acc_;
    int nbits = nbits_;
    const double inv = 1.0 / factor;
    double prev = last_;
    for (size_t i = 0; i < count; ++i) {
        const double x1 = in[i];
        const double dx = (x1 - prev) * inv;
        double x = prev;
        for (int k = 0; k < factor; ++k) {
            x += dx;
            double u = x + st[0];
            if (u > kLimit || u < -kLimit) [[unlikely]] {
                for (int j = 0; j < N; ++j) st[j] = 0.0;
                ++resets_;
                u = x;
            }
            const double v = u >= 0.0 ? 1.0 : -1.0;
            const double e = v - u;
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
