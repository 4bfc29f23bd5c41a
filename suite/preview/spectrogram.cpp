/*
 * Computes a spectrogram on several threads and shows it in a widget. Windowed blocks of samples
 * go through the FFT, their bin magnitudes are averaged into log-spaced rows, and a second pass
 * turns the averages into colours relative to the loudest bin of the whole recording. The view
 * runs this on a pool thread through a promise and a watcher, and takes the image back on the GUI
 * thread. Starting anew or destroying the view cancels the running computation without waiting for
 * it.
 */
#include "preview/spectrogram.h"

#include <QFutureWatcher>
#include <QPainter>
#include <QPromise>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <exception>
#include <numbers>
#include <thread>
#include <utility>

namespace pv {

void fft(QList<double>& re, QList<double>& im)
{
    const qsizetype n = re.size();
    // n & (n - 1) is zero only for powers of two, which the halving below depends on.
    if (n < 2 || (n & (n - 1)) != 0 || im.size() != n)
        return;
    double* xr = re.data();
    double* xi = im.data();
    // Puts the elements in bit-reversed order, with j counting upwards from the highest bit. For n
    // = 8 index 1 swaps with 4 and 3 with 6, while 2 and 5 stay put. Swapping only when i < j
    // keeps a pair from being swapped back.
    for (qsizetype i = 1, j = 0; i < n; ++i) {
        qsizetype bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) {
            std::swap(xr[i], xr[j]);
            std::swap(xi[i], xi[j]);
        }
    }
    // Merges pairs of transforms of half the length into ones of length len, until a single one
    // covers the whole array.
    for (qsizetype len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / double(len);
        const double stepRe = std::cos(angle), stepIm = std::sin(angle);
        const qsizetype half = len / 2;
        for (qsizetype start = 0; start < n; start += len) {
            double wr = 1.0, wi = 0.0;
            for (qsizetype k = start; k < start + half; ++k) {
                const qsizetype m = k + half;
                const double vr = wr * xr[m] - wi * xi[m];
                const double vi = wr * xi[m] + wi * xr[m];
                xr[m] = xr[k] - vr;
                xi[m] = xi[k] - vi;
                xr[k] += vr;
                xi[k] += vi;
                // Held in a temporary because the next line still needs the old wr.
                const double next = wr * stepRe - wi * stepIm;
                wi = wr * stepIm + wi * stepRe;
                wr = next;
            }
        }
    }
}

std::vector<double> hannWindow(std::size_t n)
{
    if (n == 0)
        return {};
    // The formula below would divide by n - 1 = 0.
    if (n == 1)
        return {0.0};
    std::vector<double> w(n);
    for (std::size_t i = 0; i < n; ++i)
        w[i] = 0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * double(i) / double(n - 1)));
    return w;
}

QColor spectroColor(double level)
{
    struct Rgb {
        double r, g, b;
    };
    static constexpr std::array<Rgb, 6> stops = {
        {{0.05, 0.05, 0.3}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0.2, 0}}};
    // Written so that NaN lands on 0.
    const double x = level > 0 ? (level < 1 ? level : 1.0) : 0.0;
    const double t = 5.0 * x;
    // Capped at 4 so that u + 1 stays inside the six stops. Level 0.5 gives t = 2.5, halfway from
    // cyan to green; level 1 gives u = 4 and f = 1, the last stop.
    const int u = std::min(int(t), 4);
    const double f = t - u;
    double c[3] = {stops[u].r + (stops[u + 1].r - stops[u].r) * f, stops[u].g + (stops[u + 1].g - stops[u].g) * f,
                   stops[u].b + (stops[u + 1].b - stops[u].b) * f};
    // Blends towards white in proportion to how far x is past 0.9, reaching full white at 1.
    if (x > 0.9) {
        for (double& v : c)
            v += (1.0 - v) * (x - 0.9) / 0.1;
    }
    return QColor::fromRgbF(float(std::clamp(c[0], 0.0, 1.0)), float(std::clamp(c[1], 0.0, 1.0)),
                            float(std::clamp(c[2], 0.0, 1.0)), 1.0f);
}

namespace {

constexpr double kLevelFloor = 1e-12;
constexpr double kLevelScaleDb = 120.0;
constexpr double kLowestHz = 20.0;

// Inclusive range of FFT bins averaged into one image row. Bin 0, the constant part of the signal,
// is never included.
struct RowBins {
    int lo = 1, hi = 1;
};

std::array<RowBins, kSpectroRows> rowBins(double sampleRate)
{
    std::array<RowBins, kSpectroRows> rows{};
    const double ratio = (sampleRate / 2.0) / kLowestHz;
    for (int r = 0; r < kSpectroRows; ++r) {
        // Rows are spaced evenly in the logarithm, from 20 Hz in row 0 to half the sample rate in
        // the last row.
        const double f = kLowestHz * std::pow(ratio, double(r) / double(kSpectroRows - 1));
        // Takes the centre bin and one neighbour on each side. At 44100 Hz a row at 1000 Hz gets b
        // = 46 and so bins 45 to 47; row 0 gets b = 0, which the limits turn into bin 1 alone.
        const int b = int(f * double(kSpectroFftSize - 1) / sampleRate);
        rows[r].hi = std::min(b + 1, kSpectroBins - 1);
        // Only below 40 Hz of sample rate can the centre lie past the last bin.
        rows[r].lo = std::min(std::max(b - 1, 1), rows[r].hi);
    }
    return rows;
}

int threadCountFor(int requested, int columns)
{
    int n = requested > 0 ? requested : int(std::thread::hardware_concurrency());
    // hardware_concurrency may report 0 when the count is unknown; the clamp makes that 1.
    n = std::clamp(n, 1, 8);
    // Too few columns are not worth a thread each.
    return std::max(1, std::min(n, columns / 16));
}

// One column per call: windowed FFT, the magnitudes of bins 0..1023 (their maximum returned), and
// for every row the mean magnitude of its bins.
class ColumnWorker {
public:
    ColumnWorker(const QList<float>& samples, const std::vector<double>& window,
                 const std::array<RowBins, kSpectroRows>& rows)
        : samples(samples), window(window), rows(rows), reParts(kSpectroFftSize), imParts(kSpectroFftSize)
    {
    }

    double run(int column, double* rowMeans)
    {
        // Neighbouring columns start 512 samples apart but read 2048, so they overlap by three
        // quarters. Places past the end of the samples count as silence, which the last columns
        // need.
        const qsizetype first = qsizetype(column) * kSpectroHop;
        const qsizetype count = samples.size();
        double* re = reParts.data();
        double* im = imParts.data();
        for (int j = 0; j < kSpectroFftSize; ++j) {
            const qsizetype s = first + j;
            re[j] = window[j] * (s < count ? double(samples[s]) : 0.0);
            im[j] = 0.0;
        }
        fft(reParts, imParts);
        double peak = 0;
        for (int j = 0; j < kSpectroBins; ++j) {
            magnitudes[j] = std::sqrt(re[j] * re[j] + im[j] * im[j]);
            peak = std::max(peak, magnitudes[j]);
        }
        for (int r = 0; r < kSpectroRows; ++r) {
            double sum = 0;
            for (int j = rows[r].lo; j <= rows[r].hi; ++j)
                sum += magnitudes[j];
            rowMeans[r] = sum / double(rows[r].hi - rows[r].lo + 1);
        }
        return peak;
    }

private:
    const QList<float>& samples;
    const std::vector<double>& window;
    const std::array<RowBins, kSpectroRows>& rows;
    // Work buffers reused for every column. They are overwritten by each run, so every thread
    // needs a worker of its own.
    QList<double> reParts, imParts;
    std::array<double, kSpectroBins> magnitudes{};
};

// Runs body(t, first, last) for t = 0 .. threads - 1 over [0, columns) cut into contiguous ranges.
// A range whose thread cannot be started runs on the calling thread.
template <typename Body>
void forColumnRanges(int columns, int threads, Body body)
{
    // The 64-bit product cannot overflow, and each range ends where the next begins: 100 columns
    // on 3 threads give 0-33, 33-66 and 66-100, with the end excluded.
    auto range = [&body, threads, columns](int t) {
        body(t, int(qint64(columns) * t / threads), int(qint64(columns) * (t + 1) / threads));
    };
    std::vector<std::thread> pool;
    // Range 0 is kept for the calling thread. The count rises only after a thread has started, so
    // after an exception it names the first range still to be run here.
    int started = 1;
    try {
        pool.reserve(std::size_t(threads - 1));
        for (; started < threads; ++started)
            pool.emplace_back(range, started);
    } catch (const std::exception&) {
    }
    range(0);
    for (int t = started; t < threads; ++t)
        range(t);
    // The threads hold references to body and to the caller's locals, so they have to end before
    // this returns.
    for (std::thread& th : pool)
        th.join();
}

}  // namespace

Spectrogram computeSpectrogram(const QList<float>& samples, double sampleRate, const CancelCheck& cancelled,
                               int threads)
{
    if (samples.size() < kSpectroFftSize || !(sampleRate > 0))
        return {};
    // One column per 512 samples: 2048 samples give 4 columns, the last of which starts at 1536
    // and has 512 real samples.
    const int columns = int(std::min<qsizetype>(samples.size() / kSpectroHop, kSpectroMaxColumns));
    const std::vector<double> window = hannWindow(kSpectroFftSize);
    const std::array<RowBins, kSpectroRows> rows = rowBins(sampleRate);
    const int workers = threadCountFor(threads, columns);

    // Per column, the mean magnitude of each row's bins: all the image needs besides the peak.
    std::vector<double> means(std::size_t(columns) * kSpectroRows);
    // One slot per worker, so no lock is needed. The floor keeps the peak above zero for silent
    // input, as it is divided by later.
    std::vector<double> peaks(std::size_t(workers), kLevelFloor);
    std::atomic<bool> stopped{false};
    forColumnRanges(columns, workers, [&](int t, int first, int last) {
        ColumnWorker worker(samples, window, rows);
        double peak = kLevelFloor;
        for (int c = first; c < last; ++c) {
            // The shared flag lets one worker's cancellation stop the others at their next column,
            // even if they have not asked the callback themselves.
            if (stopped.load(std::memory_order_relaxed) || (cancelled && cancelled())) {
                stopped = true;
                return;
            }
            peak = std::max(peak, worker.run(c, &means[std::size_t(c) * kSpectroRows]));
        }
        peaks[std::size_t(t)] = peak;
    });
    if (stopped)
        return {};
    // The peak must be known for all columns before any colour can be chosen, hence the two
    // passes.
    const double peak = *std::max_element(peaks.begin(), peaks.end());

    Spectrogram out;
    out.columns = columns;
    out.image = QImage(columns, kSpectroRows, QImage::Format_RGB32);
    out.image.fill(Qt::black);
    // Fetched once before the threads start, because bits() may detach the image. After that each
    // thread writes only to its own columns.
    uchar* bits = out.image.bits();
    const qsizetype stride = out.image.bytesPerLine();
    forColumnRanges(columns, workers, [&](int, int first, int last) {
        for (int c = first; c < last; ++c) {
            const double* column = &means[std::size_t(c) * kSpectroRows];
            for (int r = 0; r < kSpectroRows; ++r) {
                // A mean of a thousandth of the peak is -60 dB and becomes level 0.5. Silence is
                // held at -240 dB by the floor and clamped to level 1.
                const double db = 20.0 * std::log10(std::max(column[r] / peak, kLevelFloor));
                const double level = std::clamp(db / -kLevelScaleDb, 0.0, 1.0);
                // Image lines run from top to bottom, so row 0 goes to the last line. The stride
                // is in bytes, hence the cast after the addition.
                auto* line = reinterpret_cast<QRgb*>(bits + stride * (kSpectroRows - 1 - r));
                line[c] = spectroColor(level).rgb();
            }
        }
    });
    return out;
}

SpectrogramView::SpectrogramView(QWidget* parent) : QWidget(parent) { setMinimumSize(360, 160); }

SpectrogramView::~SpectrogramView() { cancelComputation(); }

QSize SpectrogramView::sizeHint() const { return {480, 220}; }

void SpectrogramView::setData(const QList<float>& newSamples, double newSampleRate)
{
    samples = newSamples;
    sampleRate = newSampleRate;
    recompute();
}

void SpectrogramView::recompute()
{
    // Has to come first: a late result of the former samples could otherwise replace the image
    // cleared below.
    cancelComputation();
    image = QImage();
    columns = 0;
    update();
    if (samples.size() < kSpectroFftSize || !(sampleRate > 0))
        return;

    // The pool thread keeps its own share of the samples and of the promise; when the view goes
    // first, the cancelled promise stops it at its next column and nobody takes the result.
    auto promise = std::make_shared<QPromise<Spectrogram>>();
    computation = std::make_unique<QFutureWatcher<Spectrogram>>();
    // Connected before the future is set, so that the finished signal cannot be missed.
    QObject::connect(computation.get(), &QFutureWatcherBase::finished, this, [this] { takeResult(); });
    computation->setFuture(promise->future());
    promise->start();
    // The task captures copies and not the view, so it may outlive it. finish() is reached after a
    // cancellation as well, which completes the future.
    QThreadPool::globalInstance()->start([promise, data = samples, rate = sampleRate] {
        Spectrogram result = computeSpectrogram(data, rate, [&promise] { return promise->isCanceled(); });
        if (!promise->isCanceled())
            promise->addResult(std::move(result));
        promise->finish();
    });
}

// Until the result has been taken on the GUI thread, not merely until the pool thread is done.
bool SpectrogramView::isComputing() const { return computation != nullptr; }

void SpectrogramView::cancelComputation()
{
    if (!computation)
        return;
    // Disconnected first so that an abandoned computation no longer reaches takeResult. The cancel
    // must precede the reset, since destroying a watcher does not cancel its future.
    computation->disconnect();
    computation->cancel();
    computation.reset();
}

void SpectrogramView::takeResult()
{
    if (!computation)
        return;
    const QFuture<Spectrogram> future = computation->future();
    // The result count is checked too, because result() on a future that finished without one has
    // nothing to return.
    if (!future.isCanceled() && future.resultCount() > 0) {
        const Spectrogram result = future.result();
        image = result.image;
        columns = result.columns;
    }
    // This runs inside the watcher's own signal: it goes once the signal has returned.
    computation.release()->deleteLater();
    update();
}

void SpectrogramView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    if (image.isNull()) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("(no data)"));
        return;
    }
    // Stretches the image to the widget, whatever its number of columns.
    painter.drawImage(rect(), image);
}

}  // namespace pv
