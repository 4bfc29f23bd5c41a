/*
 * Turns an audio file into one vector of doubles per channel and measures a steady tone in such a
 * vector. The loader looks at the first four bytes: DSD containers go to the two readers here, and
 * the rest goes to libsndfile. Both DSD readers gather plain bytes per channel and hand them to a
 * shared decimator, so the measurement sees ordinary samples whatever the source was. The
 * measurement windows a stretch of the signal, transforms it and sums the power of groups of bins.
 * No state is kept between calls.
 */
#include "audio_inspect.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace inspect {
namespace {

// Little-endian, as DSF stores its numbers: bytes 01 02 give 0x0201.
uint64_t le(const uint8_t* p, int n) {
    uint64_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}
// Big-endian, as DFF stores its numbers: bytes 01 02 give 0x0102.
uint64_t be(const uint8_t* p, int n) {
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | p[i];
    return v;
}

// Reads at most cap bytes and shrinks d to what the file holds. A file shorter than cap is no
// failure, so callers check the size themselves.
bool readAll(const std::string& path, std::vector<uint8_t>& d, size_t cap) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    f.seekg(0, std::ios::end);
    const size_t n = std::min<size_t>(static_cast<size_t>(f.tellg()), cap);
    f.seekg(0);
    d.resize(n);
    f.read(reinterpret_cast<char*>(d.data()), static_cast<std::streamsize>(n));
    return static_cast<bool>(f) || f.gcount() == static_cast<std::streamsize>(n);
}

// Fourth-order CIC from the bit stream down by r; exact in wrapping integer arithmetic.
struct Cic {
    // Four integrators and the previous inputs of four comb stages. Unsigned, because the
    // integrators overflow in normal use and the comb differences cancel the wraps.
    uint64_t i1 = 0, i2 = 0, i3 = 0, i4 = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    int count = 0;
    // Takes one bit as +1 or -1 and sets out on each r-th call, when it returns true. The filter's
    // gain is r to the fourth, 4096 for r = 8. Dividing by it gives the mean level, and the factor
    // 2 makes a mean of 0.5 read as 1.0.
    bool push(int bit, int r, double& out) {
        i1 += static_cast<uint64_t>(bit ? 1 : -1);
        i2 += i1;
        i3 += i2;
        i4 += i3;
        if (++count < r) return false;
        count = 0;
        uint64_t y = i4, t;
        t = y;
        y -= c1;
        c1 = t;
        t = y;
        y -= c2;
        c2 = t;
        t = y;
        y -= c3;
        c3 = t;
        t = y;
        y -= c4;
        c4 = t;
        out = static_cast<double>(static_cast<int64_t>(y)) / std::pow(static_cast<double>(r), 4) * 2.0;
        return true;
    }
};

// Walks the frames of an ID3v2 tag at start and returns the text of the first one named id.
// Without a tag there the result is empty; start 0 in a DSF file finds the "DSD " mark and ends
// the same way.
std::string id3Text(const std::vector<uint8_t>& d, size_t start, const char* id) {
    if (start + 10 > d.size() || std::memcmp(&d[start], "ID3", 3) != 0) return {};
    size_t pos = start + 10;
    while (pos + 10 <= d.size()) {
        const uint8_t* f = &d[pos];
        // Sizes carry seven bits per byte: 00 00 01 05 is 1 * 128 + 5 = 133.
        const size_t n = static_cast<size_t>(f[4] & 0x7f) << 21 | static_cast<size_t>(f[5] & 0x7f) << 14 |
                         static_cast<size_t>(f[6] & 0x7f) << 7 | (f[7] & 0x7f);
        // A zero where a frame name should begin is the padding after the last frame.
        if (f[0] == 0 || pos + 10 + n > d.size()) break;
        // The text starts at 11, after the ten header bytes and one byte for the text encoding,
        // which is not interpreted.
        if (std::memcmp(f, id, 4) == 0 && n >= 1) return std::string(reinterpret_cast<const char*>(f + 11), n - 1);
        pos += 10 + n;
    }
    return {};
}

// Brings each channel down to eight times 44100 or 48000. For 2822400 the family is 44100, r is
// 2822400 / 352800 = 8 and the new rate 352800. The samples argument counts bits per channel, so
// padding in the last byte stays out.
void decimate(Audio& a, const std::vector<std::vector<uint8_t>>& bytes, uint64_t samples, bool lsbFirst) {
    const uint32_t family = a.dsdRate % 44100 == 0 ? 44100 : 48000;
    const int r = static_cast<int>(a.dsdRate / (8 * family));
    a.rate = 8.0 * family;
    a.ch.assign(bytes.size(), {});
    for (size_t c = 0; c < bytes.size(); ++c) {
        // A fresh filter for each channel, since its sums belong to one bit stream.
        Cic cic;
        double v;
        uint64_t n = 0;
        for (uint8_t b : bytes[c])
            for (int i = 0; i < 8 && n < samples; ++i, ++n) {
                const int bit = lsbFirst ? (b >> i) & 1 : (b >> (7 - i)) & 1;
                if (cic.push(bit, r, v)) a.ch[c].push_back(v);
            }
    }
}

// Reads a DSF file at fixed offsets: 28 bytes of file header, 52 of format chunk and 12 of data
// header put the first sample byte at 92.
bool loadDsf(const std::vector<uint8_t>& d, Audio& a, std::string& err, double maxSeconds) {
    if (d.size() < 92 || std::memcmp(&d[28], "fmt ", 4) != 0 || std::memcmp(&d[80], "data", 4) != 0) {
        err = "not a DSF file this inspector reads";
        return false;
    }
    a.kind = "dsf";
    a.channels = static_cast<int>(le(&d[52], 4));
    a.dsdRate = static_cast<uint32_t>(le(&d[56], 4));
    a.dsdSamples = le(&d[64], 8);
    const uint64_t block = le(&d[72], 4);
    const uint64_t meta = le(&d[20], 8);
    if (a.channels < 1 || a.channels > 6 || block != 4096 || a.dsdRate == 0) {
        err = "DSF header out of range";
        return false;
    }
    a.title = id3Text(d, static_cast<size_t>(meta), "TIT2");
    a.artist = id3Text(d, static_cast<size_t>(meta), "TPE1");
    const uint64_t want = std::min<uint64_t>(a.dsdSamples, static_cast<uint64_t>(maxSeconds * a.dsdRate));
    std::vector<std::vector<uint8_t>> bytes(static_cast<size_t>(a.channels));
    // Rounded up, so that a last partly used byte is read too; decimate stops at the exact bit.
    const size_t per = static_cast<size_t>((want + 7) / 8);
    for (size_t i = 0; i < per; ++i) {
        const size_t blk = i / 4096, off = i % 4096;
        for (int c = 0; c < a.channels; ++c) {
            // Channels alternate in blocks of 4096 bytes. In stereo, byte 5000 of channel 1 has
            // blk 1 and off 904, so p is 92 + 3 * 4096 + 904 = 13284.
            const size_t p = 92 + (blk * a.channels + c) * 4096 + off;
            if (p >= d.size()) {
                err = "DSF data shorter than its sample count";
                return false;
            }
            bytes[c].push_back(d[p]);
        }
    }
    decimate(a, bytes, want, true);
    return true;
}

// Walks the chunks in file order and judges what it found only afterwards, so properties, data and
// titles may come in a different order.
bool loadDff(const std::vector<uint8_t>& d, Audio& a, std::string& err, double maxSeconds) {
    a.kind = "dff";
    // The first chunk follows the 16 bytes of FRM8, size and form type. No chunk body can begin at
    // 0, so dataPos 0 means no data was seen.
    size_t pos = 16, dataPos = 0, dataSize = 0;
    while (pos + 12 <= d.size()) {
        const uint64_t n = be(&d[pos + 4], 8);
        const size_t body = pos + 12;
        if (std::memcmp(&d[pos], "PROP", 4) == 0) {
            // Four bytes of property type come before the nested chunks.
            size_t p = body + 4;
            while (p + 12 <= body + n && p + 12 <= d.size()) {
                const uint64_t m = be(&d[p + 4], 8);
                if (std::memcmp(&d[p], "FS  ", 4) == 0) a.dsdRate = static_cast<uint32_t>(be(&d[p + 12], 4));
                if (std::memcmp(&d[p], "CHNL", 4) == 0) a.channels = static_cast<int>(be(&d[p + 12], 2));
                // Chunks are padded to an even length: a body of 5 bytes moves p by 12 + 5 + 1 =
                // 18.
                p += 12 + m + (m & 1);
            }
        } else if (std::memcmp(&d[pos], "DSD ", 4) == 0) {
            dataPos = body;
            // Limited to the bytes present, so a file cut short still yields the samples it has.
            dataSize = static_cast<size_t>(std::min<uint64_t>(n, d.size() - body));
        } else if (std::memcmp(&d[pos], "DIIN", 4) == 0) {
            size_t p = body;
            while (p + 16 <= body + n && p + 16 <= d.size()) {
                const uint64_t m = be(&d[p + 4], 8);
                const size_t len = static_cast<size_t>(be(&d[p + 12], 4));
                std::string text(reinterpret_cast<const char*>(&d[p + 16]), std::min(len, d.size() - p - 16));
                if (std::memcmp(&d[p], "DIAR", 4) == 0) a.artist = text;
                if (std::memcmp(&d[p], "DITI", 4) == 0) a.title = text;
                p += 12 + m + (m & 1);
            }
        }
        pos = body + n + (n & 1);
    }
    if (a.channels < 1 || a.dsdRate == 0 || dataPos == 0) {
        err = "DFF without FS, CHNL or DSD chunk";
        return false;
    }
    // DFF interleaves single bytes by channel, and each byte holds eight samples.
    a.dsdSamples = dataSize / a.channels * 8;
    const uint64_t want = std::min<uint64_t>(a.dsdSamples, static_cast<uint64_t>(maxSeconds * a.dsdRate));
    std::vector<std::vector<uint8_t>> bytes(static_cast<size_t>(a.channels));
    for (size_t i = 0; i < want / 8; ++i)
        for (int c = 0; c < a.channels; ++c) bytes[c].push_back(d[dataPos + i * a.channels + c]);
    decimate(a, bytes, want, false);
    return true;
}

// In-place radix-2 transform, unscaled; the size must be a power of two.
void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    // Puts the input into bit-reversed order, with j as the mirror of i: for n = 8, index 1 trades
    // places with 4. The test i < j swaps each pair once.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * M_PI / static_cast<double>(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1;
            for (size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k], v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wk *= w;
            }
        }
    }
}

}  // namespace

// Clears a first, so nothing of an earlier file remains. On failure err is set, but a may be
// partly filled.
bool load(const std::string& path, Audio& a, std::string& err, double maxSeconds) {
    a = Audio{};
    std::vector<uint8_t> head;
    if (!readAll(path, head, 4)) {
        err = "cannot read " + path;
        return false;
    }
    // Four bytes decide the reader, so a large PCM file is not pulled into memory just to be
    // recognised.
    if (head.size() == 4 && (std::memcmp(head.data(), "DSD ", 4) == 0 || std::memcmp(head.data(), "FRM8", 4) == 0)) {
        std::vector<uint8_t> d;
        readAll(path, d, static_cast<size_t>(1) << 31);
        return head[0] == 'D' ? loadDsf(d, a, err, maxSeconds) : loadDff(d, a, err, maxSeconds);
    }
    SF_INFO info{};
    SNDFILE* sf = sf_open(path.c_str(), SFM_READ, &info);
    if (!sf) {
        // With no handle, sf_strerror reports why the open failed.
        err = std::string("libsndfile: ") + sf_strerror(nullptr);
        return false;
    }
    a.kind = "pcm";
    a.rate = info.samplerate;
    a.channels = info.channels;
    const sf_count_t want = std::min<sf_count_t>(info.frames, static_cast<sf_count_t>(maxSeconds * info.samplerate));
    std::vector<double> buf(static_cast<size_t>(want * info.channels));
    const sf_count_t got = sf_readf_double(sf, buf.data(), want);
    sf_close(sf);
    a.ch.assign(static_cast<size_t>(info.channels), {});
    for (sf_count_t i = 0; i < got; ++i)
        for (int c = 0; c < info.channels; ++c) a.ch[c].push_back(buf[static_cast<size_t>(i * info.channels + c)]);
    return true;
}

// Measures the largest power-of-two stretch that fits the middle 80 %, up to 262144 samples. 48000
// samples leave 38400, so n is 32768 and a bin is 1.46 Hz wide at 48 kHz.
Tone measure(const std::vector<double>& x, double rate, double freq) {
    Tone t;
    const size_t skip = x.size() / 10;
    size_t n = 1;
    while (n * 2 <= x.size() - 2 * skip && n < (1u << 18)) n *= 2;
    // Too short to measure; the caller gets the default Tone with its level of -999.
    if (n < 1024) return t;
    std::vector<std::complex<double>> a(n);
    double wsum2 = 0;
    for (size_t i = 0; i < n; ++i) {
        // Seven-term Blackman-Harris: side lobes below -180 dB, so leakage does not pass for noise.
        static const double c[7] = {0.27105140069342, -0.43329793923448, 0.21812299954311, -0.06592544638803,
                                    0.01081174209837, -0.00077658482522, 0.00001388721735};
        const double p = 2 * M_PI * static_cast<double>(i) / static_cast<double>(n - 1);
        double w = 0;
        for (int k = 0; k < 7; ++k) w += c[k] * std::cos(k * p);
        a[i] = x[skip + i] * w;
        wsum2 += w * w;
    }
    fft(a);
    const double binHz = rate / static_cast<double>(n);
    auto power = [&](size_t k) { return std::norm(a[k]); };
    // The window spreads a tone over about seven bins to each side, so 12 takes in the whole peak
    // even when the tone lies between two bins.
    const int lobe = 12;
    // Sums the power around f into p and returns the bin range, which the noise sum later leaves
    // out. Bin 0 is skipped, so a constant offset does not count.
    auto band = [&](double f, double& p) -> std::pair<long, long> {
        const long k = std::lround(f / binHz);
        p = 0;
        for (long i = std::max(1L, k - lobe); i <= k + lobe && i < static_cast<long>(n / 2); ++i)
            p += power(static_cast<size_t>(i));
        return {k - lobe, k + lobe};
    };
    double ptone;
    std::vector<std::pair<long, long>> excluded{band(freq, ptone)};
    double pharm = 0;
    for (int h = 2; h <= 5; ++h) {
        // A tone of 8000 Hz has its second harmonic counted at 16000, while the third at 24000
        // ends the loop.
        if (freq * h >= std::min(20000.0, rate / 2)) break;
        double p;
        excluded.push_back(band(freq * h, p));
        pharm += p;
    }
    double pnoise = 0;
    const long lo = std::lround(20.0 / binHz), hi = std::lround(std::min(20000.0, rate / 2 - binHz) / binHz);
    for (long k = lo; k <= hi; ++k) {
        bool ex = false;
        for (auto [a0, a1] : excluded) ex = ex || (k >= a0 && k <= a1);
        if (!ex) pnoise += power(static_cast<size_t>(k));
    }
    // A sine of amplitude A leaves A * A * n * wsum2 / 4 in its peak, so this yields A squared
    // whatever n is. The 1e-300 keeps the logarithm finite on silence, which reads as -3000 dB.
    t.levelDb = 10 * std::log10(4.0 * ptone / (static_cast<double>(n) * wsum2) + 1e-300);
    t.noiseDbc = 10 * std::log10((pnoise + 1e-300) / (ptone + 1e-300));
    t.thdDbc = 10 * std::log10((pharm + 1e-300) / (ptone + 1e-300));
    return t;
}

}  // namespace inspect
