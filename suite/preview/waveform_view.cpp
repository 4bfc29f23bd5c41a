/*
 * Draws a list of samples as one vertical line per pixel column; setData stores the samples and
 * schedules a repaint, and paintEvent rebuilds the whole picture from them each time.
 */
#include "preview/waveform_view.h"

#include <QPainter>

#include <algorithm>

namespace pv {

namespace {

// Out-of-range values sit on the edge; NaN on the centre line.
double clampUnit(double v) { return v > 1.0 ? 1.0 : v < -1.0 ? -1.0 : v == v ? v : 0.0; }

}  // namespace

WaveformView::WaveformView(QWidget* parent) : QWidget(parent) { setMinimumSize(360, 120); }

WaveformView::~WaveformView() = default;

void WaveformView::setData(const QList<float>& newSamples, double newSampleRate)
{
    samples = newSamples;
    sampleRate = newSampleRate;
    update();
}

void WaveformView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const int w = width(), fullHeight = height();
    if (samples.isEmpty() || w <= 7 || fullHeight <= 7)
        return;

    painter.setPen(QPen(QColor(124, 58, 237), 1, Qt::SolidLine));
    const int h = std::max(fullHeight - 4, 1);
    // Maps 1.0 to row 2 and -1.0 to row 2 + h: at height 120, h is 116, so the ends land on 2 and
    // 118 and silence on 60.
    auto y = [h](double v) { return 2 + int((1.0 - v) / 2.0 * h); };
    const qint64 n = samples.size();
    const float* data = samples.constData();
    for (int x = 0; x < w; ++x) {
        // Neighbouring columns share a boundary, so no sample is skipped: 1000 samples over 300
        // columns start with 0-3, 3-6, 6-10.
        const qint64 from = n * x / w, to = n * (x + 1) / w;
        // With fewer samples than columns some ranges are empty, and minmax_element would then
        // return end pointers that must not be read.
        if (from >= to)
            continue;
        const auto [lo, hi] = std::minmax_element(data + from, data + to);
        painter.drawLine(x, y(clampUnit(*hi)), x, y(clampUnit(*lo)));
    }

    painter.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
    painter.drawLine(0, fullHeight / 2, w, fullHeight / 2);

    if (sampleRate > 0) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(rect().adjusted(4, 4, -4, -4), Qt::AlignLeft | Qt::AlignTop,
                         QStringLiteral("%1 s").arg(QString::number(double(n) / sampleRate, 'f', 1)));
    }
}

}  // namespace pv
