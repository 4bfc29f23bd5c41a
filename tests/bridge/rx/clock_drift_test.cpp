// A sender and a virtual device whose clocks disagree, on one simulated time line: the sender's datagrams go
// through the receiver's seam at the sender's pace, the device consumes by its own clock, and time moves
// only when neither side has anything left to do at the present moment. Minutes of streaming take seconds.
#include "rx_scenario.h"
#include "virtual_device.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace rxtest;

namespace {

using DeviceClock = qarn::player::DeviceClock;

// The one time line: the receiver reads it, the device sleeps on it, the test moves it.
class SimTime final : public DeviceClock {
public:
    time_point now() override {
        std::lock_guard<std::mutex> g(m_);
        return at(ns_);
    }
    void sleepUntil(time_point t) override {
        std::unique_lock<std::mutex> lk(m_);
        until_ = t.time_since_epoch().count();
        sleeping_ = true;
        slept_ = true;
        cv_.notify_all();
        cv_.wait(lk, [&] { return ns_ >= until_ || released_; });
        // Released: time runs for the device on its own, so that a stop can end its write.
        if (released_) ns_ = std::max(ns_, until_);
        sleeping_ = false;
    }
    int64_t ns() {
        std::lock_guard<std::mutex> g(m_);
        return ns_;
    }
    void moveTo(int64_t ns) {
        std::lock_guard<std::mutex> g(m_);
        if (ns > ns_) ns_ = ns;
        cv_.notify_all();
    }
    // Waits until the device sleeps on a moment ahead of now: nothing happens until time moves. Returns that
    // moment, or 0 when the device does not get there (the playback thread waits for data instead). Before
    // the device has first filled, the playback thread mostly waits for data: a short look only, so that the
    // stream keeps coming while the receiver waits for its start.
    int64_t waitIdle() {
        std::unique_lock<std::mutex> lk(m_);
        if (!cv_.wait_for(lk, slept_ ? 200ms : 30ms, [&] { return sleeping_ && until_ > ns_; })) return 0;
        return until_;
    }
    bool slept() {
        std::lock_guard<std::mutex> g(m_);
        return slept_;
    }
    void release() {
        std::lock_guard<std::mutex> g(m_);
        released_ = true;
        cv_.notify_all();
    }
    static time_point at(int64_t ns) { return time_point(std::chrono::nanoseconds(ns)); }

private:
    std::mutex m_;
    std::condition_variable cv_;
    int64_t ns_ = int64_t(1000) * 1000000000;
    int64_t until_ = 0;
    bool sleeping_ = false;
    bool slept_ = false;
    bool released_ = false;
};

struct DriftResult {
    double meanMs = 0, minMs = 1e9, maxMs = -1e9;  // the buffer's average level in the last stretch
    double minPpm = 1e9, maxPpm = -1e9;            // the correction in the last stretch
    uint64_t underrun = 0, drop = 0, lost = 0, xrun = 0, in = 0, out = 0;
    int stalls = 0;  // moments the playback thread waited for data instead of the device
};

// Streams `seconds` of 48 kHz 16-bit stereo, with a prefill as a player sends it (100 ms unless told), into
// a virtual device whose clock runs `ppm` off; the last `lastSeconds` are measured. `jitterMs` delays the
// packets by up to that much on their way (0, 1/3 and 2/3 of it in turn, so they stay in order).
DriftResult stream(double ppm, double seconds, double lastSeconds, double prefillMs = 100.0, double jitterMs = 0.0) {
    SimTime time;
    qarn::player::setVirtualDeviceClock(&time);
    DriftResult res;
    {
        LogRecorder logs;
        const std::string device = "device:virtual:/dev/null?ppm=" + std::to_string(int(ppm));
        Receiver rx(0, device, 60, true, 0, 0);
        rx.log = logs.fn();
        rx.setClock([&] { return time.now(); });
        rx.startDetached([](const uint8_t*, size_t, const net::Address&) {});
        Feed w(rx, net::Address::ipv4(0x7f000001u, 50000));
        const StreamFormat f = pcmFormat(48000, 2, 16);
        w.open(1, f);
        const uint64_t framesPerPacket = 300;  // 1200 B, 6.25 ms
        const auto packetNs = [&](uint64_t seq) { return int64_t(double(seq) * 1e9 / 48000.0); };
        const int64_t t0 = time.ns();
        const uint64_t prefill = uint64_t(prefillMs * 48.0);
        const uint64_t total = uint64_t(seconds * 48000.0);
        const uint64_t measureFrom = total - uint64_t(lastSeconds * 48000.0);
        double sum = 0;
        uint64_t samples = 0;
        int64_t wake = 0;
        for (uint64_t seq = 0; seq < total; seq += framesPerPacket) {
            // The sender sends each packet once its frames are due (the prefill at once).
            const int64_t late = int64_t(jitterMs * 1e6 * double((seq / framesPerPacket) % 3) / 3.0);
            const int64_t due = t0 + (seq < prefill ? 0 : packetNs(seq - prefill + framesPerPacket) + late);
            while (wake != 0 && wake <= due) {
                time.moveTo(wake);
                wake = time.waitIdle();
                if (wake == 0 && time.slept()) ++res.stalls;
            }
            // The playback thread keeps waiting for data instead of the device: this has gone wrong, and
            // each such moment costs real time.
            if (res.stalls > 20) break;
            time.moveTo(due);
            w.audio(1, seq, framesOf(framesPerPacket, f, uint8_t(seq)));
            if (wake == 0 && seq + framesPerPacket >= prefill) {
                const bool filled = time.slept();
                wake = time.waitIdle();
                if (wake == 0 && filled) ++res.stalls;
            }
            if (seq >= measureFrom) {
                const double level = rx.averageLevelMs();
                const double corr = rx.stats().ppm.load();
                sum += level;
                ++samples;
                res.minMs = std::min(res.minMs, level);
                res.maxMs = std::max(res.maxMs, level);
                res.minPpm = std::min(res.minPpm, corr);
                res.maxPpm = std::max(res.maxPpm, corr);
            }
        }
        res.meanMs = samples ? sum / double(samples) : 0.0;
        const RxStats& st = rx.stats();
        res.underrun = st.underrun.load();
        res.drop = st.drop.load();
        res.lost = st.lost.load();
        res.xrun = st.xrun.load();
        res.in = st.in.load();
        res.out = st.out.load();
        time.release();
        rx.stop();
    }
    qarn::player::setVirtualDeviceClock(nullptr);
    return res;
}

}  // namespace

// A device clock hundreds of ppm off is followed: from about a minute on the buffer holds its target
// within a few ms, the correction holds the device's clock, and nothing runs dry or over.
TEST(ClockDrift, DeviceClockOffsetIsFollowed) {
    for (const double ppm : {+300.0, -300.0, +800.0, -800.0}) {
        const DriftResult r = stream(ppm, 100.0, 30.0);
        const std::string what = "device " + std::to_string(int(ppm)) + " ppm";
        EXPECT_NEAR(r.meanMs, 60.0, 3.0) << what;
        EXPECT_GT(r.minMs, 60.0 - 4.0) << what;
        EXPECT_LT(r.maxMs, 60.0 + 4.0) << what;
        // A device that runs fast is fed more slowly than the stream comes: a negative correction.
        EXPECT_NEAR(r.minPpm, -ppm, 30.0 + std::fabs(ppm) * 0.05) << what;
        EXPECT_NEAR(r.maxPpm, -ppm, 30.0 + std::fabs(ppm) * 0.05) << what;
        EXPECT_EQ(r.underrun, 0u) << what;
        EXPECT_EQ(r.drop, 0u) << what;
        EXPECT_EQ(r.lost, 0u) << what;
        EXPECT_EQ(r.xrun, 0u) << what;
        EXPECT_LE(r.out, r.in) << what;
        EXPECT_EQ(r.stalls, 0) << what;
    }
}

// A stream without a prefill, whose packets come a little late by turns as on any network: the device never
// runs dry, because the first write waits until the buffer can carry it.
TEST(ClockDrift, StreamWithoutPrefillKeepsTheDeviceFed) {
    for (const double ppm : {0.0, +300.0, -300.0}) {
        const DriftResult r = stream(ppm, 20.0, 10.0, 0.0, 2.0);
        const std::string what = "device " + std::to_string(int(ppm)) + " ppm";
        EXPECT_EQ(r.xrun, 0u) << what;
        EXPECT_EQ(r.underrun, 0u) << what;
        EXPECT_EQ(r.drop, 0u) << what;
        EXPECT_EQ(r.stalls, 0) << what;
    }
}
