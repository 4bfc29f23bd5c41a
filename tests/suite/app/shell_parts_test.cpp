// The event box under several producers, ending the program before its loop, the settings
// folder override.
#include "app_test_support.h"

#include "app/app_exit.h"
#include "app/session_event_box.h"
#include "app/startup.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(SessionEventBox, ManyProducersOneConsumerKeepEachProducersOrder)
{
    ByteEventBox box;
    const int producers = 4;
    const int perProducer = 5000;
    std::atomic<int> running{producers};
    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p) {
        threads.emplace_back([&, p] {
            for (int i = 0; i < perProducer; ++i)
                box.postText(QByteArray::number(p) + ':' + QByteArray::number(i), p % 2 == 1);
            if (--running == 0)
                box.postEnd(195, false);
        });
    }

    std::vector<int> next(producers, 0);
    bool ended = false;
    int exitCode = 0;
    while (!ended) {
        auto taken = box.takeAll();
        for (const auto& event : taken.events) {
            ASSERT_FALSE(ended) << "a line after the end";
            const QList<QByteArray> parts = event.text.split(':');
            const int p = parts[0].toInt();
            EXPECT_EQ(parts[1].toInt(), next[p]) << "producer " << p;
            EXPECT_EQ(event.isStderr, p % 2 == 1);
            next[p] = parts[1].toInt() + 1;
        }
        if (taken.finished) {
            ended = true;
            exitCode = taken.exitCode;
        }
    }
    for (auto& t : threads)
        t.join();
    // The end was posted after every line, so the same take (or an earlier one) held them all.
    for (int p = 0; p < producers; ++p)
        EXPECT_EQ(next[p], perProducer);
    EXPECT_EQ(exitCode, 195);
    EXPECT_FALSE(box.takeAll().finished);
}

TEST(SessionEventBox, EndAloneAndASecondEndOverwrites)
{
    ConversionEventBox box;
    box.postEnd(1, false);
    box.postEnd(-61, true);
    auto taken = box.takeAll();
    EXPECT_TRUE(taken.events.isEmpty());
    EXPECT_TRUE(taken.finished);
    EXPECT_EQ(taken.exitCode, -61);
    EXPECT_TRUE(taken.crashed);
    auto again = box.takeAll();
    EXPECT_FALSE(again.finished);
}

TEST(AppExit, AskedBeforeTheLoopIsNotLost)
{
    apptest::app();
    clearAppExitRequest();
    requestAppExit(7);
    EXPECT_EQ(runAppEventLoop(), 7);
    clearAppExitRequest();
}

TEST(AppExit, AskedFromAnotherThreadWhileTheLoopRuns)
{
    apptest::app();
    clearAppExitRequest();
    std::thread asker;
    QTimer::singleShot(0, [&] { asker = std::thread([] { requestAppExit(3); }); });
    // A safety net so that a lost request fails the test instead of hanging it.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(runAppEventLoop(), 3);
    asker.join();
    clearAppExitRequest();
}

TEST(AppExit, AskedInsideTheLoop)
{
    apptest::app();
    clearAppExitRequest();
    QTimer::singleShot(0, [] { requestAppExit(4); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(runAppEventLoop(), 4);
    clearAppExitRequest();
}

TEST(SettingsOverride, TrimmedFolderIsCreatedAndUsed)
{
    apptest::app();
    const QString folder = apptest::privateFolder() + QStringLiteral("/over ride/deeper");
    qputenv("QARN_SETTINGS_DIR", ("  " + folder + " \t").toLocal8Bit());
    EXPECT_TRUE(applySettingsDirOverride());
    EXPECT_TRUE(QDir(folder).exists());
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QARN"),
                       QStringLiteral("desktop-gui"));
    EXPECT_TRUE(settings.fileName().startsWith(folder + QLatin1Char('/'))) << settings.fileName().toStdString();

    qputenv("QARN_SETTINGS_DIR", "   ");
    EXPECT_FALSE(applySettingsDirOverride());
    qunsetenv("QARN_SETTINGS_DIR");
    EXPECT_FALSE(applySettingsDirOverride());
    QSettings unchanged(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QARN"),
                        QStringLiteral("desktop-gui"));
    EXPECT_EQ(unchanged.fileName(), settings.fileName());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, apptest::privateFolder());
}

TEST(StatusBar, LanguageRowThenUpdateButton)
{
    apptest::app();
    MainWindow window;
    addStatusBarItems(window);
    QList<QWidget*> items;
    for (QWidget* child : window.statusBar()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel*>(child) || qobject_cast<QComboBox*>(child) || qobject_cast<QPushButton*>(child))
            items << child;
    }
    ASSERT_EQ(items.size(), 3);
    auto* label = qobject_cast<QLabel*>(items[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("语言"));
    EXPECT_NE(qobject_cast<QComboBox*>(items[1]), nullptr);
    auto* update = qobject_cast<QPushButton*>(items[2]);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->text(), QStringLiteral("检查更新…"));
    EXPECT_EQ(update->toolTip(), update->text());
}

TEST(EngineRole, DecidedByTheFirstArgument)
{
    char prog[] = "Corvelle", dash[] = "-", help[] = "-h", file[] = "song.wav";
    char* lone[] = {prog, dash, nullptr};
    char* opt[] = {prog, help, nullptr};
    char* named[] = {prog, file, help, nullptr};
    char* none[] = {prog, nullptr};
    EXPECT_TRUE(wantsEnginePassThrough(2, lone));
    EXPECT_TRUE(wantsEnginePassThrough(2, opt));
    EXPECT_FALSE(wantsEnginePassThrough(3, named));
    EXPECT_FALSE(wantsEnginePassThrough(1, none));
}

// What the application object took from the vector, and what of it goes back to the engine.
TEST(EngineRole, DoubleDashOptionsQtTookGoBackToTheEngine)
{
    struct Case {
        const char* name;
        std::vector<std::string> original;
        std::vector<int> remaining;  // indexes into original that the application object left
        std::vector<std::string> engine;
    };
    const std::vector<Case> cases{
        {"nothing taken", {"C", "-i", "a.wav", "b.dsf"}, {0, 1, 2, 3}, {"C", "-i", "a.wav", "b.dsf"}},
        {"single-dash Qt option stays Qt's", {"C", "-platform", "offscreen", "--version"}, {0, 3}, {"C", "--version"}},
        {"reverse given back", {"C", "--reverse", "-i", "a.dsf", "b.wav"}, {0, 2, 3, 4},
         {"C", "--reverse", "-i", "a.dsf", "b.wav"}},
        {"title and its empty value given back", {"C", "-i", "a.wav", "--artist", "", "--title", "", "b.dff"},
         {0, 1, 2, 3, 4, 7}, {"C", "-i", "a.wav", "--artist", "", "--title", "", "b.dff"}},
        {"title value beginning with a dash", {"C", "-i", "a.wav", "--title", "-x-", "b.dff"}, {0, 1, 2, 5},
         {"C", "-i", "a.wav", "--title", "-x-", "b.dff"}},
        {"-reverse alone stays Qt's", {"C", "-reverse", "-i", "a.wav"}, {0, 2, 3}, {"C", "-i", "a.wav"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> storage = c.original;
        std::vector<char*> original;
        for (std::string& a : storage)
            original.push_back(a.data());
        std::vector<char*> remaining;
        for (int i : c.remaining)
            remaining.push_back(original[size_t(i)]);
        std::vector<std::string> got;
        for (char* a : engineArgumentsFrom(original, int(remaining.size()), remaining.data()))
            got.emplace_back(a);
        EXPECT_EQ(got, c.engine);
    }
}

} // namespace
