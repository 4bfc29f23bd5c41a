// The mirror file named by QARN_AI_GUI_LOG (set for this program by the test list): one file
// line per pane line, a prefix by kind, and the name fixed by the first line of the process.
#include "app_test_support.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(LogMirror, EveryPaneLineWithItsPrefix)
{
    const QString mirror = QString::fromLocal8Bit(qgetenv("QARN_AI_GUI_LOG"));
    ASSERT_FALSE(mirror.isEmpty());
    QDir().mkpath(QFileInfo(mirror).absolutePath());
    QFile::remove(mirror);
    apptest::app();

    MainWindow window;
    window.appendLog(QStringLiteral("错误: <b>x</b>"), true);
    window.appendLog(QStringLiteral("normal"), false);
    // Clearing the pane leaves the mirror alone.
    window.logPane->clear();
    // The variable was read on the first line: a new value changes nothing.
    const QString other = mirror + QStringLiteral(".other");
    QFile::remove(other);
    qputenv("QARN_AI_GUI_LOG", other.toLocal8Bit());
    window.appendLog(QStringLiteral("later"), false);
    // The pane shows a long line cut; the mirror keeps all of it.
    const QString longLine = QStringLiteral("[engine] ") + QString(100000, QLatin1Char('z'));
    window.appendLog(longLine, false);

    const QStringList lines = apptest::fileLines(mirror);
    ASSERT_GE(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("[log] 参数保存位置: ")));
    EXPECT_EQ(lines.mid(lines.size() - 4),
              QStringList({"[err] 错误: <b>x</b>", "[log] normal", "[log] later", "[log] " + longLine}));
    EXPECT_FALSE(QFile::exists(other));
    const QStringList pane = apptest::paneLines(window);
    ASSERT_EQ(pane.size(), 2);
    EXPECT_EQ(pane[0], QStringLiteral("later"));
    EXPECT_LT(pane[1].size(), 5000);
}

}  // namespace
