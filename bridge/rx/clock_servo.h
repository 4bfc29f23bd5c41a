// Measures the jitter-buffer level and turns it into a clock correction.
//
// Two parts work together. A clock estimate learns the correction under which the level would stand still
// (the device's clock against the sender's), from how the level moves against the correction applied, so
// a level that is merely off target, as at the start of a stream or after a burst, teaches it little. A
// steer brings the level back toward the target once it has left the dead band, and lets go well inside it.
// Inside the band, with no clock difference worth correcting, the correction is exactly 0: PCM passes
// bit-exact.
#pragma once

namespace qarn_bridge_rx {

struct ClockServo {
    double targetMs = 60.0;
    double deadbandMs = 3.0;
    // Sound cards' clocks commonly differ by hundreds of ppm; the bound leaves room above that to bring
    // the level back while such a difference is held.
    double maxPpm = 2000.0;
    double steerSeconds = 8.0;  // time constant of the steer back to the target
    double learnSeconds = 8.0;  // time constant of the clock estimate (critically damped)
    double minHoldPpm = 20.0;   // a smaller estimate is left uncorrected while the level sits in the band
    double alpha = 0.25;
    // The correction starts once the level and its smoothed value are both inside the dead band, or after
    // this much audio for a device that never lets it get there: the buffer fills from empty at the start
    // of a stream (and a prefill burst may overshoot), so the level then says nothing about the clocks.
    double acquireSeconds = 1.0;

    double smoothedMs = 0.0;
    bool acquired = false;
    double holdPpm = 0.0;  // the correction under which the level stands still, as learnt so far
    bool steering = false;
    // What the sink really got since the last update: the correction returned, unless the caller says
    // otherwise (a stream it cannot resample gets none).
    double appliedPpm = 0.0;

    // Feeds one level reading taken after `seconds` of audio since the previous one; returns the
    // correction in ppm, positive when the buffer is fuller than the target (the device plays slower than
    // the sender sends). A reading that is not a number gives 0 and changes nothing.
    double update(double levelMs, double seconds);

    // The resampler's ratio for a correction: a fuller buffer must be drained, so each input frame gives
    // slightly fewer output frames. Not positive: keep the current ratio.
    static double correctedRatio(double rateRatio, double ppm) { return rateRatio * (1.0 - ppm * 1e-6); }

    // A correction of 1 ppm moves the level by 1 microsecond per second.
    static constexpr double kMsPerPpmSecond = 1e-3;

private:
    // A level that departs this far from the estimate has jumped rather than drifted.
    double jumpMs() const { return 2.5 * deadbandMs; }

    double predictedMs_ = 0.0;
    double acquiringSeconds_ = 0.0;
    double steerSign_ = 0.0;
};

}  // namespace qarn_bridge_rx
