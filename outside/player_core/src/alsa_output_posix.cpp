// ALSA output (backend 0 on Linux).
#include "output_device.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qarn::player {

namespace {

void quietAlsaErrors(const char*, int, const char*, int, const char*, ...) {}

// The handler is set for the whole process, so call_once lets both openAlsa and alsaDeviceListing
// ask for it freely.
void installQuietErrorHandler() {
    // alsa-lib prints every failed open to standard error; a refused format is an ordinary answer here.
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(quietAlsaErrors); });
}

// Owns an open, configured PCM and closes it on destruction. ALSA takes whole frames while callers
// may write any number of bytes, so the remainder waits in carry_ for the next write.
class AlsaOutput final : public qarn_output {
public:
    AlsaOutput(snd_pcm_t* pcm, std::string name, ActualFormat actual, int frameBytes, int periodFrames,
               int bufferFrames)
        : pcm_(pcm), name_(std::move(name)), actual_(actual), frameBytes_(frameBytes), periodFrames_(periodFrames),
          bufferFrames_(bufferFrames) {}

    ~AlsaOutput() override {
        snd_pcm_state_t st = snd_pcm_state(pcm_);
        // Draining blocks until the queued audio has played. PREPARED is included because a short
        // stream may never have reached the start threshold and would otherwise be dropped
        // unheard. In other states the queue is discarded.
        if (st == SND_PCM_STATE_RUNNING || st == SND_PCM_STATE_PREPARED)
            snd_pcm_drain(pcm_);
        else
            snd_pcm_drop(pcm_);
        snd_pcm_close(pcm_);
    }

    // Accepts all bytes or fails. Example with 6-byte frames: a write of 10 sends one frame and
    // keeps 4 bytes; a following write of 8 uses 2 to complete that frame, then sends its other 6
    // as a second one.
    int write(const void* data, int bytes) override {
        if (!data || bytes <= 0) return -1;
        const auto* p = static_cast<const unsigned char*>(data);
        size_t left = size_t(bytes);
        // Complete a frame that an earlier write left unfinished.
        if (!carry_.empty()) {
            size_t take = std::min(left, size_t(frameBytes_) - carry_.size());
            carry_.insert(carry_.end(), p, p + take);
            p += take;
            left -= take;
            if (carry_.size() == size_t(frameBytes_)) {
                if (!writeFrames(carry_.data(), 1)) return -1;
                carry_.clear();
            }
        }
        size_t frames = left / size_t(frameBytes_);
        if (frames > 0 && !writeFrames(p, frames)) return -1;
        p += frames * size_t(frameBytes_);
        left -= frames * size_t(frameBytes_);
        // After a successful write, carry_ holds less than one frame. If the pending frame is
        // still incomplete, left is already 0 and nothing is added here.
        carry_.insert(carry_.end(), p, p + left);
        return bytes;
    }

    ActualFormat actual() const override { return actual_; }
    const char* name() const override { return name_.c_str(); }

    bool health(Health& out) override {
        // The lock covers the xrun counter, which the writing side increments; the other values
        // are fixed at construction.
        std::lock_guard<std::mutex> lock(mutex_);
        out.xruns = xruns_;
        out.xrunKnown = true;
        out.periodFrames = periodFrames_;
        out.bufferFrames = bufferFrames_;
        return true;
    }

private:
    void countXrun() {
        std::lock_guard<std::mutex> lock(mutex_);
        ++xruns_;
    }

    // Loops until every frame is accepted, since snd_pcm_writei may take fewer than offered.
    // Failed calls leave p and frames alone, so after recovery the same audio is offered again.
    bool writeFrames(const unsigned char* p, size_t frames) {
        while (frames > 0) {
            snd_pcm_sframes_t n = snd_pcm_writei(pcm_, p, snd_pcm_uframes_t(frames));
            if (n >= 0) {
                p += size_t(n) * size_t(frameBytes_);
                frames -= size_t(n);
                continue;
            }
            if (n == -EINTR || n == -EAGAIN) continue;
            // EPIPE is an underrun. The PCM has to be prepared again before it accepts more data.
            if (n == -EPIPE) {
                countXrun();
                if (snd_pcm_prepare(pcm_) < 0) return false;
                continue;
            }
            // The device was suspended. Resume answers EAGAIN until the hardware is back; if
            // resuming then fails, preparing the PCM restarts the stream instead.
            if (n == -ESTRPIPE) {
                int rc;
                while ((rc = snd_pcm_resume(pcm_)) == -EAGAIN)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (rc < 0 && snd_pcm_prepare(pcm_) < 0) return false;
                continue;
            }
            if (snd_pcm_recover(pcm_, int(n), 1) < 0) return false;
        }
        return true;
    }

    snd_pcm_t* pcm_;
    std::string name_;
    ActualFormat actual_;
    int frameBytes_;
    int periodFrames_;
    int bufferFrames_;
    std::vector<unsigned char> carry_;
    std::mutex mutex_;
    uint64_t xruns_ = 0;
};

// One format to try. The two rates differ only for native DSD, where ALSA counts words and callers
// count bits: 2822400 bits per second in 32-bit words opens at 88200.
struct Candidate {
    snd_pcm_format_t format;
    int bits;   // container bits reported (DSD: word width)
    int bytes;  // bytes per sample
    int rate;   // rate the PCM is opened at (DSD: word rate)
    int reportRate;
};

// Tries one format; returns the open output or null.
qarn_output* tryOpen(const std::string& name, const OutputRequest& r, const Candidate& c, bool noConvert) {
    // These flags tell ALSA's plug layer not to convert, so a format the device lacks makes the
    // open fail rather than being changed silently.
    int mode = noConvert ? (SND_PCM_NO_AUTO_RESAMPLE | SND_PCM_NO_AUTO_CHANNELS | SND_PCM_NO_AUTO_FORMAT) : 0;
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, name.c_str(), SND_PCM_STREAM_PLAYBACK, mode) < 0) return nullptr;
    snd_pcm_hw_params_t* hw = nullptr;
    snd_pcm_hw_params_malloc(&hw);
    // Starts from everything the device can do and narrows it one setting at a time; the first
    // refusal ends the chain. The 0 passed with the rate demands exactly that rate, not a near
    // one.
    bool ok = hw && snd_pcm_hw_params_any(pcm, hw) >= 0 &&
              snd_pcm_hw_params_set_rate_resample(pcm, hw, noConvert ? 0 : 1) >= 0 &&
              snd_pcm_hw_params_set_access(pcm, hw, SND_PCM_ACCESS_RW_INTERLEAVED) >= 0 &&
              snd_pcm_hw_params_set_format(pcm, hw, c.format) >= 0 &&
              snd_pcm_hw_params_set_channels(pcm, hw, unsigned(r.channels)) >= 0 &&
              snd_pcm_hw_params_set_rate(pcm, hw, unsigned(c.rate), 0) >= 0;
    snd_pcm_uframes_t period = 0, buffer = 0;
    if (ok) {
        // Asks for about 100 ms of buffer in 25 ms periods. The device may choose nearby values,
        // so the real sizes are read back once the parameters are installed.
        unsigned bufferUs = 100000, periodUs = 25000;
        snd_pcm_hw_params_set_buffer_time_near(pcm, hw, &bufferUs, nullptr);
        snd_pcm_hw_params_set_period_time_near(pcm, hw, &periodUs, nullptr);
        ok = snd_pcm_hw_params(pcm, hw) >= 0;
    }
    if (ok) {
        snd_pcm_hw_params_get_period_size(hw, &period, nullptr);
        snd_pcm_hw_params_get_buffer_size(hw, &buffer);
    }
    if (hw) snd_pcm_hw_params_free(hw);
    if (ok) {
        // Start once the buffer is nearly full, so the first writes do not underrun at once.
        snd_pcm_sw_params_t* sw = nullptr;
        if (snd_pcm_sw_params_malloc(&sw) >= 0) {
            if (snd_pcm_sw_params_current(pcm, sw) >= 0 && buffer > period) {
                // With a buffer of 4800 frames and periods of 1200, playback starts at 3600 queued
                // frames. If these calls fail, the open still succeeds with the threshold the PCM
                // already had.
                snd_pcm_sw_params_set_start_threshold(pcm, sw, buffer - period);
                snd_pcm_sw_params(pcm, sw);
            }
            snd_pcm_sw_params_free(sw);
        }
    }
    if (!ok) {
        // Until an AlsaOutput takes over the PCM, closing it is this function's job.
        snd_pcm_close(pcm);
        return nullptr;
    }
    // Frames are counted at the reported rate (for native DSD the bit rate).
    double scale = double(c.reportRate) / double(c.rate);
    ActualFormat a{c.reportRate, r.channels, c.bits, r.isFloat && !r.dsd ? 1 : 0, r.exclusive ? 1 : 0};
    return new AlsaOutput(pcm, "alsa:" + name, a, c.bytes * r.channels, int(double(period) * scale),
                          int(double(buffer) * scale));
}

}  // namespace

// Turns the request into a list of candidate formats and returns the first that opens, or null. A
// combination that matches no branch leaves the list empty and so also yields null. The caller
// owns the result.
qarn_output* openAlsa(const std::string& pcmName, const OutputRequest& r) {
    installQuietErrorHandler();
    if (r.channels < 1 || r.channels > 64) return nullptr;
    std::vector<Candidate> candidates;
    bool noConvert = r.exclusive != 0;
    if (r.encoding != 0) {
        // An encoded bitstream must reach the device untouched.
        if (!r.exclusive || r.isFloat || r.dsd || r.bits != 16 || r.rate <= 0) return nullptr;
        candidates.push_back({SND_PCM_FORMAT_S16_LE, 16, 2, r.rate, r.rate});
    } else if (r.dsd && r.native) {
        if (!r.exclusive || r.isFloat) return nullptr;
        int bitRate = r.dsdRate != 0 ? r.dsdRate : r.rate;
        if (bitRate <= 0) return nullptr;
        struct Word {
            int bits;
            snd_pcm_format_t format;
        };
        // The order matters: when bits is 1 every width qualifies, and the widest one the device
        // accepts wins.
        const Word words[] = {
            {32, SND_PCM_FORMAT_DSD_U32_LE}, {16, SND_PCM_FORMAT_DSD_U16_LE}, {8, SND_PCM_FORMAT_DSD_U8}};
        for (const Word& w : words) {
            // The bit rate must divide evenly by the word width, or the word rate would not be a
            // whole number.
            if ((r.bits == 1 || r.bits == w.bits) && bitRate % w.bits == 0)
                candidates.push_back({w.format, w.bits, w.bits / 8, bitRate / w.bits, bitRate});
        }
    } else {
        if (r.rate <= 0) return nullptr;
        if (r.isFloat) {
            if (r.bits != 32 || r.dsd) return nullptr;
            candidates.push_back({SND_PCM_FORMAT_FLOAT_LE, 32, 4, r.rate, r.rate});
        } else if (r.bits == 16 && !r.dsd) {
            // DoP is kept out of 16 bits because its markers need containers of 24 or 32.
            candidates.push_back({SND_PCM_FORMAT_S16_LE, 16, 2, r.rate, r.rate});
        } else if (r.bits == 24) {
            candidates.push_back({SND_PCM_FORMAT_S24_3LE, 24, 3, r.rate, r.rate});
        } else if (r.bits == 32) {
            candidates.push_back({SND_PCM_FORMAT_S32_LE, 32, 4, r.rate, r.rate});
        }
    }
    // Bitstreams and DoP markers do not survive conversion: they never go through the plug layer.
    if (r.encoding != 0 || r.dsd) noConvert = true;
    for (const Candidate& c : candidates) {
        if (qarn_output* out = tryOpen(pcmName, r, c, noConvert)) return out;
    }
    return nullptr;
}

std::string alsaDeviceListing() {
    installQuietErrorHandler();
    std::string text;
    int card = -1;
    // snd_card_next moves on from the given card and sets it to -1 after the last, so starting at
    // -1 visits every card. One that cannot be opened is skipped.
    while (snd_card_next(&card) >= 0 && card >= 0) {
        std::string hwName = "hw:" + std::to_string(card);
        snd_ctl_t* ctl = nullptr;
        if (snd_ctl_open(&ctl, hwName.c_str(), 0) < 0) continue;
        snd_ctl_card_info_t* info = nullptr;
        snd_ctl_card_info_malloc(&info);
        std::string cardName = hwName;
        if (info && snd_ctl_card_info(ctl, info) >= 0) cardName = snd_ctl_card_info_get_name(info);
        int dev = -1;
        while (snd_ctl_pcm_next_device(ctl, &dev) >= 0 && dev >= 0) {
            snd_pcm_info_t* pinfo = nullptr;
            snd_pcm_info_malloc(&pinfo);
            if (!pinfo) break;
            snd_pcm_info_set_device(pinfo, unsigned(dev));
            snd_pcm_info_set_subdevice(pinfo, 0);
            snd_pcm_info_set_stream(pinfo, SND_PCM_STREAM_PLAYBACK);
            // The query asks for the playback direction, so a capture-only device fails it and is
            // not listed.
            if (snd_ctl_pcm_info(ctl, pinfo) >= 0) {
                text += "hw:" + std::to_string(card) + "," + std::to_string(dev) + "\t" + cardName + ": " +
                        snd_pcm_info_get_name(pinfo) + "\n";
            }
            snd_pcm_info_free(pinfo);
        }
        if (info) snd_ctl_card_info_free(info);
        snd_ctl_close(ctl);
    }
    void** hints = nullptr;
    // Name hints cover PCMs that are not hardware devices; of these only "pulse" is added, with
    // the first line of its description.
    if (snd_device_name_hint(-1, "pcm", &hints) >= 0 && hints) {
        for (void** h = hints; *h; ++h) {
            char* name = snd_device_name_get_hint(*h, "NAME");
            char* desc = snd_device_name_get_hint(*h, "DESC");
            if (name && std::strcmp(name, "pulse") == 0) {
                std::string d = desc ? desc : "";
                size_t nl = d.find('\n');
                if (nl != std::string::npos) d = d.substr(0, nl);
                text += "pulse\t" + d + "\n";
            }
            // Each hint string is allocated for the caller and must be freed apart from the hint
            // list. Either may be null, which free accepts.
            std::free(name);
            std::free(desc);
        }
        snd_device_name_free_hint(hints);
    }
    return text;
}

}  // namespace qarn::player
