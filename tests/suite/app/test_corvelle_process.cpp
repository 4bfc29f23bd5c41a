// Corvelle as a program: the engine's command line when the first argument begins with '-'
// (also without a display), the window otherwise.
#include "app_test_support.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// What one child process left behind. The defaults describe a crash with code -1, so a run that
// did not finish can't pass for a normal exit.
struct Finished {
    int exitCode = -1;
    QProcess::ExitStatus status = QProcess::CrashExit;
    QByteArray out;
    QByteArray err;
};

// Each test gets a temporary folder and an environment to be handed to the child processes.
// Changes to env have to be made before run(), which copies it into the process it starts; the
// test's own environment stays as it is.
class CorvelleProcess : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::app();
        ASSERT_TRUE(folder.isValid());
        env = QProcessEnvironment::systemEnvironment();
        // Settings and temporary files go below the test's own folder, so a child does not touch
        // the user's settings.
        env.insert(QStringLiteral("QARN_SETTINGS_DIR"), folder.filePath(QStringLiteral("settings")));
        env.insert(QStringLiteral("TMPDIR"), folder.path());
        env.insert(QStringLiteral("QARN_NO_UPDATE_CHECK"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // These may be set in the shell that runs the tests, and the child would inherit them.
        for (const char* name : {"QARN_AI_GUI_LOG", "QARN_GUI_TAB", "QARN_AI_TAB", "QARN_ENGINE_LOG"})
            env.remove(QString::fromLatin1(name));
    }

    void withoutDisplay()
    {
        // The offscreen platform set in SetUp() has to go too, or Qt would still start without a
        // display.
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
        // Allows 10 seconds to start and 60 to finish. On a timeout the child is killed and waited
        // for, so that it does not outlive the QProcess object.
        if (!process.waitForStarted(10000) || !process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished(5000);
            // ASSERT macros can't be used in a function that returns a value, so the failure is
            // recorded and the default result returned.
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

    QTemporaryDir folder;
    QProcessEnvironment env;
};

TEST_F(CorvelleProcess, EngineArgumentsGiveTheEnginesOutputAndExitCode)
{
#ifndef QARN_ENGINE_PROGRAM
    GTEST_SKIP() << "no engine program in this build";
#else
    const QString engine = QStringLiteral(QARN_ENGINE_PROGRAM);
    // Covers success and failure: missing.wav is not created in the folder, and the unknown option
    // is an error for the engine to report. Standard output and exit code must match the engine's
    // own; standard error is not compared.
    for (const QStringList& args : {QStringList{"--version"}, QStringList{"-h"}, QStringList{"--no-such-option"},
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

TEST_F(CorvelleProcess, EngineRoleRunsWithoutADisplay)
{
    withoutDisplay();
    const Finished got = run(corvelle(), {QStringLiteral("--version")});
    EXPECT_EQ(got.status, QProcess::NormalExit);
    // Typical phrases of Qt's messages when it finds no usable display. Neither may appear, since
    // this role needs no window system.
    EXPECT_FALSE(got.err.contains("platform plugin")) << got.err.toStdString();
    EXPECT_FALSE(got.err.contains("could not connect")) << got.err.toStdString();
#ifdef QARN_ENGINE_PROGRAM
    // Exit code and output are only fixed when the build has an engine program. Otherwise a normal
    // end without display errors is enough.
    EXPECT_EQ(got.exitCode, 0);
    EXPECT_FALSE(got.out.isEmpty());
#endif
}

TEST_F(CorvelleProcess, ApplicationOptionsNeverReachTheEngine)
{
    // The plain run is the reference, so the test holds for whatever exit code and text this build
    // gives.
    const Finished plain = run(corvelle(), {QStringLiteral("--version")});
    const Finished withQtOption =
        run(corvelle(), {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--version")});
    EXPECT_EQ(withQtOption.exitCode, plain.exitCode);
    EXPECT_EQ(withQtOption.out, plain.out);
}

TEST_F(CorvelleProcess, EngineRoleAppliesTheSettingsFolderAndSurvivesAClosedOutput)
{
    const QString settings = folder.filePath(QStringLiteral("engine role settings"));
    // Replaces the folder from SetUp(). The blanks around it must be trimmed, or the folder
    // checked below would not exist.
    env.insert(QStringLiteral("QARN_SETTINGS_DIR"), QStringLiteral("  ") + settings + QStringLiteral("  "));
    const Finished got = run(corvelle(), {QStringLiteral("--version")}, /*closeStdout=*/true);
    EXPECT_EQ(got.status, QProcess::NormalExit);
    EXPECT_TRUE(QDir(settings).exists());
    const Finished reference = run(corvelle(), {QStringLiteral("--version")});
    // A closed output must not change the exit code, so it is compared with a run whose output is
    // open.
    EXPECT_EQ(got.exitCode, reference.exitCode);
}

TEST_F(CorvelleProcess, WindowWithoutDisplayFailsClearlyAfterAForcedPlatform)
{
    // "-style fusion" is taken by the application object: what is left opens the window.
    withoutDisplay();
    const Finished got = run(corvelle(), {QStringLiteral("-style"), QStringLiteral("fusion"), QStringLiteral("x.wav")});
    // A missing platform plugin makes Qt abort, which would show as CrashExit. Exit code 1 with a
    // message means the program noticed the lack of a display itself.
    EXPECT_EQ(got.status, QProcess::NormalExit);
    EXPECT_EQ(got.exitCode, 1);
    EXPECT_TRUE(got.err.contains("no display")) << got.err.toStdString();
}

// Started with no argument or with a file name, the window opens and logs its first lines.
TEST_F(CorvelleProcess, WindowStartsAndLogsItsSettingsFile)
{
    for (const QStringList& args : {QStringList{}, QStringList{"song.wav"}}) {
        SCOPED_TRACE(args.join(' ').toStdString());
        // The number of arguments gives gui-0.log and gui-1.log, so the second pass can't read the
        // lines of the first.
        const QString mirror = folder.filePath(QStringLiteral("gui-%1.log").arg(args.size()));
        env.insert(QStringLiteral("QARN_AI_GUI_LOG"), mirror);
        env.insert(QStringLiteral("QARN_GUI_INPROC"), QStringLiteral("1"));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(corvelle(), args);
        ASSERT_TRUE(process.waitForStarted(10000));
        QByteArray lines;
        QElapsedTimer timer;
        timer.start();
        // Polls for up to 20 seconds until two line ends are there, so that both lines are
        // complete. Until the child creates the file the open fails and is tried again.
        while (timer.elapsed() < 20000 && lines.count('\n') < 2) {
            QThread::msleep(50);
            QFile file(mirror);
            if (file.open(QIODevice::ReadOnly))
                lines = file.readAll();
        }
        // Checked before the kill: the window must still be open, not have ended after logging.
        EXPECT_EQ(process.state(), QProcess::Running);
        process.kill();
        process.waitForFinished(5000);
        const QList<QByteArray> got = lines.split('\n');
        ASSERT_GE(got.size(), 2) << lines.toStdString();
        // The path is the settings folder given in SetUp() plus QARN/Corvelle.ini, which shows
        // that the override reached the window. The next line reflects QARN_GUI_INPROC=1.
        EXPECT_EQ(got[0], ("[log] 参数保存位置: " + folder.filePath("settings/QARN/Corvelle.ini")).toUtf8());
        EXPECT_EQ(got[1], QStringLiteral("[log] 引擎核: 进程内 (直接调用 qarn_engine_core, 不启动 QarnEngine.exe)").toUtf8());
    }
}

} // namespace
