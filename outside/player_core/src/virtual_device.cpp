/*
 * Simulates a sound device that appends what it is given to a file and accepts data no faster than
 * a real device would play it. openVirtual parses the text after "virtual:", decides whether the
 * request fits the described device, opens the file and builds the VirtualDevice, recording the
 * outcome in a trace file if one is named. The device keeps no samples: its buffer is only the gap
 * between bytes written and bytes that the clock says have been played since an anchor. The clock
 * can be replaced before an open, so timing need not depend on real time. Counters and anchor are
 * shared between threads under one mutex.
 */
#include "virtual_device.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <thread>

namespace qarn::player {

namespace {

constexpr int kMaxChannels = 64;
constexpr int kMaxRate = 100000000;
// At most 10 percent either way, so the device's byte rate stays between 0.9 and 1.1 times nominal
// and cannot reach zero, which write divides by.
constexpr double kMaxPpm = 100000.0;

// The whole text must be a number in int range: an empty text, "48000Hz" and "+5" all fail.
bool parseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

bool parseFlag(std::string_view s, bool& out) {
    if (s == "0") {
        out = false;
        return true;
    }
    if (s == "1") {
        out = true;
        return true;
    }
    return false;
}

// "44100,48000" gives two entries. An empty element fails in parseInt, so an empty list, "1,,2"
// and a trailing comma are all rejected.
bool parseIntList(std::string_view s, std::vector<int>& out) {
    out.clear();
    while (true) {
        size_t comma = s.find(',');
        int v = 0;
        if (!parseInt(s.substr(0, comma), v)) return false;
        out.push_back(v);
        if (comma == std::string_view::npos) return true;
        s.remove_prefix(comma + 1);
    }
}

bool contains(const std::vector<int>& list, int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

class RealClock final : public DeviceClock {
public:
    time_point now() override { return std::chrono::steady_clock::now(); }
    void sleepUntil(time_point t) override { std::this_thread::sleep_until(t); }
};

// Null stands for the real clock. The pointer is not owned and is read once per open, so changing
// it does not affect devices already open, and a replacement must outlive the devices opened with
// it.
std::atomic<DeviceClock*> g_clock{nullptr};

// Tracing is best effort: a trace file that cannot be opened is ignored and does not change the
// result of the open.
void appendTrace(const std::string& path, const std::string& line) {
    if (path.empty()) return;
    if (std::FILE* f = std::fopen(path.c_str(), "ab")) {
        std::fwrite(line.data(), 1, line.size(), f);
        std::fclose(f);
    }
}

}  // namespace

DeviceClock& realDeviceClock() {
    static RealClock clock;
    return clock;
}

void setVirtualDeviceClock(DeviceClock* clock) { g_clock.store(clock); }

// Splits "/tmp/a.pcm?rates=44100,48000&ppm=50" at the first "?" into a path and parameters. Values
// are taken literally, with no percent-decoding, so none can contain "&". A repeated key
// overwrites the earlier value. On failure, out still holds what was parsed.
bool parseVirtualSpec(std::string_view text, VirtualSpec& out, std::string& error) {
    out = VirtualSpec{};
    size_t q = text.find('?');
    out.path = std::string(text.substr(0, q));
    std::string_view params = q == std::string_view::npos ? std::string_view{} : text.substr(q + 1);
    bool ok = true;
    while (!params.empty()) {
        size_t amp = params.find('&');
        std::string_view item = params.substr(0, amp);
        params = amp == std::string_view::npos ? std::string_view{} : params.substr(amp + 1);
        // Empty items are skipped, so "a=1&&b=2" and a trailing "&" are harmless.
        if (item.empty()) continue;
        size_t eq = item.find('=');
        std::string_view key = item.substr(0, eq);
        std::string_view value = eq == std::string_view::npos ? std::string_view{} : item.substr(eq + 1);
        bool good = eq != std::string_view::npos;
        if (!good) {
        } else if (key == "rates") {
            good = parseIntList(value, out.rates) &&
                   std::all_of(out.rates.begin(), out.rates.end(), [](int r) { return r > 0 && r <= kMaxRate; });
        } else if (key == "bits") {
            good = parseIntList(value, out.bits) &&
                   std::all_of(out.bits.begin(), out.bits.end(), [](int b) { return b == 16 || b == 24 || b == 32; });
        } else if (key == "float") {
            good = parseFlag(value, out.isFloat);
        } else if (key == "dop") {
            good = parseFlag(value, out.dop);
        } else if (key == "native") {
            good = parseFlag(value, out.native);
        } else if (key == "iec") {
            good = parseFlag(value, out.iec);
        } else if (key == "excl") {
            good = parseFlag(value, out.exclusive);
        } else if (key == "fail") {
            good = parseFlag(value, out.fail);
        } else if (key == "ppm") {
            const char* end = value.data() + value.size();
            auto [p, ec] = std::from_chars(value.data(), end, out.ppm);
            good = !value.empty() && ec == std::errc() && p == end && std::isfinite(out.ppm) &&
                   std::fabs(out.ppm) <= kMaxPpm;
        } else if (key == "trace") {
            out.trace = std::string(value);
            good = !value.empty();
        } else {
            // Only the first error is kept, but the loop goes on: a trace parameter later in the
            // text is still picked up, so openVirtual can record the refusal.
            if (ok) error = "unknown parameter '" + std::string(key) + "'";
            ok = false;
            continue;
        }
        if (!good && ok) {
            error = "bad parameter '" + std::string(item) + "'";
            ok = false;
        }
    }
    if (ok && out.path.empty()) {
        error = "no file path";
        ok = false;
    }
    return ok;
}

// A pure decision without side effects. Encoded passthrough is checked first, then native DSD, and
// the rest, DoP included, is treated as PCM. The checks run in a fixed order, so a request with
// several problems reports the first one.
VirtualDecision decideVirtualOpen(const VirtualSpec& spec, const OutputRequest& r) {
    VirtualDecision d;
    auto refuse = [&d](std::string why) {
        d.ok = false;
        d.reason = std::move(why);
        return d;
    };
    // An empty rate list means that any positive rate is taken.
    auto takesRate = [&spec](int rate) { return spec.rates.empty() || contains(spec.rates, rate); };
    auto num = [](int v) { return std::to_string(v); };

    if (spec.fail) return refuse("fail=1");
    if (r.backend != 0) return refuse("backend " + num(r.backend) + " not served");
    if (r.channels < 1 || r.channels > kMaxChannels) return refuse("channels " + num(r.channels));

    if (r.encoding != 0) {
        if (!spec.iec) return refuse("no IEC 61937 passthrough (iec=0)");
        if (!r.exclusive || !spec.exclusive) return refuse("passthrough needs an exclusive open");
        if (r.isFloat || r.dsd) return refuse("passthrough takes no float or DSD");
        if (r.bits != 16) return refuse("passthrough needs 16-bit frames");
        if (r.rate <= 0 || !takesRate(r.rate)) return refuse("rate " + num(r.rate) + " not offered");
        d.ok = true;
        d.actual = {r.rate, r.channels, 16, 0, 1};
        // Stereo at 48000 Hz gives 4 bytes per frame and 192000 bytes per second.
        d.frameBytes = r.channels * 2;
        d.bytesPerSecond = double(r.rate) * d.frameBytes;
        return d;
    }

    if (r.dsd && r.native) {
        if (!spec.native) return refuse("no native DSD (native=0)");
        if (!r.exclusive || !spec.exclusive) return refuse("native DSD needs an exclusive open");
        if (r.isFloat) return refuse("native DSD is not float");
        if (r.bits != 1 && r.bits != 8 && r.bits != 16 && r.bits != 32) return refuse("DSD word width " + num(r.bits));
        // The explicit DSD rate wins; 0 falls back to the plain rate.
        int bitRate = r.dsdRate != 0 ? r.dsdRate : r.rate;
        if (bitRate <= 0 || !takesRate(bitRate)) return refuse("DSD rate " + num(bitRate) + " not offered");
        // A width of 1 asks for a bit stream, which is carried in 32-bit words.
        int word = r.bits == 1 ? 32 : r.bits;
        d.ok = true;
        d.actual = {bitRate, r.channels, word, 0, 1};
        d.frameBytes = r.channels * word / 8;
        // The rate counts single bits per channel: 2822400 Hz in stereo is 705600 bytes per
        // second, whatever the word width.
        d.bytesPerSecond = double(bitRate) * r.channels / 8.0;
        return d;
    }

    if (r.dsd && !spec.dop) return refuse("no DoP (dop=0)");
    if (r.dsd && r.isFloat) return refuse("DoP is not float");
    if (r.exclusive && !spec.exclusive) return refuse("no exclusive open (excl=0)");
    if (r.rate <= 0 || !takesRate(r.rate)) return refuse("rate " + num(r.rate) + " not offered");
    // Float and integer offers are separate: float needs the float flag and exactly 32 bits,
    // integers must be in the bits list.
    bool offered = r.isFloat ? (spec.isFloat && r.bits == 32) : contains(spec.bits, r.bits);
    int bits = r.bits;
    int isFloat = r.isFloat ? 1 : 0;
    if (!offered) {
        std::string what = r.isFloat ? "float " + num(r.bits) + "-bit" : num(r.bits) + "-bit";
        // An exclusive open gets exactly what it asked for or nothing; only a shared one may be
        // given another container.
        if (r.exclusive) return refuse(what + " not offered");
        // The shared mixer keeps rate and channels and runs at its own container.
        if (spec.isFloat) {
            bits = 32;
            isFloat = 1;
        } else if (!spec.bits.empty()) {
            // With bits=16,24, a shared request for 32-bit runs at 24. The caller has to read the
            // actual format before it packs samples, and openOutput drops a DoP source whose
            // container was changed.
            bits = *std::max_element(spec.bits.begin(), spec.bits.end());
            isFloat = 0;
        } else {
            return refuse(what + " not offered");
        }
    }
    d.ok = true;
    d.actual = {r.rate, r.channels, bits, isFloat, r.exclusive ? 1 : 0};
    d.frameBytes = r.channels * (bits / 8);
    d.bytesPerSecond = double(r.rate) * d.frameBytes;
    return d;
}

// Takes ownership of the file. The name and byte rate are built from spec_, because the parameter
// has been moved from; spec_ must therefore be declared before them in the class. At 192000 bytes
// per second, ppm=100 gives 192019.2.
VirtualDevice::VirtualDevice(VirtualSpec spec, const VirtualDecision& decision, std::FILE* file, DeviceClock& clock)
    : spec_(std::move(spec)), actual_(decision.actual), name_("virtual:" + spec_.path),
      frameBytes_(decision.frameBytes), rateBps_(decision.bytesPerSecond * (1.0 + spec_.ppm * 1e-6)), file_(file),
      clock_(clock) {
    uint64_t periodFrames = 0;
    if (frameBytes_ > 0) {
        // Frames per second of the opened format, from its nominal byte rate.
        double fps = decision.bytesPerSecond / frameBytes_;
        periodFrames = std::max<uint64_t>(1, uint64_t(fps * kPeriodMs / 1000.0));
    }
    // The period is at least one byte, so the buffer is never empty and write can always make
    // progress.
    periodBytes_ = std::max<uint64_t>(1, periodFrames * uint64_t(frameBytes_));
    bufferBytes_ = periodBytes_ * kBufferPeriods;
}

VirtualDevice::~VirtualDevice() {
    if (file_) std::fclose(file_);
}

// Both counters here depend on the anchor, so callers hold mutex_. The result may exceed what was
// written; they cap it or treat it as an underrun.
double VirtualDevice::playedSinceAnchor(DeviceClock::time_point now) const {
    if (!started_ || now <= anchorTime_) return 0.0;
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now - anchorTime_).count();
    return double(ns) * rateBps_ / 1e9;
}

uint64_t VirtualDevice::consumedBytes() {
    std::lock_guard<std::mutex> lock(mutex_);
    double played = playedSinceAnchor(clock_.now());
    uint64_t inBuffer = written_ - anchorBytes_;
    // A device cannot play more than it was given: once the buffer is dry, the count stays at
    // written_ until the next write.
    return anchorBytes_ + std::min<uint64_t>(inBuffer, uint64_t(played));
}

uint64_t VirtualDevice::writtenBytes() {
    std::lock_guard<std::mutex> lock(mutex_);
    return written_;
}

// Blocks until all bytes fit into the simulated buffer, as a real device would. A null pointer or
// a count below 1 returns -1.
int VirtualDevice::write(const void* data, int bytes) {
    if (!data || bytes <= 0) return -1;
    const char* p = static_cast<const char*>(data);
    uint64_t remaining = uint64_t(bytes);
    std::unique_lock<std::mutex> lock(mutex_);
    while (remaining > 0) {
        auto now = clock_.now();
        // Time starts with the first write, not with the open, so a slow start is not counted as
        // an underrun.
        if (!started_) {
            started_ = true;
            anchorTime_ = now;
            anchorBytes_ = written_;
        }
        double played = playedSinceAnchor(now);
        uint64_t queuedSinceAnchor = written_ - anchorBytes_;
        // Running exactly to the end of the data is not an underrun; only playing past it is.
        // Nothing is detected while no write comes in, so one long gap counts once, at the next
        // write.
        if (queuedSinceAnchor > 0 && played > double(queuedSinceAnchor)) {
            // The buffer ran dry before this write: an xrun; playback restarts with this data.
            ++xruns_;
            anchorTime_ = now;
            anchorBytes_ = written_;
            played = 0.0;
            queuedSinceAnchor = 0;
        }
        uint64_t consumed = anchorBytes_ + std::min<uint64_t>(queuedSinceAnchor, uint64_t(played));
        uint64_t fill = written_ - consumed;
        uint64_t space = fill >= bufferBytes_ ? 0 : bufferBytes_ - fill;
        // Waits for room for a whole period, or for the rest if that is smaller, instead of waking
        // for a few bytes at a time.
        uint64_t need = std::min(remaining, periodBytes_);
        if (space < need) {
            // Wake when the device has played enough to take `need` bytes.
            double target = double(written_ + need - bufferBytes_ - anchorBytes_);
            auto wait = std::chrono::nanoseconds(int64_t(std::ceil(target * 1e9 / rateBps_)) + 1);
            auto until = anchorTime_ + wait;
            // The lock is released while sleeping so that health and the counters can be read
            // meanwhile. State may have changed by then, so the loop computes everything again.
            lock.unlock();
            clock_.sleepUntil(until);
            lock.lock();
            continue;
        }
        uint64_t n = std::min(space, remaining);
        // Flushing per piece makes the data visible in the file before it is counted as written.
        if (std::fwrite(p, 1, size_t(n), file_) != size_t(n) || std::fflush(file_) != 0) {
            // Pieces accepted earlier in this call are reported as a short write; -1 is returned
            // only if the first piece failed.
            return bytes - int(remaining) > 0 ? bytes - int(remaining) : -1;
        }
        written_ += n;
        p += n;
        remaining -= n;
    }
    return bytes;
}

bool VirtualDevice::health(Health& out) {
    std::lock_guard<std::mutex> lock(mutex_);
    out.xruns = xruns_;
    // The simulation sees every write, so its underrun count is known even when it is 0.
    out.xrunKnown = true;
    out.periodFrames = std::max(1, actual_.rate * kPeriodMs / 1000);
    out.bufferFrames = out.periodFrames * kBufferPeriods;
    return true;
}

// Refusals and successes alike leave one trace line when a trace file is named. The caller owns
// the returned device; null means refused.
qarn_output* openVirtual(std::string_view text, const OutputRequest& request) {
    VirtualSpec spec;
    std::string error;
    std::string line = "open " + describeRequest(request) + " -> ";
    qarn_output* result = nullptr;
    if (!parseVirtualSpec(text, spec, error)) {
        line += "refused: " + error;
    } else {
        VirtualDecision d = decideVirtualOpen(spec, request);
        if (!d.ok) {
            line += "refused: " + d.reason;
        } else if (std::FILE* f = std::fopen(spec.path.c_str(), "ab")) {
            char buf[128];
            std::snprintf(buf, sizeof buf, "ok rate=%d ch=%d bits=%d float=%d direct=%d", d.actual.rate,
                          d.actual.channels, d.actual.bits, d.actual.isFloat, d.actual.direct);
            line += buf;
            DeviceClock* clock = g_clock.load();
            // The trace path is copied first, because spec is moved into the device on the next
            // line.
            std::string trace = spec.trace;
            result = new VirtualDevice(std::move(spec), d, f, clock ? *clock : realDeviceClock());
            appendTrace(trace, line + "\n");
            return result;
        } else {
            line += "refused: cannot open " + spec.path + ": " + std::strerror(errno);
        }
    }
    appendTrace(spec.trace, line + "\n");
    return result;
}

}  // namespace qarn::player
