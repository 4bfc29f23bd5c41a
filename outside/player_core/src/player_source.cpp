/*
 * Turns an audio file into interleaved little-endian frames in whatever container the output
 * accepted. openAudioSource picks the reader by extension: ".dsf" goes to a parser that packs DSD
 * bits into DoP frames, a few other extensions are refused by name, and the rest is left to
 * libsndfile. Both readers are forward-only: the caller picks one of containers(), then calls read
 * with it until it returns 0. Each source owns its open file and closes it when destroyed.
 */
#include "player_source.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace qarn::player {

namespace {

// Gives ".dsf" for "Song.DSF". A dot before the last separator belongs to a folder, so "/a.b/song"
// has no extension. Only ASCII letters are lowered, whatever the locale.
std::string lowerExtension(const std::string& path) {
    size_t dot = path.rfind('.');
    size_t sep = path.find_last_of("/\\");
    if (dot == std::string::npos || (sep != std::string::npos && dot < sep)) return {};
    std::string ext = path.substr(dot);
    for (char& ch : ext) ch = char(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    return ext;
}

// Writes the low bytes first and drops the rest: 0x123456 with 3 bytes becomes 56 34 12.
void putLE(std::vector<unsigned char>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

class SndfileSource final : public AudioSource {
public:
    SndfileSource(SNDFILE* f, const SF_INFO& info) : file_(f), info_(info) {
        // Float files read as integers are scaled, not clipped.
        sf_command(file_, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
        // Picks the smallest container that holds the stored samples: 8-bit goes into 16 and
        // 20-bit ALAC into 24. Float files and formats not listed are decoded as 32-bit float.
        switch (info_.format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_S8:
        case SF_FORMAT_PCM_U8:
        case SF_FORMAT_PCM_16:
        case SF_FORMAT_ALAC_16: native_ = {16, false}; break;
        case SF_FORMAT_PCM_24:
        case SF_FORMAT_ALAC_20:
        case SF_FORMAT_ALAC_24: native_ = {24, false}; break;
        case SF_FORMAT_PCM_32:
        case SF_FORMAT_ALAC_32: native_ = {32, false}; break;
        default: native_ = {32, true}; break;
        }
    }
    ~SndfileSource() override { sf_close(file_); }

    int rate() const override { return info_.samplerate; }
    int channels() const override { return info_.channels; }
    uint64_t totalFrames() const override { return info_.frames > 0 ? uint64_t(info_.frames) : 0; }
    bool isDop() const override { return false; }
    std::string describe() const override {
        return native_.isFloat ? "float PCM" : std::to_string(native_.bits) + "-bit PCM";
    }
    // The file's own container leads, then integers from wide to narrow. A 24-bit file gives 24,
    // 32, 16, float; a float file gives float, 32, 24, 16.
    std::vector<Container> containers() const override {
        std::vector<Container> list{native_};
        for (int b : {32, 24, 16})
            if (native_.isFloat || b != native_.bits) list.push_back({b, false});
        if (!native_.isFloat) list.push_back({32, true});
        return list;
    }
    size_t read(std::vector<unsigned char>& out, size_t maxFrames, Container c) override {
        size_t samples = maxFrames * size_t(info_.channels);
        sf_count_t got = 0;
        if (c.isFloat) {
            floats_.resize(samples);
            got = sf_readf_float(file_, floats_.data(), sf_count_t(maxFrames));
            for (size_t i = 0; i < size_t(got) * size_t(info_.channels); ++i) {
                // The bit pattern is copied through an integer, so the bytes come out
                // little-endian on any host.
                uint32_t bitsOf;
                std::memcpy(&bitsOf, &floats_[i], 4);
                putLE(out, bitsOf, 4);
            }
        } else {
            ints_.resize(samples);
            // libsndfile scales integer reads to the full 32-bit range, so the sample sits in the
            // top bits. For 16 bits, 0x12340000 is shifted right by 16 and stored as 34 12;
            // narrowing cuts the low bits without dither.
            got = sf_readf_int(file_, ints_.data(), sf_count_t(maxFrames));
            int bytes = c.bits / 8;
            for (size_t i = 0; i < size_t(got) * size_t(info_.channels); ++i)
                putLE(out, uint32_t(ints_[i]) >> (32 - c.bits), bytes);
        }
        return got > 0 ? size_t(got) : 0;
    }

private:
    SNDFILE* file_;
    SF_INFO info_;
    Container native_{16, false};
    // Scratch buffers, kept between reads to save an allocation per chunk.
    std::vector<int> ints_;
    std::vector<float> floats_;
};

uint64_t readLE(const unsigned char* p, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// Swaps nibbles, then bit pairs, then single bits: 0x13 becomes 0x31, 0xC4 and finally 0xC8.
unsigned char reverseBits(unsigned char b) {
    b = static_cast<unsigned char>((b & 0xF0) >> 4 | (b & 0x0F) << 4);
    b = static_cast<unsigned char>((b & 0xCC) >> 2 | (b & 0x33) << 2);
    b = static_cast<unsigned char>((b & 0xAA) >> 1 | (b & 0x55) << 1);
    return b;
}

// DSF: "DSD " header, "fmt " chunk, "data" chunk of per-channel blocks; played as DoP frames of
// 16 DSD bits per channel with the alternating 0x05/0xFA marker in the top byte.
class DsfSource final : public AudioSource {
public:
    static std::unique_ptr<AudioSource> open(const std::string& path, std::string& error) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) {
            error = "cannot open the file";
            return nullptr;
        }
        // The source owns the file before parsing starts, so a failed parse closes it on return.
        auto src = std::unique_ptr<DsfSource>(new DsfSource(f));
        if (!src->parse(error)) return nullptr;
        return src;
    }
    ~DsfSource() override { std::fclose(file_); }

    // Each DoP frame carries 16 DSD bits per channel, so 2822400 Hz is sent as 176400 frames per
    // second.
    int rate() const override { return int(fs_ / 16); }
    int channels() const override { return channels_; }
    uint64_t totalFrames() const override { return samples_ / 16; }
    bool isDop() const override { return true; }
    int dsdRate() const override { return int(fs_); }
    std::string describe() const override { return "DSF " + std::to_string(fs_) + " Hz as DoP"; }
    // The marker byte and 16 DSD bits need 24 bits, so a 16-bit container is not offered.
    std::vector<Container> containers() const override { return {{24, false}, {32, false}}; }

    size_t read(std::vector<unsigned char>& out, size_t maxFrames, Container c) override {
        size_t frames = 0;
        // A frame takes two bytes from each channel's block, so a 4096-byte block lasts 2048
        // frames.
        size_t framesPerBlock = block_ / 2;
        while (frames < maxFrames && done_ < totalFrames()) {
            if (pos_ >= framesPerBlock) {
                if (!nextGroup()) break;
            }
            // The run stops at whichever comes first: the caller's limit, the end of the block or
            // the end of the track.
            size_t n = std::min({maxFrames - frames, framesPerBlock - pos_, size_t(totalFrames() - done_)});
            for (size_t k = 0; k < n; ++k) {
                unsigned char marker = marker_ ? 0xFA : 0x05;
                // The marker is the same for all channels of a frame and flips per frame. Its
                // state lives in the object, because the alternation must not break between two
                // read calls.
                marker_ = !marker_;
                for (int ch = 0; ch < channels_; ++ch) {
                    // The channels' blocks lie one after another. With 4096-byte blocks, frame 10
                    // of channel 1 starts at byte 4096 + 20 = 4116.
                    const unsigned char* p = group_.data() + size_t(ch) * block_ + 2 * (pos_ + k);
                    // DoP wants the oldest bit on top, so files that store it lowest have each
                    // byte reversed.
                    unsigned char older = lsbFirst_ ? reverseBits(p[0]) : p[0];
                    unsigned char newer = lsbFirst_ ? reverseBits(p[1]) : p[1];
                    // In 32 bits the DoP word fills the upper three bytes, and the lowest one is
                    // zero.
                    if (c.bits == 32) out.push_back(0);
                    out.push_back(newer);
                    out.push_back(older);
                    out.push_back(marker);
                }
            }
            pos_ += n;
            done_ += n;
            frames += n;
        }
        return frames;
    }

private:
    explicit DsfSource(std::FILE* f) : file_(f) {}

    // Reads the headers in file order and leaves the file at the first data block, where nextGroup
    // carries on.
    bool parse(std::string& error) {
        unsigned char head[28], fmt[52], data[12];
        if (std::fread(head, 1, 28, file_) != 28 || std::memcmp(head, "DSD ", 4) != 0 ||
            std::fread(fmt, 1, 52, file_) != 52 || std::memcmp(fmt, "fmt ", 4) != 0) {
            error = "not a DSF file";
            return false;
        }
        uint64_t fmtSize = readLE(fmt + 4, 8);
        channels_ = int(readLE(fmt + 24, 4));
        fs_ = uint32_t(readLE(fmt + 28, 4));
        uint32_t bits = uint32_t(readLE(fmt + 32, 4));
        samples_ = readLE(fmt + 36, 8);
        block_ = uint32_t(readLE(fmt + 44, 4));
        // These limits protect later arithmetic: a block of 0 would divide by zero, an odd one
        // would split a frame, and a rate not divisible by 16 has no whole DoP rate.
        if (fmtSize < 52 || channels_ < 1 || channels_ > 6 || fs_ < 16 * 8000 || fs_ % 16 != 0 ||
            (bits != 1 && bits != 8) || block_ == 0 || block_ % 2 != 0 || block_ > (1u << 20)) {
            error = "unsupported DSF format";
            return false;
        }
        lsbFirst_ = bits == 1;
        // The chunk may be longer than the 52 bytes read; the surplus is skipped to reach the data
        // chunk.
        if (fmtSize > 52 && std::fseek(file_, long(fmtSize - 52), SEEK_CUR) != 0) {
            error = "truncated DSF file";
            return false;
        }
        if (std::fread(data, 1, 12, file_) != 12 || std::memcmp(data, "data", 4) != 0) {
            error = "DSF file without a data chunk";
            return false;
        }
        uint64_t dataBytes = readLE(data + 4, 8);
        // The stored size counts the 12-byte chunk header itself.
        dataBytes = dataBytes >= 12 ? dataBytes - 12 : 0;
        // Never play beyond the data that is there.
        uint64_t groups = dataBytes / (uint64_t(block_) * uint64_t(channels_));
        // Only whole groups count. 81920 data bytes in two channels of 4096-byte blocks are 10
        // groups, so at most 10 * 4096 * 8 = 327680 samples per channel.
        samples_ = std::min<uint64_t>(samples_, groups * uint64_t(block_) * 8);
        group_.resize(size_t(block_) * size_t(channels_));
        pos_ = block_ / 2;  // forces the first group to be read
        return true;
    }

    // Loads one block for every channel at once. False means no byte was left, which makes read
    // return the frames it has.
    bool nextGroup() {
        size_t got = std::fread(group_.data(), 1, group_.size(), file_);
        if (got == 0) return false;
        std::fill(group_.begin() + long(got), group_.end(), 0x69);  // DSD silence for a short tail
        pos_ = 0;
        return true;
    }

    std::FILE* file_;
    int channels_ = 0;
    uint32_t fs_ = 0;
    uint64_t samples_ = 0;
    uint32_t block_ = 0;
    bool lsbFirst_ = true;
    std::vector<unsigned char> group_;
    size_t pos_ = 0;
    uint64_t done_ = 0;
    bool marker_ = false;
};

}  // namespace

std::unique_ptr<AudioSource> openAudioSource(const std::string& path, std::string& error) {
    std::string ext = lowerExtension(path);
    if (ext == ".dsf") return DsfSource::open(path, error);
    if (ext == ".dff" || ext == ".dst" || ext == ".wsd" || ext == ".iso") {
        error = "this player does not play " + ext + " files (DSF and PCM files only)";
        return nullptr;
    }
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f) {
        // With a null handle, sf_strerror reports why the last open failed.
        error = sf_strerror(nullptr);
        return nullptr;
    }
    // A bad channel count or rate is caught here, while the handle still has no owner and must be
    // closed by hand.
    if (info.channels < 1 || info.channels > 64 || info.samplerate <= 0) {
        sf_close(f);
        error = "unsupported channel count or rate";
        return nullptr;
    }
    return std::make_unique<SndfileSource>(f, info);
}

}  // namespace qarn::player
