// The spectrogram's maths (FFT, window, colour map), the images it makes of known signals, and
// the view that computes them off the GUI thread.
#include "preview/spectrogram.h"

#include "preview_test_support.h"
#include "wav_fixture.h"

#include <QThreadPool>

#include <gtest/gtest.h>

#include <complex>
#include <random>

namespace {

QList<float> listOf(const std::vector<float>& v) { return QList<float>(v.begin(), v.end()); }

TEST(SpectroFft, MatchesADirectTransform)
{
    // The fixed seed repeats the same input on each run, so a failure can be reproduced.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> value(-1.0, 1.0);
    for (int n : {2, 4, 8, 64, 2048}) {
        SCOPED_TRACE(n);
        QList<double> re(n), im(n);
        for (int i = 0; i < n; ++i) {
            re[i] = value(rng);
            im[i] = value(rng);
        }
        // The reference is the plain double sum, O(n²), about 4.2 million terms for 2048. Its
        // exponent is negative and nothing is divided by n, so a transform with the other sign or
        // with scaling fails here.
        std::vector<std::complex<double>> expected(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k)
            for (int t = 0; t < n; ++t)
                expected[std::size_t(k)] +=
                    std::complex<double>(re[t], im[t]) * std::polar(1.0, -2 * std::numbers::pi * k * t / n);
        // The transform works in place and overwrites `re` and `im`, so the reference has to be
        // summed before this call.
        pv::fft(re, im);
        double worst = 0;
        for (int k = 0; k < n; ++k)
            worst = std::max(worst, std::abs(std::complex<double>(re[k], im[k]) - expected[std::size_t(k)]));
        // Rounding error grows with the size, and so does the bound: 2e-9 for 2 points, about 2e-6
        // for 2048.
        EXPECT_LT(worst, 1e-9 * n);
    }
}

// Input that is not a matching pair of power-of-two length must come back unchanged: first three
// points, then two real parts with only one imaginary part. A single point is its own transform.
TEST(SpectroFft, LeavesSizesItCannotTransformAlone)
{
    QList<double> re{1, 2, 3}, im{0, 0, 0};
    pv::fft(re, im);
    EXPECT_EQ(re, (QList<double>{1, 2, 3}));
    QList<double> re2{1, 2}, im2{0};
    pv::fft(re2, im2);
    EXPECT_EQ(re2, (QList<double>{1, 2}));
    QList<double> one{5}, oneIm{0};
    pv::fft(one, oneIm);
    EXPECT_EQ(one, QList<double>{5});
}

TEST(SpectroWindow, Sizes)
{
    EXPECT_TRUE(pv::hannWindow(0).empty());
    // The formula checked below divides by n - 1, which is 0 for a single point, so this size
    // needs an answer of its own.
    EXPECT_EQ(pv::hannWindow(1), std::vector<double>{0.0});
    const std::vector<double> w = pv::hannWindow(2048);
    ASSERT_EQ(w.size(), 2048u);
    EXPECT_EQ(w[0], 0.0);
    EXPECT_NEAR(w[2047], 0.0, 1e-15);
    EXPECT_NEAR(w[1023], 0.5 * (1 - std::cos(2 * std::numbers::pi * 1023 / 2047)), 1e-15);
    // With an even length the peak falls between 1023 and 1024, so neither reaches 1: the value
    // here is about 1 - 5.9e-7.
    EXPECT_GT(w[1023], 0.999999);
    for (int i = 0; i < 2048; ++i)
        ASSERT_NEAR(w[std::size_t(i)], w[std::size_t(2047 - i)], 1e-12) << i;
}

TEST(SpectroColour, Stops)
{
    struct Case {
        double level, r, g, b;
    };
    // Levels outside 0 to 1 take the colour of the nearer end, and NaN takes that of level 0.
    // Level 0.1 lies halfway between the stops at 0.0 and 0.2: red (0.05 + 0) / 2 = 0.025, blue
    // (0.3 + 1) / 2 = 0.65.
    const Case cases[] = {
        {-1.0, 0.05, 0.05, 0.3}, {0.0, 0.05, 0.05, 0.3}, {0.1, 0.025, 0.025, 0.65}, {0.2, 0, 0, 1},      {0.4, 0, 1, 1},
        {0.6, 0, 1, 0},          {0.8, 1, 1, 0},         {0.9, 1, 0.6, 0},          {0.95, 1, 0.7, 0.5}, {1.0, 1, 1, 1},
        {7.0, 1, 1, 1},          {NAN, 0.05, 0.05, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const QColor colour = pv::spectroColor(c.level);
        // QColor stores each channel as a 16-bit integer, so a value such as 0.025 comes back
        // slightly rounded.
        EXPECT_NEAR(colour.redF(), c.r, 1e-3);
        EXPECT_NEAR(colour.greenF(), c.g, 1e-3);
        EXPECT_NEAR(colour.blueF(), c.b, 1e-3);
        EXPECT_EQ(colour.alpha(), 255);
    }
    EXPECT_EQ(pv::spectroColor(1.0).rgb(), qRgb(255, 255, 255));
}

// The image row of frequency f: row r = 219 log(f / 20) / log(fs / 40), counted from the bottom.
int imageRowOf(double f, double fs) { return 219 - int(std::lround(219 * std::log(f / 20) / std::log(fs / 40))); }

int brightness(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

TEST(SpectroImage, FullScaleSineIsDarkestAtItsRow)
{
    const double fs = 44100;
    const pv::Spectrogram s = pv::computeSpectrogram(listOf(wavtest::sine(1000, fs, 3 * 44100)), fs);
    ASSERT_EQ(s.columns, 3 * 44100 / 512);
    ASSERT_EQ(s.image.size(), QSize(s.columns, 220));
    // Row 97: 219 * log(50) / log(1102.5) is 122.3, rounded to 122 and counted from the bottom
    // row, 219.
    const int expectedRow = imageRowOf(1000, fs);
    // The scale runs from loud to quiet: level 0 is the loudest cell and level 1, white, is
    // silence.
    const QColor loudest = pv::spectroColor(0.0);
    // Column c reads 2048 samples from c * 512. Of the 258 columns, number 253 ends at sample
    // 131583, inside the 132300 there are, while the windows of the last three run past the end.
    for (int c : {0, s.columns / 2, s.columns - 5}) {
        SCOPED_TRACE(c);
        int darkestRow = 0;
        for (int y = 0; y < 220; ++y)
            if (brightness(s.image.pixel(c, y)) < brightness(s.image.pixel(c, darkestRow)))
                darkestRow = y;
        // Near 1 kHz a row spans about 32 Hz and a bin about 21.5 Hz, so the peak can land a row
        // beside the computed one.
        EXPECT_NEAR(darkestRow, expectedRow, 2);
        // Within a few dB of the loudest cell: the darkest blue.
        const QColor darkest = s.image.pixelColor(c, darkestRow);
        // Only blue is compared with the loudest colour; red and green are added whole. An exact
        // match therefore already scores about 25 of the 60.
        EXPECT_LT(std::abs(darkest.blue() - loudest.blue()) + darkest.red() + darkest.green(), 60);
        // Far away in bins (10 kHz and up, the window's leakage more than 108 dB down): faded
        // towards white. 20 Hz is bin 1, only 45 bins away, and stays coloured.
        for (int far : {imageRowOf(10000, fs), imageRowOf(20000, fs), 0})
            EXPECT_GT(brightness(s.image.pixel(c, far)), 3 * 200) << far;
    }
}

TEST(SpectroImage, SilenceIsWhite)
{
    // Zero input has no peak and its logarithm is not finite. A NaN level reaching the colour map
    // would paint dark blue instead of white.
    const pv::Spectrogram s = pv::computeSpectrogram(QList<float>(44100, 0.0f), 44100);
    ASSERT_EQ(s.columns, 44100 / 512);
    for (int y = 0; y < s.image.height(); ++y)
        for (int x = 0; x < s.image.width(); ++x)
            ASSERT_EQ(s.image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
}

TEST(SpectroImage, ColumnsFollowTheSampleCount)
{
    struct Case {
        qsizetype samples;
        double rate;
        int columns;
    };
    // The count is samples / 512, but 0 below one full window of 2048 or for a rate that is not
    // positive, and capped at 2048. So 2048 samples give 4, 1048576 reach the cap exactly, and
    // 1323000 would give 2583 without it.
    for (const Case& c : {Case{2047, 44100, 0}, Case{2048, 44100, 4}, Case{5000, 0, 0}, Case{5000, -1, 0},
                          Case{1048576, 44100, 2048}, Case{1323000, 44100, 2048}}) {
        SCOPED_TRACE(c.samples);
        // The sine is generated at 44100 whatever the case says, since its formula divides by the
        // rate; only the call under test gets the odd rate.
        const pv::Spectrogram s = pv::computeSpectrogram(listOf(wavtest::sine(440, 44100, c.samples, 0.5)), c.rate);
        EXPECT_EQ(s.columns, c.columns);
        EXPECT_EQ(s.image.isNull(), c.columns == 0);
        if (c.columns) {
            EXPECT_EQ(s.image.format(), QImage::Format_RGB32);
        }
    }
}

TEST(SpectroImage, SamplesPastTheLastColumnAreNotShownAndThreadsDoNotMatter)
{
    // Noise so that every cell differs; the tail after column 2047's window is changed.
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    QList<float> samples(1400000);
    for (float& v : samples)
        v = value(rng);
    const pv::Spectrogram one = pv::computeSpectrogram(samples, 48000, {}, 1);
    // The last column starts at 2047 * 512 and reads 2048 samples, so 1050112 is the first index
    // no window touches.
    for (qsizetype i = 2047 * 512 + 2048; i < samples.size(); ++i)
        samples[i] = 0.99f;
    // Seven threads cannot share 2048 columns evenly, so an error at the borders between their
    // shares would show as a differing image.
    const pv::Spectrogram many = pv::computeSpectrogram(samples, 48000, {}, 7);
    ASSERT_EQ(one.columns, 2048);
    EXPECT_EQ(one.image, many.image);
    // A very low rate puts the lowest rows past the last bin; still an image.
    EXPECT_EQ(pv::computeSpectrogram(samples.mid(0, 4096), 30, {}, 1).columns, 8);
}

TEST(SpectroImage, CancelledGivesNothing)
{
    int calls = 0;
    // The callback says stop on its fourth call. One thread keeps the plain counter free of races
    // and the count of 4 exact: no further poll may follow the first true.
    const pv::Spectrogram s = pv::computeSpectrogram(
        listOf(wavtest::sine(440, 44100, 44100)), 44100, [&calls] { return ++calls > 3; }, 1);
    EXPECT_TRUE(s.image.isNull());
    EXPECT_EQ(s.columns, 0);
    EXPECT_EQ(calls, 4);
}

TEST(SpectroView, ComputesOffTheGuiThreadAndShowsNoDataUntilThen)
{
    previewtest::app();
    const QList<float> samples = listOf(wavtest::sine(1000, 44100, 30 * 44100));
    pv::SpectrogramView view;
    view.resize(480, 220);
    EXPECT_EQ(view.sizeHint(), QSize(480, 220));
    EXPECT_EQ(view.minimumSize(), QSize(360, 160));
    view.setData(samples, 44100);
    // Handed over without waiting for the image.
    EXPECT_TRUE(view.spectrogramImage().isNull());
    EXPECT_EQ(view.columnCount(), 0);
    // Grabbed before waitUntil runs the event loop, to keep a picture of the widget without data
    // for the comparison below.
    const QImage noData = view.grab().toImage();
    ASSERT_TRUE(previewtest::waitUntil([&] { return !view.isComputing(); }));
    EXPECT_EQ(view.columnCount(), 2048);
    EXPECT_EQ(view.spectrogramImage(), pv::computeSpectrogram(samples, 44100).image);
    // The image fills the widget; before it, the background and the "(no data)" text alone.
    const QRgb background = view.palette().window().color().rgb();
    EXPECT_EQ(previewtest::countColour(view.grab().toImage(), background), 0);
    const qsizetype plain = previewtest::countColour(noData, background);
    // Of 105600 pixels more than 100320 must be plain background, but not all of them, which shows
    // that some text was drawn.
    EXPECT_GT(plain, 480 * 220 * 95 / 100);
    EXPECT_LT(plain, 480 * 220);

    // New data replaces the image; too little data leaves none.
    view.setData(samples.mid(0, 2047), 44100);
    // 2047 samples are one short of a window, so the old image must be gone at once, with no job
    // to wait for.
    EXPECT_FALSE(view.isComputing());
    EXPECT_TRUE(view.spectrogramImage().isNull());
}

TEST(SpectroView, GoingAwayWhileComputingIsSafe)
{
    previewtest::app();
    const QList<float> samples = listOf(wavtest::sine(1000, 44100, 30 * 44100));
    // Odd rounds run the event loop once before the delete and even rounds do not, so views die
    // both with and without events handled in between. There is nothing to compare: the test
    // passes if nothing crashes.
    for (int i = 0; i < 20; ++i) {
        auto* view = new pv::SpectrogramView;
        view->setData(samples, 44100);
        view->recompute();  // the first job is cancelled, the second is running
        if (i % 2)
            QCoreApplication::processEvents();
        delete view;
    }
    // Let the pool finish first, then run the events its jobs may have posted, by which time each
    // view is gone.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

}  // namespace
