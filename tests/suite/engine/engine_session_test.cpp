// Child-process and in-process sessions, the factories, engine queries. Child sessions run the
// scripted fake engine program; in-process sessions run the same script through
// fake_engine_main. ctest runs every test in its own process.
#include "core_app.h"
#include "engine/engine_args.h"
#include "engine/engine_query.h"
#include "engine/engine_session.h"
#include "engine/inproc_runner.h"
#include "engine/inproc_session.h"

#include "fake_engine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <cstring>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Drives engine sessions the way the window would: a test starts one with a list of script words,
// pumps Qt events and poll(), and compares what the callbacks received. Recorder gathers lines and
// the end report, and runUntilFinished does the pumping. The factory and query tests also change
// state that the whole process shares, such as environment variables, the message sink, the query
// function and the in-process redirection. Two tests need a fresh process, so they start this same
// binary again with a filter that selects one helper test, and an environment variable tells that
// helper to run instead of skipping.
QString fakeEngine() { return QStringLiteral(QARN_FAKE_ENGINE_PATH); }

// The callbacks hold a plain pointer to the recorder, so it must stay where it is for as long as
// the session may call them.
struct Recorder {
    struct Line {
        QString text;
        bool isStderr;
    };
    QList<Line> lines;
    int finishedCount = 0;
    // No script here ends with this value, so an end that was never reported cannot pass for a
    // real exit code.
    int exitCode = -12345;
    bool crashed = false;
    int linesAtFinish = -1;

    void attach(EngineSession& s)
    {
        s.onLine = [this](const QString& text, bool err) { lines.push_back({text, err}); };
        s.onFinished = [this](int code, bool crash) {
            ++finishedCount;
            exitCode = code;
            crashed = crash;
            // Remembers how many lines had come when the end was reported. A line delivered after
            // the end makes lines.size() larger than this, which is how the tests check that the
            // end comes last.
            linesAtFinish = static_cast<int>(lines.size());
        };
    }
    // Joins the pieces of one channel without adding anything, so line feeds show up only where
    // the session kept them. Looking at one channel at a time also avoids depending on how the two
    // pipes interleave.
    QString text(bool isStderr) const
    {
        QString out;
        for (const Line& l : lines)
            if (l.isStderr == isStderr)
                out += l.text;
        return out;
    }
};

// Processes events and polls the session, as the main window's 150 ms timer does, until the end
// was reported or the time is up; then polls a few more times (a second report would show).
bool runUntilFinished(EngineSession& s, Recorder& r, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    // Both steps are needed on each round: QProcess reports through the event loop, while the
    // session does its own reporting in poll(). If the time runs out, finishedCount stays 0 and
    // the result is false.
    while (r.finishedCount == 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        s.poll();
        QThread::msleep(5);
    }
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        s.poll();
    }
    return r.finishedCount > 0;
}

// Signal 0 only tests whether the process exists. The pid > 0 guard matters because kill() takes 0
// and negative numbers as process groups. A zombie still counts as alive here.
bool processAlive(qint64 pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0; }

class Sessions : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        // A fatal failure in SetUp makes gtest skip the test body, so a missing fake engine shows
        // up as this one message rather than as odd session results.
        ASSERT_TRUE(QFileInfo(fakeEngine()).isExecutable()) << fakeEngine().toStdString();
    }
};

}  // namespace

TEST(EngineSessionMode, InProcessUnlessExactlyZero)
{
    struct Case {
        const char* value;  // nullptr: unset
        bool inproc;
    };
    for (const Case& c :
         {Case{nullptr, true}, Case{"", true}, Case{"1", true}, Case{"0", false}, Case{"00", true}, Case{"no", true}}) {
        // An unset variable and an empty one are separate cases, hence nullptr beside "". Both
        // select the in-process engine; only the exact text "0" does not, and "00" does not count
        // as zero.
        if (c.value)
            qputenv("QARN_GUI_INPROC", c.value);
        else
            qunsetenv("QARN_GUI_INPROC");
        EXPECT_EQ(useInProcEngine(), c.inproc) << (c.value ? c.value : "(unset)");
    }
    qunsetenv("QARN_GUI_INPROC");
}

// ---- child-process session ----

TEST_F(Sessions, ChildLinesKeepTheirChannelAndSplitWritesJoin)
{
    EngineProcSession s(nullptr);
    Recorder r;
    r.attach(s);
    // "ab" is flushed 150 ms before the rest of its line, so the session normally reads the line
    // in two parts and must hold the first until the line feed comes. The doubled backslashes
    // leave it to the script to produce the carriage return and line feed.
    ASSERT_EQ(s.start(fakeEngine(), {"raw", "ab", "flush", "sleep", "150", "raw", "c\\r\\n", "flush", "err", "problem",
                                     "out", "tail", "raw", "no line feed", "exit", "3"}),
              0);
    // A second start while the child runs is refused with -2 and must not disturb the first run;
    // the check for "second" at the end proves that nothing of it was executed.
    EXPECT_EQ(s.start(fakeEngine(), {"out", "second"}), -2);
    ASSERT_TRUE(runUntilFinished(s, r));

    EXPECT_EQ(r.finishedCount, 1);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_FALSE(r.crashed);
    ASSERT_GE(r.lines.size(), 3);
    EXPECT_EQ(r.lines[0].text, QStringLiteral("abc\r\n"));
    EXPECT_FALSE(r.lines[0].isStderr);
    EXPECT_EQ(r.text(true), QStringLiteral("problem\n"));
    // The last line without a line feed is still delivered, before the end.
    EXPECT_EQ(r.text(false), QStringLiteral("abc\r\ntail\nno line feed"));
    EXPECT_EQ(r.linesAtFinish, r.lines.size());
    EXPECT_FALSE(r.text(false).contains(QStringLiteral("second")));
}

TEST_F(Sessions, ChildCrashIsReportedOnceAsCrash)
{
    EngineProcSession s(nullptr);
    Recorder r;
    r.attach(s);
    ASSERT_EQ(s.start(fakeEngine(), {"out", "before", "crash"}), 0);
    ASSERT_TRUE(runUntilFinished(s, r));
    EXPECT_EQ(r.finishedCount, 1);
    EXPECT_TRUE(r.crashed);
    // Output written before the crash must still be delivered; an abnormal end does not discard
    // it.
    EXPECT_EQ(r.text(false), QStringLiteral("before\n"));
}

TEST_F(Sessions, ChildWithoutLineCallbackStillEnds)
{
    EngineProcSession s(nullptr);
    int finished = 0;
    // One sum checks two things: a single end with code 0 gives 1, while any other code adds 100.
    // onLine stays unset, so the thousand lines and the unfinished piece have no receiver.
    s.onFinished = [&](int code, bool) { finished += code == 0 ? 1 : 100; };
    ASSERT_EQ(s.start(fakeEngine(), {"lines", "1000", "raw", "partial"}), 0);
    QDeadlineTimer deadline(10000);
    while (finished == 0 && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        s.poll();
    }
    EXPECT_EQ(finished, 1);
}

TEST_F(Sessions, ChildControlLinesAndStop)
{
    EngineProcSession s(nullptr);
    Recorder r;
    r.attach(s);
    ASSERT_EQ(s.start(fakeEngine(), {"ctl"}), 0);
    bool flushed = false;
    // The count includes the line feed that is added: "fx wet=0.5" has 10 characters, so 11 are
    // written.
    EXPECT_EQ(s.writeLine(QStringLiteral("fx wet=0.5"), &flushed), 11);
    EXPECT_TRUE(flushed);
    const int rc = s.stop(2000);
    // An exit status keeps only the low eight bits, so 256 - 61 = 195. The in-process session has
    // no such limit and reports -61 itself.
    EXPECT_EQ(rc, 195);  // -61 as an exit status
    runUntilFinished(s, r, 2000);
    EXPECT_EQ(r.finishedCount, 1);
    EXPECT_EQ(r.exitCode, 195);
    EXPECT_EQ(r.text(false), QStringLiteral("ctl: fx wet=0.5\nctl: stop\nstopping\n"));
    EXPECT_EQ(s.writeLine(QStringLiteral("late")), -1);
}

TEST_F(Sessions, ChildIgnoringStopIsKilledAfterTheWait)
{
    EngineProcSession s(nullptr);
    Recorder r;
    r.attach(s);
    ASSERT_EQ(s.start(fakeEngine(), {"ignore-stop", "ctl", "sleep", "30000"}), 0);
    QElapsedTimer t;
    t.start();
    // The child ignores the stop line, so the 300 ms wait runs out and stop() returns -1000
    // instead of an exit code. The child is gone by the time stop() returns, and its end is still
    // reported once, as a crash.
    EXPECT_EQ(s.stop(300), -1000);
    EXPECT_FALSE(s.isRunning());
    runUntilFinished(s, r, 2000);
    EXPECT_EQ(r.finishedCount, 1);
    EXPECT_TRUE(r.crashed);
    // The script would sleep for 30 s, so ending within 10 s shows that the child was killed and
    // did not simply run out.
    EXPECT_LT(t.elapsed(), 10000);
}

TEST_F(Sessions, ChildThatDoesNotStartReportsNothing)
{
    EngineProcSession s(nullptr);
    Recorder r;
    r.attach(s);
    // A program that cannot be started is reported by the return value and errorText() alone. The
    // rounds of events and polls below would reveal an end report arriving late.
    EXPECT_EQ(s.start(QStringLiteral("/nonexistent/QarnEngine"), {}), -3);
    EXPECT_FALSE(s.errorText().isEmpty());
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        s.poll();
    }
    EXPECT_EQ(r.finishedCount, 0);
    EXPECT_EQ(s.writeLine(QStringLiteral("stop")), -1);
}

TEST_F(Sessions, DestroyingARunningChildEndsItWithoutCallbacks)
{
    struct Case {
        QList<QString> script;
        bool obeysStop;
    };
    for (const Case& c : {Case{{"ctl"}, true}, Case{{"ignore-stop", "ctl", "sleep", "30000"}, false}}) {
        QObject parent;
        auto s = std::make_unique<EngineProcSession>(&parent);
        Recorder r;
        r.attach(*s);
        ASSERT_EQ(s->start(fakeEngine(), c.script), 0);
        // Find the child's pid through the process object that the parent owns.
        const QList<QProcess*> children = parent.findChildren<QProcess*>();
        ASSERT_EQ(children.size(), 1);
        const qint64 pid = children.front()->processId();
        ASSERT_TRUE(processAlive(pid));
        QElapsedTimer t;
        t.start();
        s.reset();
        // Gives signals still queued from the ended process a chance to run; they must not reach
        // the recorder through a session that no longer exists.
        QCoreApplication::processEvents();
        // The child has been reaped (kill(pid, 0) fails for a reaped child).
        EXPECT_FALSE(processAlive(pid));
        EXPECT_EQ(r.finishedCount, 0);
        EXPECT_TRUE(parent.findChildren<QProcess*>().isEmpty());
        // The two bounds tell the ways of ending apart. A child that obeys the stop line ends well
        // before 1.5 s, while a stubborn one is given close to two seconds before it is ended by
        // force.
        if (c.obeysStop)
            EXPECT_LT(t.elapsed(), 1500);
        else
            EXPECT_GE(t.elapsed(), 1900);
    }
}

// The child dies with the suite. A helper process (this test binary, one test) starts a child
// that would run for a minute, writes its pid to a file and exits at once without cleaning up.
TEST_F(Sessions, DeathSignalHelper)
{
    const QString pidFile = qEnvironmentVariable("QARN_DEATHSIG_PIDFILE");
    // An ordinary run of the suite selects this test too, without the variable, and must not leave
    // here through _Exit.
    if (pidFile.isEmpty())
        GTEST_SKIP() << "helper for ChildDiesWithTheSuite";
    auto* parent = new QObject;  // never destroyed on purpose
    auto* s = new EngineProcSession(parent);
    ASSERT_EQ(s->start(fakeEngine(), {"sleep", "60000"}), 0);
    const QList<QProcess*> children = parent->findChildren<QProcess*>();
    ASSERT_EQ(children.size(), 1);
    QFile out(pidFile);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::number(children.front()->processId()));
    // The file must be closed before _Exit, which runs no destructors, or the pid could be lost in
    // QFile's buffer.
    out.close();
    // No destructor and no exit handler runs, so the session cannot stop its child. Whatever ends
    // the child now must work without any help from this process.
    std::_Exit(0);
}

namespace {
// Gone or a zombie waiting for a reaper.
bool deadOrZombie(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = stat.readAll();
    // The line has the form "pid (name) state ...", and the name may itself hold spaces or
    // brackets, so the search is for the last ')'. In "42 (a b) Z 1" it is at index 7, and the
    // state letter is two further on, at index 9.
    const qsizetype close = text.lastIndexOf(')');
    return close > 0 && text.size() > close + 2 && text[close + 2] == 'Z';
}
}  // namespace

TEST_F(Sessions, ChildDiesWithTheSuite)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pidFile = dir.filePath("child.pid");
    QProcess helper;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set only in the helper's environment, so this process's own copy of the helper test still
    // skips.
    env.insert("QARN_DEATHSIG_PIDFILE", pidFile);
    helper.setProcessEnvironment(env);
    helper.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=Sessions.DeathSignalHelper"});
    ASSERT_TRUE(helper.waitForFinished(10000));
    QFile in(pidFile);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const qint64 childPid = in.readAll().toLongLong();
    ASSERT_GT(childPid, 0);

    // The child may end slightly later than the helper, so its state is polled for up to 3 s. A
    // zombie counts as dead because the orphan's new parent may be slow to reap it.
    QDeadlineTimer deadline(3000);
    while (!deadOrZombie(childPid) && !deadline.hasExpired())
        QThread::msleep(20);
    const bool dead = deadOrZombie(childPid);
    // Ends a surviving child before the failure is recorded; otherwise it would sleep on for the
    // rest of its minute.
    if (!dead)
        ::kill(static_cast<pid_t>(childPid), SIGKILL);
    EXPECT_TRUE(dead);
}

// ---- in-process session ----

TEST_F(Sessions, InProcessLinesAndEndAreReportedOnce)
{
    EngineInProcSession s(&fake_engine_main);
    Recorder r;
    r.attach(s);
    EXPECT_TRUE(s.isInProcess());
    // The engine runs inside this process, so there is no separate process that could be killed.
    EXPECT_FALSE(s.canKill());
    ASSERT_EQ(s.start(QStringLiteral("QarnEngine"), {"out", "一行", "err", "to stderr", "raw", "tail", "exit", "5"}),
              0);
    ASSERT_TRUE(runUntilFinished(s, r));
    EXPECT_EQ(r.finishedCount, 1);
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_FALSE(r.crashed);
    ASSERT_GE(r.lines.size(), 5);
    EXPECT_EQ(r.lines[0].text, QStringLiteral("[host] session pipe ready (fd1/fd2 -> InProcRunner pipe)\n"));
    // Descriptors 1 and 2 lead into the same pipe during the run, so even the text from "err"
    // arrives unmarked.
    for (const auto& l : r.lines)
        EXPECT_FALSE(l.isStderr);
    const QString all = r.text(false);
    EXPECT_TRUE(all.contains(QStringLiteral("一行\n")));
    EXPECT_TRUE(all.contains(QStringLiteral("to stderr\n")));
    // The 14 arguments are the program name, the eight script words and five that the runner
    // appends: the host flag, the control flag with its queue number, and the function flag with
    // its address.
    EXPECT_TRUE(all.endsWith(QStringLiteral("tail[inproc] engine entry returned rc=5 (args=14)\n"
                                            "[host] 会话管道 EOF —— 读线程退出, 之后的引擎输出界面收不到\n")))
        << all.toStdString();
    // "tail" has no line feed, yet it must come as a piece of its own before the result line and
    // the end line, not merged with them.
    EXPECT_EQ(r.lines[r.lines.size() - 3].text, QStringLiteral("tail"));
    EXPECT_EQ(r.linesAtFinish, r.lines.size());
}

TEST_F(Sessions, InProcessStopResultSurvivesThePoll)
{
    EngineInProcSession s(&fake_engine_main);
    Recorder r;
    r.attach(s);
    ASSERT_EQ(s.start(QStringLiteral("QarnEngine"), {"ctl"}), 0);
    EXPECT_EQ(s.start(QStringLiteral("QarnEngine"), {"out", "x"}), -2);
    bool flushed = false;
    EXPECT_EQ(s.writeLine(QStringLiteral("fx a=1"), &flushed), 7);
    EXPECT_TRUE(flushed);
    // Here 0 means that the engine ended within the wait. The engine's own result, -61, comes
    // through onFinished and must not be lost because stop() already waited for the run.
    EXPECT_EQ(s.stop(2000), 0);
    ASSERT_TRUE(runUntilFinished(s, r));
    EXPECT_EQ(r.exitCode, -61);
    EXPECT_EQ(r.finishedCount, 1);
    EXPECT_TRUE(r.text(false).contains(QStringLiteral("ctl: fx a=1\nctl: stop\n")));
    EXPECT_EQ(s.writeLine(QStringLiteral("q")), -1);
}

TEST_F(Sessions, InProcessTimeOutIsNotReportedAsSuccess)
{
    EngineInProcSession s(&fake_engine_main);
    Recorder r;
    r.attach(s);
    ASSERT_EQ(s.start(QStringLiteral("QarnEngine"), {"sleep", "400", "exit", "9"}), 0);
    // The script sleeps 400 ms, so neither the 60 ms here nor the further 20 ms below is enough.
    // Until the engine really returns, poll() must stay silent; afterwards the true code 9 is
    // reported, not -1000.
    EXPECT_EQ(s.stop(60), -1000);
    EXPECT_FALSE(s.waitForFinished(20));
    s.poll();
    EXPECT_EQ(r.finishedCount, 0);
    ASSERT_TRUE(runUntilFinished(s, r));
    EXPECT_EQ(r.exitCode, 9);
}

TEST_F(Sessions, InProcessStartFailureHasItsText)
{
    EngineInProcSession s(nullptr);
    EXPECT_EQ(s.start(QStringLiteral("QarnEngine"), {}), -1);
    EXPECT_EQ(s.errorText(), QStringLiteral("进程内会话起不来 (rc=-1)"));
}

TEST_F(Sessions, DestroyedInProcessSessionGetsNoMoreLines)
{
    // The callback owns a share of the counter, so a line delivered after the session's end would
    // be counted rather than touch a dead variable.
    auto received = std::make_shared<std::atomic<int>>(0);
    {
        EngineInProcSession s(&fake_engine_main);
        s.onLine = [received](const QString&, bool) { ++*received; };
        // The "ctl" after the many lines keeps the engine waiting for control input, so the
        // session is destroyed in the middle of a run and its destructor has to end it.
        ASSERT_EQ(s.start(QStringLiteral("QarnEngine"), {"lines", "20000", "ctl"}), 0);
        QThread::msleep(20);
    }
    const int atDestruction = received->load();
    QThread::msleep(100);
    EXPECT_EQ(received->load(), atDestruction);
    EXPECT_FALSE(qarn::InProcRunner::redirectionInUse());
}

// The redirection is process-wide: a warning of the window's own during a run must reach the real
// standard error, not the run's pipe, where it would pass for a line of the engine.
TEST_F(Sessions, QtMessagesDuringAnInProcessRunGoToTheRealStandardError)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = dir.filePath(QStringLiteral("stderr.txt")).toLocal8Bit();
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    // Descriptor 2 is pointed at the file before the session starts, so the file is what the run
    // finds as the real standard error. Starting first would leave the redirection and this swap
    // undoing each other.
    const int saved = ::dup(2);
    ::dup2(file, 2);
    ::close(file);

    EngineInProcSession s(&fake_engine_main);
    Recorder r;
    r.attach(s);
    const int started = s.start(QStringLiteral("QarnEngine"), {"sleep", "300", "out", "engine line"});
    qWarning("window warning during the run");
    // The results are only stored here and asserted once descriptor 2 is back. A fatal assertion
    // in between would leave the test with standard error still going to the file. A failed start
    // skips the wait.
    const bool finished = started == 0 && runUntilFinished(s, r);
    ::dup2(saved, 2);
    ::close(saved);

    ASSERT_EQ(started, 0);
    ASSERT_TRUE(finished);
    QFile realStderr(QString::fromLocal8Bit(path));
    ASSERT_TRUE(realStderr.open(QIODevice::ReadOnly));
    EXPECT_TRUE(realStderr.readAll().contains("window warning during the run\n"));
    const QString lines = r.text(false);
    EXPECT_TRUE(lines.contains(QStringLiteral("engine line\n"))) << lines.toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("window warning"))) << lines.toStdString();
}

// ---- factories ----

namespace {
std::vector<std::string> notes;
void collectNote(const std::string& line) { notes.push_back(line); }
}  // namespace

TEST_F(Sessions, SecondInProcessJobRunsAsChild)
{
    setMessageSink(&collectNote);
    qunsetenv("QARN_GUI_INPROC");
    qputenv("QARN_ENGINE_BIN", fakeEngine().toLocal8Bit());
    EngineInProcSession first(&fake_engine_main);
    // Keeps the process-wide redirection occupied until first.stop(), which is what pushes the
    // second job out to a child.
    ASSERT_EQ(first.start(QStringLiteral("QarnEngine"), {"wait-stop"}), 0);

    auto second = createEngineSession(nullptr);
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->isInProcess());
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0], ("已有进程内任务在运行, 本任务改用子进程: " + fakeEngine()).toStdString());
    Recorder r;
    r.attach(*second);
    // The program given is the in-process name; the child runs the engine program found instead.
    ASSERT_EQ(second->start(QCoreApplication::applicationFilePath(), {"out", "from the child", "env", "QARN_INPROC"}),
              0);
    ASSERT_TRUE(runUntilFinished(*second, r));
    EXPECT_EQ(r.exitCode, 0);
    // An in-process engine sees QARN_INPROC=1; the child must not inherit that flag, even though
    // an in-process run is active in its parent.
    EXPECT_EQ(r.text(false), QStringLiteral("from the child\nenv QARN_INPROC unset\n"));

    EXPECT_EQ(first.stop(2000), 0);
    // With the first run over, the redirection is free again, so the factory returns to an
    // in-process session and adds no further note.
    auto third = createEngineSession(nullptr);
    EXPECT_TRUE(third->isInProcess());
    EXPECT_EQ(notes.size(), 1u);
    qunsetenv("QARN_ENGINE_BIN");
    setMessageSink(nullptr);
}

// Runs in a copy of this program in a folder of its own, where no player program lies beside it.
TEST_F(Sessions, NoPlayerProgramHelper)
{
    if (qEnvironmentVariable("QARN_NO_PLAYER_HELPER") != "1")
        GTEST_SKIP() << "helper for SecondInProcessJobWithoutProgramFailsToStart";
    qunsetenv("QARN_GUI_INPROC");
    // This, the useless PATH and the check of the program's folder leave no player program to be
    // found. The factory then has nothing to run as a child and hands out an in-process session,
    // whose start fails with -2 because the first run holds the redirection.
    qunsetenv("QARN_PLAYER_BIN");
    qputenv("PATH", "/nonexistent");
    ASSERT_FALSE(QFileInfo::exists(QCoreApplication::applicationDirPath() + "/QarnPlayerEngine"));
    EngineInProcSession first(&fake_engine_main);
    ASSERT_EQ(first.start(QStringLiteral("QarnEngine"), {"wait-stop"}), 0);
    auto player = createPlayerSession(nullptr);
    const int rc = player->start(QStringLiteral("QarnPlayer"), {});
    // The first run is stopped before any check on the player, so that failure messages go to the
    // real standard output, which the parent test reads, and not into the pipe.
    EXPECT_EQ(first.stop(2000), 0);
    EXPECT_TRUE(player->isInProcess());
    EXPECT_EQ(rc, -2);
    EXPECT_EQ(player->errorText(), QStringLiteral("进程内会话起不来 (rc=-2)"));
}

TEST_F(Sessions, SecondInProcessJobWithoutProgramFailsToStart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The copy's application folder is the temporary one, so programs built beside the original
    // are not beside it. QFile::copy keeps the permissions, and the copy can be run.
    const QString copy = dir.filePath("engine_session_test");
    ASSERT_TRUE(QFile::copy(QCoreApplication::applicationFilePath(), copy));
    QProcess helper;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QARN_NO_PLAYER_HELPER", "1");
    helper.setProcessEnvironment(env);
    helper.start(copy, {"--gtest_filter=Sessions.NoPlayerProgramHelper"});
    ASSERT_TRUE(helper.waitForFinished(20000));
    const QByteArray out = helper.readAllStandardOutput();
    EXPECT_EQ(helper.exitCode(), 0) << out.toStdString();
    // The exit code alone is not enough, since a skipped helper also exits with 0; only a test
    // that really ran is counted as passed.
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
}

TEST_F(Sessions, ChildModeGivesChildSessions)
{
    qputenv("QARN_GUI_INPROC", "0");
    QObject parent;
    auto engine = createEngineSession(&parent);
    auto player = createPlayerSession(&parent);
    EXPECT_FALSE(engine->isInProcess());
    EXPECT_FALSE(player->isInProcess());
    EXPECT_TRUE(engine->canKill());
    qunsetenv("QARN_GUI_INPROC");
}

// ---- engine queries ----

namespace {

// A gate for blockingQuery: while it is false the query hangs in its worker, and queryCalls tells
// the test that the query has been entered. Together they let a test act at a known point in the
// middle of a query.
std::atomic<bool> releaseQuery{false};
std::atomic<int> queryCalls{0};

int blockingQuery(const char*, char* buffer, int size)
{
    ++queryCalls;
    while (!releaseQuery)
        QThread::msleep(2);
    const char answer[] = "dev-a\ndev-b\n";
    // A call without a buffer asks for the length, here 12 without the closing zero. The copy
    // below takes up to 13 bytes, so the zero goes along when there is room.
    if (!buffer)
        return static_cast<int>(sizeof answer - 1);
    std::memcpy(buffer, answer, std::min<std::size_t>(sizeof answer, static_cast<std::size_t>(size)));
    return static_cast<int>(sizeof answer - 1);
}

int failingQuery(const char*, char*, int) { return -4; }

// Announces ten bytes, then writes only four.
int shrinkingQuery(const char*, char* buffer, int size)
{
    if (!buffer)
        return 10;
    std::memcpy(buffer, "vers\0", std::min(size, 5));
    // The second result, not the ten announced before, decides the length, so the answer must be
    // "vers" with nothing after it.
    return 4;
}

QString waitForAnswer(QObject* context, const char* name)
{
    QString answer;
    // A failed query answers with a null string, so the text alone could not tell a failure from a
    // callback that never came.
    bool called = false;
    startEngineQuery(context, name, [&](const QString& a) {
        answer = a;
        called = true;
    });
    QDeadlineTimer deadline(5000);
    while (!called && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(called);
    return answer;
}

}  // namespace

TEST_F(Sessions, QueryAnswersArriveOnTheGuiThread)
{
    QObject context;
    releaseQuery = true;
    setEngineQueryFunction(&blockingQuery);
    const Qt::HANDLE gui = QThread::currentThreadId();
    Qt::HANDLE seen = nullptr;
    QString answer;
    startEngineQuery(&context, "list-devices", [&](const QString& a) {
        seen = QThread::currentThreadId();
        answer = a;
    });
    QDeadlineTimer deadline(5000);
    while (answer.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(answer, QStringLiteral("dev-a\ndev-b\n"));
    EXPECT_EQ(seen, gui);

    setEngineQueryFunction(&failingQuery);
    const QString failed = waitForAnswer(&context, "version");
    // isNull() and not isEmpty(): a failure has to stay distinguishable from a query that
    // succeeded with empty text.
    EXPECT_TRUE(failed.isNull());

    setEngineQueryFunction(&shrinkingQuery);
    EXPECT_EQ(waitForAnswer(&context, "version"), QStringLiteral("vers"));
    setEngineQueryFunction(nullptr);
}

TEST_F(Sessions, QueryForAGoneContextCallsNothing)
{
    releaseQuery = false;
    queryCalls = 0;
    setEngineQueryFunction(&blockingQuery);
    bool called = false;
    auto context = std::make_unique<QObject>();
    startEngineQuery(context.get(), "list-devices", [&](const QString&) { called = true; });
    startEngineQuery(nullptr, "list-devices", [&](const QString&) { called = true; });
    // Waits until the worker is inside the query. Only then is the context destroyed and the gate
    // opened, in that order, so the answer comes into being when its receiver is already gone.
    while (queryCalls == 0)
        QThread::msleep(2);
    context.reset();
    releaseQuery = true;
    QDeadlineTimer deadline(300);
    // Uses up the whole 300 ms, since a callback that must not come can only be ruled out by
    // giving it time.
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(called);
    setEngineQueryFunction(nullptr);
}

TEST(EngineQueryShutdown, AnswerAfterTheApplicationIsGoneIsDropped)
{
    releaseQuery = false;
    queryCalls = 0;
    setEngineQueryFunction(&blockingQuery);
    // Outlives the application below, so a dropped answer is due to the missing application and
    // not to a missing context.
    QObject context;
    std::atomic<bool> called{false};
    {
        int argc = 1;
        char name[] = "engine_session_test";
        char* argv[] = {name, nullptr};
        QCoreApplication local(argc, argv);
        startEngineQuery(&context, "version", [&](const QString&) { called = true; });
        // The query must be under way before the block ends and destroys the application; the gate
        // opens only afterwards, so the worker finishes with no application left to deliver to.
        while (queryCalls == 0)
            QThread::msleep(2);
    }
    releaseQuery = true;
    QThread::msleep(200);
    EXPECT_FALSE(called);
}
