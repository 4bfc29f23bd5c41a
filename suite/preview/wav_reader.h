// The preview's WAV reader: the first 30 seconds of a WAV file as one mono sample list.
#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace pv {

struct DecodedAudio {
    bool ok = false;
    double sampleRate = 0;
    std::uint32_t channels = 0;
    QString path;
    QString format;        // the file suffix in upper case ("WAV")
    QString note;          // left empty by the reader
    QList<float> samples;  // the mono mix, one value per frame, nominally -1 .. 1
};

// At most this many seconds are decoded.
inline constexpr int kPreviewSeconds = 30;

// Fills `out`; on failure sets `out.ok` false and, when `error` is not null, one of the reader's
// plain (untranslated) error texts. No header size is trusted: every size is measured against the
// file's real size before anything is read or allocated from it.
bool readWav(const QString& path, DecodedAudio& out, QString* error);

}  // namespace pv
