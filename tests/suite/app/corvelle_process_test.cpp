// Corvelle as a program: the engine's command line when the first argument begins with '-'
// (also without a display), the window otherwise.
#include "app_test_support.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

struct Finished {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray out;
    QByteArray err;
};

class CorvelleProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::app();
        ASSERT_TRUE(folder.isValid());
        env = apptest::programEnvironment(folder.path());
    }

    void withoutDisplay()
    {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
    }

    Finished run(const QString& program, const QStringList& args, bool closeStdout = false)
    {
        QProcess process;
        process.setProcessEnvironment(env);
        if (closeStdout)
            process.setChildProcessModifier([] { ::close(1); });
        process.start(program, args);
        Finished result;
        if (!process.waitForStarted(10000) || !process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished(5000);
            ADD_FAILURE() << "did not run to its end: " << program.toStdString();
            return result;
        }
        result.exitCode = process.exitCode();
        result.status = process.exitStatus();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
        return result;
    }

    static QString corvelle() { return QStringLiteral(CORVELLE_PATH); }

    // Starts the window with its log mirrored into `mirrorName` and returns the first two lines of the
    // mirror (or what came within 20 s), then ends the window.
    QList<QByteArray> firstMirrorLines(const QStringList& args, const QString& mirrorName)
    {
        const QString mirror = folder.filePath(mirrorName);
        QProcessEnvironment runEnv = env;
        runEnv.insert(QStringLiteral("QARN_AI_GUI_LOG"), mirror);
        runEnv.insert(QStringLiteral("QARN_GUI_INPROC"), QStringLiteral("1"));
        QProcess process;
        process.setProcessEnvironment(runEnv);
        process.start(corvelle(), args);
        EXPECT_TRUE(process.waitForStarted(10000));
        QByteArray lines;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 20000 && lines.count('\n') < 2) {
            QThread::msleep(50);
            QFile file(mirror);
            if (file.open(QIODevice::ReadOnly))
                lines = file.readAll();
        }
        EXPECT_EQ(process.state(), QProcess::Running);
        process.kill();
        process.waitForFinished(5000);
        QList<QByteArray> got = lines.split('\n');
        EXPECT_GE(got.size(), 2) << lines.toStdString();
        return got;
    }

    QTemporaryDir folder;
    QProcessEnvironment env;
};

TEST_F(CorvelleProcess, EngineArgumentsGiveTheEnginesOutputAndExitCode)
{
#ifndef QARN_ENGINE_PROGRAM
    GTEST_SKIP() << "no engine program in this build";
#else
    const QString engine = QStringLiteral(QARN_ENGINE_PROGRAM);
    for (const QStringList& args : {QStringList{"--version"}, QStringList{"-"}, QStringList{"--no-such-option"},
                                    QStringList{"-i", folder.filePath("missing.wav"), folder.filePath("o.dsf")}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Finished expected = run(engine, args);
        const Finished got = run(corvelle(), args);
        EXPECT_EQ(got.status, QProcess::NormalExit);
        EXPECT_EQ(got.exitCode, expected.exitCode);
        EXPECT_EQ(got.out, expected.out);
    }
#endif
}

// The engine's usage and its device listing are Corvelle's too: the same text, exit code 0.
TEST_F(CorvelleProcess, HelpAndTheDeviceListAreTheEngines)
{
#ifndef QARN_ENGINE_PROGRAM
    GTEST_SKIP() << "no engine program in this build";
#else
    const QString engine = QStringLiteral(QARN_ENGINE_PROGRAM);
    const Finished usage = run(engine, {QStringLiteral("--help")});
    EXPECT_EQ(usage.exitCode, 0);
    EXPECT_TRUE(usage.out.startsWith("Usage: QarnEngine ")) << usage.out.toStdString();
    for (const QStringList& args : {QStringList{"--help"}, QStringList{"-h"}, QStringList{"--list-devices"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Finished got = run(corvelle(), args);
        EXPECT_EQ(got.status, QProcess::NormalExit);
        EXPECT_EQ(got.exitCode, 0);
        EXPECT_EQ(got.out, args[0] == QLatin1String("--list-devices") ? run(engine, args).out : usage.out);
    }
    EXPECT_TRUE(run(engine, {QStringLiteral("--list-devices")}).out.contains("Available audio INPUT devices"));
#endif
}

using apptest::writeWav;

// Over ssh, from a script: no display, no platform chosen, and the engine still converts.
TEST_F(CorvelleProcess, EngineRoleRunsWithoutADisplay)
{
    withoutDisplay();
    const QString input = folder.filePath(QStringLiteral("in.wav"));
    writeWav(input);
    const QString output = folder.filePath(QStringLiteral("out.dsf"));
    const Finished got = run(corvelle(), {QStringLiteral("-i"), input, output});
    EXPECT_EQ(got.status, QProcess::NormalExit);
    EXPECT_FALSE(got.err.contains("platform plugin")) << got.err.toStdString();
    EXPECT_FALSE(got.err.contains("could not connect")) << got.err.toStdString();
#ifdef QARN_ENGINE_PROGRAM
    EXPECT_EQ(got.exitCode, 0) << got.err.toStdString();
    QFile dsf(output);
    ASSERT_TRUE(dsf.open(QIODevice::ReadOnly));
    EXPECT_EQ(dsf.read(4), QByteArray("DSD "));
    // The same job through the engine's own program writes the same file.
    const QString reference = folder.filePath(QStringLiteral("reference.dsf"));
    const Finished engine = run(QStringLiteral(QARN_ENGINE_PROGRAM), {QStringLiteral("-i"), input, reference});
    EXPECT_EQ(engine.exitCode, 0);
    QFile ref(reference);
    ASSERT_TRUE(ref.open(QIODevice::ReadOnly));
    dsf.seek(0);
    EXPECT_EQ(dsf.readAll(), ref.readAll());
#endif
}

TEST_F(CorvelleProcess, ApplicationOptionsNeverReachTheEngine)
{
    const Finished plain = run(corvelle(), {QStringLiteral("--version")});
    const Finished withQtOption =
        run(corvelle(), {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")});
    EXPECT_EQ(withQtOption.exitCode, plain.exitCode);
    EXPECT_EQ(withQtOption.out, plain.out);
}

// Standard output closed by the caller: the descriptor gets a harmless target, so neither the
// engine's log nor anything else lands in a file the program opens.
TEST_F(CorvelleProcess, EngineRoleAppliesTheSettingsFolderAndSurvivesAClosedOutput)
{
    const QString settings = folder.filePath(QStringLiteral("engine role settings"));
    env.insert(QStringLiteral("QARN_SETTINGS_DIR"), QStringLiteral("  ") + settings + QStringLiteral("  "));
    const QString input = folder.filePath(QStringLiteral("in.wav"));
    writeWav(input);
    const QString output = folder.filePath(QStringLiteral("closed.dsf"));
    const Finished got = run(corvelle(), {QStringLiteral("-i"), input, output}, /*closeStdout=*/true);
    EXPECT_EQ(got.status, QProcess::NormalExit);
    EXPECT_TRUE(QDir(settings).exists());
#ifdef QARN_ENGINE_PROGRAM
    EXPECT_EQ(got.exitCode, 0) << got.err.toStdString();
    const QString reference = folder.filePath(QStringLiteral("reference.dsf"));
    EXPECT_EQ(run(QStringLiteral(QARN_ENGINE_PROGRAM), {QStringLiteral("-i"), input, reference}).exitCode, 0);
    QFile a(output), b(reference);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
#endif
}

TEST_F(CorvelleProcess, WindowWithoutDisplayFailsClearlyAfterAForcedPlatform)
{
    // "-style fusion" is taken by the application object: what is left opens the window.
    withoutDisplay();
    const Finished got = run(corvelle(), {QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("x.wav")});
    EXPECT_EQ(got.status, QProcess::NormalExit);
    EXPECT_EQ(got.exitCode, 1);
    EXPECT_TRUE(got.err.contains("no display")) << got.err.toStdString();
}

// Started with no argument or with a file name, the window opens and logs its first lines.
TEST_F(CorvelleProcess, WindowStartsAndLogsItsSettingsFile)
{
    for (const QStringList& args : {QStringList{}, QStringList{"song.wav"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const QList<QByteArray> got = firstMirrorLines(args, QStringLiteral("gui-%1.log").arg(args.size()));
        ASSERT_GE(got.size(), 2);
        EXPECT_EQ(got[0], ("[log] 参数保存位置: " + folder.filePath("settings/QARN/Corvelle.ini")).toUtf8());
        EXPECT_EQ(got[1],
                  QStringLiteral("[log] 引擎核: 进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)").toUtf8());
    }
}

// QARN_LANG reaches the translator before the window is built: its first log lines are English.
TEST_F(CorvelleProcess, WindowStartedInEnglishLogsInEnglish)
{
    env.insert(QStringLiteral("QARN_LANG"), QStringLiteral("en"));
    const QList<QByteArray> got = firstMirrorLines({}, QStringLiteral("gui-en.log"));
    ASSERT_GE(got.size(), 2);
    EXPECT_EQ(got[0], ("[log] Settings file: " + folder.filePath("settings/QARN/Corvelle.ini")).toUtf8());
    EXPECT_EQ(got[1], QByteArray("[log] Engine core: in-process (calls qarn_engine_core directly, does not launch "
                                 "QarnEngine.exe)"));
}

// QARN_AI_DUMPLAYOUT: about 0.6 s after start the nine recording-page widgets are reported on
// standard error, although that page was never shown; without the variable nothing is.
TEST_F(CorvelleProcess, LayoutReportComesFromTheRunningWindow)
{
    env.insert(QStringLiteral("QARN_GUI_INPROC"), QStringLiteral("1"));
    auto layoutLines = [&](bool asked, qint64* firstAfterMs) {
        QProcessEnvironment runEnv = env;
        if (asked)
            runEnv.insert(QStringLiteral("QARN_AI_DUMPLAYOUT"), QStringLiteral("1"));
        else
            runEnv.remove(QStringLiteral("QARN_AI_DUMPLAYOUT"));
        QProcess process;
        process.setProcessEnvironment(runEnv);
        QElapsedTimer clock;
        clock.start();
        process.start(corvelle(), {});
        EXPECT_TRUE(process.waitForStarted(10000));
        QList<QByteArray> lines;
        QByteArray err;
        // Without the variable: long enough for a report that should not come.
        const qint64 waitMs = asked ? 30000 : 2500;
        while (clock.elapsed() < waitMs && lines.size() < 9 && process.state() == QProcess::Running) {
            process.waitForReadyRead(50);
            err += process.readAllStandardError();
            lines.clear();
            for (const QByteArray& line : err.split('\n'))
                if (line.startsWith("[layout] "))
                    lines << line;
            if (!lines.isEmpty() && *firstAfterMs < 0)
                *firstAfterMs = clock.elapsed();
        }
        EXPECT_EQ(process.state(), QProcess::Running);
        process.kill();
        process.waitForFinished(5000);
        return lines;
    };

    qint64 first = -1;
    const QList<QByteArray> lines = layoutLines(true, &first);
    const char* keys[] = {"rv_wet",  "rv_filter", "rv_fade", "rv_pre", "rv_premix",
                          "rv_size", "rv_mix",    "mon_vol", "mon_dev"};
    ASSERT_EQ(lines.size(), 9);
    // The timer starts after the process did: the report can never come earlier.
    EXPECT_GE(first, 600);
    const QRegularExpression format(QStringLiteral("^\\[layout\\] (\\S+) +x=-?\\d+ y=-?\\d+ w=(\\d+) h=(\\d+)$"));
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(keys[i]);
        const QString line = QString::fromUtf8(lines[i]);
        // The key is padded to ten characters.
        EXPECT_EQ(line.mid(9, 11), QString::fromLatin1(keys[i]).leftJustified(10) + QLatin1Char(' '));
        const QRegularExpressionMatch m = format.match(line);
        ASSERT_TRUE(m.hasMatch()) << line.toStdString();
        EXPECT_EQ(m.captured(1), QString::fromLatin1(keys[i]));
        EXPECT_GT(m.captured(3).toInt(), 0);
        // The reverb cells are 88 pixels wide whether or not their page was ever laid out.
        if (i < 7)
            EXPECT_EQ(m.captured(2).toInt(), 88);
        else
            EXPECT_GT(m.captured(2).toInt(), 0);
    }

    qint64 none = -1;
    EXPECT_TRUE(layoutLines(false, &none).isEmpty());
}

}  // namespace

// Even with the in-process gate open in the environment, a command line cannot hand the engine
// function addresses to call.
TEST_F(CorvelleProcess, EngineRoleRefusesTheHostBlock)
{
    env.insert(QStringLiteral("QARN_INPROC"), QStringLiteral("1"));
    const QString input = folder.filePath(QStringLiteral("in.wav"));
    writeWav(input);
    const QString output = folder.filePath(QStringLiteral("host.dsf"));
    for (const char* word : {"-inproc-host", "-inproc-ctl", "-inproc-ctl-fn"}) {
        const Finished got =
            run(corvelle(), {QStringLiteral("-i"), input, output, QString::fromLatin1(word), QStringLiteral("1"),
                             QStringLiteral("-inproc-ctl-fn"), QStringLiteral("4096")});
        EXPECT_EQ(got.exitCode, 254) << word;
        EXPECT_TRUE(got.err.contains("does not take -inproc-host")) << word;
        EXPECT_FALSE(QFile::exists(output)) << word;
    }
}

// Qt also takes "--reverse" and (on X11) "--title VALUE" for itself; the engine role must still get
// them, or a reverse job runs forward and a tag shifts the rest of the command line.
TEST_F(CorvelleProcess, EngineRoleKeepsOptionsThatQtAlsoKnows)
{
#ifndef QARN_ENGINE_PROGRAM
    GTEST_SKIP() << "no engine program in this build";
#else
    const QString engine = QStringLiteral(QARN_ENGINE_PROGRAM);
    const QString input = folder.filePath(QStringLiteral("in.wav"));
    writeWav(input);
    const QString dff = folder.filePath(QStringLiteral("tagged.dff"));
    const QString refDff = folder.filePath(QStringLiteral("tagged-ref.dff"));
    const QStringList tagArgs{QStringLiteral("-i"),       input,
                              QStringLiteral("--artist"), QString(),
                              QStringLiteral("--title"),  QStringLiteral("Nocturne")};
    const Finished tagged = run(corvelle(), tagArgs + QStringList{dff});
    ASSERT_EQ(tagged.exitCode, 0) << tagged.err.toStdString();
    ASSERT_EQ(run(engine, tagArgs + QStringList{refDff}).exitCode, 0);
    QFile a(dff), b(refDff);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    const QByteArray written = a.readAll();
    EXPECT_TRUE(written.contains("Nocturne"));
    EXPECT_EQ(written, b.readAll());

    const QString back = folder.filePath(QStringLiteral("back.wav"));
    const Finished reversed = run(corvelle(), {QStringLiteral("--reverse"), QStringLiteral("-i"), dff, back});
    EXPECT_EQ(reversed.exitCode, 0) << reversed.err.toStdString();
    EXPECT_TRUE(QFile::exists(back));
#endif
}

// Engine values that look like Qt's options reach the engine intact, and a Qt option in front of the
// engine's first argument (single- or double-dash) stays out of its command line.
TEST_F(CorvelleProcess, EngineRoleGetsItsArgumentsExactly)
{
#ifndef QARN_ENGINE_PROGRAM
    GTEST_SKIP() << "no engine program in this build";
#else
    const QString engine = QStringLiteral(QARN_ENGINE_PROGRAM);
    const QString input = folder.filePath(QStringLiteral("in.wav"));
    writeWav(input);
    auto sameOutput = [&](const QStringList& corvelleArgs, const QStringList& engineArgs, const QString& out,
                          const QString& ref) {
        const Finished got = run(corvelle(), corvelleArgs + QStringList{out});
        ASSERT_EQ(got.status, QProcess::NormalExit);
        ASSERT_EQ(got.exitCode, 0) << got.err.toStdString();
        ASSERT_EQ(run(engine, engineArgs + QStringList{ref}).exitCode, 0);
        QFile a(out), b(ref);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly));
        ASSERT_TRUE(b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll());
    };
    int n = 0;
    for (const char* title : {"-reverse", "-style", "-platform", "--platform"}) {
        SCOPED_TRACE(title);
        const QStringList args{QStringLiteral("-i"), input, QStringLiteral("--title"), QString::fromLatin1(title)};
        const QString out = folder.filePath(QStringLiteral("t%1.dff").arg(n));
        sameOutput(args, args, out, folder.filePath(QStringLiteral("t%1-ref.dff").arg(n++)));
        QFile written(out);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.readAll().contains(title));
    }
    const QStringList plain{QStringLiteral("-i"), input};
    sameOutput(QStringList{QStringLiteral("--platform"), QStringLiteral("offscreen")} + plain, plain,
               folder.filePath(QStringLiteral("p.dsf")), folder.filePath(QStringLiteral("p-ref.dsf")));
    sameOutput(QStringList{QStringLiteral("-style"), QStringLiteral("fusion")} + plain, plain,
               folder.filePath(QStringLiteral("s.dsf")), folder.filePath(QStringLiteral("s-ref.dsf")));
#endif
}
