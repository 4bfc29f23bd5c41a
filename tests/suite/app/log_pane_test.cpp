// Lines, colours and the engine log's tail in the pane; the builder's notes through the sink.
#include "app_test_support.h"

#include "app/log_line.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>

using apptest::lineColour;
using apptest::lineHasOwnColour;
using apptest::paneLines;

namespace {

class LogPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::app();
        window = std::make_unique<MainWindow>();
        window->capture->probeStarted = true;  // the start-up device listing stays out of the pane
        window->logPane->clear();
    }

    void writeEngineLog(const QByteArray& bytes)
    {
        ASSERT_TRUE(folder.isValid());
        window->engineLogFile = folder.filePath(QStringLiteral("engine.log"));
        QFile file(window->engineLogFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir folder;
    std::unique_ptr<MainWindow> window;
};

TEST_F(LogPaneTest, ErrorsAreRedAndTheNextLineIsNot)
{
    window->appendLog(QStringLiteral("first"), false);
    window->appendLog(QStringLiteral("broken"), true);
    window->appendLog(QStringLiteral("after"), false);
    EXPECT_EQ(paneLines(*window), QStringList({"first", "broken", "after"}));
    EXPECT_FALSE(lineHasOwnColour(*window, 0));
    EXPECT_EQ(lineColour(*window, 1), QColor(200, 60, 60));
    EXPECT_FALSE(lineHasOwnColour(*window, 2));
}

TEST_F(LogPaneTest, TextIsNeverMarkup)
{
    const QString text = QStringLiteral("<b>device</b> &amp; <span style=\"color:red\">x</span>");
    window->appendLog(text, false);
    window->appendLog(text, true);
    EXPECT_EQ(paneLines(*window), QStringList({text, text}));
}

TEST_F(LogPaneTest, ClearingStartsAgainAtTheTop)
{
    window->appendLog(QStringLiteral("old"), false);
    window->logPane->clear();
    window->appendLog(QStringLiteral("new"), false);
    EXPECT_EQ(paneLines(*window), QStringList({"new"}));
}

TEST_F(LogPaneTest, SinkReachesTheLiveWindowOnly)
{
    mainWindowLogSink("note from the builder");
    mainWindowLogSink(std::string("cut here\0not shown", 19));
    EXPECT_EQ(paneLines(*window), QStringList({"note from the builder", "cut here"}));
    EXPECT_FALSE(lineHasOwnColour(*window, 0));
    window.reset();
    mainWindowLogSink("nobody listens");  // no window: nothing happens
    EXPECT_EQ(currentMainWindow, nullptr);
}

// Lines of one batch reach the pane together, in one edit, each in its own colour.
TEST_F(LogPaneTest, BatchGoesInAsOneEditWithItsColours)
{
    window->appendLog(QStringLiteral("before"), true);
    int edits = 0;
    QObject::connect(window->logPane->document(), &QTextDocument::contentsChange, [&edits] { ++edits; });
    {
        MainWindow::LogBatch outer(*window);
        {
            MainWindow::LogBatch inner(*window);
            for (int i = 0; i < 30; ++i)
                window->appendLog(QStringLiteral("line %1").arg(i), i % 7 == 3);
        }
        // An inner batch ending changes nothing yet.
        EXPECT_EQ(paneLines(*window), QStringList({"before"}));
        EXPECT_EQ(edits, 0);
    }
    EXPECT_EQ(edits, 1);
    const QStringList lines = paneLines(*window);
    ASSERT_EQ(lines.size(), 31);
    for (int i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i + 1], QStringLiteral("line %1").arg(i));
        if (i % 7 == 3)
            EXPECT_EQ(lineColour(*window, i + 1), QColor(200, 60, 60));
        else
            EXPECT_FALSE(lineHasOwnColour(*window, i + 1));
    }
    EXPECT_FALSE(window->logPaneBehind());
}

// Expected pane content after a flood: the last lines of everything, as the pane's limit keeps them.
QStringList lastLines(const QStringList& all, int blocks)
{
    return all.mid(std::max<qsizetype>(0, all.size() - (blocks - 1)));
}

void pumpUntilCaughtUp(MainWindow& window)
{
    QElapsedTimer clock;
    clock.start();
    while (window.logPaneBehind() && clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Never more than the limit, also while the flood goes in.
        ASSERT_LE(window.logPane->document()->blockCount(), window.logPane->maximumBlockCount());
    }
    ASSERT_FALSE(window.logPaneBehind());
}

TEST_F(LogPaneTest, FloodKeepsTheLineLimitItsOrderAndItsColours)
{
    const int limit = window->logPane->maximumBlockCount();
    ASSERT_EQ(limit, 20000);
    struct Case {
        int already;  // lines in the pane before the flood
        int flood;
    };
    for (const Case c : {Case{0, 50000}, Case{12000, 15000}, Case{19000, 3000}}) {
        SCOPED_TRACE(c.flood);
        window->logPane->clear();
        QStringList all;
        for (int i = 0; i < c.already; ++i) {
            all << QStringLiteral("old %1").arg(i);
            window->appendLog(all.last(), i % 5 == 0);
        }
        {
            MainWindow::LogBatch batch(*window);
            for (int i = 0; i < c.flood; ++i) {
                all << QStringLiteral("new %1").arg(i);
                window->appendLog(all.last(), i % 5 == 0);
            }
        }
        // A line written while the flood goes in comes after it.
        window->appendLog(QStringLiteral("after the flood"), true);
        all << QStringLiteral("after the flood");
        pumpUntilCaughtUp(*window);
        const QStringList expected = lastLines(all, limit);
        const QStringList lines = paneLines(*window);
        ASSERT_EQ(lines.size(), expected.size());
        EXPECT_EQ(lines, expected);
        for (int at : {0, 1, 2, 5, int(lines.size()) - 2}) {
            const QString& line = lines[at];
            const bool error = line.section(QLatin1Char(' '), 1).toInt() % 5 == 0;
            if (error)
                EXPECT_EQ(lineColour(*window, at), QColor(200, 60, 60)) << at;
            else
                EXPECT_FALSE(lineHasOwnColour(*window, at)) << at;
        }
        EXPECT_EQ(lineColour(*window, int(lines.size()) - 1), QColor(200, 60, 60));
    }
}

// A line of megabytes would stall the window while the pane lays it out: the pane shows its start
// and says how much it left out, in the line's own colour.
TEST_F(LogPaneTest, LongLinesAreCutWithANote)
{
    const QString note = QStringLiteral(" …(此行过长, 已截去 %1 个字符)");
    const QString megabyte(1 << 20, QLatin1Char('x'));
    // A surrogate pair across the cut is kept whole or not at all.
    QString pairAtCut =
        QString(kLogPaneLineChars - 1, QLatin1Char('p')) + QStringLiteral("\U0001F600") + QStringLiteral("tail");
    struct Case {
        QString line;
        bool isError;
        QString shown;
    };
    const QString exact(kLogPaneLineChars, QLatin1Char('e'));
    for (const Case& c :
         {Case{megabyte, false, megabyte.left(kLogPaneLineChars) + note.arg((1 << 20) - kLogPaneLineChars)},
          Case{megabyte, true, megabyte.left(kLogPaneLineChars) + note.arg((1 << 20) - kLogPaneLineChars)},
          Case{exact, false, exact}, Case{exact + QLatin1Char('!'), false, exact + note.arg(1)},
          Case{pairAtCut, false, pairAtCut.left(kLogPaneLineChars - 1) + note.arg(6)}}) {
        SCOPED_TRACE(c.line.size());
        window->logPane->clear();
        window->appendLog(QStringLiteral("before"), false);
        window->appendLog(c.line, c.isError);
        window->appendLog(QStringLiteral("after"), false);
        EXPECT_EQ(paneLines(*window), QStringList({"before", c.shown, "after"}));
        if (c.isError)
            EXPECT_EQ(lineColour(*window, 1), QColor(200, 60, 60));
        else
            EXPECT_FALSE(lineHasOwnColour(*window, 1));
    }
}

// The conversion's, the player's and the recorder's output reach the pane through the same bound.
TEST_F(LogPaneTest, EveryEngineOutputGetsTheSameBound)
{
    const QByteArray line = QByteArray("[engine] ") + QByteArray(1 << 20, 'y');
    const QString shown = QString::fromLatin1(line.left(kLogPaneLineChars)) +
                          QStringLiteral(" …(此行过长, 已截去 %1 个字符)").arg(line.size() - kLogPaneLineChars);
    const std::pair<const char*, std::function<void()>> paths[] = {
        {"conversion",
         [&] {
             QByteArray carry = line + "\n";
             window->onEngineOutput(carry, false);
         }},
        {"player",
         [&] {
             window->capture->playerEvents.postText(line + "\n", false);
             window->capture->drainPlayerEvents();
         }},
        {"recorder", [&] { window->onRecorderOutput(line + "\n", false); }},
    };
    for (const auto& [name, feed] : paths) {
        SCOPED_TRACE(name);
        window->logPane->clear();
        feed();
        EXPECT_EQ(paneLines(*window), QStringList({shown}));
    }
}

// A million lines from the engine in one drain: the pane ends with the newest ones and never holds
// more than its limit on the way.
TEST_F(LogPaneTest, AMillionLinesEndWithTheNewest)
{
    const int limit = window->logPane->maximumBlockCount();
    {
        MainWindow::LogBatch batch(*window);
        for (int i = 0; i < 1000000; ++i)
            window->appendLog(QStringLiteral("line %1").arg(i), false);
    }
    pumpUntilCaughtUp(*window);
    const QStringList lines = paneLines(*window);
    ASSERT_EQ(lines.size(), limit - 1);
    EXPECT_EQ(lines.first(), QStringLiteral("line %1").arg(1000000 - (limit - 1)));
    EXPECT_EQ(lines.last(), QStringLiteral("line 999999"));
}

TEST_F(LogPaneTest, SelectionSurvivesNewLines)
{
    for (int i = 0; i < 200; ++i)
        window->appendLog(QStringLiteral("line %1").arg(i), false);
    // Without a selection the cursor follows the end.
    EXPECT_EQ(window->logPane->textCursor().position(), window->logPane->document()->characterCount() - 1);

    QTextCursor pick(window->logPane->document()->findBlockByNumber(3));
    pick.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    window->logPane->setTextCursor(pick);
    ASSERT_EQ(window->logPane->textCursor().selectedText(), QStringLiteral("line 3"));

    window->appendLog(QStringLiteral("one more"), true);
    {
        MainWindow::LogBatch batch(*window);
        for (int i = 0; i < 500; ++i)
            window->appendLog(QStringLiteral("more %1").arg(i), false);
    }
    EXPECT_EQ(window->logPane->textCursor().selectedText(), QStringLiteral("line 3"));
    EXPECT_EQ(paneLines(*window).last(), QStringLiteral("more 499"));
    // The pane still shows the newest lines.
    QScrollBar* bar = window->logPane->verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(LogPaneTest, EngineLogTailShowsTheLast120Lines)
{
    QByteArray log;
    for (int i = 1; i <= 200; ++i)
        log += "line " + QByteArray::number(i) + "\r\n";
    writeEngineLog(log);
    window->appendEngineLogTail();
    const QStringList lines = paneLines(*window);
    ASSERT_EQ(lines.size(), 121);
    EXPECT_EQ(lines[0], QStringLiteral("── 引擎日志 (末尾 120 行): %1 ──").arg(window->engineLogFile));
    EXPECT_EQ(lines[1], QStringLiteral("  line 81"));
    EXPECT_EQ(lines[120], QStringLiteral("  line 200"));
    for (int i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lineColour(*window, i), QColor(200, 60, 60)) << i;
}

TEST_F(LogPaneTest, EngineLogTailCountsBlankLinesButHidesThem)
{
    writeEngineLog("one\n   \n\n  two  \n");
    window->appendEngineLogTail();
    EXPECT_EQ(paneLines(*window),
              QStringList(
                  {QStringLiteral("── 引擎日志 (末尾 3 行): %1 ──").arg(window->engineLogFile), "  one", "    two  "}));
}

TEST_F(LogPaneTest, EngineLogTailReadsOnlyTheLast64KiB)
{
    // The cut falls 3 bytes into the middle part: it is dropped up to its line feed.
    QByteArray head(70000, 'x');
    head += "\n";
    QByteArray tail = "cut-line\nkept-1\nkept-2\n";
    QByteArray middle(65536 - tail.size() + 3, 'y');  // the cut lands 3 bytes into the middle part
    middle[middle.size() - 1] = '\n';
    writeEngineLog(head + middle + tail);
    window->appendEngineLogTail();
    const QStringList lines = paneLines(*window);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], QStringLiteral("  cut-line"));
    EXPECT_EQ(lines[3], QStringLiteral("  kept-2"));
}

TEST_F(LogPaneTest, NoEngineLogShowsNothing)
{
    window->engineLogFile.clear();
    window->appendEngineLogTail();
    window->engineLogFile = folder.filePath(QStringLiteral("missing.log"));
    window->appendEngineLogTail();
    writeEngineLog("\n\n");
    window->appendEngineLogTail();
    EXPECT_TRUE(paneLines(*window).isEmpty());
}

}  // namespace
