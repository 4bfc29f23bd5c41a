/*
 * Computes the equaliser's response and paints it. Each band becomes a biquad whose level is
 * evaluated at one frequency, the levels of the bands are added in dB, and the sums are mapped
 * through the plot area to polylines. The widget uses that same plot area for its grid, labels and
 * curve, so they stay aligned at every size. The curve is worked out anew on each paint from the
 * widget's public bands and sample rate, with nothing cached.
 */
#include "preview/eq_curve.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

namespace {

constexpr double kPi = 3.141592653589793;
// Margins around the plot in pixels: the left one holds the dB labels, the bottom one the
// frequency labels.
constexpr int kLeft = 44;
constexpr int kRight = 12;
constexpr int kTop = 8;
constexpr int kBottom = 20;
constexpr int kCurvePoints = 240;
// A level this far beyond the grid lies many plot heights outside the widget: such points are
// dropped instead of being handed to the painter.
constexpr double kDrawableDb = 480.0;

const QColor kCurveColour(124, 58, 237);

// Coefficients already divided by a0, so the denominator's leading term is an implicit 1.
struct Biquad {
    double b0, b1, b2, a1, a2;
};

Biquad designBand(const EqCurveBand& band, double fs)
{
    // The divisor is 40, not 20, because a band reaches A squared at full gain: for a 6 dB peak A
    // is about 1.41, and at the centre the peaking filter yields alpha * A over alpha / A, about
    // 2, which is 6 dB.
    const double A = std::pow(10.0, band.gainDb / 40.0);
    const double w0 = 2.0 * kPi * band.freq / fs;
    // A q of 0 makes alpha infinite here, or NaN if the sine is 0 as well. The coefficients then
    // turn to NaN, and the caller filters that out of the final level.
    const double alpha = std::sin(w0) / (2.0 * band.q);
    const double c = std::cos(w0);
    const double sqrtA = std::sqrt(A);
    double b0, b1, b2, a0, a1, a2;
    switch (band.kind) {
    case 1:  // low shelf
        b0 = A * ((A + 1) - (A - 1) * c + 2 * sqrtA * alpha);
        b1 = 2 * A * ((A - 1) - (A + 1) * c);
        b2 = A * ((A + 1) - (A - 1) * c - 2 * sqrtA * alpha);
        a0 = (A + 1) + (A - 1) * c + 2 * sqrtA * alpha;
        a1 = -2 * ((A - 1) + (A + 1) * c);
        a2 = (A + 1) + (A - 1) * c - 2 * sqrtA * alpha;
        break;
    case 2:  // high shelf
        b0 = A * ((A + 1) + (A - 1) * c + 2 * sqrtA * alpha);
        b1 = -2 * A * ((A - 1) + (A + 1) * c);
        b2 = A * ((A + 1) + (A - 1) * c - 2 * sqrtA * alpha);
        a0 = (A + 1) - (A - 1) * c + 2 * sqrtA * alpha;
        a1 = 2 * ((A - 1) - (A + 1) * c);
        a2 = (A + 1) - (A - 1) * c - 2 * sqrtA * alpha;
        break;
    default:  // peaking
        b0 = 1 + alpha * A;
        b1 = -2 * c;
        b2 = 1 - alpha * A;
        a0 = 1 + alpha / A;
        a1 = -2 * c;
        a2 = 1 - alpha / A;
        break;
    }
    return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

}  // namespace

double eqBandLevelDb(const EqCurveBand& band, double f, double fs)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // With no gain every kind reduces to 1 (numerator and denominator are the same polynomial),
    // also where the formulas themselves would divide by zero.
    if (band.gainDb == 0.0)
        return 0.0;
    if (!(fs > 0) || !std::isfinite(fs))
        return nan;
    const Biquad bq = designBand(band, fs);
    const double w = 2.0 * kPi * f / fs;
    // z1 and z2 are one and two samples of delay on the unit circle at f, so the two polynomials
    // below give the filter's response at that frequency.
    const std::complex<double> z1 = std::polar(1.0, -w);
    const std::complex<double> z2 = std::polar(1.0, -2.0 * w);
    // std::norm is the squared magnitude, which is why the level below takes 10 and not 20 times
    // the logarithm.
    const double num = std::norm(bq.b0 + bq.b1 * z1 + bq.b2 * z2);
    const double den = std::norm(1.0 + bq.a1 * z1 + bq.a2 * z2);
    // The floor keeps a perfect notch at -300 dB instead of minus infinity. The ratio has to stay
    // the first argument of std::max: a NaN there is passed on, and the next line then reports it.
    const double level = 10.0 * std::log10(std::max(num / den, 1e-30));
    return std::isfinite(level) ? level : nan;
}

double eqCurveLevelDb(const QVector<EqCurveBand>& bands, double f, double fs)
{
    // The bands act one after another, so their gains multiply and their dB values add: +6 and -2
    // dB at the same frequency give +4. No bands give 0.
    double sum = 0.0;
    for (const EqCurveBand& band : bands) {
        const double level = eqBandLevelDb(band, f, fs);
        if (std::isfinite(level))
            sum += level;
    }
    return sum;
}

// 20 Hz to 20 kHz is a factor of 1000, so each decade takes a third of the width: 20 Hz lies on
// the left edge, 200 Hz one third across and 20 kHz on the right edge.
double EqPlotArea::x(double freq) const { return kLeft + std::log(freq / 20.0) / std::log(1000.0) * width; }

// +24 dB is the top edge and -24 dB the bottom one. In a widget of 240 x 150 the plot is 184 x
// 122, and 0 dB falls on y = 8 + 61 = 69. Levels outside the range are not clamped.
double EqPlotArea::y(double db) const { return kTop + (24.0 - db) / 48.0 * height; }

EqPlotArea eqPlotArea(int widgetWidth, int widgetHeight)
{
    return {double(widgetWidth - (kLeft + kRight)), double(widgetHeight - (kTop + kBottom))};
}

QVector<QVector<QPointF>> eqCurvePolylines(const QVector<EqCurveBand>& bands, double fs, const EqPlotArea& area)
{
    QVector<QVector<QPointF>> lines;
    QVector<QPointF> current;
    for (int i = 0; i < kCurvePoints; ++i) {
        // Equal steps in the exponent give equal steps in x. Dividing by one less than the point
        // count puts the last point exactly on the right edge.
        const double f = 20.0 * std::pow(1000.0, double(i) / (kCurvePoints - 1));
        const double db = eqCurveLevelDb(bands, f, fs);
        if (std::isfinite(db) && std::abs(db) <= kDrawableDb) {
            current.append(QPointF(area.x(f), area.y(db)));
            continue;
        }
        // Several dropped points in a row leave a single gap, since an empty run is never stored.
        if (!current.isEmpty())
            lines.append(current);
        current.clear();
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
}

QString eqFrequencyLabel(double freq)
{
    if (freq >= 1000.0)
        return QString::number(freq / 1000.0, 'g', 2) + QLatin1Char('k');
    // Three digits: with two, 100 to 500 Hz came out as "1e+02" and ran into the next label.
    return QString::number(freq, 'g', 3);
}

EqCurveWidget::EqCurveWidget(QWidget* parent) : QWidget(parent) { setMinimumSize(240, 150); }

EqCurveWidget::~EqCurveWidget() = default;

void EqCurveWidget::paintEvent(QPaintEvent*)
{
    const EqPlotArea area = eqPlotArea(width(), height());
    const double W = area.width;
    const double H = area.height;
    // Checked before the painter is opened: a plot this small, or one with a negative size, shows
    // nothing.
    if (W < 20 || H < 20)
        return;

    QPainter p(this);
    // A plot is not mirrored: right to left, "-6" came out as "6-".
    p.setLayoutDirection(Qt::LeftToRight);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(rect(), palette().brush(QPalette::Window));
    QFont font(QStringLiteral("monospace"));
    font.setPointSize(7);
    p.setFont(font);

    for (int db = -24; db <= 24; db += 6) {
        const double y = area.y(db);
        p.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::SolidLine));
        p.drawLine(QPointF(kLeft, y), QPointF(kLeft + W, y));
        p.setPen(palette().color(QPalette::Text));
        p.drawText(QRectF(0, y - 6, 40, 12), Qt::AlignRight | Qt::AlignVCenter, QString::number(db));
    }

    // Drawn again over the grid so that the 0 dB line stands out from the other levels.
    p.setPen(QPen(palette().color(QPalette::Midlight), 1.2, Qt::SolidLine));
    p.drawLine(QPointF(kLeft, area.y(0)), QPointF(kLeft + W, area.y(0)));

    p.setPen(palette().color(QPalette::Text));
    for (double f : {20.0, 50.0, 100.0, 200.0, 500.0, 1000.0, 2000.0, 5000.0, 10000.0, 20000.0}) {
        const double x = area.x(f);
        p.drawLine(QPointF(x, kTop), QPointF(x, kTop + H));
        p.drawText(QRectF(x - 18, kTop + H + 3, 36, 12), Qt::AlignHCenter | Qt::AlignTop, eqFrequencyLabel(f));
    }

    p.setPen(palette().color(QPalette::Mid));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(kLeft, kTop, W, H));

    // Without bands the response is flat, shown as a dashed line to tell it from a computed curve.
    if (bands.isEmpty()) {
        p.setPen(QPen(kCurveColour, 1, Qt::DashLine));
        p.drawLine(QPointF(kLeft, area.y(0)), QPointF(kLeft + W, area.y(0)));
        return;
    }
    p.setPen(QPen(kCurveColour, 1.6, Qt::SolidLine));
    for (const QVector<QPointF>& line : eqCurvePolylines(bands, sampleRate, area)) {
        // A polyline of one point would draw nothing, so a point isolated between two gaps is
        // drawn by itself.
        if (line.size() == 1)
            p.drawPoint(line.front());
        else
            p.drawPolyline(line.constData(), int(line.size()));
    }
}
