// Datagrams from the network as the receiver's codec reads them: header, Open and Meta payloads, the
// texts made from them, and the DoP marker search over an Audio payload in the format of an Open.
#include "dsd_level.h"
#include "log.h"
#include "protocol.h"

#include <cstdint>
#include <cstring>
#include <string>

using namespace qarn_bridge_rx;

// The first byte picks the packet type; the rest is the payload, sent behind a valid header (the
// checksum would otherwise stop nearly every mutation at the door). The raw bytes are also read as
// a datagram of their own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PacketHeader header;
    const uint8_t* payload = nullptr;
    (void)parseHeader(data, size, &header, &payload);
    if (size == 0) return 0;

    uint8_t packet[kMaxDatagram];
    const size_t n = writePacket(data[0], 0, 7, 1, data + 1, size - 1, packet, sizeof packet);
    if (n == 0 || parseHeader(packet, n, &header, &payload) != PacketError::Ok) return 0;
    const size_t length = header.length;
    if (header.type == uint8_t(PacketType::Open)) {
        StreamFormat f;
        if (parseOpenPayload(payload, length, &f)) {
            (void)formatText(f);
            (void)bytesPerSecond(f);
            const unsigned channels = f.channelCount();
            const unsigned width = f.frameBytes / channels;
            if (f.frameBytes && length > 16)
                (void)findDopMarker(payload + 16, (length - 16) / f.frameBytes, width, channels);
        }
    } else if (header.type == uint8_t(PacketType::Meta)) {
        StreamMeta m;
        if (parseMetaPayload(std::string(reinterpret_cast<const char*>(payload), length), &m))
            (void)printable(m.title + m.artist + m.album + m.codec);
    }
    return 0;
}
