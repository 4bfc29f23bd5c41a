// The preview's spectrogram of 30 s of 44.1 kHz audio, in one run:
//   - computed through the view, off the GUI thread: time from setData to the image being shown,
//     and the worst gap between two ticks of a 5 ms timer on the GUI thread meanwhile;
//   - the same computation called directly on the GUI thread (the whole call is a stall);
//   - the same on one thread only, for the share the extra threads bring.
// Each is the best of several runs; prints one line per figure.
#include "preview/spectrogram.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

constexpr int kRuns = 7;
constexpr double kRate = 44100;

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

QList<float> music()
{
    // Two tones and a little noise, so that every cell has its own level.
    QList<float> s(qsizetype(30 * kRate));
    unsigned noise = 1;
    for (qsizetype i = 0; i < s.size(); ++i) {
        noise = noise * 1664525u + 1013904223u;
        const double t = double(i) / kRate;
        s[i] = float(0.5 * std::sin(2 * std::numbers::pi * 440 * t) + 0.2 * std::sin(2 * std::numbers::pi * 3150 * t) +
                     1e-3 * (double(noise >> 8) / double(1 << 24) - 0.5));
    }
    return s;
}

struct Async {
    double readyMs = 1e9;
    double worstGapMs = 0;
};

Async throughTheView(const QList<float>& samples)
{
    pv::SpectrogramView view;
    view.resize(720, 300);
    view.show();
    QCoreApplication::processEvents();
    Async best;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer sinceTick;
        double worst = 0;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            worst = std::max(worst, ms(sinceTick));
            sinceTick.restart();
        });
        QElapsedTimer total;
        total.start();
        sinceTick.start();
        ticker.start(5);
        view.setData(samples, kRate);
        while (view.isComputing())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        view.repaint();
        const double ready = ms(total);
        ticker.stop();
        worst = std::max(worst, ms(sinceTick));
        best.readyMs = std::min(best.readyMs, ready);
        best.worstGapMs = std::max(best.worstGapMs, worst);
        if (view.columnCount() != 2048)
            std::fprintf(stderr, "unexpected column count %d\n", view.columnCount());
    }
    return best;
}

double direct(const QList<float>& samples, int threads)
{
    double best = 1e9;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        t.start();
        const pv::Spectrogram s = pv::computeSpectrogram(samples, kRate, {}, threads);
        best = std::min(best, ms(t));
        if (s.columns != 2048)
            std::fprintf(stderr, "unexpected column count %d\n", s.columns);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QList<float> samples = music();
    const Async async = throughTheView(samples);
    const double onGui = direct(samples, 0);
    const double single = direct(samples, 1);
    std::printf("spectrogram_30s_off_gui_ready_ms: %.1f (target <= 100)\n", async.readyMs);
    std::printf("spectrogram_30s_off_gui_worst_gui_gap_ms: %.1f (target <= 50)\n", async.worstGapMs);
    std::printf("spectrogram_30s_on_gui_stall_ms: %.1f (ratio off/on %.2f)\n", onGui, async.readyMs / onGui);
    std::printf("spectrogram_30s_one_thread_ms: %.1f (threads speed-up %.2fx)\n", single, single / onGui);
    return 0;
}
