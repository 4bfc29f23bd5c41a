/*
 * Turns the engine's inputs into interleaved double frames and writes PCM files through
 * libsndfile. Opening a source first resolves a disc or cue URL to a path or a byte source, with
 * track bounds where they apply, then picks either DSD decimation or libsndfile, and read follows
 * that choice. The source keeps three counts in step: frames_ is what can be delivered, left_ what
 * is still to come, and missing_ what the header announces but the file lacks. A writer is opened,
 * written and then closed or discarded; it keeps the first failure text, so a late close still
 * reports an earlier error.
 */
#include "pcm.h"

#include "cue.h"
#include "decimator.h"
#include "disc.h"
#include "dsdfile.h"
#include "text.h"

#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace qe {

// Decides by the extension alone; the contents are not looked at, so a misnamed file is judged by
// its name.
bool needsExternalDecoder(const std::string& path) {
    static const char* exts[] = {".m4a", ".mp4", ".alac", ".aac", ".ape", ".wv",  ".tta",
                                 ".wsd", ".iso", ".dst",  ".wma", ".mp3", ".opus"};
    const std::string e = extensionOf(path);
    for (const char* x : exts)
        if (e == x) return true;
    return false;
}

// Formats CD frames, 75 to the second, as minutes:seconds:frames. For 13600, 13600 / 75 is 181 s
// with 25 frames over, which gives "03:01:25".
std::string cueTime(int64_t cd) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(cd / 75 / 60),
                  static_cast<long long>(cd / 75 % 60), static_cast<long long>(cd % 75));
    return buf;
}

std::string truncationWarning(const std::string& input, double present, double missing) {
    const double announced = present + missing;
    // With 45 s present and 15 s missing, 60.00 s are announced and 25.0 % are missing. The test
    // for zero keeps the division defined when both are 0.
    return "the input is truncated: '" + input + "' announces " + fmtReal(announced, 2) + " s of audio, but " +
           fmtReal(missing, 2) + " s (" + fmtReal(announced > 0 ? 100.0 * missing / announced : 100.0, 1) +
           " %) are missing from the file; the output holds the " + fmtReal(present, 2) + " s that are there";
}

// Works in place; n counts single samples, not frames. One NaN let through would spread into each
// later result computed from it.
uint64_t silenceNonFinite(double* samples, size_t n) {
    uint64_t bad = 0;
    for (size_t i = 0; i < n; ++i)
        if (!std::isfinite(samples[i])) {
            samples[i] = 0.0;
            ++bad;
        }
    return bad;
}

std::string nonFiniteWarning(const std::string& what, uint64_t count) {
    return fmtInt(static_cast<long long>(count)) + " sample(s) of " + what +
           " were NaN or infinite and were read as silence";
}

namespace {

// Little-endian read, starting at the highest byte: the bytes 10 02 (hex) give 0x0210, or 528. n
// may be at most 8, or the upper bytes are shifted out.
uint64_t leBytes(const uint8_t* p, int n) {
    uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// A RIFF or RF64 WAVE file whose data chunk announces more than the file holds: the missing bytes and
// the size of one frame. Files written as streams (size 0 or 0xFFFFFFFF) announce nothing.
bool waveShortfall(ByteSource* src, uint64_t& missingBytes, uint32_t& blockAlign) {
    if (!src) return false;
    uint8_t h[12];
    if (!src->read(0, h, 12) || std::memcmp(h + 8, "WAVE", 4) != 0) return false;
    const bool rf64 = std::memcmp(h, "RF64", 4) == 0;
    if (!rf64 && std::memcmp(h, "RIFF", 4) != 0) return false;
    const uint64_t size = src->size();
    uint64_t pos = 12, ds64Data = 0;
    blockAlign = 0;
    // The count of 4096 bounds the walk through a file made of countless tiny chunks, and the size
    // test ensures that a whole 8-byte chunk header is there to read.
    for (int n = 0; n < 4096 && pos + 8 <= size; ++n) {
        uint8_t c[8];
        if (!src->read(pos, c, 8)) return false;
        uint64_t len = leBytes(c + 4, 4);
        const uint64_t body = pos + 8;
        if (std::memcmp(c, "ds64", 4) == 0 && len >= 16) {
            uint8_t v[16];
            // In the ds64 chunk the 64-bit data size follows the 64-bit RIFF size, hence offset 8.
            if (src->read(body, v, 16)) ds64Data = leBytes(v + 8, 8);
        } else if (std::memcmp(c, "fmt ", 4) == 0 && len >= 16) {
            uint8_t v[16];
            if (src->read(body, v, 16)) blockAlign = static_cast<uint32_t>(leBytes(v + 12, 2));
        } else if (std::memcmp(c, "data", 4) == 0) {
            // RF64 puts 0xffffffff in the 32-bit field and the real length in ds64. If no ds64
            // chunk came first, the length becomes 0 and no shortfall is reported.
            if (rf64 && len == 0xffffffffu)
                len = ds64Data;
            else if (len == 0 || len == 0xffffffffu)
                return false;
            const uint64_t present = size - body;
            // Announcing 1,000,000 bytes with 400,000 present leaves 600,000 missing. A zero
            // blockAlign, from a data chunk with no fmt chunk before it, is turned away because
            // the caller divides by it.
            if (len <= present || blockAlign == 0) return false;
            missingBytes = len - present;
            return true;
        }
        // Comparing with the remaining size, not adding to pos first, also ends the walk at a
        // chunk that claims to run past the end of the file.
        if (len > size - body) return false;
        // RIFF chunks are padded to an even length, so a 5-byte body takes up 6 bytes.
        pos = body + len + (len & 1);
    }
    return false;
}

}  // namespace

// State of a DSD input between reads: one decimator, one input buffer and one output buffer per
// channel. The output buffers must stay equally long, since a single position serves them all.
struct PcmSource::Dsd {
    DsdReader reader;
    // Input bytes per channel that make one output frame: 1 for DSD64, 2 for DSD128.
    int d = 1;
    std::vector<std::unique_ptr<DsdDecimator>> dec;
    std::vector<std::vector<uint8_t>> bytes;
    std::vector<std::vector<double>> out;
    // Frames of out already handed over; reset to 0 whenever the buffers are refilled.
    size_t outPos = 0;
    bool flushed = false;
};

// Defined after Dsd is complete, because the owning pointer to it needs the full type.
PcmSource::PcmSource() = default;

// The handle is closed in the body, before the members are destroyed, so a virtual file's byte
// source still exists while libsndfile shuts down.
PcmSource::~PcmSource() {
    if (sf_) sf_close(sf_);
}

int openDsdInput(const std::string& path, DsdReader& reader, int& family, int& d, std::string& error) {
    auto src = openFileSource(path, error);
    if (!src) return -10;
    return openDsdInput(path, std::move(src), reader, family, d, error);
}

// Opens the reader and derives the rate family and the decimation factor. At 5,644,800 Hz the rate
// divides by 44100, DSD64 of that family is 2,822,400 Hz, and d becomes 2.
int openDsdInput(const std::string& path, std::unique_ptr<ByteSource> src, DsdReader& reader, int& family, int& d,
                 std::string& error) {
    if (int rc = reader.open(std::move(src), error); rc != 0) {
        error = "'" + path + "': " + error;
        return rc;
    }
    const uint32_t rate = reader.info().rate;
    const uint32_t fam = rate % 44100 == 0 ? 44100 : 48000;
    if (rate % (64u * fam) != 0) {
        error = "'" + path + "': DSD rate " + std::to_string(rate) + " Hz is not a multiple of DSD64";
        return -10;
    }
    family = static_cast<int>(fam);
    d = static_cast<int>(rate / (64u * fam));
    return 0;
}

int PcmSource::openDsd(const std::string& path, std::unique_ptr<ByteSource> src, std::string& error) {
    dsd_ = std::make_unique<Dsd>();
    int family = 0;
    const int rc = src ? openDsdInput(path, std::move(src), dsd_->reader, family, dsd_->d, error)
                       : openDsdInput(path, dsd_->reader, family, dsd_->d, error);
    if (rc != 0) return rc;
    const DsdInfo& info = dsd_->reader.info();
    // The tables are built once and handed to the decimator of each channel. The last argument is
    // 0.3 of the output rate, 105,840 for the 44.1 kHz family.
    auto tables = DsdDecimator::makeTables(dsd_->d, info.rate, 0.3 * 8.0 * family);
    for (int c = 0; c < info.channels; ++c) dsd_->dec.push_back(std::make_unique<DsdDecimator>(tables, dsd_->d));
    dsd_->out.resize(static_cast<size_t>(info.channels));
    channels_ = info.channels;
    // The output rate depends only on the family, 352,800 or 384,000 Hz, because d absorbs the
    // higher DSD rates.
    rate_ = 8.0 * family;
    frames_ = static_cast<int64_t>(dsd_->reader.totalBytes() / static_cast<uint64_t>(dsd_->d));
    // Samples are single bits here, so they are divided by 8 for bytes and by d for output frames:
    // 5,644,800 missing samples at d = 2 are 352,800 frames, one second.
    if (info.truncated && info.declaredSamples > info.samples)
        missing_ = static_cast<int64_t>((info.declaredSamples - info.samples) / 8 / static_cast<uint64_t>(dsd_->d));
    left_ = frames_;
    return 0;
}

// Copies out of the decimated buffers and refills them when they run dry. Returns fewer frames
// than asked only when the input has ended, and -1 on a read error.
int64_t PcmSource::readDsd(double* buf, int64_t frames) {
    Dsd& s = *dsd_;
    if (left_ <= 0) return 0;
    if (frames > left_) frames = left_;
    int64_t done = 0;
    while (done < frames) {
        const size_t avail = s.out[0].size() - s.outPos;
        if (avail == 0) {
            for (auto& o : s.out) o.clear();
            s.outPos = 0;
            if (s.flushed) break;
            // Reading 4096 * d bytes per channel keeps a refill near 4096 output frames at every
            // DSD rate.
            const long n = s.reader.read(s.bytes, static_cast<size_t>(4096) * static_cast<size_t>(s.d));
            if (n < 0) return -1;
            // A read of 0 means the end of the input; the decimators are then flushed once for the
            // frames their filters still hold.
            for (size_t c = 0; c < s.dec.size(); ++c) {
                if (n > 0)
                    s.dec[c]->push(s.bytes[c].data(), static_cast<size_t>(n), s.out[c]);
                else
                    s.dec[c]->flush(s.out[c]);
            }
            if (n == 0) s.flushed = true;
            // Looks at the buffers again instead of copying, since a push may not have produced a
            // frame yet.
            continue;
        }
        const size_t k = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(avail), frames - done));
        // Interleaves the channels. In stereo, with 100 frames done, i = 0 and c = 1 land at index
        // 201.
        for (size_t i = 0; i < k; ++i)
            for (size_t c = 0; c < s.out.size(); ++c)
                buf[(static_cast<size_t>(done) + i) * s.out.size() + c] = s.out[c][s.outPos + i];
        s.outPos += k;
        done += static_cast<int64_t>(k);
    }
    left_ -= done;
    return done;
}

// Returns 0, -10 for input that cannot be read as asked, -30 for DVD-Audio, -55 when an external
// decoder is needed, or the code of a helper that failed. wholeFile makes a cue track open its
// entire file, still with that track's tags.
int PcmSource::open(const std::string& input, std::string& error, bool wholeFile) {
    std::string path = input;
    int64_t startCd = 0, endCd = -1;  // a cue track's bounds in its file, in CD frames (1/75 s)
    int trackNumber = 0;
    SF_INFO info{};
    bool raw = false;
    std::unique_ptr<ByteSource> data;  // bytes that are no file of their own: a CD track, a file on an image
    // Bare CD audio has no header, so libsndfile must be told the rate, the channels and the
    // sample format before opening.
    auto rawCdAudio = [&] {
        raw = true;
        info.samplerate = 44100;
        info.channels = 2;
        info.format = SF_FORMAT_RAW | SF_FORMAT_PCM_16 | SF_ENDIAN_LITTLE;
    };
    if (input.rfind("dvda://", 0) == 0) {
        error = "DVD-Audio sources are not supported by this engine: '" + input + "'";
        return -30;
    }
    if (input.rfind("cdda://file:", 0) == 0) {
        std::string image;
        int track = 0;
        if (!parseTrackUrl(input, "cdda://file:", image, track) || image.empty()) {
            error = "cannot read the disc URL '" + input + "' (expected cdda://file:IMAGE?track=N)";
            return -10;
        }
        // With its cue sheet the image is read as that sheet's tracks; without one it is one track.
        const std::string cue = cueBesideImage(image);
        // Starts over with a cue URL, so tracks and tags come from the sheet. Track 0 is read as
        // track 1.
        if (!cue.empty()) return open(cueTrackUrl(cue, track == 0 ? 1 : track), error, wholeFile);
        if (track > 1) {
            error = "the raw CD image '" + image + "' has no cue sheet beside it, so it holds only track 1";
            return -10;
        }
        path = image;
        rawCdAudio();
        tags_.track = "1";
    } else if (input.rfind("disc://file:", 0) == 0) {
        std::string image, file;
        if (!parseDiscFileUrl(input, image, file)) {
            error = "cannot read the disc URL '" + input + "' (expected disc://file:IMAGE?file=PATH)";
            return -10;
        }
        int rc = 0;
        data = openIsoFile(image, file, rc, error);
        // The cue form is excluded by name because it shares this prefix; the image form was
        // caught by an earlier branch.
        if (!data) return rc;
    } else if (input.rfind("cdda://", 0) == 0 && input.rfind("cdda://cue:", 0) != 0) {
        std::string drive;
        int track = 0;
        if (!parseTrackUrl(input, "cdda://", drive, track) || track == 0) {
            error = "cannot read the disc URL '" + input + "' (expected cdda://DRIVE?track=N)";
            return -10;
        }
        int rc = 0;
        data = openCdTrack(drive, track, rc, error);
        if (!data) return rc;
        rawCdAudio();
        tags_.track = std::to_string(track);
    } else if (input.rfind("cdda://cue:", 0) == 0) {
        std::string cuePath;
        int track = 0;
        if (!parseCueUrl(input, cuePath, track)) {
            error = "cannot read the disc URL '" + input + "' (expected cdda://cue:PATH?track=N)";
            return -10;
        }
        CueSheet sheet;
        if (!loadCue(cuePath, sheet, error)) return -10;
        // Searches by track number and keeps the index, since a sheet need not begin at track 1
        // and cueTrackEnd wants the position.
        size_t k = 0;
        while (k < sheet.tracks.size() && sheet.tracks[k].number != track) ++k;
        if (k == sheet.tracks.size()) {
            error = "the cue sheet '" + cuePath + "' has no audio track " + std::to_string(track);
            return -10;
        }
        const CueTrack& t = sheet.tracks[k];
        path = resolveCueFile(cuePath, t.file);
        const std::string type = lowerAscii(t.fileType);
        if (type == "binary" || type == "motorola") {
            raw = true;
            info.samplerate = 44100;
            info.channels = 2;
            info.format = SF_FORMAT_RAW | SF_FORMAT_PCM_16 | (type == "binary" ? SF_ENDIAN_LITTLE : SF_ENDIAN_BIG);
        }
        if (!wholeFile) {
            trackNumber = track;
            startCd = t.start;
            // A negative end means that the track runs to the end of its file.
            endCd = cueTrackEnd(sheet, k);
            if (endCd >= 0 && endCd <= startCd) {
                error = "cue track " + std::to_string(track) + " of '" + cuePath + "' holds no audio: it begins at " +
                        cueTime(startCd) + " (INDEX 01) and the next track begins at " + cueTime(endCd) +
                        (endCd < startCd ? ", before it" : "");
                return -10;
            }
        }
        tags_.title = t.title;
        tags_.artist = t.performer.empty() ? sheet.performer : t.performer;
        tags_.album = sheet.title;
        tags_.genre = sheet.genre;
        tags_.year = sheet.date;
        tags_.track = std::to_string(track);
    } else if (input.find("://") != std::string::npos) {
        error = "the source '" + input + "' needs the external decoder";
        return -55;
    }
    // Tested after cue resolution, so a sheet that points at an .ape file ends here as well.
    if (needsExternalDecoder(path)) {
        error = "'" + path + "' is a container that needs the external decoder";
        return -55;
    }
    // Tags of a CD track come from its sheet or its number, never from the bytes.
    const bool fromCue = input.starts_with("cdda://");
    // The frames of the file that belong to the track, at the file's own rate (a whole file outside a cue
    // sheet). `present` is what the file holds, `missing` what its header announces beyond that.
    auto bound = [&](int64_t present, int64_t missing, int64_t& start) -> int {
        const int64_t announced = present + missing;
        const int64_t rate = static_cast<int64_t>(rate_);
        // Multiplying first keeps the position exact where the rate allows: CD frame 150 at 44,100
        // Hz is frame 88,200. This needs rate_ to be set before bound is called.
        start = startCd * rate / 75;
        int64_t end = announced;
        if (endCd >= 0) end = std::min(end, endCd * rate / 75);
        if (trackNumber && start >= present) {
            error = "cue track " + std::to_string(trackNumber) + " begins at " + cueTime(startCd) + ", beyond the " +
                    fmtReal(static_cast<double>(present) / rate_, 2) + " s of audio in '" + path + "'" +
                    (start < announced ? " (the file is truncated)" : "");
            return -10;
        }
        // With 1000 frames present, 500 missing and a track from 600 to 1500, frames_ is 400 and
        // missing_ is 500. If the track ends at 900, it has 300 frames and misses none, although
        // the file is cut.
        frames_ = std::max<int64_t>(0, std::min(end, present) - start);
        missing_ = std::max<int64_t>(0, end - std::max(start, present));
        left_ = frames_;
        return 0;
    };
    const std::string ext = extensionOf(path);
    if (!raw && (ext == ".dsf" || ext == ".dff")) {
        if (int rc = openDsd(path, std::move(data), error); rc != 0) return rc;
        if (!fromCue) tags_ = dsd_->reader.info().tags;
        int64_t start = 0;
        // The two members go in by value, so bound can overwrite them with the track's share while
        // it calculates.
        if (int rc = bound(frames_, missing_, start); rc != 0) return rc;
        // Output n of the decimator is centred on input byte n * D, so the track starts start * D bytes in.
        dsd_->reader.skip(static_cast<uint64_t>(start) * static_cast<uint64_t>(dsd_->d));
        return 0;
    }
    if (data) {
        vfile_ = std::make_unique<VirtualSoundFile>();
        vfile_->source = std::move(data);
        sf_ = openVirtualSoundFile(*vfile_, info);
    } else {
        if (!checkRegularFile(path, error, "read")) return -10;
        sf_ = sf_open(path.c_str(), SFM_READ, &info);
    }
    if (!sf_) {
        error = "cannot read '" + path + "': " + sf_strerror(nullptr);
        return -10;
    }
    if (info.channels < 1 || info.channels > 8 || info.samplerate < 1000 || info.samplerate > 768000) {
        error = "'" + path + "' has " + std::to_string(info.channels) + " channels at " +
                std::to_string(info.samplerate) + " Hz, which this engine does not convert";
        return -10;
    }
    channels_ = info.channels;
    rate_ = info.samplerate;
    int64_t missing = 0;
    uint64_t missingBytes = 0;
    uint32_t blockAlign = 0;
    std::unique_ptr<ByteSource> own;
    // A second reader on the same file, used only to compare the chunk sizes. Failing to open it
    // is not an error: the text is cleared and no shortfall is looked for.
    if (!raw && !vfile_) own = openFileSource(path, error);
    error.clear();
    if (!raw && waveShortfall(vfile_ ? vfile_->source.get() : own.get(), missingBytes, blockAlign))
        missing = static_cast<int64_t>(std::min<uint64_t>(missingBytes / blockAlign, uint64_t{1} << 48));
    int64_t start = 0;
    if (int rc = bound(info.frames, missing, start); rc != 0) return rc;
    if (start > 0 && sf_seek(sf_, start, SEEK_SET) < 0) {
        error = "cannot seek in '" + path + "'";
        return -10;
    }
    if (!fromCue) {
        auto get = [&](int id, std::string& field) {
            const char* s = sf_get_string(sf_, id);
            if (s) field = s;
        };
        get(SF_STR_TITLE, tags_.title);
        get(SF_STR_ARTIST, tags_.artist);
        get(SF_STR_ALBUM, tags_.album);
        get(SF_STR_GENRE, tags_.genre);
        get(SF_STR_DATE, tags_.year);
        get(SF_STR_COMMENT, tags_.comment);
        get(SF_STR_TRACKNUMBER, tags_.track);
    }
    return 0;
}

// Returns the frames read, 0 at the end or -1 on an error. Only the libsndfile path looks for NaN
// and infinity, as float files can contain them.
int64_t PcmSource::read(double* buf, int64_t frames) {
    if (dsd_) return readDsd(buf, frames);
    if (!sf_ || left_ <= 0) return 0;
    if (frames > left_) frames = left_;
    const sf_count_t n = sf_readf_double(sf_, buf, frames);
    if (n < 0) return -1;
    nonFinite_ += silenceNonFinite(buf, static_cast<size_t>(n) * static_cast<size_t>(channels_));
    // Moves the undelivered rest from present to missing: with 1000 frames expected and 700 read,
    // frames_ drops to 700 and missing_ grows by 300. The counts are therefore final only after
    // reading to the end.
    if (n == 0) {
        // Shorter than its header said (a cut FLAC or AIFF; a cut WAV is known from its chunk sizes).
        missing_ += left_;
        frames_ -= left_;
        left_ = 0;
        return 0;
    }
    left_ -= n;
    return n;
}

// The result of this close is lost, so a caller who must know whether the file is complete calls
// close first.
PcmWriter::~PcmWriter() { close(); }

bool PcmWriter::open(const std::string& path, const std::string& format, int channels, int rate, int bits, bool isFloat,
                     std::string& error) {
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    // A format other than flac or w64 becomes WAV. Below, isFloat overrides bits, and a depth
    // other than 16 or 32 becomes 24.
    int major = format == "flac" ? SF_FORMAT_FLAC : format == "w64" ? SF_FORMAT_W64 : SF_FORMAT_WAV;
    int sub = isFloat      ? SF_FORMAT_FLOAT
              : bits == 16 ? SF_FORMAT_PCM_16
              : bits == 32 ? SF_FORMAT_PCM_32
                           : SF_FORMAT_PCM_24;
    if (format == "flac" && (isFloat || bits == 32)) {
        error = "FLAC holds 16 or 24 bits, not " + std::string(isFloat ? "float" : "32-bit") + " samples";
        return false;
    }
    info.format = major | sub;
    // Checked before the file is opened, so an impossible combination leaves an existing file
    // untouched.
    if (!sf_format_check(&info)) {
        error = "the output format " + format + " cannot hold " + std::to_string(channels) + " channels at " +
                std::to_string(rate) + " Hz";
        return false;
    }
    struct stat before {};
    // Remembers the state before opening, so the cleanup can tell a stub from an older file that
    // was not touched. lstat looks at a symbolic link itself, and only regular files are removed.
    const bool existed = ::lstat(path.c_str(), &before) == 0;
    errno = 0;
    sf_ = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!sf_) {
        // Saved at once, because the calls that build the message may change errno.
        const int e = errno;
        error = "cannot create '" + path + "': " + sf_strerror(nullptr);
        if (e != 0 && error.find(std::strerror(e)) == std::string::npos)
            error += " (" + std::string(std::strerror(e)) + ")";
        // A header that did not fit leaves a stub behind (an older file it replaced is lost already).
        struct stat after {};
        if (::lstat(path.c_str(), &after) == 0 && S_ISREG(after.st_mode) &&
            (!existed || after.st_size != before.st_size || after.st_mtime != before.st_mtime))
            std::remove(path.c_str());
        return false;
    }
    // Set only on success, so discard cannot delete a path that this writer failed to open.
    path_ = path;
    // Makes samples beyond full scale saturate when converted to integers instead of wrapping
    // round.
    sf_command(sf_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return true;
}

// Keeps the first failure, since later ones usually follow from it. The system's text is preferred
// because it names the cause, such as a full disk.
void PcmWriter::fail() {
    if (!failure_.empty()) return;
    failure_ = errno != 0 ? std::string(std::strerror(errno)) : std::string(sf_strerror(sf_));
}

bool PcmWriter::write(const double* buf, int64_t frames) {
    if (!sf_) return false;
    errno = 0;
    if (sf_writef_double(sf_, buf, frames) == frames) return true;
    fail();
    return false;
}

bool PcmWriter::close() {
    // A repeated call gives the stored outcome, so an earlier failed write still makes it return
    // false.
    if (!sf_) return failure_.empty();
    errno = 0;
    // libsndfile writes the header's sizes here: on a full disk this fails too.
    const int before = sf_error(sf_);
    // The handle is gone after this call, which is why its pending error was fetched before.
    const int rc = sf_close(sf_);
    sf_ = nullptr;
    if (rc != 0 || before != 0) {
        if (failure_.empty()) failure_ = errno != 0 ? std::strerror(errno) : sf_error_number(rc ? rc : before);
        return false;
    }
    return failure_.empty();
}

// Closes before removing the file. path_ outlives close, so a finished file can still be
// discarded; clearing it here makes a second call do nothing.
void PcmWriter::discard() {
    if (sf_) sf_close(sf_);
    sf_ = nullptr;
    if (!path_.empty()) std::remove(path_.c_str());
    path_.clear();
}

}  // namespace qe
