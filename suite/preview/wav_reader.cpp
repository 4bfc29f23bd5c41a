#include "preview/wav_reader.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace pv {

namespace {

constexpr qint64 kFmtBytesRead = 40;
constexpr qint64 kBufferFrames = 8192;
constexpr qint64 kBufferBytesMax = 1 << 20;
// Real files have a handful of chunks; a file of millions of empty ones would hold the window
// for minutes.
constexpr int kMaxChunks = 65536;
// The highest PCM rate the engine takes. Above it the 30-second cap would let a made-up rate
// ask for gigabytes of samples.
constexpr std::uint32_t kMaxRate = 768000;

enum : int { kTagPcm = 1, kTagFloat = 3, kTagExtensible = 0xFFFE, kTagUnknown = -1 };

struct WavLayout {
    bool fmtKnown = false;
    bool dataFound = false;
    int tag = 0;
    int channels = 0;
    std::uint32_t rate = 0;
    int bits = 0;
    qint64 dataOffset = 0;
    qint64 dataSize = 0;
};

std::uint16_t u16At(const char* p) { return qFromLittleEndian<std::uint16_t>(p); }
std::uint32_t u32At(const char* p) { return qFromLittleEndian<std::uint32_t>(p); }

void takeFmt(const QByteArray& body, WavLayout& layout)
{
    if (body.size() < 16)
        return;
    const char* b = body.constData();
    layout.tag = u16At(b);
    layout.channels = u16At(b + 2);
    layout.rate = u32At(b + 4);
    layout.bits = u16At(b + 14);
    if (layout.tag == kTagExtensible && body.size() > 25) {
        const auto lo = std::uint8_t(b[24]), hi = std::uint8_t(b[25]);
        if (lo == 1 && hi == 0)
            layout.tag = kTagPcm;
        else if (lo == 3 && hi == 0)
            layout.tag = kTagFloat;
        else
            layout.tag = kTagUnknown;
    }
    layout.fmtKnown = true;
}

// Walks the chunks from offset 12 up to "data". Every position and size is 64-bit and measured
// against the real file size, so no header value can point the reader outside the file.
WavLayout walkChunks(QFile& file, qint64 fileSize)
{
    WavLayout layout;
    if (fileSize < 20)
        return layout;
    qint64 p = 12;
    int chunks = 0;
    do {
        if (++chunks > kMaxChunks)
            break;
        if (!file.seek(p))
            break;
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            break;
        const std::uint32_t size = u32At(header.constData() + 4);
        if (size & 0x80000000u)
            break;
        const QByteArray id = header.left(4);
        if (id == "fmt ") {
            takeFmt(file.read(std::min<qint64>(size, kFmtBytesRead)), layout);
        } else if (id == "data") {
            layout.dataFound = true;
            layout.dataOffset = p + 8;
            const qint64 present = fileSize - layout.dataOffset;
            // A size of 0 means "to the end of the file"; a size beyond the end (a truncated
            // file) is only what is really there.
            layout.dataSize = size == 0 ? present : std::min<qint64>(size, present);
            break;
        }
        p += qint64(size) + 8 + (size & 1);
    } while (p + 8 <= fileSize);
    return layout;
}

QString checkFormat(const WavLayout& layout)
{
    if (!layout.fmtKnown || !layout.dataFound)
        return QStringLiteral("missing fmt/data chunk");
    if (layout.tag != kTagPcm && layout.tag != kTagFloat)
        return QStringLiteral("unsupported WAV tag %1").arg(layout.tag);
    if (layout.channels < 1 || layout.channels > 8)
        return QStringLiteral("bad channel count");
    const bool depthOk =
        layout.tag == kTagFloat ? layout.bits == 32 : (layout.bits == 16 || layout.bits == 24 || layout.bits == 32);
    if (!depthOk)
        return QStringLiteral("unsupported depth %1").arg(layout.bits);
    if (layout.rate > kMaxRate)
        return QStringLiteral("unsupported sample rate %1").arg(layout.rate);
    return {};
}

double sampleAt(const char* p, int tag, int bits)
{
    if (tag == kTagFloat) {
        float v;
        std::memcpy(&v, p, 4);
        v = qFromLittleEndian(v);
        // Not-a-number and infinities would poison the views' arithmetic; they carry no level.
        return std::isfinite(v) ? double(v) : 0.0;
    }
    switch (bits) {
    case 16: return qFromLittleEndian<qint16>(p) * (1.0 / 32768.0);
    case 24: {
        std::int32_t v = std::int32_t(std::uint8_t(p[0])) | (std::int32_t(std::uint8_t(p[1])) << 8) |
                         (std::int32_t(std::uint8_t(p[2])) << 16);
        if (v & 0x800000)
            v -= 0x1000000;
        return v * (1.0 / 8388608.0);
    }
    default: return qFromLittleEndian<qint32>(p) * (1.0 / 2147483648.0);
    }
}

}  // namespace

bool readWav(const QString& path, DecodedAudio& out, QString* error)
{
    out.ok = false;
    out.samples.clear();
    out.path = path;
    const QFileInfo info(path);
    out.format = info.suffix().toUpper();
    auto fail = [&](const QString& text) {
        out.ok = false;
        if (error)
            *error = text;
        return false;
    };
    if (out.format != QLatin1String("WAV"))
        return fail(QStringLiteral("unsupported (only WAV)"));
    // Opening a named pipe or a device would block or never end.
    if (info.exists() && !info.isFile())
        return fail(QStringLiteral("not a regular file"));

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    const QByteArray riff = file.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return fail(QStringLiteral("not RIFF/WAVE"));

    const WavLayout layout = walkChunks(file, file.size());
    const QString refusal = checkFormat(layout);
    if (!refusal.isEmpty())
        return fail(refusal);

    out.sampleRate = layout.rate;
    out.channels = std::uint32_t(layout.channels);
    const qint64 frameBytes = qint64(layout.channels) * layout.bits / 8;
    const qint64 frames = std::min(layout.dataSize / frameBytes, qint64(layout.rate) * kPreviewSeconds);
    if (frames <= 0)
        return fail(QStringLiteral("no samples"));

    out.samples.reserve(frames);
    if (!file.seek(layout.dataOffset))
        return fail(QStringLiteral("seek failed"));

    const qint64 bufferFrames = std::min(frameBytes * kBufferFrames, kBufferBytesMax) / frameBytes;
    QByteArray buffer(bufferFrames * frameBytes, Qt::Uninitialized);
    const int sampleBytes = layout.bits / 8;
    qint64 remaining = frames;
    while (remaining > 0) {
        const qint64 wanted = std::min(remaining, bufferFrames) * frameBytes;
        const qint64 got = file.read(buffer.data(), wanted);
        if (got <= 0)
            break;
        const qint64 whole = got / frameBytes;
        const char* frame = buffer.constData();
        for (qint64 i = 0; i < whole; ++i, frame += frameBytes) {
            double sum = 0;
            for (int c = 0; c < layout.channels; ++c)
                sum += sampleAt(frame + c * sampleBytes, layout.tag, layout.bits);
            out.samples.append(float(sum / layout.channels));
        }
        remaining -= whole;
        // A regular file reads short only at its end; a partial frame there is dropped.
        if (got < wanted)
            break;
    }
    if (out.samples.isEmpty())
        return fail(QStringLiteral("no samples decoded"));
    out.ok = true;
    return true;
}

}  // namespace pv
