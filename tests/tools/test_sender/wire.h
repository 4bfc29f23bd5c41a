// The receiver's datagram format, written independently of the receiver's own codec.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sender {

constexpr std::size_t kHeaderBytes = 28;
constexpr std::size_t kMaxPayload = 1200;

enum : uint8_t { kOpen = 1, kAudio = 2, kType3 = 3, kClose = 4, kReply = 5, kMeta = 6 };

uint32_t fnv1a(const uint8_t* data, std::size_t size);

struct Header {
    uint32_t magic = 0x4b4c4e51u;  // "QNLK" read as a little-endian u32
    uint8_t version = 1;
    uint8_t type = 0;
    uint8_t flags = 0;
    uint32_t session = 0;
    uint64_t seq = 0;
    uint16_t length = 0;  // the length field as written (may lie on purpose)
    uint32_t checksum = 0;
};

// Builds header + payload. The length field and checksum come from the payload unless the caller
// overrides them afterwards in the returned bytes (see patch helpers below).
std::vector<uint8_t> buildPacket(uint8_t type, uint32_t session, uint64_t seq, const uint8_t* payload,
                                 std::size_t size);
std::vector<uint8_t> buildRaw(const Header& h, const uint8_t* payload, std::size_t size);

struct Format {
    uint32_t rate = 48000;
    uint8_t channels = 2;
    uint8_t bits = 24;
    bool isFloat = false;
    bool dsd = false;
    bool native = false;
    uint8_t encodedChannels = 0;
    uint8_t encoding = 0;
    uint32_t dsdRate = 0;
    uint32_t frameBytes = 0;

    // Frames per second of the stream; native DSD carries `bits` DSD bits per channel word.
    double frameRate() const;
};

std::vector<uint8_t> openPayload(const Format& f);

// Parsed datagram coming back from the receiver.
struct Parsed {
    bool ok = false;
    Header h;
    std::string payload;
};
Parsed parse(const uint8_t* data, std::size_t size);

std::string hex(const uint8_t* data, std::size_t size);

}  // namespace sender
