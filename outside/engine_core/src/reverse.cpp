// DSD to PCM: DSF/DFF reader, table-driven FIR decimation to eight times the family rate, libsoxr to the output
// rate, tone and headroom, then a WAV/W64/FLAC file.
#include "convert.h"
#include "decimator.h"
#include "dsdfile.h"
#include "parallel.h"
#include "pcm.h"
#include "resampler.h"
#include "text.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace qe {
namespace {

// Turns a DSF or DFF file into a PCM file block by block. The calling thread reads bytes for all
// channels, then each channel decimates, resamples and filters its own share through its
// RevChannel, and the calling thread interleaves and writes the results. The filters and resampler
// keep their state here between blocks, so one RevChannel must serve one channel from the first
// block to the flush. The output length is worked out beforehand from the input bytes, and both
// stages are trimmed or padded to it.
struct RevChannel {
    std::unique_ptr<DsdDecimator> dec;
    Resampler rs;
    std::vector<Biquad> eq;
    std::vector<double> mid, out;
    int64_t midCount = 0;
};

}  // namespace

// Returns 0 when done, -2 for an unknown output type, -10 for input trouble, -20 for output
// trouble, -55 for a container and -61 when stopped; openDsdInput supplies its own codes. Paths,
// format and resamplers are checked before the writer opens.
int runReverse(const Settings& s, Job& job) {
    std::string err;
    if (s.input.find("://") != std::string::npos) {
        job.warn("--reverse reads DSF or DFF files, not '" + s.input + "'");
        return -10;
    }
    if (needsExternalDecoder(s.input)) {
        job.warn("'" + s.input + "' is a container that needs the external decoder");
        return -55;
    }
    DsdReader reader;
    int family = 0, d = 1;
    if (int rc = openDsdInput(s.input, reader, family, d, err); rc != 0) {
        job.warn(err);
        return rc;
    }
    const DsdInfo& info = reader.info();
    // For the 44100 family this is 352800 Hz, and the default output rate is 88200 Hz.
    const double midRate = 8.0 * family;
    const int outRate = s.sampling ? s.sampling : 2 * family;

    const std::string ext = extensionOf(s.output);
    std::string format = s.format;
    // An explicit --format wins, whatever the file extension; the extension matters only without
    // one.
    if (format.empty()) {
        if (ext == ".wav")
            format = "wav";
        else if (ext == ".w64")
            format = "w64";
        else if (ext == ".flac")
            format = "flac";
        else {
            job.warn("the output of --reverse must end in .wav, .w64 or .flac (or give --format): " + s.output);
            return -2;
        }
    }
    // Must come before the writer opens, since the reader still takes its data from this file.
    if (sameFile(s.input, s.output)) {
        job.warn("the output would overwrite the input: " + s.output);
        return -20;
    }

    job.info("input: " + s.input + " (" + (info.dff ? "DFF" : "DSF") + ", DSD" + fmtInt(info.rate / family) + " = " +
             fmtInt(info.rate) + " Hz, " + fmtInt(info.channels) + " ch, " +
             fmtReal(static_cast<double>(info.samples) / info.rate, 2) + " s)");
    if (!info.truncated && info.declaredSamples > info.samples)
        job.warn("note: the header announces " + fmtInt(static_cast<long long>(info.declaredSamples)) +
                 " samples per channel, the data holds " + fmtInt(static_cast<long long>(info.samples)) +
                 "; converting the data that is there");
    uint64_t totalBytes = reader.totalBytes();
    uint64_t keepBytes = totalBytes;
    if (s.trimTail) {
        const uint64_t idle = reader.trailingIdleBytes(totalBytes);
        keepBytes = totalBytes - idle;
        job.info("trim tail padding: " + fmtReal(static_cast<double>(idle) * 8.0 / info.rate, 3) +
                 " s of idle pattern removed");
    }
    // Byte counts are per channel, and d bytes make one intermediate sample. One second of 2822400
    // Hz DSD is 352800 bytes; with d = 1 that is 352800 intermediate samples, or 88200 frames at
    // an output rate of 88200 Hz.
    const int64_t expectedMid = static_cast<int64_t>(keepBytes / static_cast<uint64_t>(d));
    const int64_t expectedOut =
        static_cast<int64_t>(std::llround(static_cast<double>(expectedMid) * outRate / midRate));

    std::vector<double> post;
    double gain = 1.0;
    if (s.headroom) {
        gain = std::pow(10.0, -3.0 / 20.0);
        job.info("headroom: output lowered by 3 dB");
    }
    auto tables = DsdDecimator::makeTables(d, info.rate, 0.3 * midRate);
    std::vector<RevChannel> ch(static_cast<size_t>(info.channels));
    for (auto& c : ch) {
        c.dec = std::make_unique<DsdDecimator>(tables, d);
        if (!c.rs.init(midRate, outRate, err)) {
            job.warn(err);
            return -10;
        }
        // Bands at or above half the output rate are left out, as a digital filter cannot be
        // placed there: at 44100 Hz a 24000 Hz band is dropped.
        for (const EqSpec& e : s.eq)
            if (e.freq < outRate / 2.0) c.eq.push_back(e.make(outRate));
        if (s.lowpass && s.lowpass < outRate / 2) {
            // Two second-order sections with these Q values form a fourth-order Butterworth
            // low-pass; at the cutoff their gains multiply to 0.5412 * 1.3066 = 0.707, which is 3
            // dB down.
            c.eq.push_back(Biquad::lowPass(outRate, s.lowpass, 0.5412));
            c.eq.push_back(Biquad::lowPass(outRate, s.lowpass, 1.3066));
        }
    }

    PcmWriter writer;
    if (!writer.open(s.output, format, info.channels, outRate, s.bits, s.isFloat, err)) {
        job.warn(err);
        return -20;
    }
    job.info("output: " + s.output + " (" + format + ", " + fmtInt(outRate) + " Hz, " +
             (s.isFloat ? std::string("float") : fmtInt(s.bits) + "-bit") + ", " + fmtInt(info.channels) + " ch)");
    job.info("decimation: " + fmtInt(tables->taps * 8) + "-tap FIR to " + fmtInt(static_cast<long long>(midRate)) +
             " Hz, then libsoxr very high quality to " + fmtInt(outRate) + " Hz");

    const auto t0 = std::chrono::steady_clock::now();
    // Bytes per channel and read. Being a multiple of d, a full chunk stands for 4096 intermediate
    // samples.
    const size_t chunk = static_cast<size_t>(4096) * static_cast<size_t>(d);
    std::vector<std::vector<uint8_t>> bytes;
    std::vector<double> inter;
    uint64_t done = 0;
    int64_t written = 0;
    bool stopped = false, readError = false, writeError = false;
    uint64_t clipped = 0, samplesOut = 0;  // past full scale (the DSD went beyond 50 % modulation), and all

    // One channel's decimated block on to the output rate, with gain and tone (runs on the channel's thread).
    auto resample = [&](RevChannel& k, bool last) {
        // Cuts what the decimator delivers beyond the computed length. With 10000 expected, 8192
        // already passed on and 4096 new, 1808 are kept.
        if (k.midCount + static_cast<int64_t>(k.mid.size()) > expectedMid)
            k.mid.resize(static_cast<size_t>(std::max<int64_t>(0, expectedMid - k.midCount)));
        k.midCount += static_cast<int64_t>(k.mid.size());
        k.out.clear();
        k.rs.process(k.mid.data(), k.mid.size(), k.out);
        // The tail lands in the same buffer as the last block, so writeBlock(true) sees both
        // together.
        if (last) k.rs.process(nullptr, 0, k.out);
        for (double& v : k.out) {
            // Tone runs after resampling because the filters were designed for the output rate.
            // They are taken by reference so that their state carries over to the next block.
            v *= gain;
            for (Biquad& q : k.eq) v = q.run(v);
        }
    };
    auto writeBlock = [&](bool last) {
        // Channel 0 sets the frame count for all: every channel gets the same number of bytes and
        // the same rates.
        size_t n = ch[0].out.size();
        if (written + static_cast<int64_t>(n) > expectedOut)
            n = static_cast<size_t>(std::max<int64_t>(0, expectedOut - written));
        // The last block is filled up with silence to the exact length. With 200 frames still due
        // and 150 at hand, 50 zero frames are added.
        if (last && written + static_cast<int64_t>(n) < expectedOut) {
            for (auto& k : ch) k.out.resize(static_cast<size_t>(expectedOut - written), 0.0);
            n = static_cast<size_t>(expectedOut - written);
        }
        inter.resize(n * ch.size());
        for (size_t i = 0; i < n; ++i)
            for (size_t c = 0; c < ch.size(); ++c) inter[i * ch.size() + c] = ch[c].out[i];
        // Counted before writing, on single values and not frames; exactly 1.0 is not counted.
        for (const double v : inter)
            if (std::fabs(v) > 1.0) ++clipped;
        samplesOut += inter.size();
        if (n && !writer.write(inter.data(), static_cast<int64_t>(n))) writeError = true;
        written += static_cast<int64_t>(n);
    };

    while (!writeError && done < keepBytes) {
        if (job.stopRequested()) {
            stopped = true;
            break;
        }
        // Limiting the read to what remains of keepBytes is what leaves the trimmed tail out.
        const long got = reader.read(bytes, static_cast<size_t>(std::min<uint64_t>(chunk, keepBytes - done)));
        if (got < 0) {
            readError = true;
            break;
        }
        // If the data ends before keepBytes, the final writeBlock pads the missing time with
        // silence.
        if (got == 0) break;
        // Each call touches only its own ch[c] and bytes[c], so the channels need no lock.
        forChannels(ch.size(), [&](size_t c) {
            ch[c].mid.clear();
            ch[c].dec->push(bytes[c].data(), static_cast<size_t>(got), ch[c].mid);
            resample(ch[c], false);
        });
        writeBlock(false);
        done += static_cast<uint64_t>(got);
        // The factor holds the display at 99.9 % until the file is closed and progressDone is
        // called.
        job.progress(100.0 * static_cast<double>(done) / static_cast<double>(std::max<uint64_t>(keepBytes, 1)) * 0.999);
    }
    // Only a run that reached the end is flushed and padded; a stopped or failed one keeps just
    // the blocks written so far.
    if (!stopped && !readError && !writeError) {
        forChannels(ch.size(), [&](size_t c) {
            ch[c].mid.clear();
            ch[c].dec->flush(ch[c].mid);
            resample(ch[c], true);
        });
        writeBlock(true);
    }
    // close() stands first so that it runs in every case, including after a stop or a read error.
    // The reason is fetched before discard().
    if (!writer.close() || writeError) {
        const std::string reason = writer.failure();
        writer.discard();
        job.warn("writing the output failed" + (reason.empty() ? std::string() : " (" + reason + ")") +
                 "; nothing is left of it: " + s.output);
        return -20;
    }
    if (clipped > 0)
        job.warn(fmtInt(static_cast<long long>(clipped)) + " of " + fmtInt(static_cast<long long>(samplesOut)) +
                 " samples (" + fmtReal(100.0 * static_cast<double>(clipped) / static_cast<double>(samplesOut), 2) +
                 " %) " + (s.isFloat ? "lie beyond full scale" : "were clipped at full scale") +
                 ": the DSD goes past 50 % modulation");
    if (readError) {
        job.warn("reading the input failed part-way: " + s.input);
        return -10;
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double audio = static_cast<double>(done) * 8.0 / info.rate;
    if (stopped) {
        job.info("stopped on request after " + fmtReal(audio, 2) +
                 " s of audio; the partial output is a complete file: " + s.output);
        return -61;
    }
    job.progressDone();
    job.info("done: " + s.output + " (" + fmtInt(written) + " frames, " + fmtReal(audio, 2) + " s of audio in " +
             fmtReal(secs, 2) + " s, " + fmtReal(secs > 0 ? audio / secs : 0, 1) + "x real time)");
    // A truncated input is converted as far as it goes, yet the run still ends with -10, so a
    // caller can't mistake it for a complete one.
    if (info.truncated && info.declaredSamples > info.samples) {
        job.warn(truncationWarning(s.input, static_cast<double>(info.samples) / info.rate,
                                   static_cast<double>(info.declaredSamples - info.samples) / info.rate));
        return -10;
    }
    return 0;
}

}  // namespace qe
