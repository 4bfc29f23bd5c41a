// One playback step: clock correction, DSD level control, resampling, dump and the sink write.
#pragma once

#include "clock_servo.h"
#include "dsd_level.h"
#include "log.h"
#include "protocol.h"
#include "resampler.h"
#include "sink.h"
#include "stats.h"

#include <cstdint>
#include <vector>

namespace qarn_bridge_rx {

// The stream's bytes per second that the sink really takes: the stream's own byte rate, unless the device
// plays fewer frames than that and the playback path does not resample to make up for it (DSD, passthrough,
// a ratio beyond the resampler's limit).
double drainBytesPerSecond(const StreamFormat& f, const Sink& sink);

class PlaybackPath {
public:
    PlaybackPath(Sink* sink, const StreamFormat& f, RxStats& stats, DsdLevelControl& dsd,
                 std::vector<uint8_t>& dsdScratch, LogFn log, bool& firstWriteLogged);
    ~PlaybackPath();
    PlaybackPath(const PlaybackPath&) = delete;
    PlaybackPath& operator=(const PlaybackPath&) = delete;

    // Plays one chunk taken from the jitter buffer, with the buffer's level in ms when it was taken (for the
    // clock correction and the DSD level control). Without a level: the latest one in the counters.
    void play(const std::vector<uint8_t>& chunk, double levelMs);
    void play(const std::vector<uint8_t>& chunk);

    const ClockServo& servo() const { return servo_; }

    const Resampler& resampler() const { return resampler_; }

private:
    size_t write(const uint8_t* data, size_t bytes);
    // The resample trace (QARN_BRIDGE_RESAMPLE_TRACE set): one line for each run of output frames that did
    // not pass unchanged, with the input frame that the unchanged output after it continues from.
    void traceWritten(uint64_t frames, bool changed);
    void traceEndRun();

    Sink* sink_;
    StreamFormat format_;
    RxStats& stats_;
    DsdLevelControl& dsd_;
    std::vector<uint8_t>& dsdScratch_;
    LogFn log_;
    bool& firstWriteLogged_;
    double rateRatio_ = 1.0;
    ClockServo servo_;
    double sinceLastReading_ = 0.0;  // seconds of audio played since the servo's last reading
    Resampler resampler_;
    uint64_t chunks_ = 0;
    std::vector<uint8_t> resampled_;
    std::vector<float> scratchIn_;
    std::vector<float> scratchOut_;
    bool trace_ = false;
    uint64_t tracedOut_ = 0;  // frames handed to the sink
    uint64_t tracedIn_ = 0;   // source frames taken
    bool inChangedRun_ = false;
    uint64_t changedFrom_ = 0;
};

}  // namespace qarn_bridge_rx
