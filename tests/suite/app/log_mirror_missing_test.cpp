// A mirror file in a folder that does not exist: the pane goes on, and every line tries again.
#include "app_test_support.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(LogMirror, MissingFolderIsRetriedOnEveryLine)
{
    const QString mirror = QString::fromLocal8Bit(qgetenv("QARN_AI_GUI_LOG"));
    ASSERT_FALSE(mirror.isEmpty());
    const QString folder = QFileInfo(mirror).absolutePath();
    QDir(folder).removeRecursively();
    apptest::app();

    MainWindow window;
    window.appendLog(QStringLiteral("not mirrored"), true);
    EXPECT_FALSE(QFile::exists(mirror));
    EXPECT_EQ(apptest::paneLines(window).last(), QStringLiteral("not mirrored"));

    ASSERT_TRUE(QDir().mkpath(folder));
    window.appendLog(QStringLiteral("mirrored"), false);
    QFile file(mirror);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("[log] mirrored\n"));
    QDir(folder).removeRecursively();
}

}  // namespace
