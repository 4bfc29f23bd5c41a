// Shared by the queue tests: a private folder per test, small WAV files, an event pump, and the
// window's runner lines out of the log pane.
#pragma once

#include "app_test_support.h"

#include "app/dialogs.h"
#include "queue/file_list_widget.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>

#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace queuetest {

// A 16-bit stereo sine of `seconds` at 44.1 kHz.
inline void writeWav(const QString& path, double seconds = 0.2)
{
    const quint32 rate = 44100;
    const quint32 frames = quint32(rate * seconds);
    QByteArray data;
    data.reserve(int(frames * 4));
    for (quint32 i = 0; i < frames; ++i) {
        const qint16 v = qint16(8000 * std::sin(double(i) * 2 * M_PI * 440 / rate));
        for (int c = 0; c < 2; ++c) {
            data.append(char(v & 0xff));
            data.append(char((v >> 8) & 0xff));
        }
    }
    auto le32 = [](quint32 v) {
        const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        return QByteArray(b, 4);
    };
    auto le16 = [](quint16 v) {
        const char b[2] = {char(v), char(v >> 8)};
        return QByteArray(b, 2);
    };
    const QByteArray wav = "RIFF" + le32(36 + quint32(data.size())) + "WAVEfmt " + le32(16) + le16(1) + le16(2) +
                           le32(rate) + le32(rate * 4) + le16(4) + le16(16) + "data" + le32(quint32(data.size())) +
                           data;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wav);
}

inline void writeFile(const QString& path, const QByteArray& bytes = "x")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Runs the event loop until `done` or the time-out; whether `done` came true.
template <typename Done>
bool pumpUntil(Done done, int timeoutMs = 30000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

inline void pumpFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
}

} // namespace queuetest
