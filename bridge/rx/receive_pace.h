// Whether the receive thread may sleep out its hold before its next read.
//
// A hold lets datagrams queue in the socket's buffer, which takes a hold's worth of a stream that comes at
// its pace. A burst comes faster: a sender's prefill right after its Open, a catch-up after a stall. Held,
// it overflows the buffer at the system's default size and is lost, so it is read as it comes, and the
// hold returns once a whole window of datagrams has come at about the stream's pace.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qarn_bridge_rx {

class ReceivePace {
public:
    // A window of reads at the stream's pace lets the hold return.
    static constexpr int64_t kWindowNs = 20000000;
    // Arrivals up to this many times the stream's byte rate, and two datagrams more, count as its pace.
    static constexpr double kPaceFactor = 1.5;

    // A new stream (its Open was read) or a quiet socket: nothing is known about the pace.
    void restart(int64_t nowNs) {
        atPace_ = false;
        windowStart_ = nowNs;
        windowBytes_ = 0;
        lastRound_ = nowNs;
    }

    // After a round of reads that took `bytes` (datagrams of at most `datagramBytes` each) of a stream of
    // `bytesPerSecond`, ending at `nowNs`.
    void round(uint64_t bytes, size_t datagramBytes, double bytesPerSecond, int64_t nowNs) {
        const int64_t roundNs = nowNs - lastRound_;
        lastRound_ = nowNs;
        if (!(bytesPerSecond > 0.0)) {
            atPace_ = false;
            return;
        }
        if (!within(bytes, roundNs, datagramBytes, bytesPerSecond)) {
            // Faster than the stream: read on as it comes, and measure afresh from here.
            atPace_ = false;
            windowStart_ = nowNs;
            windowBytes_ = 0;
            return;
        }
        windowBytes_ += bytes;
        const int64_t windowNs = nowNs - windowStart_;
        if (windowNs >= kWindowNs) {
            atPace_ = within(windowBytes_, windowNs, datagramBytes, bytesPerSecond);
            windowStart_ = nowNs;
            windowBytes_ = 0;
        }
    }

    bool atPace() const { return atPace_; }

private:
    static bool within(uint64_t bytes, int64_t ns, size_t datagramBytes, double bytesPerSecond) {
        const double allowed =
            kPaceFactor * bytesPerSecond * double(ns > 0 ? ns : 0) / 1e9 + 2.0 * double(datagramBytes);
        return double(bytes) <= allowed;
    }

    bool atPace_ = false;
    int64_t windowStart_ = 0;
    uint64_t windowBytes_ = 0;
    int64_t lastRound_ = 0;
};

}  // namespace qarn_bridge_rx
