// Engine output: lines to progress or the pane, the recorder's finalized line.
#include "app_test_support.h"

#include <QProgressBar>

#include <gtest/gtest.h>

using apptest::lineColour;
using apptest::paneLines;

namespace {

// Gives each test a new main window with an empty log pane. The tests call the window's handlers
// directly with text, so no engine process is needed.
class EngineOutputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come first: Qt widgets cannot be created before the application object exists.
        apptest::app();
        window = std::make_unique<MainWindow>();
        // Drops whatever was logged while the window was built, so the pane comparisons see the
        // test's own lines.
        window->logPane->clear();
    }
    std::unique_ptr<MainWindow> window;
};

struct LineCase {
    const char* line;
    bool isStderr;
    bool batch;
    int total;
    int index;
    // The bar runs from 0 to 1000, so 42.5% is 425.
    int bar;             // expected bar value; -1: unchanged
    const char* logged;  // expected pane line; nullptr: nothing
};

// Found by GoogleTest through its name and parameter types; it shows the line itself in failure
// messages instead of the struct's bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.line << "\" stderr=" << c.isStderr; }

class ConversionLineTest : public EngineOutputTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ConversionLineTest, GoesToTheBarOrThePane)
{
    const LineCase& c = GetParam();
    // The batch state is written straight into the runner, which puts the window in mid-batch
    // without starting a job.
    window->runner.batch.batchMode = c.batch;
    window->runner.batch.totalCount = c.total;
    window->runner.batch.nextIndex = c.index;
    // No case expects 7, so finding it afterwards proves that the bar was not touched.
    window->progressBar->setValue(7);
    window->handleConversionLine(QString::fromUtf8(c.line), c.isStderr);
    EXPECT_EQ(window->progressBar->value(), c.bar < 0 ? 7 : c.bar);
    if (c.logged)
        EXPECT_EQ(paneLines(*window), QStringList({QString::fromUtf8(c.logged)}));
    else
        EXPECT_TRUE(paneLines(*window).isEmpty());
}

// In a batch the bar shows (index + fraction) / total: file 2 of 4 at 50% gives 2.5 / 4, or 625.
// Values past the end are limited to 1000, as with 150. A progress line without a number, with a
// lower-case prefix or from standard error is logged as ordinary text, and empty lines leave no
// trace.
INSTANTIATE_TEST_SUITE_P(Lines, ConversionLineTest,
                         ::testing::Values(LineCase{"[PROGRESS] 42.5%", false, false, 0, 0, 425, nullptr},
                                           LineCase{"[PROGRESS] 42.5%", true, false, 0, 0, -1, "[PROGRESS] 42.5%"},
                                           LineCase{"进度: 150", false, false, 0, 0, 1000, nullptr},
                                           LineCase{"[PROGRESS] done", false, false, 0, 0, -1, "[PROGRESS] done"},
                                           LineCase{"[PROGRESS] 50%", false, true, 4, 2, 625, nullptr},
                                           LineCase{"[PROGRESS] 0%", false, true, 4, 4, 1000, nullptr},
                                           // A batch whose size is not known yet shows the file's own fraction.
                                           LineCase{"[PROGRESS] 30%", false, true, 0, 0, 300, nullptr},
                                           LineCase{"[progress] 30%", false, false, 0, 0, -1, "[progress] 30%"},
                                           LineCase{"plain line\r", false, false, 0, 0, -1, "plain line"},
                                           LineCase{"\r", false, false, 0, 0, -1, nullptr},
                                           LineCase{"", false, false, 0, 0, -1, nullptr}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(EngineOutputTest, StandardErrorLinesAreErrors)
{
    window->handleConversionLine(QStringLiteral("[PROGRESS] 42.5%"), true);
    EXPECT_EQ(lineColour(*window, 0), QColor(200, 60, 60));
}

TEST_F(EngineOutputTest, FramingKeepsTheRestInTheCarry)
{
    // The buffer is changed in place: complete lines are removed and the unfinished "thr" stays
    // for the next call. The blank line in the middle is not logged.
    QByteArray carry = "one\r\ntwo\n\r\nthr";
    window->onEngineOutput(carry, false);
    EXPECT_EQ(carry, QByteArray("thr"));
    carry += "ee\n";
    window->onEngineOutput(carry, false);
    EXPECT_TRUE(carry.isEmpty());
    EXPECT_EQ(paneLines(*window), QStringList({"one", "two", "three"}));
}

// The sessions' side of the one framer: lines keep their line feed, and the run's last line
// without one is taken out whole at the end.
TEST(EngineLineFramer, SessionsKeepLineFeedsAndTakeTheLastLine)
{
    QByteArray carry = "a\r\n\nb";
    // In Keep mode the carriage return stays as well, and a blank line counts as a line of its
    // own.
    EXPECT_EQ(takeEngineLines(carry, LineFeed::Keep), QList<QString>({"a\r\n", "\n"}));
    EXPECT_EQ(carry, QByteArray("b"));
    carry += "c\r";
    // A carriage return alone does not end a line, so "bc\r" remains in the buffer until it is
    // fetched as the last line.
    EXPECT_TRUE(takeEngineLines(carry, LineFeed::Keep).isEmpty());
    EXPECT_EQ(takeLastEngineLine(carry), QStringLiteral("bc\r"));
    EXPECT_TRUE(carry.isEmpty());
    // A second call on the emptied buffer returns an empty string, so a caller may ask even when
    // nothing is left.
    EXPECT_TRUE(takeLastEngineLine(carry).isEmpty());
}

// Appending piece by piece frames the same lines as taking them from the whole output at once,
// wherever the pieces are cut (a line feed first or last in a piece, a character split in two).
TEST(EngineLineFramer, AppendingPiecesFramesLikeTheWhole)
{
    const QByteArray whole =
        QByteArray("first\r\n\nzwei \xc3\xa4\xe6\x97\xa5\nlong ") + QByteArray(70000, 'x') + "\nend";
    // Size 1 splits the multi-byte characters at each byte, 4096 spreads the line of 70000 letters
    // over many pieces, and the full size is a single append.
    for (const qsizetype piece : {qsizetype(1), qsizetype(2), qsizetype(5), qsizetype(4096), whole.size()}) {
        SCOPED_TRACE(piece);
        for (const LineFeed lineFeed : {LineFeed::Drop, LineFeed::Keep}) {
            // takeEngineLines() consumes its buffer, so it works on a copy and leaves the whole
            // text for the loop below.
            QByteArray reference = whole;
            const QList<QString> expected = takeEngineLines(reference, lineFeed);
            QByteArray carry;
            QList<QString> lines;
            for (qsizetype at = 0; at < whole.size(); at += piece)
                lines += appendEngineLines(carry, whole.mid(at, piece), lineFeed);
            EXPECT_EQ(lines, expected);
            EXPECT_EQ(carry, QByteArray("end"));
        }
    }
}

TEST_F(EngineOutputTest, FramingDecodesUtf8SplitAcrossPieces)
{
    const QByteArray word = QStringLiteral("进度条外的行\n").toUtf8();
    // Two bytes are less than the first character, which takes three in UTF-8. Decoding must wait
    // for the complete line, or the text would come out damaged.
    QByteArray carry = word.left(2);
    window->onEngineOutput(carry, false);
    carry += word.mid(2);
    window->onEngineOutput(carry, false);
    EXPECT_EQ(paneLines(*window), QStringList({"进度条外的行"}));
}

TEST_F(EngineOutputTest, ProgressValuesInAndOutOfBatches)
{
    EXPECT_EQ(window->progressBarValue(0, 0.425), 425);
    // Outside a batch the index has no influence, and fractions beyond 0 to 1 are limited to the
    // ends of the bar.
    EXPECT_EQ(window->progressBarValue(3, 2.0), 1000);
    EXPECT_EQ(window->progressBarValue(0, -1.0), 0);
    window->runner.batch.batchMode = true;
    window->runner.batch.totalCount = 4;
    // (2 + 0.5) / 4 gives 625; the last file at its end gives (3 + 1) / 4, or 1000; file 1 at its
    // start gives 1 / 4, or 250.
    EXPECT_EQ(window->progressBarValue(2, 0.5), 625);
    EXPECT_EQ(window->progressBarValue(3, 1.0), 1000);
    EXPECT_EQ(window->progressBarValue(1, 0.0), 250);
}

TEST_F(EngineOutputTest, FinalizedLineWhileMonitoringGoesOn)
{
    window->capture->recording = true;
    window->capture->monitorContinues = true;
    window->capture->recordingPath = QStringLiteral("/rec/fallback.dsf");
    // The line breaks off inside the path, and the window keeps this half itself. Nothing may be
    // logged or finalized until the line feed arrives.
    window->onRecorderOutput("[engine] recording finalized: /rec/ta", false);
    EXPECT_TRUE(paneLines(*window).isEmpty());
    window->onRecorderOutput("ke.dsf  \r\nnext\n", false);
    EXPECT_TRUE(window->capture->recordingFinalized);
    EXPECT_FALSE(window->capture->recording);
    EXPECT_TRUE(window->capture->recordStopRequested);
    // The notice comes before the engine's own line. Its path is trimmed, while the logged line
    // keeps the two trailing spaces and loses just the carriage return.
    EXPECT_EQ(paneLines(*window),
              QStringList({"录音已停止: /rec/take.dsf (可直接播放) — 监听继续, 再按「停止监听」才关",
                           "[engine] recording finalized: /rec/take.dsf  ", "next"}));
}

TEST_F(EngineOutputTest, FinalizedLineWithoutPathOrMonitoring)
{
    window->capture->recording = true;
    window->capture->monitorContinues = true;
    window->capture->recordingPath = QStringLiteral("/rec/fallback.dsf");
    // Without a path in the line, the notice falls back to recordingPath. The line is recognised
    // on standard error as well.
    window->onRecorderOutput("[engine] recording finalized:\n", true);
    EXPECT_EQ(paneLines(*window).first(),
              QStringLiteral("录音已停止: /rec/fallback.dsf (可直接播放) — 监听继续, 再按「停止监听」才关"));

    window->logPane->clear();
    window->capture->monitorContinues = false;
    window->capture->recording = true;
    // Cleared so that the check below proves the second line sets it again.
    window->capture->recordingFinalized = false;
    window->onRecorderOutput("[engine] recording finalized: /x.dsf\n", false);
    EXPECT_TRUE(window->capture->recordingFinalized);
    // Without continued monitoring the line marks the file as finalized but leaves recording set,
    // and no notice is added to the pane.
    EXPECT_TRUE(window->capture->recording);
    EXPECT_EQ(paneLines(*window), QStringList({"[engine] recording finalized: /x.dsf"}));
}

}  // namespace
