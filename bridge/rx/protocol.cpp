/*
 * Converts packet headers, Open payloads and Meta payloads between bytes and structs, and decides
 * whether an announced format is playable. An incoming datagram goes through parseHeader first,
 * and its payload is read by the Open or Meta parser only after that returned Ok. Parsing an Open
 * does not judge its values; openFormatProblem does that as a separate step. The functions share
 * no mutable state, so they need no lock.
 */
#include "protocol.h"

#include "log.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace qarn_bridge_rx {

namespace {

// Integers are written byte by byte, lowest byte first, so neither the host's byte order nor the
// pointer's alignment matters: 0x0102 becomes 02 01.
void putU16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void putU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
void putU64(uint8_t* p, uint64_t v) {
    for (int i = 0; i < 8; ++i) p[i] = uint8_t(v >> (8 * i));
}
uint16_t getU16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t getU32(const uint8_t* p) {
    // Each byte is widened to unsigned before its shift; a top byte of 0x80 or more would
    // otherwise be shifted into the sign bit of an int.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint64_t getU64(const uint8_t* p) { return uint64_t(getU32(p)) | (uint64_t(getU32(p + 4)) << 32); }

}  // namespace

// 32-bit FNV-1a: XOR comes before the multiplication, which wraps modulo 2^32. Swapping the two
// steps would give other sums and break the match with the peer. Empty input returns kFnvBasis.
uint32_t fnv1a(const uint8_t* data, size_t size) {
    uint32_t h = kFnvBasis;
    for (size_t i = 0; i < size; ++i) {
        h ^= data[i];
        h *= 16777619u;
    }
    return h;
}

double bytesPerSecond(const StreamFormat& f) {
    if (f.frameBytes == 0) return 0.0;
    // For native DSD the rate counts bits per channel, and one frame holds f.bits of them per
    // channel. With 2-byte frames of 8 bits at 2822400 Hz this gives 2 * 2822400 / 8 = 705600
    // bytes per second.
    if (f.isNativeDsd() && f.bits != 0) return double(f.frameBytes) * double(f.rate) / double(f.bits);
    return double(f.frameBytes) * double(f.rate);
}

// Writes exactly kHeaderBytes without a capacity check, so the caller must provide the room. The
// checksum is taken from h as it stands and must be computed beforehand.
void writeHeader(const PacketHeader& h, uint8_t* out) {
    putU32(out, kMagic);
    out[4] = h.version;
    out[5] = h.type;
    out[6] = h.flags;
    out[7] = 0;
    putU32(out + 8, h.session);
    putU64(out + 12, h.seq);
    putU16(out + 20, h.length);
    putU16(out + 22, 0);
    putU32(out + 24, h.checksum);
}

// Returns the total packet size, or 0 when nothing was written: a 2-byte payload gives 30.
size_t writePacket(uint8_t type, uint8_t flags, uint32_t session, uint64_t seq, const void* payload, size_t length,
                   uint8_t* out, size_t capacity) {
    // The payload limit is tested first, so the addition cannot overflow and the length fits the
    // 16-bit header field.
    if (length > kMaxPayload || out == nullptr || capacity < length + kHeaderBytes) return 0;
    const uint8_t* p = static_cast<const uint8_t*>(payload);
    PacketHeader h;
    h.version = kVersion;
    h.type = type;
    h.flags = flags;
    h.session = session;
    h.seq = seq;
    h.length = uint16_t(length);
    // An empty payload carries the basis, which is what fnv1a returns for zero bytes, so
    // parseHeader accepts it.
    h.checksum = (length > 0 && p) ? fnv1a(p, length) : kFnvBasis;
    writeHeader(h, out);
    if (length > 0 && p) std::memcpy(out + kHeaderBytes, p, length);
    return length + kHeaderBytes;
}

// The order of the checks matters: the size is proved before a header field is read, and the
// length before the checksum runs over the payload. The outputs are written only on Ok, and
// *payload points into data, so it is valid only as long as that buffer.
PacketError parseHeader(const uint8_t* data, size_t size, PacketHeader* header, const uint8_t** payload) {
    if (data == nullptr || size < kHeaderBytes) return PacketError::Short;
    if (getU32(data) != kMagic) return PacketError::BadMagic;
    if (data[4] != kVersion) return PacketError::BadVersion;
    // Types 1 to 6 pass, including Reserved3 and Reply; the receiver's switch ignores those two.
    if (data[5] == 0 || data[5] > 6) return PacketError::UnknownType;
    const uint16_t length = getU16(data + 20);
    if (length > kMaxPayload) return PacketError::TooLarge;
    // Bytes beyond the announced length are tolerated and ignored.
    if (size < kHeaderBytes + length) return PacketError::Short;
    const uint32_t sum = getU32(data + 24);
    // The sum covers the payload only, not the header fields.
    if (sum != fnv1a(data + kHeaderBytes, length)) return PacketError::Checksum;
    if (header) {
        header->version = data[4];
        header->type = data[5];
        header->flags = data[6];
        header->session = getU32(data + 8);
        header->seq = getU64(data + 12);
        header->length = length;
        header->checksum = sum;
    }
    if (payload) *payload = data + kHeaderBytes;
    return PacketError::Ok;
}

const char* packetErrorText(PacketError e) {
    switch (e) {
    case PacketError::Ok: return "ok";
    case PacketError::Short: return "short packet";
    case PacketError::BadMagic: return "bad magic";
    case PacketError::BadVersion: return "unsupported version";
    case PacketError::UnknownType: return "unknown type";
    case PacketError::TooLarge: return "payload too large";
    case PacketError::Checksum: return "checksum mismatch";
    }
    return "?";
}

bool parseOpenPayload(const uint8_t* p, size_t length, StreamFormat* out) {
    // A payload longer than 16 bytes is accepted and its tail is not read.
    if (p == nullptr || out == nullptr || length < 16) return false;
    out->rate = getU32(p);
    out->channels = p[4];
    out->bits = p[5];
    // Byte 6 is shared: bits 0 to 2 are the format flags and bits 3 to 6 the encoded channel
    // count, while bit 7 is dropped. 0x40 gives flags 0 and 8 encoded channels.
    out->flags = p[6] & 0x07;
    out->encodedChannels = (p[6] >> 3) & 0x0f;
    out->encoding = p[7];
    out->dsdRate = getU32(p + 8);
    out->frameBytes = getU32(p + 12);
    return true;
}

void writeOpenPayload(const StreamFormat& f, uint8_t out[16]) {
    putU32(out, f.rate);
    out[4] = f.channels;
    out[5] = f.bits;
    // Only four bits are kept for the encoded channel count, so 15 is the largest value that
    // survives the round trip.
    out[6] = uint8_t((f.flags & 0x07) | ((f.encodedChannels & 0x0f) << 3));
    out[7] = f.encoding;
    putU32(out + 8, f.dsdRate);
    putU32(out + 12, f.frameBytes);
}

// std::from_chars ignores the locale but accepts neither leading blanks nor a plus sign, so both
// are consumed by hand. Text after the number is ignored: "3.5s" gives 3.5.
double parseDecimal(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0.0;
    const char* first = text.data() + i;
    const char* last = text.data() + text.size();
    auto r = std::from_chars(first, last, value, std::chars_format::general);
    // from_chars leaves value unchanged when the number is out of range, so the direction is read
    // from the matched text: "1e-400" becomes 0 and "1e400" HUGE_VAL.
    if (r.ec == std::errc::result_out_of_range) {
        // atof gives HUGE_VAL on overflow and 0 on underflow.
        const std::string read(first, r.ptr);
        const bool underflow = read.find("e-") != std::string::npos || read.find("E-") != std::string::npos;
        value = underflow ? 0.0 : HUGE_VAL;
    } else if (r.ec != std::errc()) {
        value = 0.0;
    }
    return negative ? -value : value;
}

// Reads key=value lines into a fresh StreamMeta, so keys that are absent end up at their defaults
// rather than keeping earlier values. *out is touched only on success. Unknown keys and lines
// without '=' are skipped, and a repeated key takes its last value.
bool parseMetaPayload(const std::string& payload, StreamMeta* out) {
    if (out == nullptr) return false;
    StreamMeta m;
    bool any = false;
    size_t start = 0;
    while (start <= payload.size()) {
        size_t end = payload.find('\n', start);
        if (end == std::string::npos) end = payload.size();
        const std::string line = payload.substr(start, end - start);
        // Only the first '=' separates, so "title=a=b" gives the title "a=b".
        const size_t eq = line.find('=');
        if (eq != std::string::npos) {
            const std::string key = line.substr(0, eq);
            std::string value = line.substr(eq + 1);
            if (key == "title" || key == "artist" || key == "album" || key == "codec") {
                // An empty text does not count as content: a payload of just "title=" returns
                // false, and the receiver keeps the metadata it had.
                if (!value.empty()) any = true;
                std::string& field = key == "title"    ? m.title
                                     : key == "artist" ? m.artist
                                     : key == "album"  ? m.album
                                                       : m.codec;
                field = std::move(value);
            } else if (key == "dur") {
                m.duration = parseDecimal(value);
                // The key alone counts here, even when its number is unreadable and reads as 0.0.
                any = true;
            } else if (key == "pos") {
                m.position = parseDecimal(value);
                any = true;
            }
        }
        if (end == payload.size()) break;
        start = end + 1;
    }
    if (!any) return false;
    *out = std::move(m);
    return true;
}

std::string formatText(const StreamFormat& f) {
    // Native is tested before DSD because a native DSD stream has both flags set; DoP is the DSD
    // flag without the native one.
    const char* kind = f.isNative() ? "native DSD" : f.isDsd() ? "DoP" : f.isFloat() ? "float32" : "PCM";
    char suffix[64] = "";
    if (f.encoding != 0)
        formatC(suffix, sizeof suffix, " (passthrough encoded %uch)", f.encodedChannels ? f.encodedChannels : 2u);
    char text[160];
    formatC(text, sizeof text, "%u Hz %u ch %u-bit %s%s", f.rate, unsigned(f.channels), unsigned(f.bits), kind, suffix);
    return text;
}

std::string openFormatProblem(const StreamFormat& f) {
    char text[160];
    const unsigned channels = f.channelCount();
    if (channels > kMaxOpenChannels) {
        formatC(text, sizeof text, "声道数 %u 超出范围(最多 %u)", channels, kMaxOpenChannels);
        return text;
    }
    if (f.isNativeDsd()) {
        if (f.bits != 1 && f.bits != 8 && f.bits != 16 && f.bits != 32) {
            formatC(text, sizeof text, "native DSD 字宽 %u-bit 不可用(只收 1/8/16/32)", unsigned(f.bits));
            return text;
        }
        // A dsdRate of 0 means that only rate was given; otherwise both must lie within the
        // limits.
        const uint32_t bitRate = f.dsdRate ? f.dsdRate : f.rate;
        if (f.rate < kMinOpenRate || f.rate > kMaxDsdBitRate || bitRate < kMinOpenRate || bitRate > kMaxDsdBitRate) {
            formatC(text, sizeof text, "DSD 比特率 %u 超出范围(%u..%u)", f.rate, kMinOpenRate, kMaxDsdBitRate);
            return text;
        }
        // Native DSD frames are not compared with channels and width, but zero must be refused:
        // handleAudio divides by the frame size and drops all audio when it is 0.
        if (f.frameBytes == 0) return "帧长 0 B";
    } else {
        const bool widthOk = f.isFloat() ? f.bits == 32
                             : f.isDsd() ? f.bits == 24 || f.bits == 32
                                         : f.bits == 16 || f.bits == 24 || f.bits == 32;
        if (!widthOk) {
            formatC(text, sizeof text, "位深 %u-bit 不可用(%s)", unsigned(f.bits),
                    f.isFloat() ? "float 只收 32"
                    : f.isDsd() ? "DoP 只收 24/32"
                                : "PCM 只收 16/24/32");
            return text;
        }
        if (f.rate < kMinOpenRate || f.rate > kMaxPcmRate) {
            formatC(text, sizeof text, "采样率 %u Hz 超出范围(%u..%u)", f.rate, kMinOpenRate, kMaxPcmRate);
            return text;
        }
        // Samples must be tightly packed: 2 channels of 24 bits need 6 bytes, so a frame of 8 is
        // refused. A channel count of 0 is reckoned as 2.
        if (uint64_t(f.frameBytes) != uint64_t(channels) * (f.bits / 8u)) {
            formatC(text, sizeof text, "帧长 %u B 与 %u ch × %u-bit 不符", f.frameBytes, channels, unsigned(f.bits));
            return text;
        }
    }
    // Audio packets must hold whole frames, so a frame larger than a payload could never arrive.
    // PCM that got this far has at most 64 * 4 = 256 bytes, so only native DSD can fail here.
    if (f.frameBytes > kMaxPayload) {
        formatC(text, sizeof text, "帧长 %u B 放不进一个包(最多 %u B)", f.frameBytes, unsigned(kMaxPayload));
        return text;
    }
    return std::string();
}

}  // namespace qarn_bridge_rx
