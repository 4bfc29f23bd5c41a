// The equaliser's response curve: the summed magnitude of the bands' biquads over 20 Hz..20 kHz,
// drawn on a +-24 dB grid. The maths is kept in free functions so it can be checked by numbers.
#pragma once

#include <QPointF>
#include <QVector>
#include <QWidget>

#include <cstdint>

// One band as the curve draws it.
struct EqCurveBand {
    double freq = 1000.0;  // Hz
    double q = 0.707;
    double gainDb = 0.0;
    std::uint8_t kind = 0;  // 0 peaking, 1 low shelf, 2 high shelf
};

// Level in dB of one band at frequency f (Hz), for a biquad running at fs, straight from the
// cookbook formulas: a centre at or above fs/2 or a negative width still gives a finite (if
// unusual) filter. A band without gain is flat, 0 dB. NaN where the formulas give no finite
// level (no width, a gain that overflows).
double eqBandLevelDb(const EqCurveBand& band, double f, double fs);

// Sum of the levels of all bands at f. A band without a finite level there adds nothing: one
// unusable band never takes the others' curve with it.
double eqCurveLevelDb(const QVector<EqCurveBand>& bands, double f, double fs);

// Plot geometry of a widget of the given size.
struct EqPlotArea {
    double width = 0;   // W
    double height = 0;  // H
    double x(double freq) const;
    double y(double db) const;
};
EqPlotArea eqPlotArea(int widgetWidth, int widgetHeight);

// The curve as polylines: 240 log-spaced points from 20 Hz to 20 kHz. A point whose level is not
// finite, or so far off the grid that it would only hand the painter absurd coordinates, is left
// out and splits the line there.
QVector<QVector<QPointF>> eqCurvePolylines(const QVector<EqCurveBand>& bands, double fs, const EqPlotArea& area);

// The frequency-axis label of a grid frequency: "20", "50", "100", ..., "1k", "20k".
QString eqFrequencyLabel(double freq);

class EqCurveWidget : public QWidget {
public:
    explicit EqCurveWidget(QWidget* parent = nullptr);
    ~EqCurveWidget() override;

    // Replaced by MainWindow::refreshEqCurve, which then asks for a repaint.
    QVector<EqCurveBand> bands;
    double sampleRate = 44100.0;

protected:
    void paintEvent(QPaintEvent* event) override;
};
