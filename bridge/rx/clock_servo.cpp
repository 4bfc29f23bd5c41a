#include "clock_servo.h"

#include <algorithm>
#include <cmath>

namespace qarn_bridge_rx {

double ClockServo::update(double levelMs, double seconds) {
    if (!std::isfinite(levelMs)) {
        appliedPpm = 0.0;
        return 0.0;
    }
    const double a = (alpha > 0.0 && alpha < 1.0) ? alpha : 0.25;
    const double dt = std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
    smoothedMs = smoothedMs <= 0.0 ? levelMs : (1.0 - a) * smoothedMs + a * levelMs;
    const double error = smoothedMs - targetMs;

    if (!acquired) {
        const bool inBand = std::fabs(levelMs - targetMs) <= deadbandMs && std::fabs(error) <= deadbandMs;
        acquiringSeconds_ += dt;
        if (!inBand && acquiringSeconds_ < acquireSeconds) {
            appliedPpm = 0.0;
            return 0.0;
        }
        acquired = true;
        // The smoothed level still carries the fill at the start of the stream, falling toward the level
        // as it is: taken as the estimate, its fall would be learnt as a clock difference.
        smoothedMs = levelMs;
        predictedMs_ = smoothedMs;
        appliedPpm = 0.0;
    } else if (dt > 0.0) {
        // The level moves by (hold - applied) x 1 us/s; what it does beyond that corrects the estimate.
        const double learn = learnSeconds > 0.0 ? learnSeconds : 8.0;
        predictedMs_ += dt * kMsPerPpmSecond * (holdPpm - appliedPpm);
        const double surprise = smoothedMs - predictedMs_;
        if (std::fabs(surprise) > jumpMs()) {
            // No clock moves the level that fast: the device filling its own buffer, a burst, a gap. The
            // estimate starts again from the level as it is now, without learning from the jump.
            predictedMs_ = smoothedMs;
        } else {
            predictedMs_ += std::min(1.0, 2.0 * dt / learn) * surprise;
            holdPpm += dt / (learn * learn) / kMsPerPpmSecond * surprise;
            holdPpm = std::clamp(holdPpm, -maxPpm, maxPpm);
        }
    }

    // The steer looks at the estimated level, which the clock estimate has freed of the sawtooth of
    // packets and chunks: the raw level would pass its noise on into the correction.
    const double estimatedError = predictedMs_ - targetMs;
    if (std::fabs(estimatedError) > deadbandMs) {
        steering = true;
        steerSign_ = estimatedError > 0.0 ? 1.0 : -1.0;
    } else if (steering && estimatedError * steerSign_ <= deadbandMs * 0.5) {
        // Back well inside the band: the estimate alone holds it there.
        steering = false;
    }

    double ppm = 0.0;
    if (steering) {
        const double steer = steerSeconds > 0.0 ? steerSeconds : 8.0;
        ppm = holdPpm + estimatedError / (steer * kMsPerPpmSecond);
    } else if (std::fabs(holdPpm) >= minHoldPpm) {
        ppm = holdPpm;
    }
    ppm = std::clamp(ppm, -maxPpm, maxPpm);
    appliedPpm = ppm;
    return ppm;
}

}  // namespace qarn_bridge_rx
