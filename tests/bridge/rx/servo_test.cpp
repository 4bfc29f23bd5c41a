#include "clock_servo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

using namespace qarn_bridge_rx;

namespace {

constexpr double kTick = 0.010;  // seconds between readings in the open-loop cases

// Feeds the same reading for a while, as a level that does not answer the correction would.
double steady(ClockServo& s, double level, int readings) {
    double ppm = 0;
    for (int i = 0; i < readings; ++i) ppm = s.update(level, kTick);
    return ppm;
}

}  // namespace

// Inside the dead band nothing is corrected, however long; outside it the correction has the level's
// direction (positive when the buffer is fuller than the target), grows while the level does not answer,
// and stops at the bound.
TEST(ClockServo, SteadyLevelTable) {
    struct Case {
        double level;
        double ppm;  // after a long time
    };
    for (const Case c : {Case{60, 0}, Case{62, 0}, Case{63, 0}, Case{57, 0}, Case{70, 2000}, Case{90, 2000},
                         Case{200, 2000}, Case{50, -2000}, Case{10, -2000}, Case{56, -2000}}) {
        ClockServo s;
        EXPECT_EQ(steady(s, c.level, 20000), c.ppm) << "level " << c.level;
    }
    // A level that jumps out of the band is steered back at once, by most of the smoothed 10 ms in 8 s
    // (1250 ppm).
    ClockServo s;
    steady(s, 60, 10);
    EXPECT_NEAR(steady(s, 70, 10), 1000.0, 250.0);
    ClockServo low;
    steady(low, 60, 10);
    EXPECT_NEAR(steady(low, 50, 10), -1000.0, 250.0);
}

TEST(ClockServo, SmoothingAndBadReadings) {
    ClockServo s;
    EXPECT_EQ(s.update(61, kTick), 0.0);  // the first reading is taken as it is: inside the band
    EXPECT_DOUBLE_EQ(s.smoothedMs, 61.0);
    s.update(65, kTick);  // 0.75 * 61 + 0.25 * 65 = 62
    EXPECT_DOUBLE_EQ(s.smoothedMs, 62.0);
    EXPECT_EQ(s.update(std::numeric_limits<double>::quiet_NaN(), kTick), 0.0);
    EXPECT_DOUBLE_EQ(s.smoothedMs, 62.0);
    EXPECT_EQ(s.update(std::numeric_limits<double>::infinity(), kTick), 0.0);
    ClockServo odd;
    odd.alpha = 1.5;  // out of range: 0.25
    odd.update(60, kTick);
    odd.update(100, kTick);
    EXPECT_DOUBLE_EQ(odd.smoothedMs, 70.0);
}

// A stream starts with a buffer that fills from empty: nothing is corrected until the level has reached
// the band, or a second of audio has passed without it getting there.
TEST(ClockServo, AcquiresInTheBandOrAfterASecond) {
    ClockServo s;
    for (double level : {1.0, 9.0, 45.0, 100.0, 95.0, 80.0, 70.0}) EXPECT_EQ(s.update(level, kTick), 0.0);
    EXPECT_FALSE(s.acquired);
    ClockServo low;
    EXPECT_EQ(steady(low, 5.0, 99), 0.0);
    EXPECT_LT(low.update(5.0, kTick), 0.0);  // a second of audio
}

// The first reading of a stream may stand far above the target (the buffer full of the start level, the
// device not yet fed) and the next ones on it: the smoothed level then falls into the band some readings
// after the level itself. Clocks that agree must be left alone, not taught that fall as a clock difference
// (PCM would be resampled for the rest of the stream).
TEST(ClockServo, AFallIntoTheBandAtTheStartIsNoClock) {
    for (const double first : {101.0, 80.0, 66.0}) {
        ClockServo s;
        s.update(first, kTick);
        double worst = 0.0;
        for (int i = 0; i < 2000; ++i) worst = std::max(worst, std::fabs(s.update(60.0, 0.020)));
        EXPECT_TRUE(s.acquired) << "first reading " << first;
        EXPECT_EQ(worst, 0.0) << "first reading " << first;
        EXPECT_LT(std::fabs(s.holdPpm), s.minHoldPpm) << "first reading " << first;
    }
}

namespace {

// The receiver in miniature: a sender pushes 300-frame payloads at 48 kHz, the playback side takes 25 ms
// chunks, resamples them with the servo's ratio and hands them to a device with a 40 ms buffer (10 ms
// periods) whose clock runs `devicePpm` off. The servo reads the buffer's level averaged over the time
// between two chunks, as the receiver gives it.
struct LoopResult {
    double minMs = 1e9, maxMs = -1e9;  // the servo's readings over the last fifth
    double finalPpm = 0;
    double ppmAt90s = 0;
    double maxPpm = -1e9, minPpm = 1e9;  // of the correction from 90 s on
    bool zeroAtEnd = false;              // the last tenth of the run passed without any correction
    int xruns = 0;
};

LoopResult runLoop(double devicePpm, double startMs, double seconds) {
    const double rate = 48000.0, tick = 0.0005, packet = 300, chunk = 1200;
    const double deviceBuffer = 0.040 * rate, period = 0.010 * rate;
    ClockServo servo;
    double buffered = std::floor(startMs / 1000.0 * rate / packet) * packet;  // frames in the jitter buffer
    double device = deviceBuffer, pending = 0.0;                              // output frames; the stream is under way
    double area = 0.0, areaSeconds = 0.0, nextPush = 0.0, sinceReading = 0.0, ppm = 0.0;
    LoopResult res;
    res.zeroAtEnd = true;
    const long ticks = long(seconds / tick);
    for (long t = 0; t < ticks; ++t) {
        const double now = double(t) * tick;
        for (; nextPush <= now; nextPush += packet / rate) buffered += packet;
        device -= tick * rate * (1.0 + devicePpm * 1e-6);
        if (device < 0.0) {
            if (now > 1.0) ++res.xruns;
            device = 0.0;
        }
        if (pending <= 0.0 && buffered >= chunk) {
            const double level = areaSeconds > 0.0 ? area / areaSeconds : buffered / rate * 1000.0;
            area = areaSeconds = 0.0;
            ppm = servo.update(level, sinceReading);
            if (t > ticks * 4 / 5) {
                res.minMs = std::min(res.minMs, level);
                res.maxMs = std::max(res.maxMs, level);
            }
            sinceReading = chunk / rate;
            buffered -= chunk;
            pending = chunk * ClockServo::correctedRatio(1.0, ppm);
        }
        if (pending > 0.0 && deviceBuffer - device >= std::min(pending, period)) {
            const double n = std::min(pending, deviceBuffer - device);
            device += n;
            pending -= n;
        }
        area += buffered / rate * 1000.0 * tick;
        areaSeconds += tick;
        if (t == long(90.0 / tick)) res.ppmAt90s = ppm;
        if (now >= 90.0) {
            res.maxPpm = std::max(res.maxPpm, ppm);
            res.minPpm = std::min(res.minPpm, ppm);
        }
        if (t > ticks * 9 / 10 && ppm != 0.0) res.zeroAtEnd = false;
    }
    res.finalPpm = ppm;
    return res;
}

}  // namespace

// The correction finds the device's clock, however far off within the bound, without swinging past it, and
// the level (as the servo reads it) rests within a few ms of the target.
TEST(ClockServo, ClosedLoopFindsTheDeviceClock) {
    struct Case {
        double devicePpm, startMs;
    };
    for (const Case c : {Case{+300, 60}, Case{-300, 60}, Case{+800, 60}, Case{-800, 60}, Case{+300, 40}, Case{-800, 90},
                         Case{+30, 60}, Case{-30, 60}, Case{+1000, 60}, Case{-1000, 60}}) {
        const LoopResult r = runLoop(c.devicePpm, c.startMs, 240.0);
        const std::string what =
            "device " + std::to_string(c.devicePpm) + " ppm from " + std::to_string(c.startMs) + " ms";
        EXPECT_GT(r.minMs, 60.0 - 4.0) << what;
        EXPECT_LT(r.maxMs, 60.0 + 4.0) << what;
        EXPECT_EQ(r.xruns, 0) << what;
        EXPECT_NEAR(r.finalPpm, -c.devicePpm, 5.0 + std::fabs(c.devicePpm) * 0.01) << what;
        // Soon it is close, and it never swings past the device's clock by much after that.
        EXPECT_NEAR(r.ppmAt90s, -c.devicePpm, 10.0 + std::fabs(c.devicePpm) * 0.05) << what;
        EXPECT_LT(std::max(r.maxPpm, -r.minPpm), std::fabs(c.devicePpm) * 1.05 + 10.0) << what;
    }
}

// With the clocks together, a level pushed out of the band is brought back and then left alone: PCM is
// bit-exact again (no correction at all), not resampled by a trace of the disturbance.
TEST(ClockServo, ClosedLoopLetsGoWhenTheClocksAgree) {
    for (const double startMs : {95.0, 25.0, 60.0}) {
        const LoopResult r = runLoop(0.0, startMs, 240.0);
        EXPECT_GT(r.minMs, 60.0 - 4.0) << "from " << startMs << " ms";
        EXPECT_LT(r.maxMs, 60.0 + 4.0) << "from " << startMs << " ms";
        EXPECT_TRUE(r.zeroAtEnd) << "from " << startMs << " ms: " << r.finalPpm << " ppm at the end";
    }
}
