// The event box under several producers, ending the program before its loop, the settings
// folder override.
#include "app_test_support.h"

#include "app/startup.h"
#include "seams/app_exit.h"
#include "seams/session_event_box.h"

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

// Four threads post 5000 numbered lines each while this thread empties the box. Lines of different
// producers may mix freely, but those of one producer must arrive complete and in order.
TEST(SessionEventBox, ManyProducersOneConsumerKeepEachProducersOrder)
{
    ByteEventBox box;
    const int producers = 4;
    const int perProducer = 5000;
    std::atomic<int> running{producers};
    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p) {
        // p is captured by value because the loop goes on changing it. The other captures are
        // references, valid until the threads are joined below.
        threads.emplace_back([&, p] {
            // The text carries producer and number, such as "2:17". Odd producers post as stderr,
            // so the flag can be checked against the text.
            for (int i = 0; i < perProducer; ++i)
                box.postText(QByteArray::number(p) + ':' + QByteArray::number(i), p % 2 == 1);
            // The decrement is atomic and follows a thread's last line. Exactly one thread sees 0,
            // and by then the lines of all four are in the box.
            if (--running == 0)
                box.postEnd(195, false);
        });
    }

    // next[p] is the number expected from producer p, and at the end the count of its lines.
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
            // Continues from the number received instead of adding one, so a gap is reported once.
            // If 7 comes where 5 was due, that fails and 8 is expected next.
            next[p] = parts[1].toInt() + 1;
        }
        // Looked at after the events, since the last lines and the end can come in the same take.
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
    // Taking the end also clears it, so it is reported once.
    EXPECT_FALSE(box.takeAll().finished);
}

TEST(SessionEventBox, EndAloneAndASecondEndOverwrites)
{
    ConversionEventBox box;
    // The box holds one end, not a queue: exit code and crash flag of the second call replace both
    // values of the first.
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
    // The request is remembered for the whole process. One left over from another test would end
    // this loop with the wrong code, hence the clearing before and after.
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
    // The timer fires once the loop is running, so the thread is started from inside it and the
    // request truly comes from outside. The thread object lives in the test body, to be joined
    // after the loop.
    QTimer::singleShot(0, [&] { asker = std::thread([] { requestAppExit(3); }); });
    // A safety net so that a lost request fails the test instead of hanging it.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(runAppEventLoop(), 3);
    // Destroying a joinable std::thread ends the program. Joining first also makes sure that
    // requestAppExit() has returned before the request is cleared.
    asker.join();
    clearAppExitRequest();
}

TEST(AppExit, AskedInsideTheLoop)
{
    apptest::app();
    clearAppExitRequest();
    // Here the request comes from the loop's own thread, in a callback.
    QTimer::singleShot(0, [] { requestAppExit(4); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(runAppEventLoop(), 4);
    clearAppExitRequest();
}

TEST(SettingsOverride, TrimmedFolderIsCreatedAndUsed)
{
    apptest::app();
    // Two missing levels, one with a blank in its name: blanks inside the path must survive while
    // those around it are trimmed.
    const QString folder = apptest::privateFolder() + QStringLiteral("/over ride/deeper");
    qputenv("QARN_SETTINGS_DIR", ("  " + folder + " \t").toLocal8Bit());
    EXPECT_TRUE(applySettingsDirOverride());
    EXPECT_TRUE(QDir(folder).exists());
    // QSettings::setPath() only affects objects created after it, so this one is built after the
    // override was applied.
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QARN"),
                       QStringLiteral("desktop-gui"));
    // The slash keeps a neighbour such as "deeper2" from matching the prefix.
    EXPECT_TRUE(settings.fileName().startsWith(folder + QLatin1Char('/'))) << settings.fileName().toStdString();

    // A value made of blanks counts as unset: the call returns false and the folder set earlier
    // stays in force, as the second QSettings shows.
    qputenv("QARN_SETTINGS_DIR", "   ");
    EXPECT_FALSE(applySettingsDirOverride());
    qunsetenv("QARN_SETTINGS_DIR");
    EXPECT_FALSE(applySettingsDirOverride());
    QSettings unchanged(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QARN"),
                        QStringLiteral("desktop-gui"));
    EXPECT_EQ(unchanged.fileName(), settings.fileName());
    // The path is process-wide, so it is put back to the private folder for whatever runs next.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, apptest::privateFolder());
}

TEST(StatusBar, LanguageRowThenUpdateButton)
{
    apptest::app();
    MainWindow window;
    addStatusBarItems(window);
    QList<QWidget*> items;
    // A status bar also has children of its own, such as the size grip. Keeping only labels, combo
    // boxes and push buttons leaves the added items, in the order they were added.
    for (QWidget* child : window.statusBar()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QLabel*>(child) || qobject_cast<QComboBox*>(child) || qobject_cast<QPushButton*>(child))
            items << child;
    }
    // Fatal, because the lines below index the list without a further check.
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
    // Writable arrays, since argv has type char** and string literals are const.
    char prog[] = "Corvelle", dash[] = "-", help[] = "-h", file[] = "song.wav";
    char* lone[] = {prog, dash, nullptr};
    char* opt[] = {prog, help, nullptr};
    // The option comes second here. A first argument without a dash decides for the window,
    // whatever follows it.
    char* named[] = {prog, file, help, nullptr};
    char* none[] = {prog, nullptr};
    EXPECT_TRUE(wantsEnginePassThrough(2, lone));
    EXPECT_TRUE(wantsEnginePassThrough(2, opt));
    EXPECT_FALSE(wantsEnginePassThrough(3, named));
    EXPECT_FALSE(wantsEnginePassThrough(1, none));
}

// The engine's command line from the raw arguments: Qt's options before the engine's first argument
// stay out, everything from there on is passed exactly as given.
TEST(EngineRole, EngineGetsEverythingFromItsFirstArgumentOn)
{
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> engine;  // empty: the window
    };
    // In "-platform offscreen --version" the first two words are Qt's, an option and its value, so
    // the engine gets "C --version". Once an engine argument has been seen nothing more is
    // removed, so "-platform" after "--title" is passed on. A final "-style" without a value goes
    // to the engine too.
    const std::vector<Case> cases{
        {"plain", {"C", "-i", "a.wav", "b.dsf"}, {"C", "-i", "a.wav", "b.dsf"}},
        {"lone dash", {"C", "-"}, {"C", "-"}},
        {"single-dash Qt option before", {"C", "-platform", "offscreen", "--version"}, {"C", "--version"}},
        {"double-dash Qt option before", {"C", "--platform", "offscreen", "-i", "a.wav"}, {"C", "-i", "a.wav"}},
        {"attached value", {"C", "-style=fusion", "--style", "fusion", "-i", "a.wav"}, {"C", "-i", "a.wav"}},
        {"-reverse before stays Qt's", {"C", "-reverse", "-i", "a.wav"}, {"C", "-i", "a.wav"}},
        {"--reverse is the engine's", {"C", "--reverse", "-style", "fusion"}, {"C", "--reverse", "-style", "fusion"}},
        {"after a Qt option", {"C", "-style", "fusion", "--reverse", "-i", "a.dsf"}, {"C", "--reverse", "-i", "a.dsf"}},
        {"--title first", {"C", "--title", "-platform", "-i", "a.wav"}, {"C", "--title", "-platform", "-i", "a.wav"}},
        {"values that look like Qt options",
         {"C", "-i", "a.wav", "--title", "-platform", "--artist", "-style", "--album", "-reverse", "b.dsf"},
         {"C", "-i", "a.wav", "--title", "-platform", "--artist", "-style", "--album", "-reverse", "b.dsf"}},
        {"empty values",
         {"C", "-i", "a.wav", "--artist", "", "--title", "", "b.dff"},
         {"C", "-i", "a.wav", "--artist", "", "--title", "", "b.dff"}},
        {"a value option without its value", {"C", "-style"}, {"C", "-style"}},
        {"no argument", {"C"}, {}},
        {"a file name", {"C", "song.wav", "-i"}, {}},
        {"only Qt options", {"C", "-style", "fusion", "-reverse"}, {}},
        {"a file after Qt options", {"C", "-platform", "offscreen", "x.wav"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The copy provides writable characters and keeps the table const. argv points into these
        // strings, so storage must not change until the results are copied.
        std::vector<std::string> storage = c.args;
        std::vector<char*> argv;
        for (std::string& a : storage)
            argv.push_back(a.data());
        // argv has no closing null pointer here, so the count alone marks its end. The copy holds
        // the pointers, and the last check shows that the caller's array was neither reordered nor
        // shortened.
        const std::vector<char*> before = argv;
        std::vector<std::string> got;
        for (char* a : engineCommandLine(int(argv.size()), argv.data()))
            got.emplace_back(a);
        EXPECT_EQ(got, c.engine);
        EXPECT_EQ(argv, before);
    }
}

}  // namespace
