// The queue runner through the real engine stand-in, in-process and as a child program: a batch
// with a failing entry, stops, outputs that would collide, and an output that is its own input.
#include "queue_test_support.h"

#include "app/startup.h"
#include "interface_language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>

namespace {

// Runs conversion batches through a MainWindow and compares what they leave behind: the runner's
// lines in the pane, the row marks, the files on disk and the boxes asked. The Runner tests take
// this mode as their parameter and hand it to the window through the environment, which is set
// before the window is built. They queue files, start, pump the event loop until converting turns
// false, and build the expected argument lines from the runner's own options. The tests after them
// use a scripted engine that waits for a stop, so that an exit code or a language switch can
// arrive while a job is certain to be running.
enum class Mode { InProcess, Child };

// The lines the runner itself writes, in order; the engine's own lines and the engine log's tail
// are left out (they belong to the engine).
QStringList runnerLines(const MainWindow& w)
{
    // A line counts as the runner's if it begins with one of these. A runner message with a new
    // beginning needs an entry here, or the tests that compare whole lists will not see it. The
    // empty line in front of the summary matches none and drops out.
    static const char* const prefixes[] = {
        "━━━",      "[DLL 进程内]", "执行: ", "转换会话: ", "✓ ",         "✗ ",
        "■ ",       "停止: ",       "完成: ", "全部完成: ", "转换已停止", "待转换文件",
        "输出重名", "输出会覆盖",   "正在",   "终止当前",   "引擎 2 秒"};
    QStringList lines;
    for (const QString& line : apptest::paneLines(w))
        for (const char* prefix : prefixes)
            if (line.startsWith(QString::fromUtf8(prefix))) {
                lines << line;
                break;
            }
    return lines;
}

// Writes the arguments as the runner prints them, each in double quotes with one space between: a
// and b c become "a" "b c". Building the arguments can itself write notes to the pane, so take the
// pane's lines before calling this.
QString quoted(const ConversionOptions& job)
{
    QStringList parts;
    for (const std::string& arg : buildEngineArgs(job))
        parts << QLatin1Char('"') + QString::fromStdString(arg) + QLatin1Char('"');
    return parts.join(QLatin1Char(' '));
}

class Runner : public ::testing::TestWithParam<Mode> {
protected:
    void SetUp() override
    {
#ifndef QARN_ENGINE_PROGRAM
        // Skipping leaves SetUp at once and the test body does not run, but TearDown still does;
        // it copes because resetting an empty pointer does nothing.
        GTEST_SKIP() << "no engine stand-in in this build";
#endif
        apptest::app();
        ASSERT_TRUE(dir.isValid());
        // Must come before the window, which would otherwise export a log path of its own for the
        // whole process.
        engineLog = std::make_unique<queuetest::OwnEngineLog>(dir.path());
        // 0 makes the runner start the engine as a child program, 1 makes it call the library
        // inside this process.
        qputenv("QARN_GUI_INPROC", child() ? "0" : "1");
#ifdef QARN_ENGINE_PROGRAM
        qputenv("QARN_ENGINE_BIN", QARN_ENGINE_PROGRAM);
#endif
        window = std::make_unique<MainWindow>();
        // DSD64 keeps the jobs short; the taps are the engine's choice.
        window->osCombo->setCurrentIndex(0);
        window->tapsSpin->setValue(0);
    }

    // The window goes first, while the log path and the engine settings are still in place, since
    // its destruction may have to stop a running job. The variables are removed afterwards so that
    // the next test starts without them.
    void TearDown() override
    {
        window.reset();
        engineLog.reset();
        qunsetenv("QARN_GUI_INPROC");
        qunsetenv("QARN_ENGINE_BIN");
    }

    bool child() const { return GetParam() == Mode::Child; }

    // Writes a real WAV file that the engine can convert. The short default keeps a batch quick;
    // the tests that must catch a job running ask for 20 seconds.
    QString wav(const QString& name, double seconds = 0.2)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        queuetest::writeWav(path, seconds);
        return path;
    }

    // The job's options as the runner builds them, for the arguments line.
    ConversionOptions job(int index, const QString& entry, const QString& out) const
    {
        // Starts from the options the runner holds at the moment of the call, so the tests use
        // this after a batch has been started. The fields that differ from job to job are then
        // replaced.
        ConversionOptions o = window->runner.currentOptions;
        o.inputs = {entry.toStdString()};
        // The index counts from 0 and the track number from 1: the first entry, index 0, is track
        // 1.
        o.trackIndex = index + 1;
        o.output = out.toStdString();
        // The output is a full path by now, so the folder option must be empty for the arguments
        // to match.
        o.outputDir.clear();
        return o;
    }

    // The three lines that open a job in a batch: heading, arguments and kind of session. Index 0
    // of 3 gives [1/3]. Both modes write the same number of lines and differ in the last two; the
    // child's also names the engine program.
    QStringList jobHeader(int index, int total, const QString& entry, const QString& out) const
    {
        // The two paths are filled in by one call, so a percent sign with a digit inside the first
        // path is not taken for the place of the second.
        const QString head = QStringLiteral("━━━ [%1/%2] %3 → %4").arg(index + 1).arg(total).arg(entry, out);
        if (child())
            return {head, QStringLiteral("执行: %1 %2").arg(window->enginePath, quoted(job(index, entry, out))),
                    QStringLiteral("转换会话: 子进程(起 CLI)")};
        return {head, QStringLiteral("[DLL 进程内] 参数: %1").arg(quoted(job(index, entry, out))),
                QStringLiteral("转换会话: 进程内(直接调库)")};
    }

    // Pumps the event loop, because the batch goes on through events, until the window is no
    // longer converting. The ASSERT leaves this helper and not the test, so after a timeout the
    // caller's own checks still run and report.
    void runToTheEnd()
    {
        ASSERT_TRUE(queuetest::pumpUntil([this] { return !window->converting; }, 60000)) << "the batch did not end";
    }

    // Looks at the four bytes that open a DSF file, the last of them a space. A file that is
    // missing or shorter gives false, so this also proves that the output exists; the audio in it
    // is not examined.
    static bool isDsf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) && file.read(4) == "DSD ";
    }

    // Declared first and so destroyed last: the log file and the window's outputs lie in this
    // folder.
    QTemporaryDir dir;
    std::unique_ptr<queuetest::OwnEngineLog> engineLog;
    std::unique_ptr<MainWindow> window;
};

TEST_P(Runner, BatchOfThreeWithTheMiddleOneFailing)
{
    MainWindow& w = *window;
    const QString a = wav("in/a.wav");
    const QString b = dir.filePath("in/b.wav");
    // The name ends in .wav, so the queue takes it and the failure comes from the engine.
    queuetest::writeFile(b, "this is no audio file");
    const QString c = wav("in/c.wav");
    w.addInputFiles({a, b, c});
    // The slash at the end makes this a folder, and each output is named after its input: in/a.wav
    // becomes out/a.dsf.
    w.outEdit->setText(dir.filePath("out") + QLatin1Char('/'));
    // In place before the start, because the batch asks its closing box from within the event loop
    // while the test is still pumping.
    ScriptedDialogs answers;
    w.startBtn->click();
    EXPECT_FALSE(w.startBtn->isEnabled());
    EXPECT_TRUE(w.stopBtn->isEnabled());
    runToTheEnd();
    // Taken before the expected lines are built: the builder's notes go to the pane too.
    const QStringList got = runnerLines(w);
    const QStringList pane = apptest::paneLines(w);

    const QString oa = dir.filePath("out/a.dsf"), ob = dir.filePath("out/b.dsf"), oc = dir.filePath("out/c.dsf");
    QStringList expected{QStringLiteral("待转换文件: 3 个")};
    expected << jobHeader(0, 3, a, oa) << QStringLiteral("✓ %1 完成").arg(oa);
    // The same failure in two forms. The library returns -10 as it is, while a child's exit status
    // is a single byte: 256 - 10 = 246.
    expected << jobHeader(1, 3, b, ob) << QStringLiteral("✗ 退出码: %1").arg(child() ? 246 : -10);
    expected << jobHeader(2, 3, c, oc) << QStringLiteral("✓ %1 完成").arg(oc);
    expected << QStringLiteral("完成: 2 OK, 1 失败");
    EXPECT_EQ(got, expected);

    EXPECT_EQ(pane.first(), QStringLiteral("引擎日志: %1").arg(w.engineLogFile));
    // The failure is followed by the engine log's tail, in the error colour; the summary line
    // begins with a line feed.
    const qsizetype exitLine = pane.indexOf(QStringLiteral("✗ 退出码: %1").arg(child() ? 246 : -10));
    // indexOf gives -1 for a missing line, and the lines read next would then be the wrong ones.
    ASSERT_GE(exitLine, 0);
    EXPECT_TRUE(pane.at(exitLine + 1).startsWith(QStringLiteral("── 引擎日志 (末尾 ")))
        << pane.at(exitLine + 1).toStdString();
    EXPECT_EQ(apptest::lineColour(w, int(exitLine)), QColor(200, 60, 60));
    EXPECT_EQ(pane.at(pane.size() - 2), QString());

    EXPECT_EQ(w.fileList->item(0)->text(), QStringLiteral("✓ ") + a);
    EXPECT_EQ(w.fileList->item(1)->text(), QStringLiteral("✗ ") + b);
    EXPECT_EQ(w.fileList->item(2)->text(), QStringLiteral("✓ ") + c);
    EXPECT_TRUE(isDsf(oa));
    EXPECT_FALSE(QFile::exists(ob));
    EXPECT_TRUE(isDsf(oc));

    ASSERT_EQ(answers.asked.size(), 1);
    EXPECT_EQ(answers.asked[0].kind, QStringLiteral("choice"));
    EXPECT_EQ(answers.asked[0].title, QStringLiteral("转换完成"));
    EXPECT_EQ(answers.asked[0].text, QStringLiteral("转换 2 个文件, 1 个失败"));
    EXPECT_EQ(answers.asked[0].extra, QStringLiteral("打开输出目录|关闭"));
    // The bar ends full although one entry failed: it shows how far the batch got, not how well it
    // went.
    EXPECT_EQ(w.progressBar->value(), w.progressBar->maximum());
    EXPECT_TRUE(w.startBtn->isEnabled());
    EXPECT_FALSE(w.stopBtn->isEnabled());
    EXPECT_FALSE(w.runner.conversionSession);
}

TEST_P(Runner, ASingleFailingFileShowsNoBox)
{
    MainWindow& w = *window;
    const QString bad = dir.filePath("bad.wav");
    queuetest::writeFile(bad, "no audio");
    w.addInputFiles({bad});
    w.outEdit->setText(dir.filePath("bad.dsf"));
    ScriptedDialogs answers;
    w.startConversion();
    runToTheEnd();
    // A single entry has a heading without numbers and without the output path. The lines after
    // these two are not compared here.
    EXPECT_EQ(runnerLines(w).mid(0, 2),
              (QStringList{QStringLiteral("待转换文件: 1 个"), QStringLiteral("━━━ 转换 ") + bad}));
    EXPECT_TRUE(answers.asked.isEmpty());
    EXPECT_EQ(w.progressBar->value(), 0);
}

TEST_P(Runner, StopEndsTheJobDeletesItsPartialOutputAndSkipsTheRest)
{
    MainWindow& w = *window;
    w.osCombo->setCurrentIndex(4);  // slow enough to be caught running
    const QString longInput = wav("long.wav", 20.0);
    const QString b = wav("b.wav"), c = wav("c.wav");
    w.addInputFiles({longInput, b, c});
    w.outEdit->setText(dir.filePath("out/x.dsf"));
    ScriptedDialogs answers;
    w.startConversion();
    // Also ends when the batch is over, so a job that finishes too early fails at the next check
    // right away instead of waiting out the limit.
    ASSERT_TRUE(queuetest::pumpUntil([&] { return w.progressBar->value() > 0 || !w.converting; }, 60000));
    ASSERT_TRUE(w.converting) << "the first job ended before it could be stopped";
    // With several entries the typed name x.dsf gives just its folder; the file is named after the
    // input, hence long.dsf.
    const QString out = dir.filePath("out/long.dsf");
    // Seen on disk before the stop, so that its absence afterwards shows a deletion and not a job
    // that had written nothing yet.
    EXPECT_TRUE(QFile::exists(out));
    w.stopBtn->click();
    runToTheEnd();
    const QStringList got = runnerLines(w);

    QStringList expected{QStringLiteral("待转换文件: 3 个")};
    expected << jobHeader(0, 3, longInput, out) << QStringLiteral("正在停止转换进程…");
    // The first line after the stop is common to both modes. From there a child is ended as a
    // process, while the library is told to stop and returns by itself.
    if (child())
        expected << QStringLiteral("终止当前转换进程…")
                 << QStringLiteral("■ 已停止(强制结束进程): %1 (未完成的文件已删除)").arg(out);
    else
        expected << QStringLiteral("正在通知引擎停止…") << QStringLiteral("■ 已停止: %1 (未完成的文件已删除)").arg(out);
    // Two entries were never started, but the summary counts three as stopped: the one that was
    // running and the two skipped.
    expected << QStringLiteral("停止: 剩余 2 个文件已跳过") << QStringLiteral("完成: 0 OK, 3 已停止")
             << QStringLiteral("转换已停止");
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_FALSE(QFile::exists(dir.filePath("out/b.dsf")));
    // A stopped entry goes back to its plain label, with neither a success nor a failure mark,
    // just like b, which never ran.
    EXPECT_EQ(w.fileList->item(0)->text(), longInput);
    EXPECT_EQ(w.fileList->item(1)->text(), b);
    EXPECT_TRUE(answers.asked.isEmpty()) << "nothing was converted: no box";
    EXPECT_GT(w.progressBar->value(), 0) << "the bar stays where the batch stood";
    // The request stays set after the batch has ended.
    EXPECT_TRUE(w.runner.batch.stopRequested);
}

TEST_P(Runner, OutputsThatWouldCollideGetNumbers)
{
    MainWindow& w = *window;
    // Three of the four inputs come to a.dsf in the shared folder. The third does not: only its
    // last suffix goes, so a.flac.wav gives a.flac.dsf and uses up no number.
    const QString a1 = wav("x/a.wav"), a2 = wav("y/a.wav"), a3 = wav("z/a.flac.wav");
    const QString a4 = wav("w/a.wav");
    w.addInputFiles({a1, a2, a3, a4});
    w.outDirEdit->setText(dir.filePath("out"));
    w.namePatternEdit->setText(QStringLiteral("{input}"));
    ScriptedDialogs answers;
    w.startConversion();
    runToTheEnd();
    const QString first = dir.filePath("out/a.dsf");
    const QString second = dir.filePath("out/a (2).dsf");
    const QString third = dir.filePath("out/a.flac.dsf");
    // The fourth entry finds both a.dsf and a (2).dsf taken by this batch and gets the next
    // number, 3.
    const QString fourth = dir.filePath("out/a (3).dsf");
    const QStringList lines = runnerLines(w);
    EXPECT_TRUE(lines.contains(QStringLiteral("━━━ [2/4] %1 → %2").arg(a2, second)));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("输出重名: %1 已被本批次的另一个文件占用, 改写到 %2").arg(first, second)));
    EXPECT_TRUE(lines.contains(QStringLiteral("━━━ [4/4] %1 → %2").arg(a4, fourth)));
    EXPECT_EQ(lines.last(), QStringLiteral("全部完成: 4 OK"));
    for (const QString& out : {first, second, third, fourth})
        EXPECT_TRUE(isDsf(out)) << out.toStdString();
    // Each job was told its own file.
    EXPECT_EQ(lines.filter(QStringLiteral("\"") + second + QStringLiteral("\"")).size(), 1);
}

// A job's output never overwrites another entry's input, whichever of the two runs first; the
// entry whose output would be its own input is not converted at all.
TEST_P(Runner, AnOutputThatIsAnotherEntrysInputGetsANumber)
{
    for (const bool originalFirst : {false, true}) {
        SCOPED_TRACE(originalFirst ? "the original first" : "the original second");
        // Each pass needs an empty queue and a clean pane, so the fixture's window is replaced.
        // The combo and the taps have to be set again because SetUp did so on the old window.
        window = std::make_unique<MainWindow>();
        MainWindow& w = *window;
        w.osCombo->setCurrentIndex(0);
        w.tapsSpin->setValue(0);
        // A folder for this pass alone. In a shared one the second pass would find a (2).dsf of
        // the first and move on to a (3).dsf.
        QTemporaryDir here;
        const QString a = QDir(here.path()).filePath("m/a.wav");
        QDir().mkpath(QFileInfo(a).absolutePath());
        queuetest::writeWav(a, 0.2);
        const QString original = QDir(here.path()).filePath("o/a.dsf");
        QDir().mkpath(QFileInfo(original).absolutePath());
        // The content is recognisable text and not audio, so that any write to the file shows in
        // the comparison at the end.
        queuetest::writeFile(original, "the user's own a.dsf");
        w.addInputFiles(originalFirst ? QStringList{original, a} : QStringList{a, original});
        // Sends a.wav to o/a.dsf, which is the other entry's input, and sends that entry to its
        // own path. One setting thus leads to both rules: the first is renumbered, the second
        // refused.
        w.outDirEdit->setText(QFileInfo(original).absolutePath());
        ScriptedDialogs answers;
        w.startConversion();
        runToTheEnd();

        const QString renamed = QDir(here.path()).filePath("o/a (2).dsf");
        const QStringList lines = runnerLines(w);
        // Holds in both orders, so the check must look at the inputs of the whole queue and not
        // just at the entries already handled.
        EXPECT_TRUE(lines.contains(QStringLiteral("输出会覆盖队列中的输入文件: %1, 改写到 %2").arg(original, renamed)))
            << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("✗ 输出文件就是输入文件本身, 不转换: %1").arg(original)));
        EXPECT_TRUE(isDsf(renamed));
        QFile kept(original);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), QByteArray("the user's own a.dsf"));
    }
}

// The number picked to keep an entry's input whole passes over files that already exist: an
// unrelated "a (2).dsf" in the output folder stays as it was.
TEST_P(Runner, ARenumberedOutputPassesOverFilesOnDisk)
{
    MainWindow& w = *window;
    w.osCombo->setCurrentIndex(0);
    w.tapsSpin->setValue(0);
    const QString a = wav("m/a.wav");
    const QString original = dir.filePath("o/a.dsf");
    QDir().mkpath(QFileInfo(original).absolutePath());
    queuetest::writeFile(original, "the user's own a.dsf");
    // Nothing in the queue names this file. It can only be noticed by looking at the disk.
    const QString unrelated = dir.filePath("o/a (2).dsf");
    queuetest::writeFile(unrelated, "someone else's a (2).dsf");
    w.addInputFiles({a, original});
    w.outDirEdit->setText(QFileInfo(original).absolutePath());
    ScriptedDialogs answers;
    w.startConversion();
    runToTheEnd();

    // a.dsf is an input in the queue and a (2).dsf exists on disk, so 3 is the first free number.
    const QString renamed = dir.filePath("o/a (3).dsf");
    const QStringList lines = runnerLines(w);
    EXPECT_TRUE(lines.contains(QStringLiteral("输出会覆盖队列中的输入文件: %1, 改写到 %2").arg(original, renamed)))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(isDsf(renamed));
    // Both files are compared by content, since a file that was overwritten would still be there.
    for (const auto& [path, text] : {std::pair{original, QByteArray("the user's own a.dsf")},
                                     std::pair{unrelated, QByteArray("someone else's a (2).dsf")}}) {
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), text) << path.toStdString();
    }
}

TEST_P(Runner, AnOutputThatIsItsOwnInputIsNotConverted)
{
    MainWindow& w = *window;
    const QString a = wav("music/a.wav");
    const QString b = wav("other/b.wav");
    // Read before the batch, to be compared with the file afterwards.
    const QByteArray original = [&] {
        QFile f(a);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    w.dxdCheck->setChecked(true);
    w.addInputFiles({a, b});
    // As with other batches the folder is what counts here, and outputs are named *.wav. Entry a
    // therefore comes to music/a.wav, its own path, and b to music/b.wav.
    w.outEdit->setText(dir.filePath("music/anything.wav"));
    ScriptedDialogs answers;
    w.startConversion();
    runToTheEnd();
    const QStringList lines = runnerLines(w);
    // Keeps the two reads by position below within the list.
    ASSERT_GE(lines.size(), 3);
    // The refusal stands in place of the job's heading, right after the line with the count. The
    // entry keeps its number all the same, so the next heading says 2/2.
    EXPECT_EQ(lines.at(1), QStringLiteral("✗ 输出文件就是输入文件本身, 不转换: %1").arg(a));
    EXPECT_EQ(lines.at(2), QStringLiteral("━━━ [2/2] %1 → %2").arg(b, dir.filePath("music/b.wav")));
    EXPECT_EQ(w.fileList->item(0)->text(), QStringLiteral("✗ ") + a);
    QFile f(a);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), original);
    // A refused entry counts as failed, not as skipped.
    EXPECT_EQ(w.runner.batch.failedCount, 1);
}

TEST_P(Runner, AnEntryWithItsOwnPresetGetsItsSettingsAndKeepsItsOwnFields)
{
    MainWindow& w = *window;
    const QString a = wav("in/a.wav"), b = wav("in/b.wav"), c = wav("in/c.wav");
    const QString bass = dir.filePath("presets/Bass.json"), list = dir.filePath("presets/List.json");
    QDir().mkpath(dir.filePath("presets"));
    // Four fields for three cases: two engine settings that apply, a title that belongs to the job
    // and must not, and one name that is not known.
    queuetest::writeFile(bass, R"({"tone_bass_db": 2.5, "taps": 1024, "title": "not the job's", "from_elsewhere": 1})");
    // Valid JSON, but an array where an object is needed. This entry has to run with the batch's
    // settings.
    queuetest::writeFile(list, "[1, 2]");
    w.addInputFiles({a, b, c});
    w.trackPresets.insert(a, bass);
    w.trackPresets.insert(b, list);
    w.titleEdit->setText(QStringLiteral("Batch title"));
    w.outEdit->setText(dir.filePath("out") + QLatin1Char('/'));
    ScriptedDialogs answers;
    w.startConversion();
    runToTheEnd();
    const QStringList got = runnerLines(w);

    const QString oa = dir.filePath("out/a.dsf"), ob = dir.filePath("out/b.dsf"), oc = dir.filePath("out/c.dsf");
    // The preset's engine settings over the batch's, the job's own fields (the title) kept.
    ConversionOptions withPreset = job(0, a, oa);
    withPreset.tone_bass_db = 2.5;
    withPreset.taps = 1024;
    // The comparison says something about the title only if the batch's own is really among the
    // options.
    ASSERT_EQ(withPreset.title, "Batch title");
    QStringList expected{QStringLiteral("待转换文件: 3 个")};
    expected << jobHeader(0, 3, a, oa);
    expected[2] = expected[2].replace(quoted(job(0, a, oa)), quoted(withPreset));
    expected << QStringLiteral("✓ %1 完成").arg(oa);
    // Comes before the heading of b, because the preset is read before the job is announced.
    expected << QStringLiteral("✗ 逐轨预设无法解析, 本文件改用当前参数: %1 (不是 JSON 对象)").arg(list);
    expected << jobHeader(1, 3, b, ob) << QStringLiteral("✓ %1 完成").arg(ob);
    expected << jobHeader(2, 3, c, oc) << QStringLiteral("✓ %1 完成").arg(oc);
    expected << QStringLiteral("全部完成: 3 OK");
    EXPECT_EQ(got, expected);
    // If both argument texts were equal, the replacement above would have changed nothing and the
    // test could not tell whether the preset was applied.
    EXPECT_NE(quoted(withPreset), quoted(job(0, a, oa)));

    const QStringList pane = apptest::paneLines(w);
    // Looked up in the whole pane, because this line has none of the beginnings that runnerLines
    // keeps.
    const qsizetype named = pane.indexOf(QStringLiteral("逐轨预设《Bass》"));
    ASSERT_GE(named, 0);
    // The count is 1, for from_elsewhere. The title is left out of the job but is a known field
    // and not counted.
    EXPECT_EQ(pane.at(named + 1), QStringLiteral("  预设含 1 个本版未支持字段, 已忽略"));
    EXPECT_EQ(w.fileList->item(0)->text(), QStringLiteral("✓ %1  ◇ 预设: Bass").arg(a));
}

// A per-track preset too large to read is not read, for every job that names it; the job runs with
// the batch's settings.
TEST_P(Runner, AnEntrysOversizedPresetIsNotRead)
{
    MainWindow& w = *window;
    const QString a = wav("in/a.wav");
    const QString big = dir.filePath("presets/Big.json");
    QDir().mkpath(dir.filePath("presets"));
    {
        // The block closes the file before the batch looks at it.
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(300LL * 1024 * 1024));  // sparse
    }
    w.addInputFiles({a});
    w.trackPresets.insert(a, big);
    QDir().mkpath(dir.filePath("out"));
    // With one entry the typed file name is used as it stands.
    w.outEdit->setText(dir.filePath("out/a.dsf"));
    ScriptedDialogs answers;
    w.startConversion();
    runToTheEnd();
    const QStringList got = runnerLines(w);
    // The reason names both sizes: 300 * 1024 * 1024 bytes read as 300.0 MiB, against a limit of
    // 4.0 MiB.
    EXPECT_TRUE(got.contains(
        QStringLiteral("✗ 逐轨预设无法解析, 本文件改用当前参数: %1 (文件过大 (300.0 MiB, 上限 4.0 MiB))").arg(big)))
        << got.join('\n').toStdString();
    // The refusal concerns the preset and not the entry, which is still converted.
    EXPECT_TRUE(isDsf(dir.filePath("out/a.dsf")));
}

// An entry's preset with more bands than the engine takes runs with the first ten, said once.
TEST_P(Runner, AnEntrysPresetStopsAtTheBandLimit)
{
    MainWindow& w = *window;
    const QString a = wav("in/a.wav");
    const QString bands = dir.filePath("presets/Bands.json");
    QDir().mkpath(dir.filePath("presets"));
    QByteArray text = R"({"enable_eq": true, "eq_bands": [)";
    // Band i sits at 100 + i, so a frequency in the arguments tells which band it came from. The
    // comma goes before every band but the first.
    for (int i = 0; i < 5000; ++i)
        text += (i ? "," : "") + QByteArray(R"({"centerFreq":)") + QByteArray::number(100 + i) +
                R"(,"gainDB":1,"bandwidth":1})";
    queuetest::writeFile(bands, text + "]}");
    w.addInputFiles({a});
    w.trackPresets.insert(a, bands);
    QDir().mkpath(dir.filePath("out"));
    w.outEdit->setText(dir.filePath("out/a.dsf"));
    ScriptedDialogs answers;
    w.startConversion();
    runToTheEnd();
    const QStringList pane = apptest::paneLines(w);
    // Compared as a whole list, so a second notice would fail the test as well as a missing one.
    EXPECT_EQ(pane.filter(QStringLiteral("均衡频段")),
              QStringList({QStringLiteral("预设有 5000 个均衡频段, 只取前 10 个 (引擎上限)")}))
        << pane.join('\n').toStdString();
    const QStringList eq = pane.filter(QStringLiteral("--eq"));
    ASSERT_FALSE(eq.isEmpty()) << pane.join('\n').toStdString();
    // The first ten bands are 100 to 109. Finding 109 shows that the tenth was kept, and the
    // absence of 110 below shows that the eleventh was cut.
    EXPECT_TRUE(eq.first().contains(QStringLiteral("109,1.0,")));
    EXPECT_FALSE(eq.first().contains(QStringLiteral("110,1.0,")));
    EXPECT_TRUE(isDsf(dir.filePath("out/a.dsf"))) << pane.join('\n').toStdString();
}

// The window goes while a job runs, by a close or by the program ending without one (the restart
// after a language change): the job ends as Stop ends it and its partial output is gone, instead of
// a shortened file that still reads as a whole one.
TEST_P(Runner, LeavingTheWindowDuringAJobStopsItAndRemovesItsPartialOutput)
{
    for (const bool byClose : {true, false}) {
        SCOPED_TRACE(byClose ? "closed" : "destroyed");
        // The first pass uses the window from SetUp and resets it at its end, so the second has to
        // build its own.
        if (!window)
            window = std::make_unique<MainWindow>();
        MainWindow& w = *window;
        w.osCombo->setCurrentIndex(4);  // slow enough to be caught running
        w.tapsSpin->setValue(0);
        // Names differ between the passes, and so do the output folders, so nothing left by the
        // first can satisfy or spoil the checks of the second.
        const QString longInput = wav(byClose ? "long1.wav" : "long2.wav", 20.0);
        w.addInputFiles({longInput, wav("b.wav")});
        w.outDirEdit->setText(dir.filePath(byClose ? "out1" : "out2"));
        const QString out = dir.filePath(byClose ? "out1/long1.dsf" : "out2/long2.dsf");
        ScriptedDialogs answers;
        w.startConversion();
        ASSERT_TRUE(queuetest::pumpUntil([&] { return w.progressBar->value() > 0 || !w.converting; }, 60000));
        ASSERT_TRUE(w.converting) << "the first job ended before it could be stopped";
        ASSERT_TRUE(QFile::exists(out));
        if (byClose) {
            w.close();
            // Checked with no pumping in between: close returns after the job has ended, not while
            // it is still stopping.
            EXPECT_FALSE(w.converting);
            EXPECT_FALSE(w.runner.conversionSession);
            // Gives the event loop time to deliver a start of the next entry, had one been left
            // waiting.
            queuetest::pumpFor(300);
            EXPECT_FALSE(w.runner.conversionSession) << "no further job starts";
            const QStringList lines = runnerLines(w);
            EXPECT_TRUE(lines.contains(child()
                                           ? QStringLiteral("■ 已停止(强制结束进程): %1 (未完成的文件已删除)").arg(out)
                                           : QStringLiteral("■ 已停止: %1 (未完成的文件已删除)").arg(out)))
                << lines.join('\n').toStdString();
            EXPECT_TRUE(apptest::paneLines(w).contains(QStringLiteral("程序关闭: 停止正在进行的转换")));
        }
        // In the second pass this is what ends the job, so its pane can no longer be read and the
        // files have to tell. The reference w is dead from here on, and the checks below use the
        // folder and the dialogs alone.
        window.reset();
        EXPECT_FALSE(QFile::exists(out));
        EXPECT_FALSE(QFile::exists(dir.filePath(byClose ? "out1/b.dsf" : "out2/b.dsf")));
        EXPECT_TRUE(answers.asked.isEmpty()) << "leaving asks nothing";
    }
}

// Each TEST_P runs once per mode. The last argument puts the mode's name in the test's name, where
// a bare index would stand otherwise.
INSTANTIATE_TEST_SUITE_P(Both, Runner, ::testing::Values(Mode::InProcess, Mode::Child),
                         [](const auto& info) { return info.param == Mode::InProcess ? "InProcess" : "Child"; });

#ifdef QARN_FAKE_ENGINE_PATH
// Starts a one-entry batch whose job, the scripted engine as a child, waits for "stop" without
// writing anything; true once it runs. The script reaches the engine as an advanced option's value.
bool startWaitingJob(MainWindow& w, const QString& input, const QString& out)
{
    w.tapsSpin->setValue(0);
    w.advancedWidgets[QStringLiteral("--mastering-preset")].check->setChecked(true);
    w.advancedWidgets[QStringLiteral("--mastering-preset")].edit->setText(QStringLiteral("wait-stop"));
    w.addInputFiles({input});
    w.outEdit->setText(out);
    w.startConversion();
    // The scripted engine's "unknown: " line in the pane is the sign that it is running. The wait
    // also ends if the batch does, and the last condition turns that case into false.
    return queuetest::pumpUntil(
               [&] { return apptest::paneLines(w).filter(QStringLiteral("unknown: ")).size() > 0 || !w.converting; }) &&
           w.converting;
}
#endif

// The engine's stop code, -61 (195 as a child's exit status), means stopped only after a stop
// request; without one it is a failure like any other exit code. The job's end is posted as its
// session would post it.
TEST(RunnerEnd, StopCodesCountAsStoppedOnlyAfterAStop)
{
#ifndef QARN_FAKE_ENGINE_PATH
    GTEST_SKIP() << "no scripted engine";
#else
    apptest::app();
    // The codes come in pairs because a child's exit status is one byte: 256 - 61 = 195. The rows
    // also hold that -60 is not a stop even after a request, that a job which finished in spite of
    // a request is a success, and that code 0 without an output file is a failure.
    struct Case {
        int exitCode;
        bool stopRequested;
        bool written;      // the job's output is there at its end
        const char* line;  // the runner's line for the job, %1 the output
        const char* mark;  // the row's mark
        int ok, failed, stopped;
    } const cases[] = {
        {-61, true, false, "■ 已停止: %1 (未完成的文件已删除)", "", 0, 0, 1},
        {195, true, false, "■ 已停止: %1 (未完成的文件已删除)", "", 0, 0, 1},
        {-61, false, false, "✗ 退出码: -61", "✗ ", 0, 1, 0},
        {195, false, false, "✗ 退出码: 195", "✗ ", 0, 1, 0},
        {0, true, true, "✓ %1 完成", "✓ ", 1, 0, 0},
        {0, false, false, "✗ 引擎报告成功, 但没有写出输出文件: %1", "✗ ", 0, 1, 0},
        {-60, true, false, "✗ 退出码: -60", "✗ ", 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.exitCode << (c.stopRequested ? " after a stop" : " without a stop"));
        QTemporaryDir dir;
        const queuetest::OwnEngineLog engineLog(dir.path());
        qputenv("QARN_GUI_INPROC", "0");
        qputenv("QARN_ENGINE_BIN", QARN_FAKE_ENGINE_PATH);
        {
            MainWindow w;
            const QString input = dir.filePath("a.wav");
            queuetest::writeWav(input);
            const QString out = dir.filePath("a.dsf");
            ScriptedDialogs answers;
            ASSERT_TRUE(startWaitingJob(w, input, out));
            // Written after the job has started, as the engine would do it. The runner looks for
            // the file when the end arrives.
            if (c.written)
                queuetest::writeFile(out, "DSD ");
            // Set by hand instead of through stopConversion, which would make the engine end by
            // itself. This way the end posted next is the one that decides the outcome.
            w.runner.batch.stopRequested = c.stopRequested;
            w.runner.conversionEvents.postEnd(c.exitCode, false);
            ASSERT_TRUE(queuetest::pumpUntil([&] { return !w.converting; }));

            const QStringList lines = runnerLines(w);
            EXPECT_TRUE(lines.contains(QString::fromUtf8(c.line).arg(out))) << lines.join('\n').toStdString();
            EXPECT_EQ(w.fileList->item(0)->text(), QString::fromUtf8(c.mark) + input);
            EXPECT_EQ(w.runner.batch.okCount, c.ok);
            EXPECT_EQ(w.runner.batch.failedCount, c.failed);
            EXPECT_EQ(w.runner.batch.stoppedCount, c.stopped);
            // One entry per batch, so this is 1 for a success and 0 for a failure or a stop,
            // neither of which shows a box.
            EXPECT_EQ(answers.asked.size(), c.ok);
        }
        qunsetenv("QARN_GUI_INPROC");
        qunsetenv("QARN_ENGINE_BIN");
    }
#endif
}

// Switching the language restarts the program: while a job runs, the row says that the restart
// stops it and lets the user keep the language; going on stops the job as Stop does first.
TEST(RunnerLanguage, SwitchingTheLanguageDuringAJobAsksFirst)
{
#ifndef QARN_FAKE_ENGINE_PATH
    GTEST_SKIP() << "no scripted engine";
#else
    apptest::app();
    for (const bool goOn : {false, true}) {
        SCOPED_TRACE(goOn ? "restart" : "cancel");
        QTemporaryDir dir;
        const queuetest::OwnEngineLog engineLog(dir.path());
        qputenv("QARN_GUI_INPROC", "0");
        qputenv("QARN_ENGINE_BIN", QARN_FAKE_ENGINE_PATH);
        // A known starting point, so that choosing the other entry is a change and a cancel has
        // something to go back to.
        saveUiLanguage(QStringLiteral("zh"));
        {
            MainWindow w;
            addStatusBarItems(w);
            int restarts = 0;
            // Counts the restarts in place of carrying them out, so the test program keeps
            // running.
            uiLanguageHooks().restart = [&] { ++restarts; };
            auto* row = w.statusBar()->findChild<QComboBox*>();
            ASSERT_NE(row, nullptr);
            const int other = row->findData(QStringLiteral("system"));
            // findData gives -1 when the entry is missing, which would clear the selection instead
            // of switching the language.
            ASSERT_GE(other, 0);
            const QString input = dir.filePath("a.wav");
            queuetest::writeWav(input);
            const QString out = dir.filePath("a.dsf");
            ScriptedDialogs answers;
            ASSERT_TRUE(startWaitingJob(w, input, out));
            // Stands for what the engine has written so far. It appears after the start of the
            // job, so a stop treats it as the job's partial output and deletes it.
            queuetest::writeFile(out, "half a file");
            // The number is the button's place in the box, as listed below: 0 stops and restarts,
            // 1 cancels. It has to be set before the index changes, because the question is asked
            // within that call.
            answers.answerChoice(goOn ? 0 : 1);
            row->setCurrentIndex(other);

            ASSERT_FALSE(answers.asked.isEmpty());
            EXPECT_EQ(answers.asked[0].kind, QStringLiteral("choice"));
            EXPECT_EQ(
                answers.asked[0].text,
                QStringLiteral("切换界面语言会重启程序，正在进行的转换、播放或录音会被停止。\n现在切换并重启吗？"));
            EXPECT_EQ(answers.asked[0].extra, QStringLiteral("停止并重启|取消"));
            if (goOn) {
                // No pumping before these checks: by the time the index change returns, the
                // language is saved, the job has ended, its output is gone and the restart has
                // been asked for.
                EXPECT_EQ(loadUiLanguage(), QStringLiteral("system"));
                EXPECT_EQ(restarts, 1);
                EXPECT_FALSE(w.converting);
                EXPECT_FALSE(QFile::exists(out));
                EXPECT_TRUE(apptest::paneLines(w).contains(
                    QStringLiteral("■ 已停止(强制结束进程): %1 (未完成的文件已删除)").arg(out)));
            } else {
                EXPECT_EQ(loadUiLanguage(), QStringLiteral("zh"));
                // After a cancel the row must show the language in force again and not the one
                // that was picked.
                EXPECT_EQ(row->currentData().toString(), QStringLiteral("zh"));
                EXPECT_EQ(restarts, 0);
                EXPECT_TRUE(w.converting);
                EXPECT_TRUE(QFile::exists(out));
                // The cancel left the job running, so the test ends it before the window goes.
                w.stopConversion();
                ASSERT_TRUE(queuetest::pumpUntil([&] { return !w.converting; }));
            }
        }
        // The hook refers to a counter that went with the block above, so it is taken out before
        // anything can call it.
        uiLanguageHooks() = {};
        qunsetenv("QARN_GUI_INPROC");
        qunsetenv("QARN_ENGINE_BIN");
    }
#endif
}

// With nothing running the switch asks nothing.
TEST(RunnerLanguage, SwitchingTheLanguageWhileIdleAsksNothing)
{
    apptest::app();
    saveUiLanguage(QStringLiteral("zh"));
    {
        MainWindow w;
        addStatusBarItems(w);
        int restarts = 0;
        uiLanguageHooks().restart = [&] { ++restarts; };
        auto* row = w.statusBar()->findChild<QComboBox*>();
        ASSERT_NE(row, nullptr);
        ScriptedDialogs answers;
        row->setCurrentIndex(row->findData(QStringLiteral("system")));
        EXPECT_EQ(restarts, 1);
        // One box appears even when idle, but it announces the restart and offers no choice about
        // a running job.
        ASSERT_EQ(answers.asked.size(), 1);
        EXPECT_EQ(answers.asked[0].text, QStringLiteral("界面语言已切换，程序将自动重启一次以生效。"));
    }
    uiLanguageHooks() = {};
    // Puts the saved language back, as it would otherwise carry over into later tests.
    saveUiLanguage(QStringLiteral("zh"));
}

// A stopped job leaves alone a file that was there before and that it never touched; a killed
// child is treated the same. The scripted engine waits for "stop" without writing anything.
TEST(RunnerKeeps, AnUntouchedOutputOfAKilledChild)
{
#ifndef QARN_FAKE_ENGINE_PATH
    GTEST_SKIP() << "no scripted engine";
#else
    apptest::app();
    QTemporaryDir dir;
    const queuetest::OwnEngineLog engineLog(dir.path());
    qputenv("QARN_GUI_INPROC", "0");
    qputenv("QARN_ENGINE_BIN", QARN_FAKE_ENGINE_PATH);
    {
        MainWindow w;
        const QString input = dir.filePath("a.wav");
        queuetest::writeWav(input);
        const QString out = dir.filePath("a.dsf");
        // Written before the start, unlike the partial output in the language test. That order is
        // what separates a file to keep from one to delete.
        queuetest::writeFile(out, "an earlier result");
        ScriptedDialogs answers;
        ASSERT_TRUE(startWaitingJob(w, input, out));
        w.stopConversion();
        ASSERT_TRUE(queuetest::pumpUntil([&] { return !w.converting; }));
        // The line for a kept file differs from the one for a deleted file: it says that the file
        // stays and may be incomplete, since the runner ended the engine by force.
        EXPECT_TRUE(apptest::paneLines(w).contains(
            QStringLiteral("■ 已停止(强制结束进程): %1 (文件保留, 可能不完整)").arg(out)));
        QFile kept(out);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // The content is compared too, because a file that was emptied or rewritten would still
        // exist.
        EXPECT_EQ(kept.readAll(), QByteArray("an earlier result"));
    }
    qunsetenv("QARN_GUI_INPROC");
    qunsetenv("QARN_ENGINE_BIN");
#endif
}

}  // namespace
