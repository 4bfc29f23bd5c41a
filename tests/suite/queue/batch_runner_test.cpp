// The queue runner on its own: a fake host in place of the window and scripted sessions in place
// of the engine. No widget exists in this program.
#include "queue/batch_runner.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The single QCoreApplication that the event loop and posted calls need. It is built on first use
// and shared by the tests, because Qt allows one instance per process.
QCoreApplication& app()
{
    // QCoreApplication keeps a reference to argc and the argv pointer for its whole life, so these
    // are static: plain locals would be gone once the lambda returned. The instance is not
    // deleted, which keeps it clear of the destruction order at exit.
    static QCoreApplication* instance = [] {
        static int argc = 1;
        static char name[] = "batch_runner_test";
        static char* argv[] = {name, nullptr};
        return new QCoreApplication(argc, argv);
    }();
    return *instance;
}

// Runs the event loop until `done` holds; false when it never did.
bool pumpUntil(const std::function<bool()>& done)
{
    // The limit is 20 seconds of real time, so a test whose condition is not met fails instead of
    // hanging. The condition is tested before the deadline, and one that already holds returns
    // true without handling any event.
    const QDeadlineTimer deadline(20000);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        // Handles what is queued, for at most about 10 ms, and does not sleep when the queue is
        // empty, so `done` is asked again quickly.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// What the window would have shown.
struct FakeHost : BatchRunnerHost {
    struct Line {
        QString text;
        bool isError;
    };
    std::vector<Line> log;
    // Row changes in the order they came, so a test can compare the whole history as well as the
    // final state.
    std::vector<std::pair<int, QueueRowState>> rows;
    std::vector<int> progress;
    int logTails = 0;
    int oneEdits = 0;
    int ended = 0;
    int closed = 0;
    // Stands for a log pane that has not yet shown everything given to it; the runner reads it
    // through logPaneBehind().
    bool behind = false;
    // Index of the button the summary box "returns". The buttons are 打开输出目录 and 关闭 in that order,
    // so the default 1 closes and 0 opens the folder.
    int answer = 1;
    QStringList asked;
    QStringList opened;

    void appendLog(const QString& text, bool isError) override { log.push_back({text, isError}); }
    void appendEngineLogTail() override { ++logTails; }
    bool logPaneBehind() const override { return behind; }
    // The work has to run here, inside the call: the lines the runner appends within it would
    // otherwise not reach `log`. The count shows how many separate edits the runner asked for.
    void inOneLogEdit(const std::function<void()>& work) override
    {
        ++oneEdits;
        work();
    }
    void setRowState(int row, QueueRowState state) override { rows.emplace_back(row, state); }
    void setProgress(int value) override { progress.push_back(value); }
    void batchEnded() override { ++ended; }
    // Joins title, text and buttons into one string, such as "转换完成|转换 1 个文件|打开输出目录,关闭", so that
    // one comparison checks the whole box. An empty `asked` means no box was shown.
    int askSummary(const QString& title, const QString& text, const QStringList& buttons) override
    {
        asked << title + QLatin1Char('|') + text + QLatin1Char('|') + buttons.join(QLatin1Char(','));
        return answer;
    }
    void openFolder(const QString& folder) override { opened << folder; }
    void closeAfterBatch() override { ++closed; }

    QStringList texts() const
    {
        QStringList out;
        for (const Line& line : log)
            out << line.text;
        return out;
    }
    // Matches the complete text and the error flag together: the right words in the wrong colour
    // do not count.
    bool has(const QString& text, bool isError) const
    {
        for (const Line& line : log)
            if (line.text == text && line.isError == isError)
                return true;
        return false;
    }
};

// A job the test plays: it says what it was started with, and its callbacks are the test's to call.
struct ScriptedSession : EngineSession {
    // What start() returns. A negative value means that the job could not start, and `running`
    // then stays false.
    int startResult = 0;
    bool running = false;
    bool killable = true;
    int kills = 0;
    int stops = 0;
    QString program;
    QList<QString> args;
    // Outlives the session, which the runner drops at its job's end.
    std::vector<QList<QString>>* startedArgs = nullptr;
    // The job's output, which a job that ends with 0 writes unless told otherwise.
    QString output;
    QByteArray writes = "DSD ";
    // A stop or kill ends the job at once, as a real session's would before its wait returns.
    bool endsWhenAsked = false;

    // Records the call and returns at once. No process or thread is made, so nothing happens
    // afterwards until the test calls say() or end(), or a stop does so through `endsWhenAsked`.
    int start(const QString& p, const QList<QString>& a) override
    {
        program = p;
        args = a;
        if (startedArgs)
            startedArgs->push_back(a);
        running = startResult >= 0;
        return startResult;
    }
    bool isRunning() const override { return running; }
    int writeLine(const QString&, bool*) override { return 0; }
    int stop(int) override
    {
        ++stops;
        // Checking `running` keeps the end from being reported twice when the job had already
        // ended before the runner asked it to stop.
        if (endsWhenAsked && running)
            end(kEngineStoppedCode);
        return 0;
    }
    // Returns at once, as there is nothing to wait for. A test in which the runner needs the end
    // during its own call sets `endsWhenAsked`, so that stop() or kill() has already reported it.
    bool waitForFinished(int) override { return true; }
    void terminate() override {}
    void kill() override
    {
        ++kills;
        if (endsWhenAsked && running)
            end(9, true);
    }
    // Tells the runner which way to stop the job: true leads to kill(), false to stop().
    bool canKill() const override { return killable; }
    QString errorText() const override { return QStringLiteral("no such program"); }
    void close() override {}
    void poll() override {}

    // What the session's threads would post: lines, then the end.
    void say(const QString& text, bool isStderr = false) { onLine(text, isStderr); }
    // Plays the job's end: the output is written first, then the end is reported, because the
    // runner looks at the file when it handles the end. The runner acts on the report in a later
    // poll or turn of the event loop, so tests call runner.poll() after it.
    void end(int exitCode, bool crashed = false)
    {
        // Null and empty differ here. A null QByteArray leaves no file at all, while
        // QByteArray("") is not null and creates a file of zero bytes. A crash or a code other
        // than 0 writes nothing.
        if (exitCode == 0 && !crashed && !writes.isNull()) {
            QDir().mkpath(QFileInfo(output).absolutePath());
            QFile file(output);
            if (file.open(QIODevice::WriteOnly))
                file.write(writes);
        }
        running = false;
        onFinished(exitCode, crashed);
    }
};

// Fixture that owns the fake host, the scripted sessions and the runner under test. A test calls
// startBatch(), gets each session through job(), plays its lines and end, and lets runner.poll()
// and pumpUntil() carry the batch on.
class BatchRunnerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        ASSERT_TRUE(dir.isValid());
        // Fixes the choice of session kind, so that a value set in the tester's environment cannot
        // change the lines the runner writes.
        qputenv("QARN_GUI_INPROC", "0");
    }
    void TearDown() override { qunsetenv("QARN_GUI_INPROC"); }

    // The runner's sessions, in the order it asked for them; `prepare` sets each one up.
    BatchRunner::SessionFactory factory()
    {
        // Runs each time the runner asks for a session, not when the fixture is built, so `runner`
        // is complete by then although the lambda is made for its constructor. The runner must
        // have set batch.jobOutputPath before it asks.
        return [this]() -> std::unique_ptr<EngineSession> {
            auto session = std::make_unique<ScriptedSession>();
            session->startedArgs = &startedArgs;
            session->output = runner.batch.jobOutputPath;
            // The index is the number of sessions made so far, so the first job gets 0. `prepare`
            // runs before the runner sees the session, and a test has to set it before
            // startBatch().
            if (prepare)
                prepare(*session, int(made.size()));
            // Only a plain pointer is kept, since ownership passes to the runner. Copy what is
            // needed from a session before its end is handled.
            made.push_back(session.get());
            return session;
        };
    }

    QString input(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A batch over `names`, its output text in the test's folder, started.
    void startBatch(const std::vector<const char*>& names, QHash<QString, QString> presets = {})
    {
        BatchRunner::Start start;
        // The inputs are only paths: these tests create no such files, because the scripted
        // session does not read them.
        for (const char* name : names)
            start.entries << input(name);
        start.trackPresets = std::move(presets);
        // In a batch of several entries only the folder of this path is used, and each file is
        // named after its input: a.wav becomes out/a.dsf, not out/result.dsf.
        start.outputText = dir.filePath(QStringLiteral("out/result.dsf"));
        start.enginePath = QStringLiteral("/opt/engine/QarnEngine");
        // begin() takes over the batch and must come first; runNext() then sets its first job
        // going.
        runner.begin(start);
        runner.runNext();
    }

    // The newest session, once the runner has started it.
    ScriptedSession& job(int index)
    {
        // Pumping is needed because the next job starts through the event loop after the previous
        // one has ended. If it does not start in time, the failure is noted and at() below throws,
        // so no bad reference is returned.
        EXPECT_TRUE(pumpUntil([&] { return int(made.size()) > index; })) << "job " << index << " never started";
        return *made.at(std::size_t(index));
    }

    QTemporaryDir dir;
    FakeHost host;
    // The runner's sessions (each valid until its job has ended) and what each was started with.
    std::vector<ScriptedSession*> made;
    std::vector<QList<QString>> startedArgs;
    std::function<void(ScriptedSession&, int)> prepare;
    int collected = 0;
    // Declared last on purpose. The members that it and its callbacks use, such as `host`, `made`
    // and `prepare`, are built before it and destroyed after it.
    BatchRunner runner{host, factory(), [this] {
                           ++collected;
                           ConversionOptions options;
                           options.taps = 4096;
                           return options;
                       }};
};

TEST_F(BatchRunnerTest, TwoJobsReportTheirRowsCountersAndTheSummary)
{
    startBatch({"a.wav", "b.wav"});
    EXPECT_EQ(collected, 1) << "the options are collected once, at the batch's start";
    EXPECT_TRUE(runner.running());

    ScriptedSession& first = job(0);
    EXPECT_EQ(first.program, QStringLiteral("/opt/engine/QarnEngine"));
    EXPECT_TRUE(first.args.contains(input("a.wav")));
    EXPECT_TRUE(first.args.contains(dir.filePath(QStringLiteral("out/a.dsf")))) << first.args.join(' ').toStdString();
    first.say(QStringLiteral("[PROGRESS] 50%\n"));
    first.end(0);
    // Takes in the line and the end that the session has reported. What follows, here the start of
    // the second job, comes from the event loop inside job(1).
    runner.poll();

    ScriptedSession& second = job(1);
    EXPECT_TRUE(second.args.contains(input("b.wav")));
    second.end(3);
    runner.poll();
    ASSERT_TRUE(pumpUntil([&] { return !runner.running(); }));

    using S = QueueRowState;
    // The second job's exit code 3 fails only its own row; the first row stays Done.
    EXPECT_EQ(host.rows,
              (std::vector<std::pair<int, S>>{{0, S::Converting}, {0, S::Done}, {1, S::Converting}, {1, S::Failed}}));
    // Half of the first of two files, the first file done, the batch's end.
    EXPECT_EQ(host.progress, (std::vector<int>{250, 500, kBatchProgressMaximum}));
    EXPECT_TRUE(host.has(QStringLiteral("✓ %1 完成").arg(dir.filePath(QStringLiteral("out/a.dsf"))), false));
    EXPECT_TRUE(host.has(QStringLiteral("✗ 退出码: 3"), true));
    EXPECT_EQ(host.logTails, 1) << "only the failed job shows the engine log's tail";
    EXPECT_TRUE(host.has(QStringLiteral("\n完成: 1 OK, 1 失败"), false));
    EXPECT_EQ(host.ended, 1);
    EXPECT_EQ(host.asked, QStringList({QStringLiteral("转换完成|转换 1 个文件, 1 个失败|打开输出目录,关闭")}));
    EXPECT_TRUE(host.opened.isEmpty());
    EXPECT_EQ(runner.batch.okCount, 1);
    EXPECT_EQ(runner.batch.failedCount, 1);
}

// The session has cut the bytes into lines: whole lines pass as they are, a piece waits for the
// rest of its line, and the run's last line without a line feed is still shown at its end.
TEST_F(BatchRunnerTest, SessionLinesPiecesAndTheLastLineReachTheLog)
{
    startBatch({"a.wav"});
    ScriptedSession& session = job(0);
    // Drops what the runner wrote when it started the job, so that only the session's lines and
    // the closing lines remain.
    host.log.clear();
    session.say(QStringLiteral("one\r\n"));
    session.say(QStringLiteral("par"));
    session.say(QStringLiteral("tial\ntwo\n"));
    session.say(QStringLiteral("oops\n"), true);
    session.say(QStringLiteral("[PROGRESS] 40%\n"));
    session.say(QStringLiteral("\n"));
    // These two pieces arrive on different streams and must not be joined: each stream keeps its
    // own unfinished line, and both are flushed when the job ends.
    session.say(QStringLiteral("last words"));
    session.say(QStringLiteral("err tail"), true);
    session.end(0);
    runner.poll();
    ASSERT_TRUE(pumpUntil([&] { return !runner.running(); }));

    QStringList engineLines;
    for (const FakeHost::Line& line : host.log)
        if (!line.text.startsWith(QStringLiteral("✓")) && !line.text.startsWith(QStringLiteral("\n")))
            engineLines << line.text + (line.isError ? QStringLiteral(" (error)") : QString());
    // The carriage return is gone, "par" and "tial" are one line, the blank line is dropped, and
    // the progress line went to the bar: 40% of a single file gives 400.
    EXPECT_EQ(engineLines, QStringList({"one", "partial", "two", "oops (error)", "last words", "err tail (error)"}));
    EXPECT_EQ(host.progress.front(), 400);
    EXPECT_EQ(host.oneEdits, 1) << "one drain, one edit of the log";
}

TEST_F(BatchRunnerTest, AnOldJobsLateLinesAndEndAreDropped)
{
    startBatch({"a.wav", "b.wav"});
    ScriptedSession& first = job(0);
    // Copies of the callbacks, taken while the session still exists, because the runner destroys
    // it once its end is handled.
    auto oldLine = first.onLine;
    auto oldEnd = first.onFinished;
    first.end(0);
    runner.poll();
    ScriptedSession& second = job(1);
    host.log.clear();
    // The first session is gone; what its threads still post belongs to nobody.
    oldLine(QStringLiteral("late line\n"), false);
    // If this were taken for the second job's end, that job would be counted as failed while it is
    // still running.
    oldEnd(9, true);
    runner.poll();
    EXPECT_TRUE(host.log.empty()) << host.texts().join('\n').toStdString();
    EXPECT_TRUE(second.running);
    // The index moves on only when a job ends, so it still points at b.wav, the running job.
    EXPECT_EQ(runner.batch.nextIndex, 1);
}

struct StopCase {
    const char* name;
    // Decides which of the two counts below is 1: a killable job is killed, another is asked to
    // stop.
    bool killable;
    bool crashed;
    int exitCode;
    const char* line;  // %1: the output
    int kills;
    int stops;
};

class BatchRunnerStop : public BatchRunnerTest, public ::testing::WithParamInterface<StopCase> {};

// A stop ends the running job as stopped (its partial output removed) and skips the rest.
TEST_P(BatchRunnerStop, EndsTheJobAndSkipsTheRest)
{
    const StopCase& c = GetParam();
    prepare = [&](ScriptedSession& s, int) { s.killable = c.killable; };
    startBatch({"a.wav", "b.wav", "c.wav"});
    ScriptedSession& session = job(0);
    const QString out = dir.filePath(QStringLiteral("out/a.dsf"));
    QFile partial(out);
    // Nothing in the test creates the "out" folder, so this open also relies on the runner having
    // made it before the session started.
    ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
    partial.write("half");
    partial.close();

    // This session does not end by itself when asked, so the test plays the end next, with the
    // code and crash flag of the case.
    runner.requestStop();
    EXPECT_EQ(session.kills, c.kills);
    EXPECT_EQ(session.stops, c.stops);
    session.end(c.exitCode, c.crashed);
    runner.poll();
    ASSERT_TRUE(pumpUntil([&] { return !runner.running(); }));

    EXPECT_EQ(made.size(), 1u) << "no job starts after the stop";
    EXPECT_TRUE(host.has(QString::fromUtf8(c.line).arg(out), false)) << host.texts().join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_TRUE(host.has(QStringLiteral("停止: 剩余 2 个文件已跳过"), false));
    EXPECT_TRUE(host.has(QStringLiteral("转换已停止"), false));
    // The stopped row goes back to Waiting. The skipped entries were not marked Converting, so no
    // later row change follows.
    EXPECT_EQ(host.rows.back(), std::make_pair(0, QueueRowState::Waiting));
    EXPECT_EQ(runner.batch.stoppedCount, 3) << "the stopped job and the two skipped ones";
    EXPECT_EQ(runner.batch.failedCount, 0);
    EXPECT_EQ(runner.batch.okCount, 0);
    EXPECT_TRUE(host.has(QStringLiteral("\n完成: 0 OK, 3 已停止"), false));
    EXPECT_TRUE(host.asked.isEmpty()) << "nothing was converted: no box";
    EXPECT_TRUE(host.progress.empty()) << "the bar stays where the batch stood";
}

// A killed child ends as a crash with some code, while an in-process job returns
// kEngineStoppedCode. Both must be read as stopped, not failed, because a stop had been requested.
INSTANTIATE_TEST_SUITE_P(Stops, BatchRunnerStop,
                         ::testing::Values(StopCase{"ChildKilled", true, true, 9,
                                                    "■ 已停止(强制结束进程): %1 (未完成的文件已删除)", 1, 0},
                                           StopCase{"InProcessStopCode", false, false, kEngineStoppedCode,
                                                    "■ 已停止: %1 (未完成的文件已删除)", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StoppedBatchCase {
    const char* name;
    std::vector<int> exitCodes;  // of the jobs before the one that is stopped
    const char* summary;
    const char* box;
};

class BatchRunnerStoppedBatch : public BatchRunnerTest, public ::testing::WithParamInterface<StoppedBatchCase> {};

// A batch stopped in its last job counts that job apart: neither converted nor failed, its file
// gone and not claimed, the bar left where it stood.
TEST_P(BatchRunnerStoppedBatch, CountsTheStoppedJobApart)
{
    const StoppedBatchCase& c = GetParam();
    std::vector<const char*> names = {"a.wav", "b.wav", "c.wav"};
    // One job for each exit code plus the one to be stopped: {0} leaves a.wav and b.wav, {0, 3}
    // keeps all three. No entry is left to be skipped, so the stopped count is 1.
    names.resize(c.exitCodes.size() + 1);
    startBatch(names);
    for (std::size_t i = 0; i < c.exitCodes.size(); ++i) {
        job(int(i)).end(c.exitCodes[i]);
        runner.poll();
    }
    ScriptedSession& last = job(int(c.exitCodes.size()));
    QFile partial(last.output);
    ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
    partial.write("half");
    partial.close();
    // Taken once the last job has started, so the steps of the earlier jobs are already in the
    // list and only later ones are counted.
    const std::size_t barBefore = host.progress.size();
    last.say(QStringLiteral("[PROGRESS] 40%\n"));
    runner.poll();
    // The order matters: the request comes before the end, otherwise the same crash would be
    // counted as a failure.
    runner.requestStop();
    last.end(9, true);
    runner.poll();
    ASSERT_TRUE(pumpUntil([&] { return !runner.running(); }));

    EXPECT_FALSE(QFile::exists(last.output));
    EXPECT_TRUE(host.has(QString::fromUtf8(c.summary), false)) << host.texts().join('\n').toStdString();
    EXPECT_EQ(host.asked,
              QStringList({QStringLiteral("转换已停止|%1|打开输出目录,关闭").arg(QString::fromUtf8(c.box))}));
    ASSERT_EQ(host.progress.size(), barBefore + 1) << "only the stopped job's own progress moved the bar";
    EXPECT_LT(host.progress.back(), kBatchProgressMaximum);
    EXPECT_EQ(runner.batch.stoppedCount, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Batches, BatchRunnerStoppedBatch,
    ::testing::Values(StoppedBatchCase{"OneDoneOneStopped", {0}, "\n完成: 1 OK, 1 已停止", "转换 1 个文件, 1 个已停止"},
                      StoppedBatchCase{"DoneFailedStopped",
                                       {0, 3},
                                       "\n完成: 1 OK, 1 失败, 1 已停止",
                                       "转换 1 个文件, 1 个失败, 1 个已停止"}),
    [](const auto& info) { return std::string(info.param.name); });

// The box counts the outputs that are there at the batch's end, not the jobs that once wrote one.
TEST_F(BatchRunnerTest, TheSummaryClaimsOnlyOutputsThatExist)
{
    startBatch({"a.wav", "b.wav"});
    ScriptedSession& first = job(0);
    // A copy, because the session is destroyed when its end is handled.
    const QString firstOutput = first.output;
    first.end(0);
    runner.poll();
    ScriptedSession& second = job(1);
    // By now the second job runs, so the first has already been counted as done. Removing its file
    // earlier would have made it a failure instead of a missing output at the batch's end.
    ASSERT_TRUE(QFile::remove(firstOutput));
    second.end(0);
    runner.poll();
    ASSERT_TRUE(pumpUntil([&] { return !runner.running(); }));
    EXPECT_EQ(host.asked, QStringList({QStringLiteral("转换完成|转换 1 个文件|打开输出目录,关闭")}));
}

struct NoOutputCase {
    const char* name;
    QByteArray writes;  // null: nothing written
    const char* line;   // %1: the output
};

class BatchRunnerNoOutput : public BatchRunnerTest, public ::testing::WithParamInterface<NoOutputCase> {};

// An engine that says 0 but leaves no output (or an empty one) has failed.
TEST_P(BatchRunnerNoOutput, ASuccessWithoutItsFileIsAFailure)
{
    const NoOutputCase& c = GetParam();
    // Only the first job gets the odd output; the second writes normally, which shows that the
    // batch goes on and gives one OK and one failure.
    prepare = [&](ScriptedSession& s, int index) {
        if (index == 0)
            s.writes = c.writes;
    };
    startBatch({"a.wav", "b.wav"});
    ScriptedSession& first = job(0);
    const QString output = first.output;
    first.end(0);
    runner.poll();
    job(1).end(0);
    runner.poll();
    ASSERT_TRUE(pumpUntil([&] { return !runner.running(); }));

    EXPECT_TRUE(host.has(QString::fromUtf8(c.line).arg(output), true)) << host.texts().join('\n').toStdString();
    EXPECT_FALSE(host.has(QStringLiteral("✓ %1 完成").arg(output), false));
    // Entry 0 of the list is the change to Converting, so entry 1 is the first job's result.
    EXPECT_EQ(host.rows.at(1), std::make_pair(0, QueueRowState::Failed));
    EXPECT_EQ(host.logTails, 1);
    EXPECT_EQ(runner.batch.okCount, 1);
    EXPECT_EQ(runner.batch.failedCount, 1);
    EXPECT_TRUE(host.has(QStringLiteral("\n完成: 1 OK, 1 失败"), false));
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, BatchRunnerNoOutput,
    ::testing::Values(NoOutputCase{"Missing", QByteArray(), "✗ 引擎报告成功, 但没有写出输出文件: %1"},
                      NoOutputCase{"Empty", QByteArray(""), "✗ 引擎报告成功, 但输出文件是空的: %1"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExitCase {
    const char* name;
    bool killable;
    // Covers an end that is reported but not yet polled when the window goes: it must count as the
    // success it was, and its file must stay.
    bool endedBefore;  // the job had ended (0) before the window went, its end not handled yet
    const char* line;  // %1: the output
    bool outputKept;
};

class BatchRunnerExit : public BatchRunnerTest, public ::testing::WithParamInterface<ExitCase> {};

// The window goes during a job: the job is ended as Stop ends it, at once, and nothing follows.
TEST_P(BatchRunnerExit, StopsTheJobAndStartsNoOther)
{
    const ExitCase& c = GetParam();
    prepare = [&](ScriptedSession& s, int) {
        s.killable = c.killable;
        // stopForExit() has to finish within the call, with no event loop to rely on, so the
        // session must report its end from inside kill() or stop().
        s.endsWhenAsked = true;
    };
    startBatch({"a.wav", "b.wav"});
    ScriptedSession& session = job(0);
    const QString out = session.output;
    if (c.endedBefore) {
        session.end(0);
    } else {
        QFile partial(out);
        ASSERT_TRUE(partial.open(QIODevice::WriteOnly));
        partial.write("half");
    }
    runner.stopForExit();

    EXPECT_FALSE(runner.running());
    // The session must be gone when the call returns, since its callbacks must not reach a host
    // that is being destroyed.
    EXPECT_FALSE(runner.conversionSession);
    EXPECT_EQ(host.ended, 1);
    EXPECT_TRUE(host.has(QStringLiteral("程序关闭: 停止正在进行的转换"), false));
    EXPECT_TRUE(host.has(QString::fromUtf8(c.line).arg(out), false)) << host.texts().join('\n').toStdString();
    EXPECT_EQ(QFile::exists(out), c.outputKept);
    // Gives anything still posted, such as the start of b.wav, a chance to run before the test
    // checks that nothing did.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(made.size(), 1u) << "no job starts after the window went";
    EXPECT_TRUE(host.asked.isEmpty()) << "no summary box for a window that is going";
    runner.stopForExit();
    EXPECT_EQ(host.ended, 1) << "a second call finds nothing to stop";
}

INSTANTIATE_TEST_SUITE_P(
    Exits, BatchRunnerExit,
    ::testing::Values(ExitCase{"ChildKilled", true, false, "■ 已停止(强制结束进程): %1 (未完成的文件已删除)", false},
                      ExitCase{"InProcessStopped", false, false, "■ 已停止: %1 (未完成的文件已删除)", false},
                      ExitCase{"AlreadyDone", true, true, "✓ %1 完成", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatchRunnerTest, AJobThatCannotStartFailsItsRowAndTheBatchGoesOn)
{
    // A return of -3 makes the first start fail. The runner then reports errorText(), marks the
    // row and moves on without any end from that session.
    prepare = [](ScriptedSession& s, int index) { s.startResult = index == 0 ? -3 : 0; };
    startBatch({"a.wav", "b.wav"});
    job(0);
    ScriptedSession& second = job(1);
    EXPECT_TRUE(host.has(QStringLiteral("错误: 无法启动引擎 — no such program"), true));
    EXPECT_EQ(host.rows.at(1), std::make_pair(0, QueueRowState::Failed));
    second.end(0);
    runner.poll();
    ASSERT_TRUE(pumpUntil([&] { return !runner.running(); }));
    EXPECT_EQ(runner.batch.okCount, 1);
    EXPECT_EQ(runner.batch.failedCount, 1);
}

// The entry's own preset replaces the batch's options for its job only, and a preset that cannot
// be read leaves the job with the batch's options.
TEST_F(BatchRunnerTest, TrackPresetsApplyToTheirEntryOnly)
{
    const QString good = dir.filePath(QStringLiteral("warm.json"));
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One known key and two unknown ones: `taps` is applied, while `colour` and `mood` make up the
    // 2 ignored fields in the log line expected below.
    file.write(R"({"taps": 1024, "colour": "warm", "mood": 3})");
    file.close();
    QHash<QString, QString> presets;
    // The key has to be the same path string as in the entry list, as that is how a preset finds
    // its job.
    presets.insert(input("a.wav"), good);
    presets.insert(input("c.wav"), dir.filePath(QStringLiteral("missing.json")));
    startBatch({"a.wav", "b.wav", "c.wav"}, presets);

    // Reads the recorded arguments because the sessions no longer exist at this point. The value
    // is the argument after "--taps"; an absent option, or one with nothing after it, gives an
    // empty string.
    const auto tapsOf = [this](std::size_t job) {
        const QList<QString>& args = startedArgs.at(job);
        const qsizetype at = args.indexOf(QStringLiteral("--taps"));
        return at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
    };
    for (int i = 0; i < 3; ++i) {
        job(i).end(0);
        runner.poll();
    }
    ASSERT_TRUE(pumpUntil([&] { return !runner.running(); }));
    EXPECT_EQ(tapsOf(0), QStringLiteral("1024"));
    // The value 4096 comes from the fixture's options, which shows that the 1024 of the first job
    // did not stay in the batch.
    EXPECT_EQ(tapsOf(1), QStringLiteral("4096"));
    EXPECT_EQ(tapsOf(2), QStringLiteral("4096"));
    EXPECT_TRUE(host.has(QStringLiteral("逐轨预设《warm》"), false));
    EXPECT_TRUE(host.has(QStringLiteral("  预设含 2 个本版未支持字段, 已忽略"), false));
    EXPECT_TRUE(host.has(QStringLiteral("✗ 逐轨预设无法解析, 本文件改用当前参数: %1 (无法读取文件)")
                             .arg(dir.filePath(QStringLiteral("missing.json"))),
                         true));
}

TEST_F(BatchRunnerTest, TheSummaryOpensTheOutputFolderWhenAsked)
{
    host.answer = 0;
    startBatch({"a.wav"});
    job(0).end(0);
    runner.poll();
    ASSERT_TRUE(pumpUntil([&] { return !runner.running(); }));
    EXPECT_EQ(host.opened, QStringList({dir.filePath(QStringLiteral("out"))}));
}

// The end of a job waits until the log has taken its last line.
TEST_F(BatchRunnerTest, TheEndWaitsForTheLog)
{
    startBatch({"a.wav"});
    ScriptedSession& session = job(0);
    host.behind = true;
    session.end(0);
    runner.poll();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(runner.running());
    // The end has been taken in but is held back, so the job is neither lost nor counted yet.
    EXPECT_TRUE(runner.batch.conversionEndPending);
    host.behind = false;
    // No poll() is called after the log has caught up: the runner must look again by itself
    // through the event loop.
    ASSERT_TRUE(pumpUntil([&] { return !runner.running(); }));
    EXPECT_EQ(runner.batch.okCount, 1);
}

TEST_F(BatchRunnerTest, AnUnattendedBatchClosesAfterItsLastJob)
{
    runner.batch.autoClose = true;
    startBatch({"a.wav"});
    job(0).end(5);
    runner.poll();
    // Waits for the close itself and not for running() to turn false, because the close may come
    // later than the batch's end. The job fails with 5, and the program must still close.
    ASSERT_TRUE(pumpUntil([&] { return host.closed > 0; }));
    EXPECT_EQ(host.closed, 1);
    EXPECT_TRUE(host.asked.isEmpty()) << "nothing was converted: no question";
}

}  // namespace
