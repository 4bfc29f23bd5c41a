/*
 * Builds and reads the ID3v2 tag that holds a Tags record. On the way out, non-empty fields become
 * frames in one buffer, and the ten-byte header goes in front last because it carries their total
 * size. On the way in, the header is checked first, then a cursor walks the frames and decodes
 * those it recognises into the record. Text is UTF-8 in memory, and other encodings are converted
 * during reading. Nothing is shared between calls, so the functions depend only on their
 * arguments.
 */
#include "tags.h"

#include <cstring>

namespace qe {
namespace {

// Spreads n over four bytes of 7 bits each, high group first, leaving every top bit clear. Values
// up to 2^28 - 1 fit. Example: 300 is 2 * 128 + 44, so it is written 00 00 02 2c.
void putSyncsafe(std::vector<uint8_t>& v, uint32_t n) {
    v.push_back(static_cast<uint8_t>((n >> 21) & 0x7f));
    v.push_back(static_cast<uint8_t>((n >> 14) & 0x7f));
    v.push_back(static_cast<uint8_t>((n >> 7) & 0x7f));
    v.push_back(static_cast<uint8_t>(n & 0x7f));
}

// The id must point to at least four characters. The size counts the body alone, not the ten
// header bytes, and the two zero bytes are the frame flags. A 3-byte body thus adds 13 bytes to v.
void frame(std::vector<uint8_t>& v, const char* id, const std::vector<uint8_t>& body) {
    v.insert(v.end(), id, id + 4);
    putSyncsafe(v, static_cast<uint32_t>(body.size()));
    v.push_back(0);
    v.push_back(0);
    v.insert(v.end(), body.begin(), body.end());
}

// An empty text adds no frame, which lets buildId3 find out from the buffer whether there was
// anything to write.
void textFrame(std::vector<uint8_t>& v, const char* id, const std::string& text) {
    if (text.empty()) return;
    std::vector<uint8_t> body{3};  // UTF-8
    body.insert(body.end(), text.begin(), text.end());
    frame(v, id, body);
}

// The lead byte tells how many bytes follow, and each following byte carries 6 bits. Example: 0xe9
// becomes c3 a9. Surrogates are not filtered here; decodeText replaces them before calling.
void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80)
        out += static_cast<char>(cp);
    else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

// Decodes one ID3 string in `enc` from p[0..n); stops at the terminator.
std::string decodeText(int enc, const uint8_t* p, size_t n) {
    std::string out;
    // Encoding 0 is Latin-1, whose byte values equal the code points, so each byte can be passed
    // on as a code point.
    if (enc == 0) {
        for (size_t i = 0; i < n && p[i]; ++i) appendUtf8(out, p[i]);
    } else if (enc == 3) {
        size_t i = 0;
        while (i < n && p[i]) ++i;
        out.assign(reinterpret_cast<const char*>(p), i);
    } else if (enc == 1 || enc == 2) {
        // Encoding 2 is big-endian without a mark. Encoding 1 normally starts with a byte order
        // mark, which is skipped; without one the text is read as little-endian.
        bool big = enc == 2;
        size_t i = 0;
        if (enc == 1 && n >= 2) {
            if (p[0] == 0xfe && p[1] == 0xff) {
                big = true;
                i = 2;
            } else if (p[0] == 0xff && p[1] == 0xfe) {
                big = false;
                i = 2;
            }
        }
        // Takes whole 16-bit units only, so an odd last byte is ignored.
        while (i + 1 < n) {
            uint32_t u = big ? (p[i] << 8 | p[i + 1]) : (p[i + 1] << 8 | p[i]);
            i += 2;
            if (u == 0) break;
            // A high surrogate followed by a low one forms a single code point: d83d de00 gives
            // 0x10000 + (0x3d << 10) + 0x200 = 0x1f600. If the next unit is not a low surrogate, i
            // stays on it, so it is decoded by itself in the next round and only the lone half
            // turns into U+FFFD.
            if (u >= 0xd800 && u < 0xdc00 && i + 1 < n) {
                const uint32_t lo = big ? (p[i] << 8 | p[i + 1]) : (p[i + 1] << 8 | p[i]);
                if (lo >= 0xdc00 && lo < 0xe000) {
                    i += 2;
                    u = 0x10000 + ((u - 0xd800) << 10) + (lo - 0xdc00);
                } else
                    u = 0xfffd;
            } else if (u >= 0xd800 && u < 0xe000)
                u = 0xfffd;
            appendUtf8(out, u);
        }
    }
    return out;
}

}  // namespace

// Values already present win, so when several sources are merged the one applied first has
// priority.
void Tags::fillFrom(const Tags& o) {
    auto f = [](std::string& a, const std::string& b) {
        if (a.empty()) a = b;
    };
    f(artist, o.artist);
    f(title, o.title);
    f(album, o.album);
    f(genre, o.genre);
    f(year, o.year);
    f(comment, o.comment);
    f(track, o.track);
}

std::vector<uint8_t> buildId3(const Tags& t) {
    std::vector<uint8_t> frames;
    textFrame(frames, "TIT2", t.title);
    textFrame(frames, "TPE1", t.artist);
    textFrame(frames, "TALB", t.album);
    textFrame(frames, "TCON", t.genre);
    textFrame(frames, "TDRC", t.year);
    textFrame(frames, "TRCK", t.track);
    if (!t.comment.empty()) {
        // A comment body has more parts than a text frame: encoding, three-letter language, an
        // empty description that is just its terminator, then the text.
        std::vector<uint8_t> body{3, 'e', 'n', 'g', 0};
        body.insert(body.end(), t.comment.begin(), t.comment.end());
        frame(frames, "COMM", body);
    }
    if (frames.empty()) return {};
    std::vector<uint8_t> tag{'I', 'D', '3', 4, 0, 0};
    // The size in the header leaves out the header's own ten bytes.
    putSyncsafe(tag, static_cast<uint32_t>(frames.size()));
    tag.insert(tag.end(), frames.begin(), frames.end());
    return tag;
}

bool parseId3(const uint8_t* d, size_t size, Tags& out) {
    if (!d || size < 10 || std::memcmp(d, "ID3", 3) != 0) return false;
    const int version = d[3];
    if (version != 3 && version != 4) return false;
    const uint8_t flags = d[5];
    if (flags & 0x80) return false;  // unsynchronised tags are not read
    // Size bytes carry 7 bits each, so a set top bit means the header is malformed.
    for (int i = 6; i < 10; ++i)
        if (d[i] & 0x80) return false;
    const size_t tagSize = (size_t(d[6]) << 21) | (size_t(d[7]) << 14) | (size_t(d[8]) << 7) | d[9];
    size_t end = 10 + tagSize;
    // When the data is shorter than the tag claims, frames are read as far as the data goes.
    if (end > size) end = size;
    size_t pos = 10;
    if (flags & 0x40) {  // extended header
        if (pos + 4 > end) return false;
        // Version 4 stores this size in 7-bit groups and includes the size field itself; version 3
        // stores a plain 32-bit number that excludes it, hence the added 4. A version 3 value of 6
        // therefore skips 10 bytes.
        size_t ext =
            version == 4
                ? ((size_t(d[pos]) << 21) | (size_t(d[pos + 1]) << 14) | (size_t(d[pos + 2]) << 7) | d[pos + 3])
                : ((size_t(d[pos]) << 24) | (size_t(d[pos + 1]) << 16) | (size_t(d[pos + 2]) << 8) | d[pos + 3]) + 4;
        if (ext > end - pos) return false;
        pos += ext;
    }
    while (pos + 10 <= end) {
        const uint8_t* f = d + pos;
        if (f[0] == 0) break;  // padding
        // The same bytes mean different sizes by version: 00 00 01 00 is 128 in version 4 and 256
        // in version 3.
        size_t fsize = version == 4 ? ((size_t(f[4] & 0x7f) << 21) | (size_t(f[5] & 0x7f) << 14) |
                                       (size_t(f[6] & 0x7f) << 7) | (f[7] & 0x7f))
                                    : ((size_t(f[4]) << 24) | (size_t(f[5]) << 16) | (size_t(f[6]) << 8) | f[7]);
        pos += 10;
        // Comparing with the space left keeps body inside the data. Fields decoded from earlier
        // frames stay set in out when this returns false.
        if (fsize > end - pos) return false;
        const uint8_t* body = d + pos;
        pos += fsize;
        // An empty frame has no encoding byte; body[0] would belong to whatever follows it.
        if (fsize < 1) continue;
        const int enc = body[0];
        std::string id(reinterpret_cast<const char*>(f), 4);
        std::string* field = nullptr;
        if (id == "TIT2")
            field = &out.title;
        else if (id == "TPE1")
            field = &out.artist;
        else if (id == "TALB")
            field = &out.album;
        else if (id == "TCON")
            field = &out.genre;
        else if (id == "TDRC" || id == "TYER")
            field = &out.year;
        else if (id == "TRCK")
            field = &out.track;
        if (field) {
            *field = decodeText(enc, body + 1, fsize - 1);
        } else if (id == "COMM" && fsize >= 4) {
            // language (3), description (terminated), text
            const uint8_t* p = body + 4;
            size_t n = fsize - 4;
            // The UTF-16 terminator is two zero bytes on a unit boundary. Stepping by 2 keeps the
            // zero half of an ordinary character, as in 41 00 42 00, from being taken for the end.
            const size_t step = (enc == 1 || enc == 2) ? 2 : 1;
            size_t i = 0;
            while (i + step <= n && !(p[i] == 0 && (step == 1 || p[i + 1] == 0))) i += step;
            i += step;
            // Without a terminator, i ends up beyond n and the comment is left as it was.
            if (i <= n) out.comment = decodeText(enc, p + i, n - i);
        }
    }
    return true;
}

}  // namespace qe
