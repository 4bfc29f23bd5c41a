// Wire format of the receiver's UDP packets: header codec, Open and Meta payloads, format texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace qarn_bridge_rx {

constexpr uint32_t kMagic = 0x4b4c4e51u;  // "QNLK" read as a little-endian u32
constexpr uint8_t kVersion = 1;
constexpr size_t kHeaderBytes = 28;
constexpr size_t kMaxPayload = 1200;
constexpr size_t kMaxDatagram = kHeaderBytes + kMaxPayload;
constexpr size_t kReceiveBuffer = 1236;
constexpr size_t kMaxReplyText = 128;
constexpr uint32_t kFnvBasis = 0x811c9dc5u;

enum class PacketType : uint8_t { Open = 1, Audio = 2, Reserved3 = 3, Close = 4, Reply = 5, Meta = 6 };

enum class PacketError : int {
    Ok = 0,
    Short = 1,
    BadMagic = 2,
    BadVersion = 3,
    UnknownType = 4,
    TooLarge = 5,
    Checksum = 6,
};

struct PacketHeader {
    uint8_t version = 0;
    uint8_t type = 0;
    uint8_t flags = 0;
    uint32_t session = 0;
    uint64_t seq = 0;
    uint16_t length = 0;
    uint32_t checksum = 0;
};

enum FormatFlags : uint8_t { kFlagFloat = 1, kFlagDsd = 2, kFlagNative = 4 };

struct StreamFormat {
    uint32_t rate = 0;
    uint8_t channels = 0;
    uint8_t bits = 0;
    uint8_t flags = 0;  // bits 0 to 2 only
    uint8_t encoding = 0;
    uint32_t encodedChannels = 0;
    uint32_t dsdRate = 0;
    uint32_t frameBytes = 0;

    bool isFloat() const { return flags & kFlagFloat; }
    bool isDsd() const { return flags & kFlagDsd; }
    bool isNative() const { return flags & kFlagNative; }
    bool isNativeDsd() const { return isDsd() && isNative(); }
    // A channel count of 0 means stereo wherever a count is needed.
    unsigned channelCount() const { return channels ? channels : 2u; }
};

struct StreamMeta {
    std::string title;
    std::string artist;
    std::string album;
    std::string codec;
    double duration = -1.0;
    double position = -1.0;
};

uint32_t fnv1a(const uint8_t* data, size_t size);

double bytesPerSecond(const StreamFormat& f);

size_t writePacket(uint8_t type, uint8_t flags, uint32_t session, uint64_t seq, const void* payload, size_t length,
                   uint8_t* out, size_t capacity);
PacketError parseHeader(const uint8_t* data, size_t size, PacketHeader* header, const uint8_t** payload);
void writeHeader(const PacketHeader& header, uint8_t* out);
const char* packetErrorText(PacketError e);
bool parseOpenPayload(const uint8_t* payload, size_t length, StreamFormat* out);
// Builds the 16-byte Open payload of a format (the sender's side; tests and tools use it).
void writeOpenPayload(const StreamFormat& f, uint8_t out[16]);
bool parseMetaPayload(const std::string& payload, StreamMeta* out);
std::string formatText(const StreamFormat& f);

// Limits of a playable Open.
constexpr unsigned kMaxOpenChannels = 64;
constexpr uint32_t kMinOpenRate = 1000;
constexpr uint32_t kMaxPcmRate = 1536000;       // PCM and DoP containers (DoP DSD1024 runs at 1411200)
constexpr uint32_t kMaxDsdBitRate = 100000000;  // native DSD, bits per second and channel

// Why the format of an Open cannot be played, or empty when it can: a width the format does not allow,
// a PCM frame size that is not channels x width, a rate or channel count out of range, a frame that
// does not fit into one packet.
std::string openFormatProblem(const StreamFormat& f);

// Decimal number as atof reads it (leading blanks, sign, digits, fraction, exponent), but always with
// '.' as the decimal point whatever the process locale; 0.0 when nothing is readable.
double parseDecimal(const std::string& text);

}  // namespace qarn_bridge_rx
