// Measures the jitter-buffer level and turns its distance from the target into a clock correction.
#pragma once

namespace qarn_bridge_rx {

struct ClockServo {
    double targetMs = 60.0;
    double deadbandMs = 3.0;
    double maxPpm = 50.0;
    double spanMs = 20.0;
    double alpha = 0.25;
    double smoothedMs = 0.0;

    // Feeds one level reading; returns the correction in ppm, positive when the buffer is fuller than the
    // target (the device plays slower than the sender sends), 0 for a reading that is not a number.
    double update(double levelMs);

    // The resampler's ratio for a correction: a fuller buffer must be drained, so each input frame gives
    // slightly fewer output frames. Not positive: keep the current ratio.
    static double correctedRatio(double rateRatio, double ppm) { return rateRatio * (1.0 - ppm * 1e-6); }
};

}  // namespace qarn_bridge_rx
