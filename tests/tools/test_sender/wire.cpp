#include "wire.h"

#include <cstring>

namespace sender {
namespace {

void put16(uint8_t* p, uint16_t v) {
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void put32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
void put64(uint8_t* p, uint64_t v) {
    for (int i = 0; i < 8; ++i) p[i] = uint8_t(v >> (8 * i));
}
uint32_t get32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

}  // namespace

uint32_t fnv1a(const uint8_t* data, std::size_t size) {
    uint32_t h = 0x811c9dc5u;
    for (std::size_t i = 0; i < size; ++i) {
        h ^= data[i];
        h *= 16777619u;
    }
    return h;
}

std::vector<uint8_t> buildRaw(const Header& h, const uint8_t* payload, std::size_t size) {
    std::vector<uint8_t> out(kHeaderBytes + size, 0);
    put32(&out[0], h.magic);
    out[4] = h.version;
    out[5] = h.type;
    out[6] = h.flags;
    out[7] = 0;
    put32(&out[8], h.session);
    put64(&out[12], h.seq);
    put16(&out[20], h.length);
    put16(&out[22], 0);
    put32(&out[24], h.checksum);
    if (size) std::memcpy(&out[kHeaderBytes], payload, size);
    return out;
}

std::vector<uint8_t> buildPacket(uint8_t type, uint32_t session, uint64_t seq, const uint8_t* payload,
                                 std::size_t size) {
    Header h;
    h.type = type;
    h.session = session;
    h.seq = seq;
    h.length = uint16_t(size);
    h.checksum = fnv1a(payload, size);
    return buildRaw(h, payload, size);
}

double Format::frameRate() const {
    if (dsd && native && bits) return double(rate) / bits;
    return rate;
}

std::vector<uint8_t> openPayload(const Format& f) {
    std::vector<uint8_t> p(16, 0);
    put32(&p[0], f.rate);
    p[4] = f.channels;
    p[5] = f.bits;
    p[6] = uint8_t((f.isFloat ? 1 : 0) | (f.dsd ? 2 : 0) | (f.native ? 4 : 0) | ((f.encodedChannels & 15) << 3));
    p[7] = f.encoding;
    put32(&p[8], f.dsdRate);
    put32(&p[12], f.frameBytes);
    return p;
}

Parsed parse(const uint8_t* d, std::size_t size) {
    Parsed r;
    if (size < kHeaderBytes) return r;
    r.h.magic = get32(d);
    r.h.version = d[4];
    r.h.type = d[5];
    r.h.flags = d[6];
    r.h.session = get32(d + 8);
    r.h.seq = uint64_t(get32(d + 12)) | uint64_t(get32(d + 16)) << 32;
    r.h.length = uint16_t(d[20] | d[21] << 8);
    r.h.checksum = get32(d + 24);
    if (r.h.magic != 0x4b4c4e51u || size < kHeaderBytes + r.h.length) return r;
    if (fnv1a(d + kHeaderBytes, r.h.length) != r.h.checksum) return r;
    r.payload.assign(reinterpret_cast<const char*>(d + kHeaderBytes), r.h.length);
    r.ok = true;
    return r;
}

std::string hex(const uint8_t* data, std::size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string s;
    s.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        s += digits[data[i] >> 4];
        s += digits[data[i] & 15];
    }
    return s;
}

}  // namespace sender
