// Lines, colours and the engine log's tail in the pane; the builder's notes through the sink.
#include "app_test_support.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
              QStringList({QStringLiteral("── 引擎日志 (末尾 3 行): %1 ──").arg(window->engineLogFile), "  one",
                           "    two  "}));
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

} // namespace
