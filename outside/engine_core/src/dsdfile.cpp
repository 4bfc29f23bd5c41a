/*
 * Reads and writes DSD audio in the DSF and DFF containers. DsdReader::open picks the container by
 * its first four bytes and fills info_ and dataOffset_; fetch then delivers one vector per channel
 * with the first bit in time at the MSB, whatever the layout of the file. DsdWriter expects open,
 * any number of writes, then finish, which patches the sizes known only at the end into the
 * header. A write error is sticky, and a DSF file is then cut back to its whole block groups.
 */
#include "dsdfile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qe {

namespace {

// Mirrors the bit order of a byte: 0x01 becomes 0x80 and 0x69 becomes 0x96. Being constexpr, it
// can fill kBitReverse below.
constexpr uint8_t rev(uint8_t b) {
    uint8_t r = 0;
    for (int i = 0; i < 8; ++i)
        if (b & (1 << i)) r |= static_cast<uint8_t>(0x80 >> i);
    return r;
}

// Little-endian for DSF, big-endian (be, putBe) for DFF. n is a byte count of at most 8; the
// caller makes sure that p has that many.
uint64_t le(const uint8_t* p, int n) {
    uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}
uint64_t be(const uint8_t* p, int n) {
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) v = (v << 8) | p[i];
    return v;
}
void putLe(uint8_t* p, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
void putBe(uint8_t* p, uint64_t v, int n) {
    for (int i = 0; i < n; ++i) p[i] = static_cast<uint8_t>(v >> (8 * (n - 1 - i)));
}

// Owns the descriptor and closes it. Reads use pread, so they do not depend on a file position.
// The size is the one seen at opening; if the file shrinks afterwards, pread returns 0 and the
// read fails.
class FileSource : public ByteSource {
public:
    FileSource(int fd, uint64_t size) : fd_(fd), size_(size) {}
    ~FileSource() override { ::close(fd_); }
    uint64_t size() const override { return size_; }
    bool read(uint64_t off, void* buf, size_t n) override {
        if (off > size_ || n > size_ - off) return false;
        auto* p = static_cast<uint8_t*>(buf);
        while (n > 0) {
            const ssize_t r = ::pread(fd_, p, n, static_cast<off_t>(off));
            // A signal may interrupt the call before any byte arrives; the same piece is then
            // requested again.
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) return false;
            p += r;
            off += static_cast<uint64_t>(r);
            n -= static_cast<size_t>(r);
        }
        return true;
    }

private:
    int fd_;
    uint64_t size_;
};

// Borrows the memory: the caller must keep it alive and unchanged for as long as the source is
// used.
class MemSource : public ByteSource {
public:
    MemSource(const uint8_t* d, size_t n) : d_(d), n_(n) {}
    uint64_t size() const override { return n_; }
    bool read(uint64_t off, void* buf, size_t n) override {
        if (off > n_ || n > n_ - off) return false;
        // With n of 0 the pointers may be null, which memcpy does not allow.
        if (n) std::memcpy(buf, d_ + off, n);
        return true;
    }

private:
    const uint8_t* d_;
    size_t n_;
};

// Both 0x69 / 0x96 and 0x55 / 0xaa are bit reversals of each other, so the answer does not depend
// on the bit order of the byte.
bool isIdle(uint8_t b) { return b == 0x69 || b == 0x96 || b == 0x55 || b == 0xaa || b == 0x00; }

}  // namespace

// Converts between the bit order of DSF files and that of this interface, and works both ways
// because reversing twice gives the byte back. The macros expand to 4, 16 and 64 entries, and four
// R6 blocks make 256.
const uint8_t kBitReverse[256] = {
#define R2(n) rev(n), rev(n + 1), rev(n + 2), rev(n + 3)
#define R4(n) R2(n), R2(n + 4), R2(n + 8), R2(n + 12)
#define R6(n) R4(n), R4(n + 16), R4(n + 32), R4(n + 48)
    R6(0), R6(64), R6(128), R6(192)
#undef R2
#undef R4
#undef R6
};

// The verb goes into the text for a failed stat, as in "cannot open 'x'". Links are followed, so a
// link to a regular file passes.
bool checkRegularFile(const std::string& path, std::string& error, const char* verb) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        error = std::string("cannot ") + verb + " '" + path + "': " + std::strerror(errno);
        return false;
    }
    if (S_ISREG(st.st_mode)) return true;
    const char* what = S_ISDIR(st.st_mode)                          ? "a directory"
                       : S_ISFIFO(st.st_mode)                       ? "a named pipe"
                       : S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ? "a device"
                                                                    : "no plain file";
    error = "'" + path + "' is " + what + ", not a regular file: it is not read";
    return false;
}

std::unique_ptr<ByteSource> openFileSource(const std::string& path, std::string& error) {
    if (!checkRegularFile(path, error)) return nullptr;
    // Not blocking: should the path become a pipe after the check, the open still returns at once.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = "cannot open '" + path + "': " + std::strerror(errno);
        return nullptr;
    }
    // Checks the opened descriptor itself, because the path may have come to mean something else
    // since the first check. The size is taken from here too, so it belongs to the file that is
    // actually read.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        error = "'" + path + "' is not a regular file: it is not read";
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return std::make_unique<FileSource>(fd, static_cast<uint64_t>(st.st_size));
}

std::unique_ptr<ByteSource> memorySource(const uint8_t* data, size_t size) {
    return std::make_unique<MemSource>(data, size);
}

// ---- reading ------------------------------------------------------------------------------------------------

int DsdReader::open(std::unique_ptr<ByteSource> src, std::string& error) {
    // Earlier state is cleared so that a reader can be opened again on another source.
    src_ = std::move(src);
    info_ = DsdInfo{};
    pos_ = 0;
    uint8_t magic[4];
    if (!src_ || !src_->read(0, magic, 4)) {
        error = "file too short for a DSD header";
        return -10;
    }
    if (std::memcmp(magic, "DSD ", 4) == 0) return openDsf(error);
    if (std::memcmp(magic, "FRM8", 4) == 0) return openDff(error);
    error = "not a DSF or DFF file";
    return -10;
}

int DsdReader::openDsf(std::string& error) {
    const uint64_t fileSize = src_->size();
    // The 28-byte DSD chunk followed by the first 52 bytes of the format chunk, read in one go.
    uint8_t h[28 + 52];
    if (!src_->read(0, h, sizeof h)) {
        error = "DSF header truncated";
        return -10;
    }
    if (le(h + 4, 8) != 28 || std::memcmp(h + 28, "fmt ", 4) != 0) {
        error = "DSF header damaged";
        return -10;
    }
    const uint64_t metaPtr = le(h + 20, 8);
    const uint64_t fmtSize = le(h + 32, 8);
    // The format fields start after the first chunk and the 12 bytes of id and size: 28 + 12 = 40.
    const uint8_t* f = h + 40;
    const uint32_t version = static_cast<uint32_t>(le(f, 4));
    const uint32_t formatId = static_cast<uint32_t>(le(f + 4, 4));
    const uint32_t chans = static_cast<uint32_t>(le(f + 12, 4));
    const uint32_t rate = static_cast<uint32_t>(le(f + 16, 4));
    const uint32_t bits = static_cast<uint32_t>(le(f + 20, 4));
    const uint64_t samples = le(f + 24, 8);
    const uint32_t block = static_cast<uint32_t>(le(f + 32, 4));
    // Limiting fmtSize by the file size also keeps the sum 28 + fmtSize below from wrapping.
    if (fmtSize < 52 || fmtSize > fileSize || version != 1 || formatId != 0) {
        error = "DSF format chunk not understood";
        return -10;
    }
    if (chans < 1 || chans > kDsfMaxChannels || (bits != 1 && bits != 8) || block != kDsfBlock || rate < 44100 * 16 ||
        rate > kMaxDsdRate) {
        error = "DSF parameters out of range (channels " + std::to_string(chans) + ", rate " + std::to_string(rate) +
                ", bits " + std::to_string(bits) + ", block " + std::to_string(block) + ")";
        return -10;
    }
    // A format chunk longer than 52 bytes is allowed, so the data chunk is found by its stated
    // size: 28 + 52 = 80 in the usual case.
    const uint64_t dataHdr = 28 + fmtSize;
    uint8_t d[12];
    if (dataHdr > fileSize || !src_->read(dataHdr, d, 12) || std::memcmp(d, "data", 4) != 0) {
        error = "DSF data chunk missing";
        return -10;
    }
    uint64_t dataSize = le(d + 4, 8);
    // The stated size includes the chunk's own 12-byte header, so anything smaller is impossible
    // and would wrap in the subtraction.
    if (dataSize < 12) {
        error = "DSF data chunk damaged";
        return -10;
    }
    dataSize -= 12;
    const uint64_t avail = fileSize - (dataHdr + 12);
    // A truncated file: read what is there. The channels' blocks take turns, so of a block group that was
    // cut every channel has what the last one has.
    const uint64_t present = std::min(dataSize, avail);
    const uint64_t group = uint64_t(kDsfBlock) * chans;
    // Bytes per channel. In stereo with 4096-byte blocks a group is 8192: 22000 bytes present are
    // 2 whole groups, or 8192 bytes a channel, and a rest of 5616, of which 5616 - 4096 = 1520
    // belong to the last channel, giving 9712. With 20000 present the rest of 3616 does not reach
    // the last channel and adds nothing.
    uint64_t bytes = present / group * kDsfBlock;
    const uint64_t rest = present % group;
    if (rest > uint64_t(kDsfBlock) * (chans - 1)) bytes += rest - uint64_t(kDsfBlock) * (chans - 1);
    info_.channels = static_cast<int>(chans);
    info_.rate = rate;
    info_.truncated = dataSize > avail;
    // What the file claims to hold, for comparison with info_.samples, which is what can be read.
    // For a cut file the claim is held to what the stated data size could contain.
    info_.declaredSamples = info_.truncated ? std::min(samples, dataSize / chans * 8) : samples;
    info_.samples = std::min(samples, bytes * 8);
    dataOffset_ = dataHdr + 12;
    if (info_.samples == 0) {
        error = "DSF holds no audio data";
        return -10;
    }
    if (bits == 8) {
        error = "DSF with MSB-first bytes is not supported";
        return -10;
    }
    block_.resize(size_t(kDsfBlock) * chans);
    // A sample count beyond the data would take the zero padding of the last block for audio (a
    // full-scale click): the audio ends where that padding begins.
    if (samples > bytes * 8) info_.samples -= std::min(info_.samples, trailingZeroBytes() * 8);
    // Checked again because trimming the padding can remove everything.
    if (info_.samples == 0) {
        error = "DSF holds no audio data";
        return -10;
    }
    // Tags are optional: a pointer of 0 means none, and a failed read leaves them empty without
    // failing the open. At most 1 MiB is loaded, however far the file goes on.
    if (metaPtr != 0 && metaPtr < fileSize) {
        const uint64_t n = std::min<uint64_t>(fileSize - metaPtr, 1u << 20);
        std::vector<uint8_t> tag(static_cast<size_t>(n));
        if (src_->read(metaPtr, tag.data(), tag.size())) parseId3(tag.data(), tag.size(), info_.tags);
    }
    return 0;
}

int DsdReader::openDff(std::string& error) {
    const uint64_t fileSize = src_->size();
    uint8_t h[16];
    if (!src_->read(0, h, 16) || std::memcmp(h + 12, "DSD ", 4) != 0) {
        error = "DFF header damaged";
        return -10;
    }
    uint64_t end = 12 + be(h + 4, 8);
    // A form size that is too large, or too small to hold even the form type, is replaced by the
    // file size. A file whose size is still 0, as DsdWriter::open leaves it before finish, gives
    // 12 and is walked to its real end.
    if (end > fileSize || end < 16) end = fileSize;
    uint64_t pos = 16;
    bool haveData = false, haveProp = false;
    uint64_t dataSize = 0, declaredData = 0;
    // Chunks may come in any order, so the results are gathered first and judged after the loop.
    // The condition also ensures body <= end, without which end - body would wrap.
    while (pos + 12 <= end) {
        uint8_t c[12];
        if (!src_->read(pos, c, 12)) break;
        const uint64_t size = be(c + 4, 8);
        const uint64_t body = pos + 12;
        const bool isData = std::memcmp(c, "DSD ", 4) == 0 || std::memcmp(c, "DST ", 4) == 0;
        // Sound data may run past the end, as in a cut file, and is shortened below; with any
        // other chunk the structure cannot be relied on.
        if (size > end - body) {
            if (!isData) {
                error = "DFF chunk runs past the end of the file";
                return -10;
            }
        }
        const uint64_t bodyEnd = body + std::min(size, end - body);
        if (std::memcmp(c, "PROP", 4) == 0) {
            uint8_t t[4];
            if (bodyEnd - body < 4 || !src_->read(body, t, 4) || std::memcmp(t, "SND ", 4) != 0) {
                error = "DFF property chunk damaged";
                return -10;
            }
            uint64_t p = body + 4;
            while (p + 12 <= bodyEnd) {
                uint8_t s[12];
                if (!src_->read(p, s, 12)) break;
                const uint64_t ssize = be(s + 4, 8);
                if (ssize > bodyEnd - (p + 12)) {
                    error = "DFF property runs past its chunk";
                    return -10;
                }
                if (std::memcmp(s, "FS  ", 4) == 0 && ssize >= 4) {
                    uint8_t v[4];
                    if (!src_->read(p + 12, v, 4)) break;
                    info_.rate = static_cast<uint32_t>(be(v, 4));
                } else if (std::memcmp(s, "CHNL", 4) == 0 && ssize >= 2) {
                    uint8_t v[2];
                    if (!src_->read(p + 12, v, 2)) break;
                    info_.channels = static_cast<int>(be(v, 2));
                } else if (std::memcmp(s, "CMPR", 4) == 0 && ssize >= 4) {
                    uint8_t v[4];
                    if (!src_->read(p + 12, v, 4)) break;
                    if (std::memcmp(v, "DSD ", 4) != 0) info_.compressed = true;
                }
                // Chunks start at even offsets, and the pad byte is not part of the size: a size
                // of 5 moves on by 12 + 5 + 1 = 18.
                p += 12 + ssize + (ssize & 1);
            }
            haveProp = true;
        } else if (isData) {
            if (std::memcmp(c, "DST ", 4) == 0) info_.compressed = true;
            // The walk goes on after the data because the artist and title chunk may follow it, as
            // it does in files made by finish().
            dataOffset_ = body;
            dataSize = bodyEnd - body;
            declaredData = size;
            info_.truncated = size > fileSize - body;
            haveData = true;
        } else if (std::memcmp(c, "DIIN", 4) == 0) {
            uint64_t p = body;
            while (p + 12 <= bodyEnd) {
                uint8_t s[12];
                if (!src_->read(p, s, 12)) break;
                const uint64_t ssize = be(s + 4, 8);
                // Artist and title are extras, so a damaged entry ends the search here and does
                // not reject the file.
                if (ssize > bodyEnd - (p + 12)) break;
                std::string* field = std::memcmp(s, "DIAR", 4) == 0   ? &info_.tags.artist
                                     : std::memcmp(s, "DITI", 4) == 0 ? &info_.tags.title
                                                                      : nullptr;
                if (field && ssize >= 4) {
                    uint8_t n[4];
                    if (src_->read(p + 12, n, 4)) {
                        // The text length is limited by what its chunk holds after the 4-byte
                        // count, and by 4096, before memory is reserved for it.
                        const uint64_t len = std::min<uint64_t>(be(n, 4), std::min<uint64_t>(ssize - 4, 4096));
                        std::string text(static_cast<size_t>(len), '\0');
                        if (src_->read(p + 16, text.data(), text.size())) *field = text;
                    }
                }
                p += 12 + ssize + (ssize & 1);
            }
        }
        // This chunk was the shortened sound data, so nothing can follow it.
        if (size > end - body) break;
        pos = body + size + (size & 1);
    }
    // Judged first so that compressed audio gets its own code, -30, even if other properties are
    // unusable as well.
    if (info_.compressed) {
        error = "DST-compressed DFF cannot be decoded by this engine";
        return -30;
    }
    if (!haveProp || !haveData || info_.channels < 1 || info_.channels > kDffMaxChannels || info_.rate < 44100 * 16 ||
        info_.rate > kMaxDsdRate) {
        error = "DFF without usable sound properties (channels " + std::to_string(info_.channels) + ", rate " +
                std::to_string(info_.rate) + ")";
        return -10;
    }
    info_.dff = true;
    // The division comes first, so bytes that do not make up a full set of channels are dropped:
    // 1001 bytes in stereo give 500 a channel, or 4000 samples.
    info_.samples = dataSize / static_cast<uint64_t>(info_.channels) * 8;
    info_.declaredSamples = std::max(info_.samples, declaredData / static_cast<uint64_t>(info_.channels) * 8);
    if (info_.samples == 0) {
        error = "DFF holds no audio data";
        return -10;
    }
    // Holds the interleaved bytes that fetch splits up; its size sets how much is read at a time.
    block_.resize(size_t(kDsfBlock) * info_.channels);
    return 0;
}

// Reads n bytes per channel from a byte index counted per channel, leaving pos_ alone, so the
// scans from the end do not disturb read(). It does not check against the end of the audio;
// callers keep the range within totalBytes(). On failure the content of out is incomplete.
bool DsdReader::fetch(uint64_t byteIndex, std::vector<std::vector<uint8_t>>& out, size_t n) {
    const int ch = info_.channels;
    out.resize(static_cast<size_t>(ch));
    for (auto& v : out) v.resize(n);
    if (info_.dff) {
        size_t done = 0;
        const size_t chunk = block_.size() / static_cast<size_t>(ch);
        while (done < n) {
            const size_t k = std::min(chunk, n - done);
            // DFF interleaves the channels byte by byte, so an index counts ch times: byte 100 of
            // a stereo file is 200 bytes into the data.
            if (!src_->read(dataOffset_ + (byteIndex + done) * ch, block_.data(), k * ch)) return false;
            for (size_t i = 0; i < k; ++i)
                for (int c = 0; c < ch; ++c) out[c][done + i] = block_[i * ch + c];
            done += k;
        }
        return true;
    }
    size_t done = 0;
    while (done < n) {
        const uint64_t idx = byteIndex + done;
        const uint64_t blk = idx / kDsfBlock;
        const size_t inBlk = static_cast<size_t>(idx % kDsfBlock);
        const size_t k = std::min<size_t>(kDsfBlock - inBlk, n - done);
        for (int c = 0; c < ch; ++c) {
            // DSF stores one block per channel in turn. In stereo with 4096-byte blocks, byte 5000
            // of the second channel is in block 1 at 904, so it lies (1 * 2 + 1) * 4096 + 904 =
            // 13192 bytes into the data.
            const uint64_t off = dataOffset_ + (blk * ch + c) * kDsfBlock + inBlk;
            if (!src_->read(off, out[c].data() + done, k)) return false;
            // DSF holds the first bit in time at the LSB; reversing here gives callers the same
            // order as for DFF.
            for (size_t i = 0; i < k; ++i) out[c][done + i] = kBitReverse[out[c][done + i]];
        }
        done += k;
    }
    return true;
}

// Returns the bytes read per channel, 0 at the end and -1 on a read error. The position moves
// after a successful fetch alone, so a failed piece can be asked for again.
long DsdReader::read(std::vector<std::vector<uint8_t>>& out, size_t maxBytes) {
    const uint64_t total = totalBytes();
    if (pos_ >= total) return 0;
    const size_t n = static_cast<size_t>(std::min<uint64_t>(maxBytes, total - pos_));
    if (!fetch(pos_, out, n)) return -1;
    pos_ += n;
    return static_cast<long>(n);
}

// Counts the zero bytes that end the last block, where a position counts if it is zero in every
// channel. openDsf calls it after info_ and dataOffset_ are set, since fetch needs both. A failed
// read gives 0, so nothing is trimmed.
uint64_t DsdReader::trailingZeroBytes() {
    const uint64_t total = totalBytes();
    // The used part of the last block: with 4096-byte blocks a total of 10000 gives 1808, and 8192
    // gives the full 4096. For a total of 0 the outer minimum makes it 0.
    const size_t n = static_cast<size_t>(std::min<uint64_t>(total, (total - 1) % kDsfBlock + 1));
    std::vector<std::vector<uint8_t>> buf;
    if (n == 0 || !fetch(total - n, buf, n)) return 0;
    uint64_t zero = 0;
    for (size_t i = n; i-- > 0; ++zero)
        for (const auto& c : buf)
            if (c[i] != 0) return zero;
    return zero;
}

// Steps backwards from the end in pieces of up to 4096 bytes until a position is not idle in some
// channel, or maxScan is reached. A read error ends the scan with the count so far.
uint64_t DsdReader::trailingIdleBytes(uint64_t maxScan) {
    const uint64_t total = totalBytes();
    uint64_t idle = 0;
    std::vector<std::vector<uint8_t>> buf;
    while (idle < total && idle < maxScan) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>({4096, total - idle, maxScan - idle}));
        if (!fetch(total - idle - n, buf, n)) break;
        size_t k = 0;
        for (size_t i = n; i-- > 0;) {
            bool allIdle = true;
            for (const auto& c : buf) allIdle = allIdle && isIdle(c[i]);
            if (!allIdle) break;
            ++k;
        }
        idle += k;
        // A piece that was not idle throughout contains the end of the music, so earlier pieces do
        // not matter.
        if (k < n) break;
    }
    return idle;
}

// ---- writing ------------------------------------------------------------------------------------------------

DsdWriter::~DsdWriter() {
    // A writer dropped without finish() still leaves a closed header with the length written so
    // far and empty tags. After discard() f_ is null and neither line acts.
    if (f_ && !done_) finish(written_ * 8, Tags{});
    if (f_) std::fclose(f_);
}

void DsdWriter::fail() {
    // Keeps the first reason, as later errors are usually consequences of it. errno can be 0 after
    // a short write, and EIO then stands in. ok_ is not set back to true after this.
    if (failure_.empty()) failure_ = std::strerror(errno ? errno : EIO);
    ok_ = false;
}

// Closes and deletes the file; done_ makes later calls to write, sync and finish do nothing.
void DsdWriter::discard() {
    if (!f_) return;
    done_ = true;
    std::fclose(f_);
    f_ = nullptr;
    std::remove(path_.c_str());
}

bool DsdWriter::open(const std::string& path, bool dff, int channels, uint32_t rate, std::string& error) {
    f_ = std::fopen(path.c_str(), "wb");
    if (!f_) {
        error = "cannot create '" + path + "': " + std::strerror(errno);
        return false;
    }
    // Unbuffered: the writes are whole blocks already, and what a failed write leaves on disk is then known.
    std::setvbuf(f_, nullptr, _IONBF, 0);
    path_ = path;
    dff_ = dff;
    channels_ = channels;
    rate_ = rate;
    if (dff_) {
        // FRM8, FVER, PROP(SND, FS, CHNL, CMPR), DSD header: patched in finish().
        std::vector<uint8_t> h;
        auto put = [&](const char* s, size_t n) { h.insert(h.end(), s, s + n); };
        auto putN = [&](uint64_t v, int n) {
            uint8_t b[8];
            putBe(b, v, n);
            h.insert(h.end(), b, b + n);
        };
        put("FRM8", 4);
        putN(0, 8);
        put("DSD ", 4);
        put("FVER", 4);
        putN(4, 8);
        putN(0x01050000, 4);
        // Channel count plus a 4-byte id per channel: 10 for stereo.
        const uint64_t chnl = 2 + 4 * uint64_t(channels);
        const char cmprName[] = "\x0enot compressed";  // pstring with its pad byte to even length
        // The 4-byte type, a length byte with its 14 characters, and the pad byte: 20.
        const uint64_t cmpr = 4 + 15 + 1;
        // Form type plus the three property chunks with their 12-byte headers: 4 + 16 + 22 + 32 =
        // 74 for stereo. Any change to the chunks here must also be made in dsdHdr in finish(),
        // which recomputes where the DSD chunk starts.
        const uint64_t prop = 4 + (12 + 4) + (12 + chnl) + (12 + cmpr);
        put("PROP", 4);
        putN(prop, 8);
        put("SND ", 4);
        put("FS  ", 4);
        putN(4, 8);
        putN(rate, 4);
        put("CHNL", 4);
        putN(chnl, 8);
        putN(static_cast<uint64_t>(channels), 2);
        static const char* ids2[] = {"SLFT", "SRGT"};
        static const char* ids[] = {"MLFT", "MRGT", "C   ", "LFE ", "LS  ", "RS  "};
        for (int c = 0; c < channels; ++c) {
            char numbered[5];  // channels past the named six: "C006", "C007"
            // The remainder keeps the number to three digits, so the id is exactly four
            // characters.
            std::snprintf(numbered, sizeof numbered, "C%03d", c % 1000);
            put(channels == 2 ? ids2[c] : channels == 1 ? "C   " : c < 6 ? ids[c] : numbered, 4);
        }
        put("CMPR", 4);
        putN(cmpr, 8);
        put("DSD ", 4);
        put(cmprName, 15);
        h.push_back(0);
        put("DSD ", 4);
        putN(0, 8);
        if (std::fwrite(h.data(), 1, h.size(), f_) != h.size()) fail();
    } else {
        // A valid empty file from the start.
        writeDsfHeader(92, 0, 0, 92);
        pending_.assign(static_cast<size_t>(channels), {});
        for (auto& p : pending_) p.reserve(kDsfBlock);
    }
    if (!ok_) {
        error = "cannot write '" + path + "': " + failure_;
        discard();
    }
    return ok_;
}

// Rewrites the fixed 92 bytes at the start and returns to the end of the file, so the next block
// is appended and does not land on the audio. The data chunk starts at 80, so dataEnd - 80
// includes its header: an empty file with dataEnd 92 states 12.
bool DsdWriter::writeDsfHeader(uint64_t total, uint64_t metaPtr, uint64_t samples, uint64_t dataEnd) {
    uint8_t h[92] = {};
    std::memcpy(h, "DSD ", 4);
    putLe(h + 4, 28, 8);
    putLe(h + 12, total, 8);
    putLe(h + 20, metaPtr, 8);
    std::memcpy(h + 28, "fmt ", 4);
    putLe(h + 32, 52, 8);
    putLe(h + 40, 1, 4);
    putLe(h + 44, 0, 4);
    // Indexed by channel count: 1 to 4 stand for themselves, 5 gives 6 and 6 gives 7. The clamp
    // keeps larger counts inside the table.
    static const uint32_t types[] = {0, 1, 2, 3, 4, 6, 7};
    putLe(h + 48, types[std::clamp(channels_, 1, 6)], 4);
    putLe(h + 52, static_cast<uint64_t>(channels_), 4);
    putLe(h + 56, rate_, 4);
    putLe(h + 60, 1, 4);
    putLe(h + 64, samples, 8);
    putLe(h + 72, kDsfBlock, 4);
    putLe(h + 76, 0, 4);
    std::memcpy(h + 80, "data", 4);
    putLe(h + 84, dataEnd - 80, 8);
    if (std::fseek(f_, 0, SEEK_SET) != 0 || std::fwrite(h, 1, sizeof h, f_) != sizeof h ||
        std::fseek(f_, 0, SEEK_END) != 0) {
        fail();
        return false;
    }
    return true;
}

// The file cut back to the block groups that reached the disk whole, under a header that says so.
bool DsdWriter::salvageDsf(uint64_t samples) {
    std::clearerr(f_);
    const uint64_t group = uint64_t(kDsfBlock) * static_cast<uint64_t>(channels_);
    struct stat st {};
    // The file may have ended up shorter than the count of groups suggests. In stereo with
    // 4096-byte blocks, 20000 bytes after the header hold 2 groups, and the file is cut to 92 +
    // 16384 = 16476 bytes.
    if (::fstat(::fileno(f_), &st) == 0 && st.st_size >= 92)
        groups_ = std::min<uint64_t>(groups_, (static_cast<uint64_t>(st.st_size) - 92) / group);
    const uint64_t dataEnd = 92 + groups_ * group;
    if (::ftruncate(::fileno(f_), static_cast<off_t>(dataEnd)) != 0) return false;
    const std::string reason = failure_;
    const bool ok = writeDsfHeader(dataEnd, 0, std::min(samples, groups_ * kDsfBlock * 8), dataEnd);
    failure_ = reason;
    // The rescued file is readable but incomplete, so the writer stays failed; the return value
    // merely says whether the rescue worked.
    ok_ = false;
    return ok && std::fflush(f_) == 0;
}

// Makes the header match the whole groups written so far, so a DSF file can be read up to this
// point if the program ends early. Bytes still waiting in pending_ are not counted. For DFF this
// does nothing, as its sizes are set in finish().
bool DsdWriter::sync() {
    if (!f_ || done_ || dff_) return ok_;
    if (!ok_) {
        salvageDsf(groups_ * kDsfBlock * 8);
        return false;
    }
    const uint64_t dataEnd = 92 + groups_ * kDsfBlock * static_cast<uint64_t>(channels_);
    return writeDsfHeader(dataEnd, 0, groups_ * kDsfBlock * 8, dataEnd);
}

// Writes one block per channel once they are full, or whatever is waiting when last is set. The
// channels fill in step, so pending_[0] speaks for the others. Blocks are emptied even after an
// error, which keeps the loop in write() moving.
bool DsdWriter::flushDsfBlock(bool last) {
    if (pending_.empty() || pending_[0].empty()) return true;
    if (!last && pending_[0].size() < kDsfBlock) return true;
    bool whole = ok_;
    for (auto& p : pending_) {
        // Pads a short last block with zeros; the sample count in the header tells readers where
        // the audio ends.
        p.resize(kDsfBlock, 0);
        for (uint8_t& b : p) b = kBitReverse[b];
        if (ok_ && std::fwrite(p.data(), 1, p.size(), f_) != p.size()) {
            fail();
            whole = false;
        }
        p.clear();
    }
    // Counted when each channel's block was written without error, because salvageDsf and sync
    // take this number as the extent of usable data.
    if (whole) ++groups_;
    return ok_;
}

// Takes n bytes per channel, with one pointer per channel and the first bit in time at the MSB.
// DFF data goes out interleaved at once; DSF data is collected until a block group is full.
bool DsdWriter::write(const std::vector<const uint8_t*>& bytes, size_t n) {
    if (!f_ || done_) return false;
    if (dff_) {
        scratch_.resize(n * static_cast<size_t>(channels_));
        for (size_t i = 0; i < n; ++i)
            for (int c = 0; c < channels_; ++c) scratch_[i * channels_ + c] = bytes[c][i];
        if (ok_ && std::fwrite(scratch_.data(), 1, scratch_.size(), f_) != scratch_.size()) fail();
    } else {
        size_t done = 0;
        while (done < n) {
            const size_t room = kDsfBlock - pending_[0].size();
            const size_t k = std::min(room, n - done);
            for (int c = 0; c < channels_; ++c)
                pending_[c].insert(pending_[c].end(), bytes[c] + done, bytes[c] + done + k);
            done += k;
            if (pending_[0].size() == kDsfBlock) flushDsfBlock(false);
        }
    }
    written_ += n;
    return ok_;
}

// Closes the headers but leaves the stream open for the destructor. A second call changes nothing
// and returns the earlier result. samples can shorten the last DSF byte or block but is limited to
// what was written; DFF states its length in whole bytes.
bool DsdWriter::finish(uint64_t samples, const Tags& tags) {
    if (!f_ || done_) return ok_;
    if (samples > written_ * 8) samples = written_ * 8;
    if (dff_) {
        done_ = true;
        const uint64_t dataBytes = written_ * channels_;
        // Pads the data chunk to an even length; the pad is left out of dataBytes, which becomes
        // the chunk size.
        if (ok_ && (dataBytes & 1) && std::fputc(0, f_) == EOF) fail();
        // Artist and title chunks, always present (empty texts allowed).
        std::vector<uint8_t> diin;
        // Appends one text chunk: a text of 3 characters gets the size 4 + 3 = 7 and a pad byte,
        // 20 bytes in all with the header. The added 4 does not alter whether the size is odd, so
        // testing the text length is enough.
        auto sub = [&](const char* id, const std::string& text) {
            uint8_t b[8];
            diin.insert(diin.end(), id, id + 4);
            putBe(b, 4 + text.size(), 8);
            diin.insert(diin.end(), b, b + 8);
            putBe(b, text.size(), 4);
            diin.insert(diin.end(), b, b + 4);
            diin.insert(diin.end(), text.begin(), text.end());
            if (text.size() & 1) diin.push_back(0);
        };
        sub("DIAR", tags.artist);
        sub("DITI", tags.title);
        uint8_t hd[12];
        std::memcpy(hd, "DIIN", 4);
        putBe(hd + 4, diin.size(), 8);
        if (ok_ && (std::fwrite(hd, 1, 12, f_) != 12 || std::fwrite(diin.data(), 1, diin.size(), f_) != diin.size()))
            fail();
        const long end = std::ftell(f_);
        // Patch FRM8 and the DSD chunk sizes.
        uint8_t b[8];
        // Offset of the DSD chunk header written by open(): 118 for stereo, so its size field is
        // at 122.
        const long dsdHdr = 16 + 16 + 12 + 4 + 16 + 12 + (2 + 4 * channels_) + 12 + 20;
        // The form size does not include the 12 bytes of its own id and size.
        putBe(b, static_cast<uint64_t>(end) - 12, 8);
        if (ok_ && (std::fseek(f_, 4, SEEK_SET) != 0 || std::fwrite(b, 1, 8, f_) != 8)) fail();
        putBe(b, dataBytes, 8);
        if (ok_ && (std::fseek(f_, dsdHdr + 4, SEEK_SET) != 0 || std::fwrite(b, 1, 8, f_) != 8)) fail();
        if (ok_ && std::fflush(f_) != 0) fail();
        return ok_;
    }
    // The waiting bytes must go out before done_ is set and the file position is taken, as that
    // position marks the end of the audio.
    flushDsfBlock(true);
    done_ = true;
    if (!ok_) {
        salvageDsf(samples);
        return false;
    }
    const long dataEnd = std::ftell(f_);
    const std::vector<uint8_t> id3 = buildId3(tags);
    if (!id3.empty() && std::fwrite(id3.data(), 1, id3.size(), f_) != id3.size()) {
        fail();
        // Cuts a partly written tag off again, so the file ends with whole audio blocks and its
        // header names no tag.
        salvageDsf(samples);
        return false;
    }
    const long total = std::ftell(f_);
    // The tag begins right where the audio ends; without one the pointer is 0, which openDsf takes
    // as no tag. The header comes last, when both positions are known.
    if (!writeDsfHeader(static_cast<uint64_t>(total), id3.empty() ? 0 : static_cast<uint64_t>(dataEnd), samples,
                        static_cast<uint64_t>(dataEnd)) ||
        std::fflush(f_) != 0) {
        fail();
        return false;
    }
    return true;
}

}  // namespace qe
