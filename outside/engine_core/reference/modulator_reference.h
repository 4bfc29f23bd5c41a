// The modulator loop as it stood before its feedback path was shortened, kept unchanged as the yardstick: the
// benchmarks measure the engine's loop against it in the same run, and the tests check that both loops give
// equivalent output (tone level, noise, stability resets) on the same signals. Not part of the engine.
#pragma once

#include "modulator.h"

namespace qe::reference {

class SigmaDelta {
public:
    static constexpr int kMaxOrder = 9;
    explicit SigmaDelta(const NoiseTransfer& ntf);

    size_t runInterpolated(const double* in, size_t count, int factor, uint8_t* out, bool lsbFirst);
    size_t flushBits(uint8_t* out, bool lsbFirst);

    uint64_t resets() const { return resets_; }
    int order() const { return order_; }

private:
    template <int N>
    size_t runN(const double* in, size_t count, int factor, uint8_t* out, bool lsbFirst);
    static constexpr double kLimit = 12.0;
    int order_ = 0;
    double a_[kMaxOrder] = {};
    double b_[kMaxOrder] = {};
    double s_[kMaxOrder] = {};
    double last_ = 0.0;
    unsigned acc_ = 0;
    int nbits_ = 0;
    uint64_t resets_ = 0;
};

}  // namespace qe::reference
