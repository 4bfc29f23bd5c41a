// One-bit sigma-delta modulator: an error-feedback loop whose noise transfer function has its zeros spread over
// the audio band and Butterworth-like poles chosen so that the out-of-band gain stays at 1.5 (the usual stability
// bound for a single-bit quantiser).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qe {

struct NoiseTransfer {
    int order = 0;
    std::vector<double> num;  // 1, n1..nN (z^-1 powers)
    std::vector<double> den;  // 1, d1..dN
    double outOfBandGain = 0;
};

// Designs the noise transfer function for a modulator running at dsdRate with the audio band up to bandHz.
NoiseTransfer designNoiseTransfer(int order, double dsdRate, double bandHz, double maxGain = 1.5);

// |H(e^jw)| of a transfer function (for tests and the design itself).
double ntfMagnitude(const NoiseTransfer& ntf, double w);

class SigmaDelta {
public:
    static constexpr int kMaxOrder = 9;
    explicit SigmaDelta(const NoiseTransfer& ntf);

    // Linear interpolation from the last sample to each of `in`, `factor` modulator steps per input sample, bits
    // packed into `out` (first bit in time at the LSB when lsbFirst, else at the MSB). Returns the bytes written.
    // Bits that do not fill a byte wait for the next call; flushBits writes them (zero-padded) at the end.
    size_t runInterpolated(const double* in, size_t count, int factor, uint8_t* out, bool lsbFirst);
    size_t flushBits(uint8_t* out, bool lsbFirst);

    uint64_t resets() const { return resets_; }
    int order() const { return order_; }

private:
    template <int N>
    size_t runN(const double* in, size_t count, int factor, uint8_t* out, bool lsbFirst);
    static constexpr double kLimit = 12.0;
    int order_ = 0;
    double a_[kMaxOrder] = {};  // denominator, d1..dN
    double b_[kMaxOrder] = {};  // numerator minus denominator
    double c_[kMaxOrder] = {};  // numerator, n1..nN
    // The state: s_[1..N-1] as the loop keeps it; the first element lives in the next sample's input u, whose
    // terms wait here until the next interpolated sample arrives (the sum is taken in the same order whether or
    // not a call ends in between, so the output does not depend on the block size).
    double s_[kMaxOrder] = {};
    double nextA_ = 0.0, nextS1_ = 0.0, nextB_ = 0.0, nextC_ = 0.0;
    double last_ = 0.0;
    unsigned acc_ = 0;
    int nbits_ = 0;
    uint64_t resets_ = 0;
};

// One channel's modulator as conversion and recording run it: PCM at the modulator's input rate, scaled so that
// full scale is 50 % modulation and clipped where the loop would lose stability, then interpolated `factor` times
// and modulated into bytes (first bit in time at the MSB, as the DSF and DFF writers take them).
class ModulatorStage {
public:
    static constexpr double kScale = 0.5;
    static constexpr double kLimit = 0.7;  // beyond this the loop may lose stability

    // The noise transfer that conversion and recording use: zeros over 0-20 kHz, out-of-band gain 1.3.
    static NoiseTransfer design(int order, double dsdRate);

    ModulatorStage(const NoiseTransfer& ntf, int factor) : sd_(ntf), factor_(factor) {}

    // Scales and clips `x` in place and appends its bytes to `bits`.
    void run(std::vector<double>& x, std::vector<uint8_t>& bits);
    // Appends the last byte, zero-padded, if bits wait for one.
    void finish(std::vector<uint8_t>& bits);

    uint64_t clipped() const { return clipped_; }
    uint64_t resets() const { return sd_.resets(); }

private:
    SigmaDelta sd_;
    int factor_;
    uint64_t clipped_ = 0;
};

}  // namespace qe
