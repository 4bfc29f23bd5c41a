// Small WAV files made by the preview tests: chunks put together by hand, so that odd layouts and
// lying size fields are as easy to write as ordinary files.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace wavtest {

inline QByteArray le16(std::uint16_t v)
{
    const char b[2] = {char(v), char(v >> 8)};
    return QByteArray(b, 2);
}
inline QByteArray le32(std::uint32_t v)
{
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    return QByteArray(b, 4);
}

// A "fmt " body: 16 bytes, or 40 for the extensible tag with the given sub-format's first two bytes.
inline QByteArray fmtBody(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                          std::uint16_t subFormat = 1)
{
    const std::uint16_t align = std::uint16_t(channels * bits / 8);
    QByteArray b = le16(tag) + le16(channels) + le32(rate) + le32(rate * align) + le16(align) + le16(bits);
    if (tag == 0xFFFE)
        b += le16(22) + le16(bits) + le32(3) + le16(subFormat) +
             QByteArray("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);
    return b;
}

// One chunk; `sizeField` replaces the true size in the header when given (the body stays as is).
inline QByteArray chunk(const char* id, const QByteArray& body, std::int64_t sizeField = -1)
{
    QByteArray c = QByteArray(id, 4) + le32(std::uint32_t(sizeField >= 0 ? sizeField : body.size())) + body;
    if (body.size() % 2)
        c += '\0';
    return c;
}

inline QByteArray riff(const QByteArray& chunks)
{
    return "RIFF" + le32(std::uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

inline QByteArray pcm16(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b += le16(std::uint16_t(std::int16_t(v)));
    return b;
}

inline QByteArray float32(std::initializer_list<float> values)
{
    QByteArray b;
    for (float v : values) {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        b += le32(u);
    }
    return b;
}

// `frames` frames of 16-bit silence-free ramp for `channels` channels.
inline QByteArray pcm16Frames(std::int64_t frames, int channels)
{
    QByteArray b(frames * channels * 2, Qt::Uninitialized);
    for (std::int64_t i = 0; i < frames * channels; ++i) {
        const auto v = std::uint16_t(std::int16_t((i * 37) % 20000 - 10000));
        b.data()[i * 2] = char(v);
        b.data()[i * 2 + 1] = char(v >> 8);
    }
    return b;
}

// A plain 16-bit PCM file.
inline QByteArray pcmWav(std::uint16_t channels, std::uint32_t rate, const QByteArray& data)
{
    return riff(chunk("fmt ", fmtBody(1, channels, rate, 16)) + chunk("data", data));
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A mono sine at `amplitude` (full scale 1.0).
inline std::vector<float> sine(double hz, double rate, std::int64_t count, double amplitude = 1.0)
{
    std::vector<float> s(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i)
        s[std::size_t(i)] = float(amplitude * std::sin(2 * std::numbers::pi * hz * double(i) / rate));
    return s;
}

}  // namespace wavtest
