#include "decimator.h"

#include <algorithm>
#include <cmath>

namespace qe {

std::shared_ptr<const DsdDecimator::Tables> DsdDecimator::makeTables(int d, double fs, double fc) {
    auto t = std::make_shared<Tables>();
    t->taps = 16 * d;
    const int L = t->taps * 8;
    std::vector<double> h(static_cast<size_t>(L));
    const double m = (L - 1) / 2.0, w = 2.0 * fc / fs;
    double sum = 0;
    for (int n = 0; n < L; ++n) {
        const double x = n - m;
        const double sinc = x == 0 ? w : std::sin(M_PI * w * x) / (M_PI * x);
        // Kaiser window, beta 10: about -100 dB in the stop band, where the modulator's noise lives.
        const double r = 2.0 * n / (L - 1) - 1.0;
        const double win =
            std::cyl_bessel_i(0.0, 10.0 * std::sqrt(std::max(0.0, 1.0 - r * r))) / std::cyl_bessel_i(0.0, 10.0);
        h[static_cast<size_t>(n)] = sinc * win;
        sum += h[static_cast<size_t>(n)];
    }
    // Unit gain at DC, and 50 % modulation reads as PCM full scale.
    for (double& v : h) v *= 2.0 / sum;
    t->t.resize(static_cast<size_t>(t->taps) * 256);
    for (int k = 0; k < t->taps; ++k)
        for (int b = 0; b < 256; ++b) {
            double acc = 0;
            for (int i = 0; i < 8; ++i) acc += h[static_cast<size_t>(8 * k + i)] * ((b & (0x80 >> i)) ? 1.0 : -1.0);
            t->t[static_cast<size_t>(k) * 256 + static_cast<size_t>(b)] = acc;
        }
    return t;
}

DsdDecimator::DsdDecimator(std::shared_ptr<const Tables> t, int d) : tables_(std::move(t)), d_(d) {
    // Half the filter of idle pattern first, so that output n is centred on input byte n * D.
    buf_.assign(static_cast<size_t>(tables_->taps / 2), 0x69);
}

void DsdDecimator::run(std::vector<double>& out) {
    const int taps = tables_->taps;
    const double* t = tables_->t.data();
    while (pos_ + static_cast<size_t>(taps) <= buf_.size()) {
        const uint8_t* p = buf_.data() + pos_;
        double acc = 0;
        for (int k = 0; k < taps; ++k) acc += t[k * 256 + p[k]];
        out.push_back(acc);
        pos_ += static_cast<size_t>(d_);
    }
    if (pos_ > 65536) {
        buf_.erase(buf_.begin(), buf_.begin() + static_cast<long>(pos_));
        pos_ = 0;
    }
}

void DsdDecimator::push(const uint8_t* bytes, size_t n, std::vector<double>& out) {
    buf_.insert(buf_.end(), bytes, bytes + n);
    run(out);
}

void DsdDecimator::flush(std::vector<double>& out) {
    buf_.insert(buf_.end(), static_cast<size_t>(tables_->taps / 2), 0x69);
    run(out);
}

}  // namespace qe
