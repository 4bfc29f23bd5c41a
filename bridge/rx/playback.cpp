#include "playback.h"

#include "dump.h"

#include <cstdlib>

namespace qarn_bridge_rx {

double drainBytesPerSecond(const StreamFormat& f, const Sink& sink) {
    const double claimed = bytesPerSecond(f);
    const double deviceRate = sink.deviceFrameRate();
    if (!(deviceRate > 0.0) || f.frameBytes == 0 || f.isNativeDsd()) return claimed;
    const double ratio = sink.rateRatio();
    const bool resampled =
        !f.isDsd() && f.encoding == 0 && ratio > 0.0 && ratio <= kMaxRatio && ratio >= 1.0 / kMaxRatio;
    const double frames = resampled ? deviceRate / ratio : deviceRate;
    const double drained = frames * double(f.frameBytes);
    // Rounding aside, a resampled stream is drained at its own rate.
    return drained < claimed * 0.999 ? drained : claimed;
}

PlaybackPath::PlaybackPath(Sink* sink, const StreamFormat& f, RxStats& stats, DsdLevelControl& dsd,
                           std::vector<uint8_t>& dsdScratch, LogFn log, bool& firstWriteLogged)
    : sink_(sink), format_(f), stats_(stats), dsd_(dsd), dsdScratch_(dsdScratch), log_(std::move(log)),
      firstWriteLogged_(firstWriteLogged) {
    const double rr = sink ? sink->rateRatio() : 1.0;
    rateRatio_ = rr > 0.0 ? rr : 1.0;
    resampler_.init(f.channelCount(), rateRatio_);
    trace_ = std::getenv("QARN_BRIDGE_RESAMPLE_TRACE") != nullptr;
}

PlaybackPath::~PlaybackPath() {
    if (trace_) traceEndRun();
}

void PlaybackPath::traceWritten(uint64_t frames, bool changed) {
    if (frames == 0) return;
    if (changed && !inChangedRun_) {
        inChangedRun_ = true;
        changedFrom_ = tracedOut_;
    } else if (!changed) {
        traceEndRun();
    }
    tracedOut_ += frames;
}

void PlaybackPath::traceEndRun() {
    if (!inChangedRun_) return;
    inChangedRun_ = false;
    logf(log_, "[bridge] 重采样段: 输出帧 %llu..%llu, 其后的输出接输入帧 %llu\n", (unsigned long long)changedFrom_,
         (unsigned long long)tracedOut_, (unsigned long long)tracedIn_);
}

size_t PlaybackPath::write(const uint8_t* data, size_t bytes) {
    dumpBlock(data, bytes);
    return sink_->write(data, bytes);
}

void PlaybackPath::play(const std::vector<uint8_t>& chunk) { play(chunk, stats_.levelMs.load()); }

void PlaybackPath::play(const std::vector<uint8_t>& chunk, double level) {
    if (!sink_) return;
    const uint32_t frameBytes = format_.frameBytes;

    const double ppm = servo_.update(level, sinceLastReading_);
    sinceLastReading_ =
        frameBytes != 0 && format_.rate != 0 ? double(chunk.size() / frameBytes) / double(format_.rate) : 0.0;
    stats_.ppm.store(ppm);
    const double ratio = ClockServo::correctedRatio(rateRatio_, ppm);
    if (ratio > 0.0) resampler_.setRatio(ratio);

    size_t bytes = chunk.size();
    size_t dropFrames = 0;
    if (format_.isDsd() && frameBytes >= 2 && level > 0.0) {
        dropFrames = dsd_.apply(chunk.data(), bytes, format_, level, dsdScratch_, stats_);
        bytes -= dropFrames * frameBytes;
    }
    if (!dsdScratch_.empty()) {
        const size_t n = write(dsdScratch_.data(), dsdScratch_.size());
        if (trace_ && frameBytes) traceWritten(n / frameBytes, true);
        dsdScratch_.clear();
    }
    const uint64_t chunkFrames = frameBytes ? bytes / frameBytes : 0;
    const bool identity = Resampler::isIdentity(resampler_.ratio());

    const uint8_t* p = chunk.data();
    bool resampled = false;
    // Asked on every PCM chunk, also inside the dead band, so the resampler can hand over without a jump.
    if (frameBytes != 0) {
        const size_t produced =
            resamplePcm(resampler_, p, bytes / frameBytes, format_, resampled_, scratchIn_, scratchOut_);
        if (produced > 0) {
            p = resampled_.data();
            bytes = resampled_.size();
            resampled = true;
        }
    }

    // A stream that is not resampled gets no correction, whatever the servo asked for.
    if (!resampled) servo_.appliedPpm = 0.0;

    const size_t taken = write(p, bytes);
    if (trace_ && frameBytes) {
        const uint64_t written = taken / frameBytes;
        if (!resampled) {
            traceWritten(written, false);
        } else if (identity && written >= chunkFrames) {
            // Frames still held by the interpolator come first, then the chunk as it is.
            traceWritten(written - chunkFrames, true);
            traceWritten(chunkFrames, false);
        } else {
            traceWritten(written, true);
        }
        tracedIn_ += chunkFrames + dropFrames;
    }
    if (!firstWriteLogged_) {
        firstWriteLogged_ = true;
        logf(log_, "[bridge] 会话首写: 请求 %llu B → 写出 %llu B (设备=%s)\n", (unsigned long long)bytes,
             (unsigned long long)taken, sink_->name());
    }
    // Source frames consumed: a resampled chunk stands for all of its input once the sink took all of its
    // output (a share of it otherwise), whatever the ratio and its correction made of it; a chunk passed
    // unchanged counts the frames written. So `out` never runs ahead of `in`.
    if (frameBytes != 0) {
        const uint64_t takenFrames = taken / frameBytes;
        const uint64_t producedFrames = bytes / frameBytes;
        if (!resampled)
            stats_.out.fetch_add(takenFrames);
        else if (takenFrames >= producedFrames)
            stats_.out.fetch_add(chunkFrames);
        else
            stats_.out.fetch_add(uint64_t(double(chunkFrames) * double(takenFrames) / double(producedFrames)));
    }
    if (++chunks_ % 64 == 0) {
        stats_.xrun.store(sink_->xruns());
        stats_.xrunKnown.store(sink_->xrunKnown());
    }
}

}  // namespace qarn_bridge_rx
