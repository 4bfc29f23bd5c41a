// DSF and DSDIFF (DFF) files: bounds-checked readers over any byte source, and streaming writers whose headers
// are patched when the file is finished (so that a stopped job still leaves a valid file). A DSF is valid from
// its first byte on: its header is brought up to date as it grows and after a failed write.
#pragma once

#include "tags.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace qe {

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual uint64_t size() const = 0;
    // Reads exactly n bytes at offset; false when they are not all there.
    virtual bool read(uint64_t offset, void* buf, size_t n) = 0;
};

// Inputs are read from regular files only: a named pipe would block its reader until someone writes into it,
// and a directory or a device is no sound file. False with a line naming the path and what it is ("cannot
// <verb> ..." when it is not there at all).
bool checkRegularFile(const std::string& path, std::string& error, const char* verb = "open");

std::unique_ptr<ByteSource> openFileSource(const std::string& path, std::string& error);
std::unique_ptr<ByteSource> memorySource(const uint8_t* data, size_t size);  // borrows the data

struct DsdInfo {
    bool dff = false;
    int channels = 0;
    uint32_t rate = 0;             // DSD sample rate
    uint64_t samples = 0;          // per channel, as far as the file really holds them
    uint64_t declaredSamples = 0;  // per channel, as the headers announce them
    bool truncated = false;        // the audio data stops before the end its chunk announces
    Tags tags;
    bool compressed = false;  // DST in DFF
};

// The most channels a DSD file of this engine holds: DSF allows 6, DFF is read and written up to 8.
constexpr int kDsfMaxChannels = 6;
constexpr int kDffMaxChannels = 8;
// The highest DSD rate read or written (DSD8192 of the 48 kHz family).
constexpr uint32_t kMaxDsdRate = 48000u * 8192u;

// Reads DSD audio as per-channel byte streams, the first bit in time at the MSB of each byte.
class DsdReader {
public:
    // Returns 0, -10 (unreadable, with error set) or -30 (DST compressed).
    int open(std::unique_ptr<ByteSource> src, std::string& error);
    const DsdInfo& info() const { return info_; }
    // Up to maxBytes per channel into out[ch]; returns the bytes per channel read (0 at the end), -1 on a read error.
    long read(std::vector<std::vector<uint8_t>>& out, size_t maxBytes);
    // Moves the read position n bytes per channel on (not past the end).
    void skip(uint64_t n) { pos_ = std::min(totalBytes(), pos_ + n); }
    // Bytes per channel at the end that only hold an idle pattern (0x69/0x96/0x55/0xAA/0x00), at most maxScan.
    uint64_t trailingIdleBytes(uint64_t maxScan);
    uint64_t totalBytes() const { return (info_.samples + 7) / 8; }

private:
    int openDsf(std::string& error);
    int openDff(std::string& error);
    bool fetch(uint64_t byteIndex, std::vector<std::vector<uint8_t>>& out, size_t n);
    // Bytes per channel at the end that are 0x00 in every channel, within the last DSF block.
    uint64_t trailingZeroBytes();

    std::unique_ptr<ByteSource> src_;
    DsdInfo info_;
    uint64_t dataOffset_ = 0;
    uint64_t pos_ = 0;  // bytes per channel delivered
    std::vector<uint8_t> block_;
    static constexpr uint32_t kDsfBlock = 4096;
};

// Writes channel byte streams (first bit in time at the MSB) into a DSF or DFF file.
class DsdWriter {
public:
    ~DsdWriter();
    bool open(const std::string& path, bool dff, int channels, uint32_t rate, std::string& error);
    // bytes[ch] holds n bytes for every channel.
    bool write(const std::vector<const uint8_t*>& bytes, size_t n);
    // Finishes the file: pads, writes the tags, patches the header. `samples` is the exact count per channel
    // (the last byte may be partly used). Safe to call once; the destructor calls it when not done.
    bool finish(uint64_t samples, const Tags& tags);
    // DSF: writes the header for the blocks that are on disk, so that the file opens as it stands. After a
    // failed write it first cuts the file back to its last whole block group (which needs no new space).
    bool sync();
    // Closes and deletes the file: what a failed conversion leaves behind.
    void discard();
    // The system's reason for the first failed write; empty while none failed.
    const std::string& failure() const { return failure_; }
    uint64_t bytesPerChannel() const { return written_; }
    // Bytes per channel in whole DSF blocks on disk.
    uint64_t bytesOnDisk() const { return groups_ * kDsfBlock; }

private:
    bool flushDsfBlock(bool last);
    void fail();
    bool writeDsfHeader(uint64_t total, uint64_t metaPtr, uint64_t samples, uint64_t dataEnd);
    bool salvageDsf(uint64_t samples);
    FILE* f_ = nullptr;
    std::string path_;
    std::string failure_;
    uint64_t groups_ = 0;  // DSF block groups (one block per channel) written in full
    bool dff_ = false;
    int channels_ = 0;
    uint32_t rate_ = 0;
    uint64_t written_ = 0;
    std::vector<std::vector<uint8_t>> pending_;  // DSF: one partial block per channel
    std::vector<uint8_t> scratch_;
    bool ok_ = true;
    bool done_ = false;
    static constexpr uint32_t kDsfBlock = 4096;
};

// Bits of a byte in reverse order (DSF stores the first bit at the LSB).
extern const uint8_t kBitReverse[256];

}  // namespace qe
