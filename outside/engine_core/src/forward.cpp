// PCM to DSD (or DXD): read, gain/channels/EQ at the input rate, libsoxr to eight times the family rate, then
// per channel a linear interpolator feeding the sigma-delta modulator straight into the DSF/DFF writer.
#include "convert.h"
#include "dsdfile.h"
#include "modulator.h"
#include "parallel.h"
#include "pcm.h"
#include "resampler.h"
#include "text.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

namespace qe {
namespace {

// Frames per read at the input rate. At 44100 Hz this is about 93 ms of audio, or some 32768
// samples per channel at 352800 Hz. Stop requests and progress are handled once per block.
constexpr int64_t kBlock = 4096;

// All that one channel needs from block to block, so that channels can be worked on in parallel
// without sharing buffers or filter state. Samples move from in through the EQ and resampler to
// mid, and for DSD on to bits.
struct Channel {
    Resampler rs;
    std::unique_ptr<ModulatorStage> mod;
    std::vector<Biquad> eq;
    std::vector<double> in, mid;
    std::vector<uint8_t> bits;
    int64_t produced = 0;  // samples at the intermediate rate
};

std::string rateName(int os) { return "DSD" + std::to_string(os); }

}  // namespace

// Checks names and formats first, opens the output next, then loops over blocks: read, map
// channels, process each channel, write. Returns 0 when done, -2 for an unusable output name, -10
// for trouble with the input or resampler, -20 for the output and -61 after a stop; a failed open
// of the input passes its own code on.
int runForward(const Settings& s, Job& job) {
    PcmSource src;
    std::string err;
    if (int rc = src.open(s.input, err); rc != 0) {
        job.warn(err);
        return rc;
    }
    const std::string ext = extensionOf(s.output);
    std::string output = s.output;
    std::string pcmFormat;
    if (s.dxd) {
        // An explicit format wins over the extension, and anything unknown becomes WAV: "a.dsf"
        // with no format given turns into "a.wav".
        pcmFormat = !s.format.empty() ? s.format : ext == ".flac" ? "flac" : ext == ".w64" ? "w64" : "wav";
        if (ext == ".dsf" || ext == ".dff") {
            output = replaceExtension(output, "." + pcmFormat);
            job.warn("note: --dxd writes PCM; the output becomes " + output);
        }
    } else if (ext != ".dsf" && ext != ".dff") {
        job.warn("the output must end in .dsf or .dff (or use --dxd or --reverse): " + output);
        return -2;
    }
    // Compared after the extension may have changed: with --dxd, input "a.wav" and output "a.dsf"
    // only collide once the output has become "a.wav". It must also come before a writer opens the
    // file.
    if (sameFile(s.input, output)) {
        job.warn("the output would overwrite the input: " + output);
        return -20;
    }

    const int inCh = src.channels();
    const double inRate = src.rate();
    // Without a forced family, whole multiples decide: 96000 gives 48000, 88200 gives 44100. A
    // rate that is a multiple of neither, such as 32000 or 22050, falls to 48000.
    const int family = s.family ? s.family
                       : (std::fmod(inRate, 48000.0) == 0.0 && std::fmod(inRate, 44100.0) != 0.0)
                           ? 48000
                           : (std::fmod(inRate, 44100.0) == 0.0 ? 44100 : 48000);
    const int outCh = s.resetChannels > 0 ? s.resetChannels : inCh;
    if (!s.dxd && ext == ".dsf" && outCh > kDsfMaxChannels) {
        job.warn("a DSF file holds 1 to " + fmtInt(kDsfMaxChannels) + " channels, not " + fmtInt(outCh) +
                 "; write a .dff for 7 or 8 channels: " + output);
        return -20;
    }
    // The intermediate rate is eight times the family unless DXD names its own.
    const double midRate = s.dxd ? (s.dxdRate ? s.dxdRate : 8.0 * family) : 8.0 * family;
    // The modulator stage makes up the rest of the oversampling. For 44100 and 64 the factor is 8,
    // and 352800 x 8 equals the 2822400 Hz of dsdRate. The two agree only when the oversampling is
    // a multiple of 8.
    const int factor = s.oversampling / 8;
    const uint32_t dsdRate = static_cast<uint32_t>(family) * static_cast<uint32_t>(s.oversampling);
    const bool dff = ext == ".dff";

    Tags tags = s.tags;
    if (s.metadataFromInput) tags.fillFrom(src.tags());

    job.info("input: " + s.input + " (" + fmtInt(static_cast<long long>(inRate)) + " Hz, " + fmtInt(inCh) + " ch, " +
             fmtReal(src.frames() / inRate, 2) + " s)");
    if (outCh != inCh) job.info("channels: " + fmtInt(inCh) + " -> " + fmtInt(outCh));

    std::vector<Channel> ch(static_cast<size_t>(outCh));
    for (auto& c : ch) {
        if (!c.rs.init(inRate, midRate, err)) {
            job.warn(err);
            return -10;
        }
        // Each channel gets its own filters because a biquad carries state. Bands at or above half
        // the input rate are left out: at 44100 Hz a band at 22050 is skipped.
        for (const EqSpec& e : s.eq)
            if (e.freq < inRate / 2) c.eq.push_back(e.make(inRate));
    }
    // A loop of its own, so that a skipped band is reported once and not once per channel.
    for (const EqSpec& e : s.eq)
        if (e.freq >= inRate / 2)
            job.warn("note: the EQ band at " + fmtReal(e.freq, 0) + " Hz lies above the input's band and is skipped");
    if (!s.eq.empty()) job.info("EQ: " + fmtInt(static_cast<long long>(ch[0].eq.size())) + " band(s) applied");

    std::unique_ptr<DsdWriter> dsd;
    std::unique_ptr<PcmWriter> pcm;
    NoiseTransfer ntf;
    if (s.dxd) {
        pcm = std::make_unique<PcmWriter>();
        if (!pcm->open(output, pcmFormat, outCh, static_cast<int>(midRate), s.bits, s.isFloat, err)) {
            job.warn(err);
            return -20;
        }
        job.info("output: " + output + " (DXD " + pcmFormat + ", " + fmtInt(static_cast<long long>(midRate)) + " Hz, " +
                 (s.isFloat ? std::string("float") : fmtInt(s.bits) + "-bit") + ", " + fmtInt(outCh) + " ch)");
    } else {
        dsd = std::make_unique<DsdWriter>();
        if (!dsd->open(output, dff, outCh, dsdRate, err)) {
            job.warn(err);
            return -20;
        }
        // Designed once for the final DSD rate, then given to each channel's modulator.
        ntf = ModulatorStage::design(s.order, dsdRate);
        for (auto& c : ch) c.mod = std::make_unique<ModulatorStage>(ntf, factor);
        job.info("output: " + output + " (" + (dff ? "DFF" : "DSF") + ", " + rateName(s.oversampling) + " = " +
                 fmtInt(dsdRate) + " Hz, " + fmtInt(outCh) + " ch)");
        job.info("modulator: " + fmtInt(ntf.order) +
                 "th-order error-feedback sigma-delta, 1-bit, noise zeros over 0-20 kHz, "
                 "out-of-band gain " +
                 fmtReal(ntf.outOfBandGain, 2) + " (asked: " + s.modulatorAsked + ")");
    }
    job.info("resampling: libsoxr very high quality " + fmtInt(static_cast<long long>(inRate)) + " -> " +
             fmtInt(static_cast<long long>(midRate)) + " Hz" +
             (s.dxd ? std::string() : ", then linear interpolation x" + fmtInt(factor)));

    const auto t0 = std::chrono::steady_clock::now();
    const int64_t total = src.frames();
    // The length the tail is later fitted to. One second at 44100 Hz gives 352800; 1000 frames
    // taken to 384000 Hz give 8707.48, rounded to 8707.
    int64_t expectedMid = static_cast<int64_t>(std::llround(static_cast<double>(total) * midRate / inRate));
    std::vector<double> frame(static_cast<size_t>(kBlock * inCh));
    std::vector<double> inter;
    // Decibels to a factor: -6 gives about 0.501. 0 dB gives exactly 1, which the loop tests for
    // to skip the multiplication.
    const double precut = std::pow(10.0, s.precutDb / 20.0);
    int64_t done = 0;
    bool stopped = false, readError = false, writeError = false;

    // One channel's block at the intermediate rate on to the modulator (runs on the channel's thread).
    auto modulate = [&](Channel& k, bool last) {
        // Cut or pad the tail so that the output holds exactly the input's duration.
        if (last) {
            // With 352800 expected and 352000 already produced, a last block of 900 is cut to 800
            // and one of 700 gets 100 zeros.
            if (k.produced + static_cast<int64_t>(k.mid.size()) > expectedMid)
                k.mid.resize(static_cast<size_t>(std::max<int64_t>(0, expectedMid - k.produced)));
            else
                k.mid.resize(static_cast<size_t>(expectedMid - k.produced), 0.0);
        }
        // Counted after the fitting, since the DSD sample count in the header is derived from it.
        k.produced += static_cast<int64_t>(k.mid.size());
        // DXD has no modulator; writeBlock takes mid as it is.
        if (!dsd) return;
        k.bits.clear();
        k.mod->run(k.mid, k.bits);
        if (last) k.mod->finish(k.bits);
    };
    auto writeBlock = [&] {
        if (dsd) {
            std::vector<const uint8_t*> p;
            for (auto& k : ch) p.push_back(k.bits.data());
            // The length of channel 0 stands for all of them, which holds because each channel is
            // fed the same number of frames at the same rates. A block without output bytes is not
            // written.
            if (!ch.empty() && !ch[0].bits.empty() && !dsd->write(p, ch[0].bits.size())) writeError = true;
        } else {
            const size_t n = ch[0].mid.size();
            inter.resize(n * ch.size());
            for (size_t i = 0; i < n; ++i)
                for (size_t c = 0; c < ch.size(); ++c) inter[i * ch.size() + c] = ch[c].mid[i];
            if (n && !pcm->write(inter.data(), static_cast<int64_t>(n))) writeError = true;
        }
    };

    while (!writeError) {
        // Stopping here leaves out the final drain, so the file ends with the last block written.
        if (job.stopRequested()) {
            stopped = true;
            break;
        }
        const int64_t got = src.read(frame.data(), kBlock);
        if (got < 0) {
            readError = true;
            break;
        }
        // Zero is the regular end of the input; only a negative count is an error.
        if (got == 0) break;
        for (auto& k : ch) k.in.resize(static_cast<size_t>(got));
        for (int64_t i = 0; i < got; ++i) {
            const double* f = &frame[static_cast<size_t>(i * inCh)];
            for (int c = 0; c < outCh; ++c) {
                double v;
                // Mono is the mean of all input channels. Otherwise inputs repeat in turn: mono to
                // stereo uses 0, 0 and stereo to four uses 0, 1, 0, 1. Fewer outputs than inputs
                // keep the first ones, without mixing.
                if (outCh == 1 && inCh > 1) {
                    v = 0;
                    for (int j = 0; j < inCh; ++j) v += f[j];
                    v /= inCh;
                } else {
                    v = f[c % inCh];
                }
                ch[static_cast<size_t>(c)].in[static_cast<size_t>(i)] = v * s.gain;
            }
        }
        if (s.swap && outCh >= 2) std::swap(ch[0].in, ch[1].in);
        if (s.stereoWidth != 1.0 && outCh == 2) {
            for (int64_t i = 0; i < got; ++i) {
                double& l = ch[0].in[static_cast<size_t>(i)];
                double& r = ch[1].in[static_cast<size_t>(i)];
                // Scales only the difference of the two channels. For l = 1, r = 0 a width of 0
                // gives 0.5 on both sides, and a width of 2 gives 1.5 and -0.5, so widening can
                // raise peaks.
                const double m = 0.5 * (l + r), d = 0.5 * (l - r) * s.stereoWidth;
                l = m + d;
                r = m - d;
            }
        }
        // The filters run at the input rate, before resampling, as their coefficients were made
        // for it. The precut follows the EQ and lowers what the EQ has raised.
        forChannels(ch.size(), [&](size_t c) {
            Channel& k = ch[c];
            for (Biquad& q : k.eq)
                for (double& v : k.in) v = q.run(v);
            if (precut != 1.0)
                for (double& v : k.in) v *= precut;
            k.mid.clear();
            k.rs.process(k.in.data(), k.in.size(), k.mid);
            modulate(k, false);
        });
        writeBlock();
        done += got;
        // Held just below 100 because the drain and the header are still to come.
        if (total > 0) job.progress(100.0 * static_cast<double>(done) / static_cast<double>(total) * 0.999);
    }

    // When 44100 frames were announced but 22050 came, expectedMid drops from 352800 to 176400
    // before the tail is fitted.
    if (!stopped && !readError && !writeError) {
        // An input that ended before its header said: the output holds what was read, no silence after it.
        if (done < total)
            expectedMid = static_cast<int64_t>(std::llround(static_cast<double>(done) * midRate / inRate));
        forChannels(ch.size(), [&](size_t c) {
            ch[c].mid.clear();
            // An empty input asks the resampler for the samples it still holds back; without this
            // the end of the audio would be replaced by padding.
            ch[c].rs.process(nullptr, 0, ch[c].mid);
            modulate(ch[c], true);
        });
        writeBlock();
    }
    uint64_t samples = 0;
    std::string reason;  // why the output could not be written
    // A failed output is deleted: a file cut short (or a header that never got its sizes) is no file to keep.
    if (dsd) {
        // Back to the DSD rate: 352800 intermediate samples at factor 8 are 2822400 per channel.
        samples = static_cast<uint64_t>(ch[0].produced) * static_cast<uint64_t>(factor);
        // finish also runs after a stop or a read error, which keeps the partial file readable.
        // After a write error it is skipped and the file goes.
        if (writeError || !dsd->finish(samples, tags)) {
            writeError = true;
            reason = dsd->failure();
            dsd->discard();
        }
        dsd.reset();
    } else if (!pcm->close() || writeError) {
        // close comes first in the condition, so the file is closed even when a write had already
        // failed.
        writeError = true;
        reason = pcm->failure();
        pcm->discard();
    }
    if (src.nonFiniteSamples() > 0) job.warn(nonFiniteWarning("the input", src.nonFiniteSamples()));
    uint64_t clipped = 0, resets = 0;
    for (auto& k : ch) {
        // DXD channels have no modulator and so nothing to count.
        if (!k.mod) continue;
        clipped += k.mod->clipped();
        resets += k.mod->resets();
    }
    if (clipped)
        job.warn("clipped " + fmtInt(static_cast<long long>(clipped)) +
                 " sample(s) at the modulator input (lower the gain)");
    if (resets)
        job.warn("the modulator was reset " + fmtInt(static_cast<long long>(resets)) + " time(s) to keep it stable");
    // Tested before the read error and the stop, because their messages would speak of an output
    // that has just been deleted.
    if (writeError) {
        job.warn("writing the output failed" + (reason.empty() ? std::string() : " (" + reason + ")") +
                 "; nothing is left of it: " + output);
        return -20;
    }
    if (readError) {
        job.warn("reading the input failed part-way: " + s.input);
        return -10;
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Based on the frames really read, not on the length the header announced.
    const double audio = static_cast<double>(done) / inRate;
    if (stopped) {
        job.info("stopped on request after " + fmtReal(audio, 2) +
                 " s of audio; the partial output is a complete file: " + output);
        return -61;
    }
    job.progressDone();
    job.info("done: " + output + " (" +
             (!s.dxd ? fmtInt(static_cast<long long>(samples)) + " samples per channel, " : std::string()) +
             fmtReal(audio, 2) + " s of audio in " + fmtReal(secs, 2) + " s, " +
             fmtReal(secs > 0 ? audio / secs : 0, 1) + "x real time)");
    // The output is finished and already reported as done, yet the code is -10 so that a caller
    // notices the input was short.
    if (src.missingFrames() > 0) {
        job.warn(truncationWarning(s.input, audio, static_cast<double>(src.missingFrames()) / inRate));
        return -10;
    }
    return 0;
}

}  // namespace qe
