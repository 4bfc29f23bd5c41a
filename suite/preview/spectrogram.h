// The preview's spectrogram: a log-frequency image of the mono samples made with our own FFT,
// Hann window and colour map, and the view that computes it off the GUI thread and draws it.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

template <typename T>
class QFutureWatcher;

namespace pv {

inline constexpr int kSpectroFftSize = 2048;
inline constexpr int kSpectroHop = 512;
inline constexpr int kSpectroMaxColumns = 2048;
inline constexpr int kSpectroRows = 220;
inline constexpr int kSpectroBins = 1024;

// In-place forward complex FFT (radix 2, decimation in time, no scaling). The size is the length
// of `re`; anything but a power of two, or an `im` of another length, is left untouched.
void fft(QList<double>& re, QList<double>& im);

// 0.5 * (1 - cos(2 pi i / (n - 1))) for n > 1; one 0 for n = 1; empty for 0.
std::vector<double> hannWindow(std::size_t n);

// Level 0 (the loudest cell) is dark blue, through blue, cyan, green and yellow to red, and
// fading to white from 0.9 on (1: 120 dB or more below the loudest).
QColor spectroColor(double level);

struct Spectrogram {
    QImage image;  // columns x 220, row 0 (20 Hz) at the bottom; null when there is no data
    int columns = 0;
};

// Called from the computing threads, once per column each; true stops the computation (the result
// is then empty). It must be safe to call from several threads at once.
using CancelCheck = std::function<bool()>;

// The spectrogram of `samples` at `sampleRate`: empty for fewer than 2048 samples or a rate that
// is not positive. The columns are shared among `threads` threads (0: one per core, up to 8); the
// result does not depend on how many.
Spectrogram computeSpectrogram(const QList<float>& samples, double sampleRate, const CancelCheck& cancelled = {},
                               int threads = 0);

class SpectrogramView : public QWidget {
public:
    explicit SpectrogramView(QWidget* parent = nullptr);
    ~SpectrogramView() override;
    SpectrogramView(const SpectrogramView&) = delete;
    SpectrogramView& operator=(const SpectrogramView&) = delete;

    QSize sizeHint() const override;

    // Stores both (the list is shared, not copied), recomputes, repaints.
    void setData(const QList<float>& samples, double sampleRate);
    // Drops the image and starts computing it again on a pool thread; the view shows "(no data)"
    // until the new image arrives. A computation still running is cancelled.
    void recompute();

    const QImage& spectrogramImage() const { return image; }
    int columnCount() const { return columns; }
    bool isComputing() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void cancelComputation();
    void takeResult();

    QList<float> samples;
    double sampleRate = 0;
    QImage image;
    int columns = 0;
    std::unique_ptr<QFutureWatcher<Spectrogram>> computation;
};

}  // namespace pv
