/*
 * Checks the wire format at the byte level, with no socket: the packet header and its checksum,
 * the Open and metadata payloads, and the byte rate and text derived from a format. Datagrams are
 * built with the real writer, then damaged byte by byte where a case needs a fault, and handed to
 * the parser. Expected offsets and values are written out as literals, so a layout change made
 * alike in writer and parser still fails here.
 */
#include "protocol.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <vector>

using namespace qarn_bridge_rx;

namespace {

// The buffer starts at the largest datagram size and is then cut to the length writePacket
// returns. A refused packet returns 0 and so gives an empty vector.
std::vector<uint8_t> packet(uint8_t type, const std::vector<uint8_t>& payload, uint32_t session = 7, uint64_t seq = 0) {
    std::vector<uint8_t> out(kMaxDatagram);
    out.resize(writePacket(type, 0, session, seq, payload.data(), payload.size(), out.data(), out.size()));
    return out;
}

// Stores the low byte first and leaves the checksum alone, which stays valid because it covers
// only the payload.
void setU16(std::vector<uint8_t>& p, size_t at, uint16_t v) {
    p[at] = uint8_t(v);
    p[at + 1] = uint8_t(v >> 8);
}

}  // namespace

TEST(Protocol, HeaderLayoutIsLittleEndianWithChecksumOverPayload) {
    const std::vector<uint8_t> payload{1, 2, 3};
    const auto p = packet(2, payload, 0x11223344u, 0x0102030405060708ull);
    // 28 header bytes plus 3 of payload.
    ASSERT_EQ(p.size(), 31u);
    const uint8_t head[] = {'Q', 'N', 'L', 'K', 1, 2, 0, 0, 0x44, 0x33, 0x22, 0x11, 8, 7, 6, 5, 4, 3, 2, 1, 3, 0, 0, 0};
    EXPECT_EQ(0, std::memcmp(p.data(), head, sizeof head));
    const uint32_t sum = fnv1a(payload.data(), payload.size());
    // The top byte is widened before the shift, since a value of 128 or more shifted by 24 does
    // not fit a signed int.
    EXPECT_EQ(p[24] | (p[25] << 8) | (p[26] << 16) | (uint32_t(p[27]) << 24), sum);
    PacketHeader h;
    const uint8_t* body = nullptr;
    ASSERT_EQ(parseHeader(p.data(), p.size(), &h, &body), PacketError::Ok);
    EXPECT_EQ(h.session, 0x11223344u);
    EXPECT_EQ(h.seq, 0x0102030405060708ull);
    EXPECT_EQ(h.length, 3);
    EXPECT_EQ(h.checksum, sum);
    // The body is a pointer into the datagram itself, so it is valid only as long as that buffer.
    EXPECT_EQ(body, p.data() + 28);
}

TEST(Protocol, HeaderCheckTable) {
    struct Case {
        const char* what;
        std::vector<uint8_t> data;
        PacketError want;
    };
    // Each variant below starts from a valid packet, so the verdict comes from the bytes changed
    // and not from a stale checksum.
    auto empty = packet(1, {});
    auto badSum = empty;
    badSum[24] ^= 1;
    auto magic = empty;
    magic[0] = 'X';
    auto version = empty;
    version[4] = 2;
    auto type0 = empty;
    type0[5] = 0;
    auto type7 = empty;
    type7[5] = 7;
    auto type3 = packet(3, {});
    auto type5 = packet(5, {'h', 'b'});
    auto tooLarge = empty;  // length 1201 on a datagram far too short for it
    setU16(tooLarge, 20, 1201);
    auto shortBody = packet(2, std::vector<uint8_t>(100, 9));
    // The header still announces 100 bytes while only 50 follow it.
    shortBody.resize(28 + 50);
    auto flagged = packet(2, {1, 2});
    flagged[6] = 0xff;
    flagged[7] = 0xee;
    flagged[22] = 0xdd;
    flagged[23] = 0xcc;
    auto trailing = packet(2, {1, 2});
    trailing.push_back(0x55);
    auto magicAndShort = magic;
    // One byte less than a header and also a wrong magic: the answer shows which check comes
    // first.
    magicAndShort.resize(27);

    const std::vector<Case> cases{
        {"empty payload with the basis", empty, PacketError::Ok},
        {"any other checksum", badSum, PacketError::Checksum},
        {"magic", magic, PacketError::BadMagic},
        {"version", version, PacketError::BadVersion},
        {"type 0", type0, PacketError::UnknownType},
        {"type 7", type7, PacketError::UnknownType},
        {"type 3 passes", type3, PacketError::Ok},
        {"type 5 passes", type5, PacketError::Ok},
        {"length 1201", tooLarge, PacketError::TooLarge},
        {"length beyond the datagram", shortBody, PacketError::Short},
        {"flags and reserved bytes not checked", flagged, PacketError::Ok},
        {"bytes after the payload ignored", trailing, PacketError::Ok},
        {"size checked before magic", magicAndShort, PacketError::Short},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseHeader(c.data.data(), c.data.size(), nullptr, nullptr), c.want) << c.what;
    EXPECT_EQ(parseHeader(nullptr, 100, nullptr, nullptr), PacketError::Short);
    // With no payload byte to mix in, the hash stays at its starting value.
    EXPECT_EQ(empty[24] | (empty[25] << 8) | (empty[26] << 16) | (uint32_t(empty[27]) << 24), kFnvBasis);
}

TEST(Protocol, ErrorTexts) {
    EXPECT_STREQ(packetErrorText(PacketError::Ok), "ok");
    EXPECT_STREQ(packetErrorText(PacketError::Short), "short packet");
    EXPECT_STREQ(packetErrorText(PacketError::BadMagic), "bad magic");
    EXPECT_STREQ(packetErrorText(PacketError::BadVersion), "unsupported version");
    EXPECT_STREQ(packetErrorText(PacketError::UnknownType), "unknown type");
    EXPECT_STREQ(packetErrorText(PacketError::TooLarge), "payload too large");
    EXPECT_STREQ(packetErrorText(PacketError::Checksum), "checksum mismatch");
    EXPECT_STREQ(packetErrorText(PacketError(9)), "?");
}

TEST(Protocol, WritePacketBounds) {
    std::vector<uint8_t> payload(1201, 0x11);
    std::vector<uint8_t> out(1300, 0xAB);
    // 28 + 1200 = 1228 fits exactly. One payload byte more is refused even with room in the
    // buffer, and one output byte less is refused before anything is written.
    EXPECT_EQ(writePacket(2, 0, 1, 0, payload.data(), 1200, out.data(), 1228), 1228u);
    EXPECT_EQ(writePacket(2, 0, 1, 0, payload.data(), 1201, out.data(), 1300), 0u);
    std::vector<uint8_t> untouched(1300, 0xAB);
    EXPECT_EQ(writePacket(2, 0, 1, 0, payload.data(), 1200, untouched.data(), 1227), 0u);
    EXPECT_EQ(untouched[0], 0xAB);
    // A null payload with a length still gives a header, with no copy.
    EXPECT_EQ(writePacket(2, 0, 1, 0, nullptr, 0, out.data(), 28), 28u);
}

TEST(Protocol, OpenPayload) {
    // Rate 0x0000BB80 is 48000 and DSD rate 0x0000AC44 is 44100, both low byte first. Byte 6 is
    // shared: 0x16 has 6 in its low three bits (DSD and native, no float) and 0x16 >> 3 = 2
    // encoded channels.
    uint8_t p[16] = {0x80, 0xBB, 0, 0, 2, 24, 0x16, 3, 0x44, 0xAC, 0, 0, 6, 0, 0, 0};
    StreamFormat f;
    ASSERT_TRUE(parseOpenPayload(p, 16, &f));
    EXPECT_EQ(f.rate, 48000u);
    EXPECT_EQ(f.channels, 2);
    EXPECT_EQ(f.bits, 24);
    EXPECT_TRUE(f.isDsd());
    EXPECT_TRUE(f.isNative());
    EXPECT_FALSE(f.isFloat());
    EXPECT_EQ(f.encodedChannels, 2u);
    EXPECT_EQ(f.encoding, 3);
    EXPECT_EQ(f.dsdRate, 44100u);
    EXPECT_EQ(f.frameBytes, 6u);
    p[6] = 0xFF;  // bit 7 ignored, flags masked to three bits
    ASSERT_TRUE(parseOpenPayload(p, 20, &f));
    EXPECT_EQ(f.flags, 7);
    EXPECT_EQ(f.encodedChannels, 15u);
    EXPECT_FALSE(parseOpenPayload(p, 15, &f));
    EXPECT_FALSE(parseOpenPayload(nullptr, 16, &f));
    EXPECT_FALSE(parseOpenPayload(p, 16, nullptr));

    StreamFormat back;
    uint8_t w[16];
    // Flags and encoded channel count must survive being packed into one byte again, here at their
    // largest values, 7 and 15.
    writeOpenPayload(f, w);
    ASSERT_TRUE(parseOpenPayload(w, 16, &back));
    EXPECT_EQ(back.flags, f.flags);
    EXPECT_EQ(back.encodedChannels, f.encodedChannels);
}

TEST(Protocol, BytesPerSecond) {
    StreamFormat f;
    EXPECT_EQ(bytesPerSecond(f), 0.0);
    f.rate = 48000;
    f.frameBytes = 6;
    EXPECT_EQ(bytesPerSecond(f), 288000.0);
    f.flags = kFlagDsd | kFlagNative;
    f.rate = 2822400;
    f.bits = 32;
    f.frameBytes = 8;
    // A native rate counts one-bit samples per channel, 32 to a word, so 2822400 / 32 = 88200
    // frames of 8 bytes give 705600 bytes a second.
    EXPECT_EQ(bytesPerSecond(f), 8.0 * 2822400 / 32);
    f.flags = kFlagDsd;  // DoP counts frames
    EXPECT_EQ(bytesPerSecond(f), 8.0 * 2822400);
}

TEST(Protocol, MetaPayload) {
    StreamMeta m;
    m.title = "keep";
    // An empty value and a line without an equals sign do not make a valid payload, and a failed
    // parse leaves the earlier metadata as it was.
    EXPECT_FALSE(parseMetaPayload("title=\nno equals sign", &m));
    EXPECT_EQ(m.title, "keep");
    ASSERT_TRUE(parseMetaPayload("dur=12.5", &m));
    // A successful parse replaces everything: keys not sent go back to empty text or -1.
    EXPECT_EQ(m.title, "");
    EXPECT_EQ(m.duration, 12.5);
    EXPECT_EQ(m.position, -1.0);
    // Only the first equals sign splits a line, the last of repeated keys wins, unknown keys are
    // skipped, and a carriage return stays in the value. Numbers may have leading blanks and
    // trailing text.
    ASSERT_TRUE(parseMetaPayload("title=A=B\r\nartist=x\nartist=Y\nbogus=1\nalbum=\ncodec=flac\npos= 3.25s", &m));
    EXPECT_EQ(m.title, "A=B\r");
    EXPECT_EQ(m.artist, "Y");
    EXPECT_EQ(m.album, "");
    EXPECT_EQ(m.codec, "flac");
    EXPECT_EQ(m.position, 3.25);
    EXPECT_EQ(m.duration, -1.0);
    EXPECT_FALSE(parseMetaPayload("", &m));
}

TEST(Protocol, NumbersIgnoreTheProcessLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied because a later setlocale call may overwrite the returned string. The locale belongs
    // to the whole process, so it is put back at the end for the tests that follow.
    const std::string saved = old ? old : "C";
    // "German_Germany.1252" is the name the Windows C runtime knows the locale by.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "German_Germany.1252"))
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    // German writes a decimal comma, so a locale-dependent conversion would stop at the point and
    // read 0.35 as 0.
    StreamMeta m;
    ASSERT_TRUE(parseMetaPayload("dur=0.35\npos=-1e2", &m));
    EXPECT_EQ(m.duration, 0.35);
    EXPECT_EQ(m.position, -100.0);
    EXPECT_EQ(parseDecimal("  +7.5x"), 7.5);
    EXPECT_EQ(parseDecimal("abc"), 0.0);
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Protocol, FormatText) {
    StreamFormat f;
    f.rate = 44100;
    f.channels = 2;
    f.bits = 16;
    EXPECT_EQ(formatText(f), "44100 Hz 2 ch 16-bit PCM");
    f.flags = kFlagFloat;
    f.bits = 32;
    EXPECT_EQ(formatText(f), "44100 Hz 2 ch 32-bit float32");
    // DSD takes precedence over the float flag, and the native flag alone is enough for the native
    // text.
    f.flags = kFlagDsd | kFlagFloat;
    EXPECT_EQ(formatText(f), "44100 Hz 2 ch 32-bit DoP");
    f.flags = kFlagNative;
    EXPECT_EQ(formatText(f), "44100 Hz 2 ch 32-bit native DSD");
    f.flags = 0;
    // The format keeps its earlier fields from here on. With no encoded channel count set the text
    // says 2ch; a count that is set is shown instead.
    f.encoding = 1;
    EXPECT_EQ(formatText(f), "44100 Hz 2 ch 32-bit PCM (passthrough encoded 2ch)");
    f.encodedChannels = 6;
    EXPECT_EQ(formatText(f), "44100 Hz 2 ch 32-bit PCM (passthrough encoded 6ch)");
}
