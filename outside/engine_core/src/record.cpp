/*
 * Runs one live capture: a PCM input modulated to a DSF file, a DSD stream written to DSF as it
 * is, monitoring without a file, or a test tone to the monitor output. The options become one
 * CaptureSettings, then runCapture opens the capture, the monitor, the backing track and the
 * recorder in that order and moves audio through them in 20 ms blocks. Between blocks it looks at
 * stop and quit requests and at live effect lines, which change the settings in place. DsfRecorder
 * resamples and modulates each channel and must be finished before the run ends, which the loop's
 * exits do through one shared lambda.
 */
#include "record.h"

#include "capture_io.h"
#include "dsdfile.h"
#include "modulator.h"
#include "pcm.h"
#include "resampler.h"
#include "text.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <sndfile.h>

namespace qe {
namespace {

constexpr int kBlocksPerSecond = 50;  // 20 ms capture blocks
// The code for a capture or playback device that fails to open, or fails later while reading or
// writing.
constexpr int kExitDevice = -40;

enum class Mode { RecordPcm, RecordDsd, MonitorOnly, MonitorTest };

// Filled once by readCaptureSettings. In a running PCM capture LiveControl overwrites the gains
// and the width, so the loop derives its linear gains again after each change.
struct CaptureSettings {
    Mode mode = Mode::RecordPcm;
    std::string output;
    std::string device;
    std::string monitorDevice;
    int channels = 2;
    double gainDb = 0;
    // Subtracted from gainDb before the signal reaches the modulator: gain 6 and headroom 3 give
    // +3 dB, a factor of about 1.41.
    double headroomDb = 0;
    // Seconds; 0 records until a stop or quit request.
    double durationSec = 0;
    int captureRate = 0;  // PCM capture rate; 0 = the DSD rate's family
    uint32_t dsdRate = 2822400;
    bool native = false;  // direct DSD: native frames, else DoP
    int carrierRate = 0;  // direct DSD: --record-samplerate
    bool exclusive = false;
    bool monitor = false;
    bool keepMonitor = false;
    double monitorVolumeDb = 0;
    // Only handed to the capture device; the main loop's block size does not depend on it.
    int bufferFrames = 512;
    // Scales the difference between left and right: 0 gives mono, 1 leaves the signal alone, above
    // 1 widens it.
    double width = 1.0;
    std::string backing;
    double backingGainDb = 0;
    bool backingIntoRecord = false;
    int testMs = 0;
};

// Amplitude, not power: 20 dB is a factor of 10, and -6 dB about 0.501.
double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

// An absent option is a success that leaves `out` alone, so callers put the default there first. A
// value that does not parse or lies outside lo..hi is reported, sets rc to -2 and returns false;
// `out` then keeps its old value too.
bool readNumber(const ParsedArgs& a, const char* name, double& out, double lo, double hi, Job& job, int& rc) {
    const auto* v = a.last(name);
    if (!v) return true;
    double d;
    if (!parseReal((*v)[0], d) || d < lo || d > hi) {
        job.warn(std::string("bad value for ") + name + ": '" + (*v)[0] + "' (" + fmtReal(lo, 0) + " to " +
                 fmtReal(hi, 0) + ")");
        rc = -2;
        return false;
    }
    out = d;
    return true;
}

// Rates that are no multiple of 48000 count as 44100, also those of neither family: 3072000 gives
// 48000, 2822400 gives 44100 and so does 32000. Callers that need a true family rate test for it
// separately.
int familyOf(double rate) { return std::fmod(rate, 48000.0) == 0.0 ? 48000 : 44100; }

// Returns 0, -2 for a bad or missing option, or -20 for an output that is not .dsf. The steps
// depend on each other: the mode decides how the sample rate is read, and the final DSD rate
// decides the default capture rate.
int readCaptureSettings(const ParsedArgs& a, Job& job, CaptureSettings& s) {
    const bool record = a.has("--record"), dsd = a.has("--record-dsd"), monOnly = a.has("--monitor-only"),
               test = a.has("--monitor-test");
    if (int(record) + int(dsd) + int(monOnly) + int(test) != 1) {
        job.warn("give exactly one of --record, --record-dsd, --monitor-only and --monitor-test");
        return -2;
    }
    s.mode = record ? Mode::RecordPcm : dsd ? Mode::RecordDsd : monOnly ? Mode::MonitorOnly : Mode::MonitorTest;
    int rc = 0;
    double d = 0;
    if (const auto* v = a.last("--record-device")) s.device = (*v)[0];
    // The name "default" and no name at all are treated alike from here on; messages turn the
    // empty string back into "default".
    if (s.device == "default") s.device.clear();
    if (const auto* v = a.last("--record-monitor-device")) s.monitorDevice = (*v)[0];
    // `d` carries the current default into readNumber, so that leaving the option out keeps it.
    // The whole-number test then refuses 2.5 instead of cutting it to 2.
    d = s.channels;
    if (!readNumber(a, "--record-channels", d, 1, kDsfMaxChannels, job, rc)) return rc;
    if (d != std::floor(d)) {
        job.warn("bad value for --record-channels: '" + fmtReal(d, 2) + "' (a whole number)");
        return -2;
    }
    s.channels = int(d);
    if (!readNumber(a, "--record-gain", s.gainDb, -60, 40, job, rc)) return rc;
    if (!readNumber(a, "--record-headroom", s.headroomDb, 0, 40, job, rc)) return rc;
    if (!readNumber(a, "--record-duration", s.durationSec, 0, 86400.0 * 7, job, rc)) return rc;
    d = s.bufferFrames;
    if (!readNumber(a, "--record-buffer", d, 16, 1 << 20, job, rc)) return rc;
    s.bufferFrames = int(d);
    if (!readNumber(a, "--monitor-volume", s.monitorVolumeDb, -96, 24, job, rc)) return rc;
    if (!readNumber(a, "--backing-gain", s.backingGainDb, -96, 24, job, rc)) return rc;
    d = double(s.dsdRate);
    if (!readNumber(a, "--record-dsd-rate", d, 44100.0 * 32, 48000.0 * 1024, job, rc)) return rc;
    s.dsdRate = uint32_t(d);
    if (s.dsdRate % 44100 != 0 && s.dsdRate % 48000 != 0) {
        job.warn("--record-dsd-rate " + fmtInt(s.dsdRate) + " is no DSD rate of the 44.1 or 48 kHz family");
        return -2;
    }
    // The recorder feeds its modulator at eight times the family rate and needs a whole ratio from
    // there to the DSD rate. 2822400 is 8 times 352800 and passes; 2998800 is 68 times 44100 but
    // 8.5 times 352800, and is refused.
    if (s.dsdRate % (8u * uint32_t(familyOf(s.dsdRate))) != 0 || s.dsdRate / uint32_t(familyOf(s.dsdRate)) < 64) {
        job.warn("--record-dsd-rate " + fmtInt(s.dsdRate) + " is below DSD64 or not a multiple of it");
        return -2;
    }
    d = 0;
    if (!readNumber(a, "--record-samplerate", d, 8000, 768000 * 4, job, rc)) return rc;
    if (const auto* v = a.last("--dsd-mode")) {
        if ((*v)[0] != "dop" && (*v)[0] != "native") {
            job.warn("--dsd-mode takes dop or native, not '" + (*v)[0] + "'");
            return -2;
        }
        s.native = (*v)[0] == "native";
    }
    if (s.mode == Mode::RecordDsd) {
        // A DoP frame carries 16 DSD bits per channel and a native frame 32, so 2822400 needs
        // frames at 176400 Hz or 88200 Hz. An explicit --record-samplerate wins over
        // --record-dsd-rate.
        s.carrierRate = d > 0 ? int(d) : int(s.dsdRate / (s.native ? 32u : 16u));
        // Computed back from the carrier, so the file's rate follows the frames that really
        // arrive: 352800 Hz over DoP means 5644800. As any carrier rate can be asked for, the
        // family and range tests have to be run again on the result.
        s.dsdRate = uint32_t(s.carrierRate) * (s.native ? 32u : 16u);
        const uint32_t fam = uint32_t(familyOf(s.dsdRate));
        if ((s.dsdRate % 44100 != 0 && s.dsdRate % 48000 != 0) || s.dsdRate % (8u * fam) != 0 ||
            s.dsdRate < 64u * fam || s.dsdRate > kMaxDsdRate) {
            job.warn("--record-samplerate " + fmtInt(s.carrierRate) +
                     " gives no DSD rate of the 44.1 or 48 kHz family");
            return -2;
        }
    } else if (d > 0) {
        // The modulator's input runs at a family base rate: other rates are captured at the nearest base.
        const int n = int(d);
        // Multiples go to their own base, 96000 to 48000 and 88200 to 44100. Other rates above
        // 48000 go to 48000 and the rest to 44100, so 32000 is captured at 44100. The capture
        // family may differ from the DSD family, since the recorder resamples.
        s.captureRate = n % 48000 == 0 ? 48000 : n % 44100 == 0 ? 44100 : n > 48000 ? 48000 : 44100;
        if (s.captureRate != n)
            job.info("note: capturing at " + fmtInt(s.captureRate) + " Hz, the family base rate, not " + fmtInt(n) +
                     " Hz");
    }
    if (s.captureRate == 0) s.captureRate = familyOf(s.dsdRate);
    s.exclusive = a.has("--record-exclusive");
    s.monitor = a.has("--record-monitor") || s.mode == Mode::MonitorOnly;
    s.keepMonitor = a.has("--record-keep-monitor");
    if (const auto* v = a.last("--backing")) s.backing = (*v)[0];
    s.backingIntoRecord = a.has("--backing-into-record");
    // The width counts only together with --rec-fx; alone, --stereo-width leaves it at 1.
    if (a.has("--rec-fx") && a.has("--stereo-width")) {
        if (!readNumber(a, "--stereo-width", s.width, 0, 4, job, rc)) return rc;
    }
    if (s.mode == Mode::MonitorTest) {
        d = 0;
        const auto* v = a.last("--monitor-test");
        if (!parseReal((*v)[0], d) || d < 1 || d > 60000) {
            job.warn("--monitor-test takes the milliseconds to play, 1 to 60000, not '" + (*v)[0] + "'");
            return -2;
        }
        s.testMs = int(d);
    }

    // What this engine cannot honour: one note names it all, then the job carries on without.
    std::vector<std::string> unapplied;
    if (const auto* v = a.last("--mon-backend"); v && !(*v)[0].empty())
        unapplied.push_back("--mon-backend '" + (*v)[0] + "' (not on this system; monitoring goes through ALSA)");
    if (a.has("--mon-driver")) unapplied.push_back("--mon-driver (no ASIO backend)");
    if (a.has("-pdfrp")) unapplied.push_back("-pdfrp (no PDF report of a recording)");
    for (const char* fx : {"--denoise", "--eq", "--rec-fx-reverb"})
        if (a.has(fx)) unapplied.push_back(std::string(fx) + " (not applied to recordings)");
    if (s.monitorVolumeDb != 0 && !s.monitor && s.mode != Mode::MonitorTest)
        unapplied.push_back("--monitor-volume (nothing is monitored)");
    if (a.has("--monitor-latency-ms"))
        unapplied.push_back("--monitor-latency-ms (the monitor runs at the capture block size, 20 ms)");
    // These two names were already added above with their own reasons and would otherwise be
    // listed twice.
    for (const std::string& name : ignoredOptions(a))
        if (name != "-pdfrp" && name != "--denoise") unapplied.push_back(name);

    if (s.mode == Mode::RecordPcm || s.mode == Mode::RecordDsd) {
        if (a.positional.empty()) {
            job.warn("a recording needs the output .dsf path as its last argument");
            return -2;
        }
        s.output = a.positional.back();
        if (lowerAscii(extensionOf(s.output)) != ".dsf") {
            job.warn("a recording is written as DSF: the output must end in .dsf: " + s.output);
            return -20;
        }
        // Requests that a direct DSD recording cannot take are only noted, not refused. The
        // settings stay as given, and it is runCapture that leaves them out on its DSD path.
        if (s.mode == Mode::RecordDsd && s.backing.size())
            unapplied.push_back("--backing (a direct DSD recording is a 1-bit pass-through)");
        if (s.mode == Mode::RecordDsd && s.width != 1.0)
            unapplied.push_back("--stereo-width (a direct DSD recording is a 1-bit pass-through)");
        if (s.mode == Mode::RecordDsd && s.monitor)
            unapplied.push_back("--record-monitor (a direct DSD recording is not monitored)");
    }
    job.noteUnapplied(unapplied);
    return 0;
}

// A backing track mixed into the monitor (and, when asked, the recording), at the capture rate.
class Backing {
public:
    // Returns false after a message, which ends the run before the output file is opened. A track
    // at another rate is accepted but not resampled: one made at 48000 Hz and played at 44100 Hz
    // lasts about 1.09 times as long and sounds lower.
    bool open(const std::string& path, int channels, int rate, double gainDb, Job& job) {
        SF_INFO info{};
        std::string err;
        if (!checkRegularFile(path, err)) {
            job.warn("cannot open the backing track: " + err);
            return false;
        }
        sf_ = sf_open(path.c_str(), SFM_READ, &info);
        if (!sf_) {
            job.warn("cannot open the backing track '" + path + "': " + sf_strerror(nullptr));
            return false;
        }
        if (info.channels < 1 || info.channels > 8 || info.samplerate < 8000) {
            job.warn("the backing track '" + path + "' has an unusable format");
            return false;
        }
        if (info.samplerate != rate)
            job.warn("note: the backing track runs at " + fmtInt(info.samplerate) + " Hz and is played at " +
                     fmtInt(rate) + " Hz");
        fileChannels_ = info.channels;
        channels_ = channels;
        setGainDb(gainDb);
        return true;
    }
    // Also called by LiveControl during a run; the new gain holds from the next mixInto.
    void setGainDb(double db) { gain_ = dbToGain(db); }
    ~Backing() {
        if (sf_) sf_close(sf_);
    }
    // Adds the next `frames` frames onto `x` (nothing after the track's end).
    void mixInto(std::vector<double>& x, long frames) {
        // Without a track this does nothing, so the main loop can call it unconditionally.
        // Otherwise `x` must already hold `frames` interleaved frames, because the samples are
        // added to what is there.
        if (!sf_) return;
        buf_.resize(size_t(frames) * size_t(fileChannels_));
        const sf_count_t got = sf_readf_double(sf_, buf_.data(), frames);
        // Cleaned before mixing: one NaN added to `x` would spoil the capture's good sample with
        // it. Only the frames just read are touched, as the rest of the buffer may be left over
        // from an earlier block.
        if (got > 0) nonFinite_ += silenceNonFinite(buf_.data(), size_t(got) * size_t(fileChannels_));
        // Output channels wrap around the track's own: a mono track goes to all of them, a stereo
        // track fills four as 0, 1, 0, 1, and of a six-channel track a stereo capture takes the
        // first two.
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < channels_; ++c)
                x[size_t(i * channels_ + c)] +=
                    gain_ * buf_[size_t(i) * size_t(fileChannels_) + size_t(c % fileChannels_)];
    }
    bool active() const { return sf_ != nullptr; }
    uint64_t nonFinite() const { return nonFinite_; }

private:
    // Owned here and closed by the destructor, also when open() refused the format after opening
    // the file.
    SNDFILE* sf_ = nullptr;
    uint64_t nonFinite_ = 0;
    int fileChannels_ = 0, channels_ = 0;
    double gain_ = 1;
    std::vector<double> buf_;
};

// What the fx lines of a running recording or monitor change, from its next block on: the gains and the stereo
// width. What this engine does not have is said once, when it is first asked for.
class LiveControl {
public:
    // Called between two blocks, so a block is never processed with half-changed settings. Values
    // that the line did not give stay as they are. The caller has to work out its linear gains
    // again afterwards.
    void apply(const LiveEffects& fx, CaptureSettings& s, Backing& backing, bool dsd, Job& job) {
        // Warned once per key, the part before '=': "foo=1" and "foo=2" give one message. At most
        // 16 keys are remembered, after which refused parts go unmentioned, so a stream of bad
        // lines can neither flood the log nor grow the set.
        for (const std::string& part : fx.refused)
            if (refusedKeys_.size() < 16 && refusedKeys_.insert(part.substr(0, part.find('='))).second)
                job.warn("live effect line: '" + part + "' ignored (an unknown key, or a value out of range)");
        if (dsd) {
            if (!dsdNoted_)
                job.info("note: live effect lines: a direct DSD recording is a 1-bit pass-through and takes none");
            dsdNoted_ = true;
            return;
        }
        if (fx.micDb) s.gainDb = *fx.micDb;
        if (fx.backingDb) {
            s.backingGainDb = *fx.backingDb;
            // The backing track holds its own linear gain and must be told; the other values are
            // read from the settings by the main loop.
            backing.setGainDb(s.backingGainDb);
        }
        if (fx.monitorDb) s.monitorVolumeDb = *fx.monitorDb;
        if (fx.width) s.width = *fx.width;
        std::vector<const char*> missing;
        // Collects an effect the first time it is asked for. The flag then stays set, so later
        // lines with the same effect stay silent.
        auto once = [&missing](bool asked, bool& noted, const char* what) {
            if (asked && !noted) missing.push_back(what);
            noted = noted || asked;
        };
        once(fx.denoise, denoiseNoted_, "denoise");
        once(fx.reverb, reverbNoted_, "reverb");
        once(fx.eq, eqNoted_, "the equaliser");
        if (missing.empty()) return;
        std::string list;
        // Joins the names as a sentence does: "denoise", "denoise and reverb", or "denoise, reverb
        // and the equaliser".
        for (size_t i = 0; i < missing.size(); ++i)
            list += std::string(i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + missing[i];
        job.info("note: live effect lines: " + list + (missing.size() > 1 ? " are" : " is") +
                 " not applied by this engine (the gains and the stereo width are)");
    }

private:
    std::set<std::string> refusedKeys_;
    bool dsdNoted_ = false, denoiseNoted_ = false, reverbNoted_ = false, eqNoted_ = false;
};

// PCM blocks at the capture rate on to a DSF: resampled to eight times the DSD family rate, then modulated.
class DsfRecorder {
public:
    // Returns 0, -20 when the output cannot be opened, or -1 when the resampler refuses the rates.
    // Channels share one noise-shaping design, but each has its own resampler and modulator, since
    // both carry state from block to block.
    int open(const CaptureSettings& s, int captureRate, Job& job) {
        family_ = familyOf(s.dsdRate);
        // DSD bits per modulator input sample: 2822400 / (8 * 44100) = 8, and 16 at 5644800.
        factor_ = int(s.dsdRate / uint32_t(8 * family_));
        std::string err;
        if (!writer_.open(s.output, false, s.channels, s.dsdRate, err)) {
            job.warn(err);
            return -20;
        }
        const NoiseTransfer ntf = ModulatorStage::design(7, s.dsdRate);
        captureRate_ = captureRate;
        dsdRate_ = s.dsdRate;
        ch_.resize(size_t(s.channels));
        for (auto& c : ch_) {
            c.rs = std::make_unique<Resampler>();
            if (!c.rs->init(captureRate, 8.0 * family_, err)) {
                job.warn(err);
                return -1;
            }
            c.mod = std::make_unique<ModulatorStage>(ntf, factor_);
        }
        return 0;
    }
    // Takes interleaved frames and runs each channel through its resampler and modulator. A block
    // need not come out whole, since the filters may hold samples back; the running counts of
    // frames in and samples out let finish() settle the length.
    bool write(const std::vector<double>& x, long frames) {
        captured_ += frames;
        const size_t n = ch_.size();
        std::vector<const uint8_t*> p;
        // The channels can only be written in step, so the smallest count among them decides.
        // SIZE_MAX survives only when there are no channels, and flush() takes it as nothing to
        // write.
        size_t bytes = SIZE_MAX;
        for (size_t c = 0; c < n; ++c) {
            Channel& k = ch_[c];
            k.in.resize(size_t(frames));
            for (long i = 0; i < frames; ++i) k.in[size_t(i)] = x[size_t(i) * n + c];
            k.mid.clear();
            k.rs->process(k.in.data(), k.in.size(), k.mid);
            k.produced += int64_t(k.mid.size());
            k.mod->run(k.mid, k.bits);
            bytes = std::min(bytes, k.bits.size());
        }
        return flush(bytes);
    }
    // `n` is in bytes per channel, each holding 8 samples. The bytes go to the writer as they
    // came, past the resampler and the modulator.
    bool writeDsd(const std::vector<std::vector<uint8_t>>& bytes, long n) {
        std::vector<const uint8_t*> p;
        for (const auto& b : bytes) p.push_back(b.data());
        samples_ += uint64_t(n) * 8;
        return writer_.write(p, size_t(n)) && keepValid();
    }
    // Ends the file with a valid header; safe to call more than once.
    bool finish() {
        // A later call returns true without doing anything, whatever the first one returned, so
        // the first result is the one to act on.
        if (finished_) return true;
        finished_ = true;
        if (!ch_.empty()) {
            // The resampler's tail, cut or padded so that the file lasts exactly as long as the capture.
            const int64_t expected = int64_t(std::llround(double(captured_) * 8.0 * family_ / captureRate_));
            size_t bytes = SIZE_MAX;
            for (auto& k : ch_) {
                k.mid.clear();
                k.rs->process(nullptr, 0, k.mid);
                // The file should hold captured_ * 8 * family / captureRate samples at this stage.
                // One second at 48000 Hz for the 44100 family makes 352800; if 352000 have come
                // out so far, the tail is set to 800, by cutting or by adding silence. The lower
                // bound of 0 covers a resampler that has already delivered more.
                k.mid.resize(size_t(std::max<int64_t>(0, expected - k.produced)), 0.0);
                k.produced += int64_t(k.mid.size());
                k.mod->run(k.mid, k.bits);
                // Ends the modulator only after the tail has passed through it, or its closing
                // bits would land in front of the last audio.
                k.mod->finish(k.bits);
                bytes = std::min(bytes, k.bits.size());
            }
            flush(bytes);
        }
        return writer_.finish(samples_, Tags{});
    }
    // The system's reason for a failed write.
    std::string failure() const { return writer_.failure().empty() ? "write error" : writer_.failure(); }
    // Seconds of audio in whole blocks in the file.
    double secondsOnDisk() const { return double(writer_.bytesOnDisk()) * 8.0 / double(dsdRate_); }
    // Summed over the channels. A channel has no modulator when open() stopped at its resampler.
    uint64_t clipped() const {
        uint64_t n = 0;
        for (const auto& k : ch_)
            if (k.mod) n += k.mod->clipped();
        return n;
    }

private:
    struct Channel {
        std::unique_ptr<Resampler> rs;
        std::unique_ptr<ModulatorStage> mod;
        std::vector<double> in, mid;
        std::vector<uint8_t> bits;  // modulated bytes not written yet
        int64_t produced = 0;       // samples at the modulator's input rate
    };
    // Writes the bytes that every channel has.
    bool flush(size_t bytes) {
        // Nothing to write counts as success: early blocks may yield no bytes while the filters
        // fill.
        if (bytes == 0 || bytes == SIZE_MAX) return true;
        std::vector<const uint8_t*> p;
        for (auto& k : ch_) p.push_back(k.bits.data());
        const bool ok = writer_.write(p, bytes);
        // Bytes that one channel has ahead of the others move to the front and go out with a later
        // block.
        for (auto& k : ch_) k.bits.erase(k.bits.begin(), k.bits.begin() + long(bytes));
        samples_ += uint64_t(bytes) * 8;
        return ok && keepValid();
    }
    // The header follows the file four times a second: a take cut off by a kill, a crash or a full disk opens
    // with all but its last moments.
    bool keepValid() {
        // At 2822400 Hz that is every 705600 samples, or 88200 bytes per channel. A failed sync is
        // returned like a failed write and so ends the take.
        if (samples_ - syncedAt_ < dsdRate_ / 4) return true;
        syncedAt_ = samples_;
        return writer_.sync();
    }
    DsdWriter writer_;
    std::vector<Channel> ch_;
    int family_ = 44100, factor_ = 8, captureRate_ = 44100;
    uint32_t dsdRate_ = 2822400;
    int64_t captured_ = 0;
    // Counted per channel, in DSD samples: the total for the header, and its value at the last
    // sync.
    uint64_t samples_ = 0, syncedAt_ = 0;
    bool finished_ = false;
};

std::string deviceName(const std::string& d, const char* fallback) { return d.empty() ? fallback : d; }

// Returns 0 when the tone has played in full, -61 when stopped, or the device code. Stop requests
// are looked at once per block, so one takes effect after about 20 ms.
int runMonitorTest(const CaptureSettings& s, Job& job) {
    const int rate = 48000, channels = 2;
    std::string err;
    auto sink = openPlayback(s.monitorDevice, channels, rate, err);
    if (!sink) {
        job.warn(err);
        return kExitDevice;
    }
    job.info("device test: " + fmtInt(s.testMs) + " ms of 1 kHz at -6 dBFS to '" +
             deviceName(s.monitorDevice, "default") + "'");
    const double gain = dbToGain(s.monitorVolumeDb);
    // Widened before multiplying: 60000 ms times 48000 is 2880000000, too much for a 32-bit int,
    // although the result of 2880000 frames fits.
    const long total = long(int64_t(s.testMs) * rate / 1000);
    const long block = rate / kBlocksPerSecond;
    std::vector<double> x(size_t(block) * channels);
    Pacer pacer(rate);
    long done = 0;
    while (done < total) {
        if (job.stopRequested()) {
            sink->finish();
            return -61;
        }
        // The last block may be short: 1010 ms is 48480 frames, which is 50 blocks of 960 and one
        // of 480.
        const long n = std::min(block, total - done);
        for (long i = 0; i < n; ++i) {
            // The phase comes from the position within the current second. A second holds exactly
            // 1000 cycles, so the wrap at `rate` makes no click, and the sine's argument stays
            // small however long the test runs.
            const double v =
                gain * kVirtualSineAmplitude * std::sin(6.283185307179586 * 1000.0 * double((done + i) % rate) / rate);
            for (int c = 0; c < channels; ++c) x[size_t(i * channels + c)] = v;
        }
        if (!sink->write(x.data(), n, err)) {
            job.warn(err);
            return kExitDevice;
        }
        done += n;
        pacer.wait(n);
    }
    sink->finish();
    job.info("device test: done");
    return 0;
}

}  // namespace

// True also when several of these options are given; readCaptureSettings then refuses the
// combination.
bool isCaptureRun(const ParsedArgs& a) {
    return a.has("--record") || a.has("--record-dsd") || a.has("--monitor-only") || a.has("--monitor-test");
}

// Returns 0, or the negative code of the step that failed. The output file is opened after the
// capture, the monitor and the backing track, so a missing device or track does not touch it.
int runCapture(const ParsedArgs& args, Job& job) {
    CaptureSettings s;
    if (int rc = readCaptureSettings(args, job, s); rc != 0) return rc;
    if (s.mode == Mode::MonitorTest) return runMonitorTest(s, job);

    const bool dsd = s.mode == Mode::RecordDsd;
    const bool recording = s.mode != Mode::MonitorOnly;
    CaptureRequest req;
    req.device = s.device;
    req.channels = s.channels;
    req.rate = dsd ? s.carrierRate : s.captureRate;
    req.exclusive = s.exclusive;
    req.dsd = dsd;
    req.native = s.native;
    req.bufferFrames = s.bufferFrames;
    std::string err;
    int code = kExitDevice;
    auto src = openCapture(req, err, code);
    if (!src) {
        job.warn(err);
        return code;
    }
    // The block size, the monitor, the backing track and the recorder all follow the rate that the
    // source reports, not the one requested.
    const int rate = src->rate();
    const bool monitoring = s.monitor && !dsd;
    std::unique_ptr<PlaybackSink> sink;
    if (monitoring) {
        sink = openPlayback(s.monitorDevice, s.channels, rate, err);
        if (!sink) {
            job.warn(err);
            return kExitDevice;
        }
    }
    Backing backing;
    if (!s.backing.empty() && !dsd && !backing.open(s.backing, s.channels, rate, s.backingGainDb, job)) return -10;

    DsfRecorder rec;
    if (recording)
        if (int rc = rec.open(s, rate, job); rc != 0) return rc;

    // The one configuration line.
    const std::string in = deviceName(s.device, "default");
    const std::string mon = monitoring ? ", monitor -> '" + deviceName(s.monitorDevice, "default") + "' at " +
                                             fmtReal(s.monitorVolumeDb, 1) + " dB" +
                                             (s.keepMonitor ? " (kept after the recording)" : "")
                                       : std::string();
    if (s.mode == Mode::MonitorOnly)
        job.info("monitoring: '" + in + "' (" + fmtInt(rate) + " Hz, " + fmtInt(s.channels) + " ch)" + mon +
                 (backing.active() ? ", backing '" + s.backing + "'" : std::string()));
    else if (dsd)
        job.info("recording: '" + in + "' direct DSD (" + (s.native ? "native" : "DoP") + ", " + fmtInt(s.carrierRate) +
                 " Hz frames, " + fmtInt(s.channels) + " ch) -> " + s.output + " (DSF, " + fmtInt(src->dsdRate()) +
                 " Hz)");
    else
        job.info("recording: '" + in + "' (PCM " + fmtInt(rate) + " Hz, " + fmtInt(s.channels) + " ch, gain " +
                 fmtReal(s.gainDb, 1) + " dB, headroom " + fmtReal(s.headroomDb, 1) + " dB" +
                 (s.width != 1.0 ? ", width " + fmtReal(s.width, 2) : std::string()) + ") -> " + s.output + " (DSF, " +
                 fmtInt(s.dsdRate) + " Hz, 7th-order modulator)" + mon +
                 (backing.active()
                      ? ", backing '" + s.backing + "'" + (s.backingIntoRecord ? " into the recording" : "")
                      : std::string()));

    double gain = dbToGain(s.gainDb - s.headroomDb);
    double monGain = dbToGain(s.monitorVolumeDb);
    LiveControl live;
    // Blocks, `done` and `limit` count PCM frames, or for direct DSD bytes per channel: 44100 / 50
    // = 882 frames, or 2822400 / 8 / 50 = 7056 bytes.
    const long block = dsd ? long(src->dsdRate() / 8 / kBlocksPerSecond) : rate / kBlocksPerSecond;
    // -1 means no limit. Ten seconds at 2822400 Hz make 3528000 bytes per channel.
    const int64_t limit =
        s.durationSec > 0 ? int64_t(std::llround(s.durationSec * (dsd ? src->dsdRate() / 8.0 : rate))) : -1;
    std::vector<double> x(size_t(block) * size_t(s.channels)), y;
    std::vector<std::vector<uint8_t>> bytes;
    int64_t done = 0;
    // True while the file is still open for audio. It is cleared by finalize(), after which the
    // loop can go on as a pure monitor.
    bool inRecording = recording;
    int quitsSeen = 0;
    int rc = 0;
    uint64_t nonFinite = 0;  // NaN and infinities of the capture, read as silence

    // Finishes the file at most once and returns false only when that fails. The exits below can
    // therefore call it without asking whether a recording is running or already done.
    auto finalize = [&]() -> bool {
        if (!inRecording) return true;
        inRecording = false;
        const bool ok = rec.finish();
        if (!ok) {
            job.warn("the recording could not be finished (" + rec.failure() + "); the file keeps the " +
                     fmtReal(rec.secondsOnDisk(), 2) + " s written before: " + s.output);
            return false;
        }
        if (const uint64_t c = rec.clipped())
            job.warn("note: " + fmtInt(static_cast<long long>(c)) + " samples clipped at the modulator's limit");
        if (limit > 0) job.progressDone();
        job.info("recording finalized: " + s.output);
        return true;
    };

    for (;;) {
        // Tested first, because a hard stop also ends a monitor that would outlast the recording.
        // The file is still finished, and a failure there replaces -61 by -20.
        if (job.hardStop()) {
            rc = -61;
            if (!finalize()) rc = -20;
            break;
        }
        // A stop request, a first quit or the reached duration ends the recording. The run ends
        // with it unless a monitor is active and was asked to stay.
        if (inRecording && (job.stopRecordRequested() || job.quitCount() > 0 || (limit > 0 && done >= limit))) {
            if (!finalize()) {
                rc = -20;
                break;
            }
            if (!(monitoring && s.keepMonitor)) break;
            // Remembers the quits so far, so that the one which ended the recording does not end
            // the monitor as well: after one quit, only a second leaves the loop. In a
            // monitor-only run the count starts at 0 and the first quit is enough.
            quitsSeen = job.quitCount();
            job.info("monitoring continues; \"stop\" or \"q\" ends it");
        }
        if (!inRecording && job.quitCount() > quitsSeen) break;
        if (LiveEffects fx; job.takeLiveEffects(fx)) {
            live.apply(fx, s, backing, dsd, job);
            gain = dbToGain(s.gainDb - s.headroomDb);
            monGain = dbToGain(s.monitorVolumeDb);
        }

        long want = block;
        // Trims the last block so that the file ends on the limit: 2205 frames are read as 882,
        // 882 and 441. Once the recording is over, full blocks are read again.
        if (inRecording && limit > 0) want = long(std::min<int64_t>(block, limit - done));
        if (dsd) {
            const long got = src->readDsd(bytes, want, err);
            if (got < 0) {
                // What was captured so far is still finished into a playable file. The device code
                // stands as the result, whatever finalize() reports.
                job.warn(err);
                finalize();
                rc = kExitDevice;
                break;
            }
            if (inRecording && !rec.writeDsd(bytes, got)) {
                job.warn("writing failed (" + rec.failure() + "): " + s.output);
                finalize();
                rc = -20;
                break;
            }
            done += got;
        } else {
            const long got = src->readPcm(x.data(), want, err);
            if (got < 0) {
                job.warn(err);
                finalize();
                rc = kExitDevice;
                break;
            }
            const size_t n = size_t(got) * size_t(s.channels);
            // Must come before the gain and the mixing, because a NaN stays NaN through both and
            // would reach the resampler, the modulator and the monitor.
            nonFinite += silenceNonFinite(x.data(), n);
            for (size_t i = 0; i < n; ++i) x[i] *= gain;
            // Splits the pair into its mean and half its difference and scales only the latter.
            // Left 1 and right 0 become 0.5 and 0.5 at width 0, and 1.5 and -0.5 at width 2.
            // Captures with another channel count pass unchanged.
            if (s.width != 1.0 && s.channels == 2)
                for (long i = 0; i < got; ++i) {
                    double& l = x[size_t(2 * i)];
                    double& r = x[size_t(2 * i + 1)];
                    const double m = 0.5 * (l + r), d = 0.5 * (l - r) * s.width;
                    l = m + d;
                    r = m - d;
                }
            // The backing track is mixed into a copy, so `x` keeps the capture alone for a
            // recording that should not contain it. Gain and width are already in the copy, so the
            // monitor plays them too.
            if (monitoring || s.backingIntoRecord) {
                y.assign(x.begin(), x.begin() + long(n));
                backing.mixInto(y, got);
            }
            if (inRecording) {
                // Has to run before the monitor volume is applied below: that scales `y` in place
                // and would otherwise change the level of a recording that takes the backing
                // track.
                if (!rec.write(s.backingIntoRecord ? y : x, got)) {
                    job.warn("writing failed (" + rec.failure() + "): " + s.output);
                    finalize();
                    rc = -20;
                    break;
                }
            }
            if (monitoring) {
                for (size_t i = 0; i < n; ++i) y[i] *= monGain;
                if (!sink->write(y.data(), got, err)) {
                    job.warn(err);
                    finalize();
                    rc = kExitDevice;
                    break;
                }
            }
            done += got;
        }
        if (inRecording && limit > 0) job.progress(100.0 * double(done) / double(limit));
    }
    // Reached by each way out of the loop, so the monitor is closed properly after errors and
    // stops too.
    if (sink) sink->finish();
    // Reported once for the whole run, not per block, and naming whichever source the bad samples
    // came from.
    if (nonFinite + backing.nonFinite() > 0)
        job.warn(nonFiniteWarning(nonFinite == 0             ? "the backing track"
                                  : backing.nonFinite() == 0 ? "the capture"
                                                             : "the capture and the backing track",
                                  nonFinite + backing.nonFinite()));
    return rc;
}

}  // namespace qe
