// The virtual test device: a file-backed output that consumes audio by the clock like a sound card.
#pragma once

#include "output_device.h"

#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace qarn::player {

struct VirtualSpec {
    std::string path;
    std::vector<int> rates;  // empty: every rate
    std::vector<int> bits{16, 24, 32};
    bool isFloat = false;
    bool dop = true;
    bool native = false;
    bool iec = false;
    bool exclusive = true;
    bool fail = false;
    double ppm = 0.0;
    std::string trace;
};

// Parses the text after "virtual:". On failure returns false with a reason; `out` then still holds
// what was read before the fault (the trace file in particular).
bool parseVirtualSpec(std::string_view text, VirtualSpec& out, std::string& error);

struct VirtualDecision {
    bool ok = false;
    std::string reason;  // why it was refused
    ActualFormat actual;
    int frameBytes = 0;         // bytes per frame of the opened format
    double bytesPerSecond = 0;  // nominal, before ppm
};

// What the device does with one request (no side effects).
VirtualDecision decideVirtualOpen(const VirtualSpec& spec, const OutputRequest& request);

// The device's time source. Tests install one that only advances when the device sleeps.
class DeviceClock {
public:
    using time_point = std::chrono::steady_clock::time_point;
    virtual ~DeviceClock() = default;
    virtual time_point now() = 0;
    virtual void sleepUntil(time_point t) = 0;
};
DeviceClock& realDeviceClock();
// Null restores the real clock. Affects devices opened afterwards.
void setVirtualDeviceClock(DeviceClock* clock);

class VirtualDevice final : public qarn_output {
public:
    static constexpr int kPeriodMs = 10;
    static constexpr int kBufferPeriods = 4;

    VirtualDevice(VirtualSpec spec, const VirtualDecision& decision, std::FILE* file, DeviceClock& clock);
    ~VirtualDevice() override;

    int write(const void* data, int bytes) override;
    ActualFormat actual() const override { return actual_; }
    const char* name() const override { return name_.c_str(); }
    bool health(Health& out) override;

    // Bytes the device has played by now (never more than were written).
    uint64_t consumedBytes();
    uint64_t writtenBytes();
    int frameBytes() const { return frameBytes_; }
    uint64_t bufferBytes() const { return bufferBytes_; }

private:
    // Consumption since the anchor, uncapped. Caller holds mutex_.
    double playedSinceAnchor(DeviceClock::time_point now) const;

    VirtualSpec spec_;
    ActualFormat actual_;
    std::string name_;
    int frameBytes_;
    double rateBps_;  // consumption in bytes per second, ppm included
    uint64_t bufferBytes_;
    uint64_t periodBytes_;
    std::FILE* file_;
    DeviceClock& clock_;

    std::mutex mutex_;
    bool started_ = false;
    DeviceClock::time_point anchorTime_{};
    uint64_t anchorBytes_ = 0;  // bytes consumed at the anchor
    uint64_t written_ = 0;
    uint64_t xruns_ = 0;
};

// Opens "virtual:..." (text = everything after the prefix). Writes the trace line.
qarn_output* openVirtual(std::string_view text, const OutputRequest& request);

}  // namespace qarn::player
