// Peaking and shelving biquads (the usual audio-cookbook forms), run in transposed direct form II.
#pragma once

#include <cmath>

namespace qe {

// One second-order section with its own coefficients and state, so each channel needs its own
// instance, fed in sample order. The defaults (b0 = 1, the rest 0) pass the signal through
// unchanged.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double z1 = 0, z2 = 0;

    inline double run(double x) {
        const double y = b0 * x + z1;
        // z1 must be updated before z2, because it takes in the z2 left by the previous sample.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }

    // Divides out a0, which must not be zero, so that run() needs no a0 term. The result starts
    // with cleared state.
    static Biquad normalise(double b0, double b1, double b2, double a0, double a1, double a2) {
        Biquad q;
        q.b0 = b0 / a0;
        q.b1 = b1 / a0;
        q.b2 = b2 / a0;
        q.a1 = a1 / a0;
        q.a2 = a2 / a0;
        return q;
    }

    static Biquad peaking(double fs, double f0, double gainDb, double q) {
        // Dividing by 40 makes A the square root of the linear gain, since at f0 the response is
        // (alpha * A) / (alpha / A): +6 dB gives A = 1.41 and a gain of about 2.
        const double A = std::pow(10.0, gainDb / 40.0), w = 2 * M_PI * f0 / fs, alpha = std::sin(w) / (2 * q);
        return normalise(1 + alpha * A, -2 * std::cos(w), 1 - alpha * A, 1 + alpha / A, -2 * std::cos(w),
                         1 - alpha / A);
    }

    // slope S (1 = steepest without overshoot)
    static Biquad lowShelf(double fs, double f0, double gainDb, double S = 1.0) {
        const double A = std::pow(10.0, gainDb / 40.0), w = 2 * M_PI * f0 / fs, c = std::cos(w);
        const double alpha = std::sin(w) / 2 * std::sqrt((A + 1 / A) * (1 / S - 1) + 2), sa = 2 * std::sqrt(A) * alpha;
        return normalise(A * ((A + 1) - (A - 1) * c + sa), 2 * A * ((A - 1) - (A + 1) * c),
                         A * ((A + 1) - (A - 1) * c - sa), (A + 1) + (A - 1) * c + sa, -2 * ((A - 1) + (A + 1) * c),
                         (A + 1) + (A - 1) * c - sa);
    }

    static Biquad highShelf(double fs, double f0, double gainDb, double S = 1.0) {
        const double A = std::pow(10.0, gainDb / 40.0), w = 2 * M_PI * f0 / fs, c = std::cos(w);
        const double alpha = std::sin(w) / 2 * std::sqrt((A + 1 / A) * (1 / S - 1) + 2), sa = 2 * std::sqrt(A) * alpha;
        return normalise(A * ((A + 1) + (A - 1) * c + sa), -2 * A * ((A - 1) + (A + 1) * c),
                         A * ((A + 1) + (A - 1) * c - sa), (A + 1) - (A - 1) * c + sa, 2 * ((A - 1) - (A + 1) * c),
                         (A + 1) - (A - 1) * c - sa);
    }

    // Numerator and denominator both sum to 2 * (1 - c), so the gain at DC is 1 whatever q is.
    static Biquad lowPass(double fs, double f0, double q) {
        const double w = 2 * M_PI * f0 / fs, alpha = std::sin(w) / (2 * q), c = std::cos(w);
        return normalise((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    }
};

}  // namespace qe
