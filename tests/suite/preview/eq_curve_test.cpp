// The equaliser curve: its level maths against values that follow from the filter design, the
// points it hands the painter, its labels, and where its colour ends up on screen.
#include "app_test_support.h"

#include "preview/eq_bands.h"
#include "preview/eq_curve.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kFs = 44100.0;

EqCurveBand band(double freq, double q, double gainDb, std::uint8_t kind = 0)
{
    EqCurveBand b;
    b.freq = freq;
    b.q = q;
    b.gainDb = gainDb;
    b.kind = kind;
    return b;
}

TEST(EqCurveLevel, PeakReadsItsGainAtTheCentreAndNothingFarAway)
{
    const QVector<EqCurveBand> bands = {band(1000, 1, 6)};
    EXPECT_NEAR(eqCurveLevelDb(bands, 1000, kFs), 6.0, 1e-9);
    EXPECT_NEAR(eqCurveLevelDb(bands, 20, kFs), 0.0, 0.05);
    EXPECT_NEAR(eqCurveLevelDb(bands, 20000, kFs), 0.0, 0.1);
    // Below the peak everywhere else, and above 0 dB inside the band.
    EXPECT_LT(eqCurveLevelDb(bands, 700, kFs), 6.0);
    EXPECT_GT(eqCurveLevelDb(bands, 700, kFs), 0.5);
}

TEST(EqCurveLevel, ShelvesReachTheirGainAtTheirEnd)
{
    struct Case {
        std::uint8_t kind;
        double dcDb, nyquistDb;
    };
    for (const Case& c : {Case{1, 9.0, 0.0}, Case{2, 0.0, 9.0}}) {
        SCOPED_TRACE(int(c.kind));
        const QVector<EqCurveBand> bands = {band(2000, 0.707, 9, c.kind)};
        EXPECT_NEAR(eqCurveLevelDb(bands, 0, kFs), c.dcDb, 1e-9);
        EXPECT_NEAR(eqCurveLevelDb(bands, kFs / 2, kFs), c.nyquistDb, 1e-6);
    }
}

TEST(EqCurveLevel, OppositeGainsCancelAndBandsAdd)
{
    // A cut of the same size undoes a boost exactly for every kind; two bands sum in dB.
    for (std::uint8_t kind : {0, 1, 2}) {
        SCOPED_TRACE(int(kind));
        const QVector<EqCurveBand> both = {band(3000, 2, 7.5, kind), band(3000, 2, -7.5, kind)};
        for (double f : {20.0, 300.0, 3000.0, 9000.0, 19000.0})
            EXPECT_NEAR(eqCurveLevelDb(both, f, kFs), 0.0, 1e-9) << f;
    }
    const EqCurveBand a = band(300, 1, 6), b = band(6000, 0.707, -4);
    for (double f : {50.0, 300.0, 1200.0, 6000.0})
        EXPECT_NEAR(eqCurveLevelDb({a, b}, f, kFs), eqBandLevelDb(a, f, kFs) + eqBandLevelDb(b, f, kFs), 1e-12);
    // A band without gain is flat.
    for (double f : {20.0, 1000.0, 20000.0})
        EXPECT_NEAR(eqCurveLevelDb({band(1000, 1, 0)}, f, kFs), 0.0, 1e-12);
}

// Bands outside the usual design range: where the formulas give a finite level it is drawn;
// where they do not, that band alone adds nothing and the other bands' curve stays whole.
TEST(EqCurveLevel, AnUnusualBandNeverTakesTheCurveWithIt)
{
    struct Case {
        const char* what;
        EqCurveBand b;
        bool finite;
    };
    const Case cases[] = {
        {"zero width", band(1000, 0, 6), false},
        {"overflowing gain", band(1000, 1, 1e6), false},
        {"zero width, no gain", band(1000, 0, 0), true},
        {"at half the sample rate, no gain", band(22050, 1, 0), true},
        {"negative width", band(1000, -1, 6), true},
        {"at half the sample rate", band(22050, 1, 6), true},
        {"above half the sample rate", band(30000, 1, 6), true},
        {"above half the sample rate, low shelf", band(30000, 0.707, -6, 1), true},
        {"no centre", band(0, 1, 6), true},
    };
    const EqCurveBand ordinary = band(100, 1, 3);
    const EqPlotArea area = eqPlotArea(400, 250);
    const auto alone = eqCurvePolylines({ordinary}, kFs, area);
    ASSERT_EQ(alone.size(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (double f : {20.0, 1000.0, 15000.0, 20000.0}) {
            const double level = eqBandLevelDb(c.b, f, kFs);
            EXPECT_EQ(std::isfinite(level), c.finite) << f;
            const double expected = eqBandLevelDb(ordinary, f, kFs) + (c.finite ? level : 0.0);
            EXPECT_NEAR(eqCurveLevelDb({ordinary, c.b}, f, kFs), expected, 1e-9) << f;
        }
        if (c.b.gainDb == 0.0) {
            EXPECT_EQ(eqBandLevelDb(c.b, 1000, kFs), 0.0);
        }
        const auto lines = eqCurvePolylines({ordinary, c.b}, kFs, area);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0].size(), 240);
        if (!c.finite || c.b.gainDb == 0.0) {
            EXPECT_EQ(lines[0], alone[0]);
        }
    }
}

TEST(EqCurvePoints, HugeGainSplitsTheLineAndKeepsCoordinatesSane)
{
    const EqPlotArea area = eqPlotArea(400, 250);
    // Away from its centre such a band sits near half its gain (~470 dB, far off the grid but
    // still drawable); only around 1 kHz does it pass the bound.
    const auto lines = eqCurvePolylines({band(1000, 1, 940)}, kFs, area);
    ASSERT_EQ(lines.size(), 2);  // left and right of the peak
    int points = 0;
    for (const auto& line : lines) {
        for (const QPointF& p : line) {
            ++points;
            EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
            EXPECT_LT(std::abs(p.y()), 20 * 250);
        }
    }
    EXPECT_LT(points, 240);
    EXPECT_GT(points, 100);

    // An ordinary band gives one line of 240 points from 20 Hz to 20 kHz.
    const auto one = eqCurvePolylines({band(1000, 1, 6)}, kFs, area);
    ASSERT_EQ(one.size(), 1);
    ASSERT_EQ(one[0].size(), 240);
    EXPECT_NEAR(one[0].front().x(), area.x(20), 1e-9);
    EXPECT_NEAR(one[0].back().x(), area.x(20000), 1e-9);
}

TEST(EqCurvePlot, GeometryAndFrequencyLabels)
{
    const EqPlotArea area = eqPlotArea(356, 228);
    EXPECT_DOUBLE_EQ(area.width, 300);
    EXPECT_DOUBLE_EQ(area.height, 200);
    EXPECT_DOUBLE_EQ(area.x(20), 44);
    EXPECT_NEAR(area.x(20000), 344, 1e-9);
    EXPECT_DOUBLE_EQ(area.y(24), 8);
    EXPECT_DOUBLE_EQ(area.y(0), 108);
    EXPECT_DOUBLE_EQ(area.y(-24), 208);

    // Whole numbers: exponent forms such as "1e+02" overran their neighbours on the axis.
    const std::pair<double, const char*> labels[] = {{20, "20"},     {50, "50"},    {100, "100"}, {200, "200"},
                                                     {500, "500"},   {1000, "1k"},  {2000, "2k"}, {5000, "5k"},
                                                     {10000, "10k"}, {20000, "20k"}};
    for (const auto& [f, text] : labels)
        EXPECT_EQ(eqFrequencyLabel(f), QString::fromLatin1(text)) << f;
}

// Pixels of the curve's colour inside a rectangle (antialiased edges included); nothing else
// on the plot is blue-violet.
int curvePixels(const QImage& image, const QRect& region)
{
    int count = 0;
    for (int y = std::max(0, region.top()); y <= std::min(image.height() - 1, region.bottom()); ++y)
        for (int x = std::max(0, region.left()); x <= std::min(image.width() - 1, region.right()); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Violet, alone or blended into the grey of the background and the grid.
            if (c.blue() - c.green() > 50 && c.blue() - c.red() > 30)
                ++count;
        }
    return count;
}

QImage render(EqCurveWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(QColor(0, 255, 0));
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class EqCurveRendering : public ::testing::Test {
protected:
    void SetUp() override { apptest::app(); }
};

TEST_F(EqCurveRendering, PeakIsDrawnWhereTheMathsPutsIt)
{
    EqCurveWidget widget;
    widget.resize(456, 248);  // plot 400 x 220
    widget.bands = {band(1000, 1, 6)};
    const QImage image = render(widget);
    const EqPlotArea area = eqPlotArea(widget.width(), widget.height());

    const int xPeak = int(std::lround(area.x(1000)));
    const int yPeak = int(std::lround(area.y(6)));
    const int yZero = int(std::lround(area.y(0)));
    EXPECT_GT(curvePixels(image, QRect(xPeak - 1, yPeak - 3, 3, 7)), 0);
    EXPECT_EQ(curvePixels(image, QRect(xPeak - 1, yZero - 3, 3, 7)), 0);
    // Far from the band the curve lies on the zero line, and never on the +6 dB level.
    const int xLow = int(std::lround(area.x(25)));
    EXPECT_GT(curvePixels(image, QRect(xLow - 1, yZero - 3, 3, 7)), 0);
    EXPECT_EQ(curvePixels(image, QRect(xLow - 1, yPeak - 3, 3, 7)), 0);
    // Nothing purple in the label margin.
    EXPECT_EQ(curvePixels(image, QRect(0, 0, 40, widget.height())), 0);
}

TEST_F(EqCurveRendering, NoBandsDrawsTheDashedZeroLine)
{
    EqCurveWidget widget;
    widget.resize(456, 248);
    const QImage image = render(widget);
    const EqPlotArea area = eqPlotArea(widget.width(), widget.height());
    const int yZero = int(std::lround(area.y(0)));
    const int onLine = curvePixels(image, QRect(44, yZero - 1, int(area.width), 3));
    // Dashed: present, but well short of a solid line across the plot.
    EXPECT_GT(onLine, 50);
    EXPECT_LT(curvePixels(image, QRect(44, yZero, int(area.width), 1)), int(area.width) * 0.9);
    EXPECT_EQ(curvePixels(image, QRect(44, 8, int(area.width), yZero - 12)), 0);
}

TEST_F(EqCurveRendering, TooSmallPaintsNothingAtAll)
{
    for (const QSize size : {QSize(75, 200), QSize(300, 47)}) {
        EqCurveWidget widget;
        widget.setMinimumSize(0, 0);
        widget.resize(size);
        widget.bands = {band(1000, 1, 6)};
        const QImage image = render(widget);
        EXPECT_EQ(image.pixelColor(size.width() / 2, size.height() / 2), QColor(0, 255, 0));
        EXPECT_EQ(image.pixelColor(1, 1), QColor(0, 255, 0));
    }
    EqCurveWidget fresh;
    EXPECT_EQ(fresh.minimumSize(), QSize(240, 150));
    EXPECT_TRUE(fresh.bands.isEmpty());
    EXPECT_DOUBLE_EQ(fresh.sampleRate, 44100.0);
}

TEST_F(EqCurveRendering, UnusableBandLeavesTheOthersCurveOnScreen)
{
    EqCurveWidget widget;
    widget.resize(456, 248);
    const EqPlotArea area = eqPlotArea(widget.width(), widget.height());
    const int xPeak = int(std::lround(area.x(1000)));
    const int yPeak = int(std::lround(area.y(6)));
    const int yZero = int(std::lround(area.y(0)));
    // A band without width beside a +6 dB peak: the peak is still drawn where it belongs.
    widget.bands = {band(1000, 0, 6), band(1000, 1, 6)};
    const QImage image = render(widget);
    EXPECT_GT(curvePixels(image, QRect(xPeak - 1, yPeak - 3, 3, 7)), 0);
    EXPECT_EQ(curvePixels(image, QRect(xPeak - 1, yZero - 3, 3, 7)), 0);

    // Alone it adds nothing: a solid curve along 0 dB, not the dashed line of an empty list.
    widget.bands = {band(1000, 0, 6)};
    const QImage flat = render(widget);
    EXPECT_GT(curvePixels(flat, QRect(44, yZero, int(area.width), 1)), int(area.width) * 0.9);
}

}  // namespace
