#include "clock_servo.h"
#include "resampler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

using namespace qarn_bridge_rx;

TEST(ClockServo, SteadyLevelTable) {
    struct Case {
        double level;
        double ppm;
    };
    for (const Case c : {Case{60, 0}, Case{62, 0}, Case{63, 0}, Case{57, 0}, Case{70, 25}, Case{90, 50}, Case{200, 50},
                         Case{50, -25}, Case{10, -50}, Case{56, -10}}) {
        ClockServo s;
        double ppm = 0;
        for (int i = 0; i < 200; ++i) ppm = s.update(c.level);
        EXPECT_NEAR(ppm, c.ppm, 1e-9) << "level " << c.level;
    }
}

TEST(ClockServo, SmoothingAndBadReadings) {
    ClockServo s;
    EXPECT_EQ(s.update(70), 25.0);  // the first reading is taken as it is
    s.update(90);                   // 0.75 * 70 + 0.25 * 90 = 75
    EXPECT_DOUBLE_EQ(s.smoothedMs, 75.0);
    EXPECT_EQ(s.update(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_DOUBLE_EQ(s.smoothedMs, 75.0);
    ClockServo odd;
    odd.alpha = 1.5;
    odd.spanMs = 0;
    odd.update(70);
    EXPECT_DOUBLE_EQ(odd.update(90), std::min(50.0, (0.75 * 70 + 0.25 * 90 - 60) * 2.5));
}

// The receiver in miniature: a sender adds frames in real time, the playback side takes one payload at a
// time, resamples it with the servo's ratio and hands it to a device whose clock runs `devicePpm` off.
// Returns the jitter-buffer level in ms at the end, and its range over the last fifth of the run.
struct LoopResult {
    double finalMs, minMs, maxMs;
};

static LoopResult runLoop(double devicePpm, double startMs, double seconds) {
    const double rate = 1000.0;         // frames per second (small, so a long run stays quick)
    const size_t framesPerPacket = 10;  // one payload per 10 ms tick
    const double tick = 0.010;
    ClockServo servo;
    Resampler r;
    r.init(1, 1.0);
    std::deque<size_t> jitter;  // payload sizes in frames
    size_t buffered = size_t(startMs / 1000.0 * rate);
    for (size_t left = buffered; left > 0;) {
        const size_t n = std::min(left, framesPerPacket);
        jitter.push_back(n);
        left -= n;
    }
    double level = double(buffered) / rate * 1000.0;
    double deviceQueue = 0.0;  // output frames waiting in the device
    std::vector<float> in(framesPerPacket, 0.25f), out;
    LoopResult res{0, 1e9, -1e9};
    const long ticks = long(seconds / tick);
    for (long t = 0; t < ticks; ++t) {
        jitter.push_back(framesPerPacket);
        buffered += framesPerPacket;
        level = double(buffered) / rate * 1000.0;  // as stored after each push
        deviceQueue = std::max(0.0, deviceQueue - framesPerPacket * (1.0 + devicePpm * 1e-6));
        // Writes block once the device holds 20 ms.
        while (deviceQueue < 0.020 * rate && !jitter.empty()) {
            const size_t n = jitter.front();
            jitter.pop_front();
            buffered -= n;
            const double ppm = servo.update(level);
            r.setRatio(ClockServo::correctedRatio(1.0, ppm));
            out.clear();
            deviceQueue += double(r.process(in.data(), n, out));
        }
        if (t > ticks * 4 / 5) {
            res.minMs = std::min(res.minMs, level);
            res.maxMs = std::max(res.maxMs, level);
        }
    }
    res.finalMs = level;
    return res;
}

TEST(ClockServo, ClosedLoopSteersTheLevelBackToTarget) {
    struct Case {
        double devicePpm, startMs;
    };
    for (const Case c : {Case{+30, 60}, Case{-30, 60}, Case{0, 95}, Case{0, 25}, Case{+20, 100}, Case{-20, 20}}) {
        const LoopResult r = runLoop(c.devicePpm, c.startMs, 4000.0);
        // Proportional control: the level rests where the correction equals the device's error, plus the
        // dead band, plus one payload of sawtooth.
        const double band = std::fabs(c.devicePpm) / 2.5 + 3.0 + 10.0 + 2.0;
        EXPECT_NEAR(r.finalMs, 60.0, band) << "device " << c.devicePpm << " ppm from " << c.startMs << " ms";
        EXPECT_LT(r.maxMs - r.minMs, 14.0) << "level still moving: device " << c.devicePpm;
    }
}
