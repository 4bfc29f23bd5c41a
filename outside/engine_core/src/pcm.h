// PCM input through libsndfile (also the tracks of a cue sheet) and PCM output files.
#pragma once

#include "tags.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

typedef struct sf_private_tag SNDFILE;

namespace qe {

class ByteSource;
class DsdReader;
struct VirtualSoundFile;

// Opens a DSF or DFF file and derives what decoding it needs: its family rate (44100 or 48000) and D, the bytes
// per channel behind one sample at eight times that rate. Returns 0, -10 or -30, with a message naming the file.
int openDsdInput(const std::string& path, DsdReader& reader, int& family, int& d, std::string& error);
// The same over bytes already open (a file on a disc image); `path` names it in messages.
int openDsdInput(const std::string& path, std::unique_ptr<ByteSource> src, DsdReader& reader, int& family, int& d,
                 std::string& error);

class PcmSource {
public:
    PcmSource();
    ~PcmSource();
    // Opens a file (PCM through libsndfile; DSF and DFF through the engine's reader and decimator) or a
    // disc URL: "cdda://cue:PATH?track=N", "cdda://file:IMAGE?track=N" (a raw CD image, its tracks from
    // the cue sheet beside it), "cdda://DRIVE?track=N" (libcdio) and "disc://file:IMAGE?file=PATH" (a
    // file on an ISO 9660 image). Returns 0, -10 (unreadable), -55 (needs the external decoder) or
    // -30 (a source this engine cannot read: DVD-Audio, no such drive), with a message.
    // With wholeFile, a cue track's URL opens the whole file that holds the track (for its length).
    int open(const std::string& input, std::string& error, bool wholeFile = false);
    int channels() const { return channels_; }
    double rate() const { return rate_; }
    int64_t frames() const { return frames_; }
    // Frames of what was opened (the file or the track) that its header announces but the truncated
    // file does not hold; read() ends at the data that is there.
    int64_t missingFrames() const { return missing_; }
    const Tags& tags() const { return tags_; }
    // Interleaved doubles; returns the frames read, 0 at the end, -1 on error. NaN and infinities come out as 0.
    int64_t read(double* interleaved, int64_t frames);
    // The NaN and infinite samples read so far (read as silence).
    uint64_t nonFiniteSamples() const { return nonFinite_; }

private:
    int openDsd(const std::string& path, std::unique_ptr<ByteSource> src, std::string& error);
    int64_t readDsd(double* interleaved, int64_t frames);

    std::unique_ptr<VirtualSoundFile> vfile_;  // the bytes behind sf_ when they do not come from a file
    SNDFILE* sf_ = nullptr;
    struct Dsd;
    std::unique_ptr<Dsd> dsd_;  // a DSF/DFF input, decoded to eight times its family rate
    int channels_ = 0;
    double rate_ = 0;
    int64_t frames_ = 0;
    int64_t missing_ = 0;
    int64_t left_ = 0;
    uint64_t nonFinite_ = 0;
    Tags tags_;
};

class PcmWriter {
public:
    ~PcmWriter();
    // format: "wav", "w64" or "flac"; bits 16/24/32, or 0 with isFloat for 32-bit float.
    bool open(const std::string& path, const std::string& format, int channels, int rate, int bits, bool isFloat,
              std::string& error);
    bool write(const double* interleaved, int64_t frames);
    bool close();
    // Closes and deletes the file: what a failed conversion leaves behind.
    void discard();
    // The reason of the first failed write (the system's where it gave one); empty while none failed.
    const std::string& failure() const { return failure_; }

private:
    void fail();
    SNDFILE* sf_ = nullptr;
    std::string path_;
    std::string failure_;
};

// Replaces NaN and infinities by 0 (one of them would turn every filter and modulator after it into a constant)
// and returns how many there were.
uint64_t silenceNonFinite(double* samples, size_t n);
// The one line that says how many samples of `what` were not finite.
std::string nonFiniteWarning(const std::string& what, uint64_t count);

// The warning for an input whose audio stops early: how much of what its header announces is missing.
std::string truncationWarning(const std::string& input, double presentSeconds, double missingSeconds);

// Cue positions (CD frames, 1/75 s) as a cue sheet writes them: "MM:SS:FF".
std::string cueTime(int64_t cdFrames);

// True for containers libsndfile does not read that the external decoder would (".m4a", ".ape", ...).
bool needsExternalDecoder(const std::string& path);

}  // namespace qe
