/*
 * Opens audio inputs and outputs by device name and moves blocks of samples through them.
 * openCapture and openPlayback first reduce a listed name to the bare device, then try the virtual
 * names and prefixes, and leave the rest to ALSA. A virtual source produces a block only after
 * Pacer has slept until that block is due, while ALSA devices set their own pace. PCM travels as
 * interleaved doubles, DSD as one byte vector per channel. Sources and sinks own their handles and
 * release them on destruction.
 */
#include "capture_io.h"

#include "dsdfile.h"
#include "modulator.h"

#include <alsa/asoundlib.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>

namespace qe {
namespace {

constexpr double kTwoPi = 6.283185307179586;

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

int exitDeviceFailed() { return -40; }

// A virtual source's clock: the blocks come at the rate a sound card would give them.
class PacedSource : public CaptureSource {
protected:
    explicit PacedSource(int rate) : pacer_(rate) {}
    Pacer pacer_;
};

class SineSource final : public PacedSource {
public:
    SineSource(int channels, int rate, bool silent) : PacedSource(rate), silent_(silent) {
        channels_ = channels;
        rate_ = rate;
    }
    long readPcm(double* out, long frames, std::string&) override {
        pacer_.wait(frames);
        for (long i = 0; i < frames; ++i) {
            // n_ is wrapped to one second, which holds exactly 1000 periods at any integer rate,
            // so the phase never jumps and the sine's argument stays small on long recordings.
            const double v =
                silent_ ? 0.0 : kVirtualSineAmplitude * std::sin(kTwoPi * 1000.0 * double(n_ % rate_) / rate_);
            ++n_;
            for (int c = 0; c < channels_; ++c) out[i * channels_ + c] = v;
        }
        return frames;
    }

private:
    bool silent_;
    int64_t n_ = 0;
};

// A WAV (or any libsndfile) file as a microphone, in real time at its own rate; silence after its end.
class FileSource final : public PacedSource {
public:
    // Only the channel count comes from the request. The rate is the file's own and may differ
    // from the one asked for, so the caller has to go by rate().
    static std::unique_ptr<FileSource> open(const std::string& path, int channels, std::string& error) {
        SF_INFO info{};
        if (!checkRegularFile(path, error)) {
            error = "cannot open the capture file: " + error;
            return nullptr;
        }
        SNDFILE* sf = sf_open(path.c_str(), SFM_READ, &info);
        if (!sf) {
            error = "cannot open the capture file '" + path + "': " + sf_strerror(nullptr);
            return nullptr;
        }
        // The code below relies on these bounds: c % fileChannels_ needs at least one channel, and
        // Pacer divides by the rate.
        if (info.samplerate < 8000 || info.samplerate > 768000 || info.channels < 1 || info.channels > 8) {
            sf_close(sf);
            error = "the capture file '" + path + "' has an unusable format";
            return nullptr;
        }
        return std::unique_ptr<FileSource>(new FileSource(sf, info, channels));
    }
    ~FileSource() override { sf_close(sf_); }
    long readPcm(double* out, long frames, std::string&) override {
        pacer_.wait(frames);
        buf_.resize(size_t(frames) * size_t(fileChannels_));
        // ended_ latches at the first short read. From then on the file is left alone and the
        // source keeps delivering full blocks of zeros instead of reporting an end.
        const sf_count_t got = ended_ ? 0 : sf_readf_double(sf_, buf_.data(), frames);
        if (got < frames) ended_ = true;
        // File channels are reused in turn: a mono file fills both sides of a stereo capture, and
        // a stereo file opened for one channel gives its first.
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < channels_; ++c)
                out[i * channels_ + c] =
                    i < got ? buf_[size_t(i) * size_t(fileChannels_) + size_t(c % fileChannels_)] : 0.0;
        return frames;
    }

private:
    FileSource(SNDFILE* sf, const SF_INFO& info, int channels)
        : PacedSource(info.samplerate), sf_(sf), fileChannels_(info.channels) {
        channels_ = channels;
        rate_ = info.samplerate;
    }
    SNDFILE* sf_;
    int fileChannels_;
    bool ended_ = false;
    std::vector<double> buf_;
};

// A capture device that delivers a DSD stream: a 1 kHz tone through a modulator of its own.
class DsdSineSource final : public PacedSource {
public:
    // The pacer counts bytes per channel here, not frames: a DSD rate of 2822400 runs it at 352800
    // per second. That rate belongs to the 44100 family, with factor_ = 2822400 / (8 * 44100) = 8.
    DsdSineSource(int channels, int carrierRate, uint32_t dsdRate)
        : PacedSource(int(dsdRate / 8)), ntf_(designNoiseTransfer(5, dsdRate, 20000.0, 1.3)) {
        channels_ = channels;
        rate_ = carrierRate;
        dsdRate_ = dsdRate;
        family_ = dsdRate % 44100 == 0 ? 44100 : 48000;
        factor_ = int(dsdRate / uint32_t(8 * family_));
        for (int c = 0; c < channels; ++c) sd_.push_back(std::make_unique<SigmaDelta>(ntf_));
    }
    long readPcm(double*, long, std::string& error) override {
        error = "this device delivers DSD";
        return -1;
    }
    long readDsd(std::vector<std::vector<uint8_t>>& out, long bytes, std::string&) override {
        pacer_.wait(bytes);
        // `bytes` bytes hold bytes * 8 / factor samples at eight times the family rate.
        const long mid = bytes * 8 / factor_;
        // For 512 bytes this is 512 samples at factor 8 and 256 at factor 16; a fraction of a
        // sample is dropped.
        x_.resize(size_t(mid));
        for (long i = 0; i < mid; ++i) {
            // Half the level of the PCM sine, because DsdDecimator reads 50 % modulation as full
            // scale: a peak of 0.25 here comes out as 0.5.
            x_[size_t(i)] =
                0.5 * kVirtualSineAmplitude * std::sin(kTwoPi * 1000.0 * double(n_ % (8 * family_)) / (8.0 * family_));
            ++n_;
        }
        out.resize(size_t(channels_));
        long made = 0;
        for (int c = 0; c < channels_; ++c) {
            // Two spare bytes leave the modulator room for its output; the vector is then cut to
            // the count it reports.
            out[size_t(c)].resize(size_t(bytes) + 2);
            made = long(sd_[size_t(c)]->runInterpolated(x_.data(), x_.size(), factor_, out[size_t(c)].data(), false));
            out[size_t(c)].resize(size_t(made));
        }
        return made;
    }

private:
    NoiseTransfer ntf_;
    std::vector<std::unique_ptr<SigmaDelta>> sd_;
    std::vector<double> x_;
    int family_ = 44100;
    int factor_ = 8;
    int64_t n_ = 0;
};

std::string alsaName(const std::string& device) { return device.empty() ? "default" : device; }

class AlsaCapture final : public CaptureSource {
public:
    ~AlsaCapture() override {
        if (pcm_) snd_pcm_close(pcm_);
    }
    static std::unique_ptr<AlsaCapture> open(const CaptureRequest& r, std::string& error) {
        // self owns the handle from here on, so the early returns need no close. After a failed
        // snd_pcm_open, pcm_ is set to null to keep the destructor from closing a handle that was
        // never opened.
        auto self = std::unique_ptr<AlsaCapture>(new AlsaCapture);
        const std::string name = alsaName(r.device);
        int err = snd_pcm_open(&self->pcm_, name.c_str(), SND_PCM_STREAM_CAPTURE, 0);
        if (err < 0) {
            self->pcm_ = nullptr;
            error = "cannot open the capture device '" + name + "': " + snd_strerror(err);
            return nullptr;
        }
        // DoP travels in ordinary 32-bit PCM frames, so only native DSD asks for a DSD format.
        // readDsd later tells the two apart by format_.
        self->format_ = r.dsd && r.native ? SND_PCM_FORMAT_DSD_U32_BE : SND_PCM_FORMAT_S32_LE;
        // Exclusive capture takes the device as it is: no conversion, no resampling.
        err = snd_pcm_set_params(self->pcm_, self->format_, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(r.channels),
                                 unsigned(r.rate), r.exclusive ? 0 : 1, 100000);
        if (err < 0) {
            error = "the capture device '" + name + "' does not take " + std::to_string(r.channels) + " ch at " +
                    std::to_string(r.rate) + " Hz" + (r.dsd ? (r.native ? " (native DSD)" : " (DoP)") : "") + ": " +
                    snd_strerror(err);
            return nullptr;
        }
        self->channels_ = r.channels;
        self->rate_ = r.rate;
        // A carrier frame holds 32 DSD bits per channel when native and 16 with DoP, so 88200 Hz
        // native and 176400 Hz DoP both give 2822400. For PCM it stays 0, which isDsd() relies on.
        if (r.dsd) self->dsdRate_ = uint32_t(r.rate) * (r.native ? 32u : 16u);
        return self;
    }
    long readPcm(double* out, long frames, std::string& error) override {
        raw_.resize(size_t(frames) * size_t(channels_));
        const long got = readFrames(frames, error);
        // After an error got is -1, so the loop is skipped and the -1 is passed on.
        for (long i = 0; i < got * channels_; ++i) out[i] = double(raw_[size_t(i)]) / 2147483648.0;
        return got;
    }
    long readDsd(std::vector<std::vector<uint8_t>>& out, long bytes, std::string& error) override {
        const int perFrame = format_ == SND_PCM_FORMAT_DSD_U32_BE ? 4 : 2;
        // Whole frames only: asking for 1023 bytes reads at most 255 native frames, 1020 bytes. A
        // request smaller than one frame is raised to a full frame and can return more than was
        // asked.
        const long frames = std::max(1L, bytes / perFrame);
        raw_.resize(size_t(frames) * size_t(channels_));
        const long got = readFrames(frames, error);
        if (got < 0) return -1;
        out.assign(size_t(channels_), std::vector<uint8_t>(size_t(got * perFrame)));
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < channels_; ++c) {
                const uint32_t s = uint32_t(raw_[size_t(i * channels_ + c)]);
                uint8_t* o = &out[size_t(c)][size_t(i * perFrame)];
                if (perFrame == 4) {
                    // Big-endian word in memory: the first byte in time comes first.
                    const uint8_t* b = reinterpret_cast<const uint8_t*>(&raw_[size_t(i * channels_ + c)]);
                    std::memcpy(o, b, 4);
                } else {
                    // The marker sits in the top byte with two DSD bytes below it, the earlier one
                    // higher: 0x05A1B200 gives 0xA1, then 0xB2.
                    const uint8_t marker = uint8_t(s >> 24);
                    const bool dop = marker == 0x05 || marker == 0xFA;
                    o[0] = dop ? uint8_t(s >> 16) : 0x69;  // a frame without the DoP marker is not DSD: idle
                    o[1] = dop ? uint8_t(s >> 8) : 0x69;
                }
            }
        return got * perFrame;
    }

private:
    // Fills raw_, which the caller must already have sized to frames * channels_. An overrun or
    // suspend is repaired and the read tried again, so only an error that ALSA cannot recover from
    // gives -1.
    long readFrames(long frames, std::string& error) {
        for (;;) {
            const snd_pcm_sframes_t n = snd_pcm_readi(pcm_, raw_.data(), snd_pcm_uframes_t(frames));
            if (n >= 0) return long(n);
            if (snd_pcm_recover(pcm_, int(n), 1) < 0) {
                error = std::string("capture failed: ") + snd_strerror(int(n));
                return -1;
            }
        }
    }
    snd_pcm_t* pcm_ = nullptr;
    snd_pcm_format_t format_ = SND_PCM_FORMAT_S32_LE;
    std::vector<int32_t> raw_;
};

class NullSink final : public PlaybackSink {
public:
    bool write(const double*, long, std::string&) override { return true; }
};

class WavSink final : public PlaybackSink {
public:
    static std::unique_ptr<WavSink> open(const std::string& path, int channels, int rate, std::string& error) {
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = channels;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_24;
        SNDFILE* sf = sf_open(path.c_str(), SFM_WRITE, &info);
        if (!sf) {
            error = "cannot write the output file '" + path + "': " + sf_strerror(nullptr);
            return nullptr;
        }
        return std::unique_ptr<WavSink>(new WavSink(sf, channels));
    }
    ~WavSink() override { finish(); }
    bool write(const double* in, long frames, std::string& error) override {
        if (!sf_) return false;
        if (sf_writef_double(sf_, in, frames) != frames) {
            error = std::string("writing the output file failed: ") + sf_strerror(sf_);
            return false;
        }
        return true;
    }
    // Clearing sf_ lets the destructor call this again after an explicit finish() without closing
    // the file twice, and makes later writes return false.
    void finish() override {
        if (sf_) sf_close(sf_);
        sf_ = nullptr;
    }

private:
    WavSink(SNDFILE* sf, int channels) : sf_(sf), channels_(channels) {}
    SNDFILE* sf_;
    int channels_;
};

class AlsaSink final : public PlaybackSink {
public:
    static std::unique_ptr<AlsaSink> open(const std::string& device, int channels, int rate, std::string& error) {
        auto self = std::unique_ptr<AlsaSink>(new AlsaSink);
        const std::string name = alsaName(device);
        int err = snd_pcm_open(&self->pcm_, name.c_str(), SND_PCM_STREAM_PLAYBACK, 0);
        if (err < 0) {
            self->pcm_ = nullptr;
            error = "cannot open the output device '" + name + "': " + snd_strerror(err);
            return nullptr;
        }
        err = snd_pcm_set_params(self->pcm_, SND_PCM_FORMAT_S32_LE, SND_PCM_ACCESS_RW_INTERLEAVED, unsigned(channels),
                                 unsigned(rate), 1, 100000);
        if (err < 0) {
            error = "the output device '" + name + "' does not take " + std::to_string(channels) + " ch at " +
                    std::to_string(rate) + " Hz: " + snd_strerror(err);
            return nullptr;
        }
        self->channels_ = channels;
        return self;
    }
    ~AlsaSink() override {
        if (pcm_) {
            // Plays out what is still queued; closing at once could cut off the end of the sound.
            // Destruction can therefore block for a while.
            snd_pcm_drain(pcm_);
            snd_pcm_close(pcm_);
        }
    }
    bool write(const double* in, long frames, std::string& error) override {
        raw_.resize(size_t(frames) * size_t(channels_));
        // The upper limit lies one step below 1.0, since 1.0 would scale to 2147483648, one more
        // than int32_t holds; -1.0 fits exactly.
        for (size_t i = 0; i < raw_.size(); ++i)
            raw_[i] = int32_t(std::clamp(in[i], -1.0, 1.0 - 1.0 / 2147483648.0) * 2147483648.0);
        long done = 0;
        // ALSA may take fewer frames than offered, so each pass resumes at done. After a recovered
        // underrun the same remainder is offered again.
        while (done < frames) {
            const snd_pcm_sframes_t n =
                snd_pcm_writei(pcm_, raw_.data() + done * channels_, snd_pcm_uframes_t(frames - done));
            if (n < 0) {
                if (snd_pcm_recover(pcm_, int(n), 1) < 0) {
                    error = std::string("playback failed: ") + snd_strerror(int(n));
                    return false;
                }
                continue;
            }
            done += long(n);
        }
        return true;
    }

private:
    snd_pcm_t* pcm_ = nullptr;
    int channels_ = 2;
    std::vector<int32_t> raw_;
};

}  // namespace

long CaptureSource::readDsd(std::vector<std::vector<uint8_t>>&, long, std::string& error) {
    error = "this device delivers PCM";
    return -1;
}

// Only the very start of the name counts, so "plughw:0" and "default" are not exclusive.
bool captureIsExclusive(const std::string& device) {
    if (device == kVirtualSine || device == kVirtualDsdSine) return true;
    if (device == kVirtualSilence || startsWith(device, "file:") || startsWith(device, "wav:")) return false;
    // ALSA: a hardware device is taken whole; everything else goes through plug-ins and mixers.
    return startsWith(device, "hw:");
}

std::string listedDeviceName(const std::string& shown) {
    if (shown == kListedDefaultOutput) return "default";
    // A flag at position 0 would leave an empty name, which stands for the default device, so such
    // a string is returned untouched.
    const size_t flag = shown.find("  (EXCL=");
    if (flag == std::string::npos || flag == 0) return shown;
    return shown.substr(0, flag);
}

std::unique_ptr<CaptureSource> openCapture(const CaptureRequest& request, std::string& error, int& code) {
    // Set before any check so that each failure below carries a code. It is set on success too, so
    // callers must go by the returned pointer. A capture file that fails to open changes it to
    // -10.
    code = exitDeviceFailed();
    CaptureRequest r = request;
    r.device = listedDeviceName(request.device);
    if (r.device == "default") r.device.clear();
    const std::string& d = r.device;
    if (r.exclusive && !captureIsExclusive(d.empty() ? "default" : d)) {
        error =
            "the capture device '" + (d.empty() ? std::string("default") : d) +
            "' cannot capture exclusively (it goes through the system mixer); leave --record-exclusive off or pick a hw: device";
        return nullptr;
    }
    if (d == kVirtualDsdSine) {
        if (!r.dsd) {
            error = "the capture device '" + d + "' delivers DSD: record it with --record-dsd";
            return nullptr;
        }
        return std::make_unique<DsdSineSource>(r.channels, r.rate, uint32_t(r.rate) * (r.native ? 32u : 16u));
    }
    const bool isVirtual = d == kVirtualSine || d == kVirtualSilence || startsWith(d, "file:") || startsWith(d, "wav:");
    if (isVirtual && r.dsd) {
        error = "the capture device '" + d + "' delivers PCM: direct DSD needs a DSD device (" + kVirtualDsdSine + ")";
        return nullptr;
    }
    if (d == kVirtualSine || d == kVirtualSilence)
        return std::make_unique<SineSource>(r.channels, r.rate, d == kVirtualSilence);
    if (startsWith(d, "file:") || startsWith(d, "wav:")) {
        // Cuts at the first colon, the one ending the prefix, so colons within the path survive.
        auto f = FileSource::open(d.substr(d.find(':') + 1), r.channels, error);
        if (!f) code = -10;
        return f;
    }
    return AlsaCapture::open(r, error);
}

std::unique_ptr<PlaybackSink> openPlayback(const std::string& shown, int channels, int rate, std::string& error) {
    const std::string device = listedDeviceName(shown);
    if (device == kVirtualNull) return std::make_unique<NullSink>();
    if (startsWith(device, "wav:")) return WavSink::open(device.substr(4), channels, rate, error);
    return AlsaSink::open(device, channels, rate, error);
}

void Pacer::wait(long frames) {
    frames_ += frames;
    // The due time comes from the running total, so rounding does not build up: at 44100 Hz ten
    // blocks of 512 frames end at 116099 microseconds, where ten rounded steps of 11609 would give
    // 116090. A caller that has fallen behind is not put to sleep until it has caught up.
    const auto due = start_ + std::chrono::microseconds(frames_ * 1000000 / rate_);
    std::this_thread::sleep_until(due);
}

}  // namespace qe
