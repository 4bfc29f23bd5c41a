// Program lookup, engine log folders, GUI preferences, decoder suffixes, and the framing of engine
// output into lines and progress values. Every test gets its own temporary and settings folder.
#include "core_app.h"
#include "engine/engine_output.h"
#include "engine/program_lookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Points the temporary folder and the settings at a fresh root and clears the variables that steer
// the lookup. All of these belong to the whole process, so a test that changes PATH has to put it
// back itself.
class Lookup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without its own
        // folder.
        ASSERT_TRUE(root.isValid());
        QDir(root.path()).mkpath("tmp");
        QDir(root.path()).mkpath("settings");
        tmp = root.filePath("tmp");
        // On Unix QDir::tempPath() reads TMPDIR, which brings the log folders into this test's
        // root.
        qputenv("TMPDIR", tmp.toLocal8Bit());
        app();
        // The path applies only to QSettings objects created afterwards, so it has to be set
        // before a test reads or writes a preference.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root.filePath("settings"));
        // engineLogPath stores its result in this variable and returns what it finds there, so a
        // value left by an earlier test would decide the next one.
        qunsetenv("QARN_ENGINE_LOG");
        qunsetenv("QARN_ENGINE_BIN");
        qunsetenv("QARN_PLAYER_BIN");
    }
    void TearDown() override { qunsetenv("QARN_ENGINE_LOG"); }

    QString makeExecutable(const QString& name)
    {
        const QString path = root.filePath(name);
        QFile f(path);
        // ASSERT_TRUE returns without a value and would not compile in a function that returns a
        // QString.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

    QTemporaryDir root;
    QString tmp;
};

// lstat describes a link itself, not its target, so a link cannot pass for a private folder. The
// struct starts zeroed: if the call fails the result is 0, which differs from the expected 0700.
mode_t modeOf(const QString& path)
{
    struct stat st {};
    lstat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 0777;
}

}  // namespace

TEST_F(Lookup, EngineProgramFromTheEnvironmentOrFallingThrough)
{
    EXPECT_EQ(executableSuffix(), QString());
    const QString fake = makeExecutable("my-engine");
    qputenv("QARN_ENGINE_BIN", fake.toLocal8Bit());
    EXPECT_EQ(findEngineProgram(), fake);

    // A missing file falls through: beside the application, the search path, the suite itself.
    qputenv("QARN_ENGINE_BIN", root.filePath("missing").toLocal8Bit());
    // With PATH cut down to the root, which holds no QarnEngine yet, the search has nothing to
    // find there.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", root.path().toLocal8Bit());
    const QString beside = QCoreApplication::applicationDirPath() + "/QarnEngine";
    const QString found = findEngineProgram();
    // Whether an engine lies beside the test program depends on the build, so the expectation is
    // chosen at run time.
    if (QFileInfo(beside).isFile())
        EXPECT_EQ(found, QFileInfo(beside).absoluteFilePath());
    else
        EXPECT_EQ(found, QCoreApplication::applicationFilePath());

    const QString onPath = makeExecutable("QarnEngine");
    // A program beside the application comes before the search path, so the new file can be found
    // only when there is none.
    if (!QFileInfo(beside).isFile()) {
        EXPECT_EQ(findEngineProgram(), onPath);
    }
    // The checks above do not end the test when they fail, so this line is reached and later tests
    // get the real PATH.
    qputenv("PATH", path);
}

TEST_F(Lookup, PlayerProgramHasNoFallbackToTheSuite)
{
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", root.path().toLocal8Bit());
    // An empty value counts as no value: the lookup goes on and ends in an empty string when
    // nothing is found.
    qputenv("QARN_PLAYER_BIN", "");
    const QString beside = QCoreApplication::applicationDirPath() + "/QarnPlayerEngine";
    if (QFileInfo(beside).isFile())
        EXPECT_EQ(findPlayerProgram(), QFileInfo(beside).absoluteFilePath());
    else
        EXPECT_EQ(findPlayerProgram(), QString());
    const QString fake = makeExecutable("player");
    qputenv("QARN_PLAYER_BIN", fake.toLocal8Bit());
    EXPECT_EQ(findPlayerProgram(), fake);
    qputenv("PATH", path);
}

TEST_F(Lookup, PreferencesPersistKeepEngineLog)
{
    EXPECT_FALSE(keepEngineLog());
    setKeepEngineLog(true);
    EXPECT_TRUE(keepEngineLog());
    // Checked right after the setter, this shows that the value has reached the disk and is not
    // just held in memory.
    EXPECT_TRUE(QFile::exists(root.filePath("settings/QARN/desktop-gui.ini")));
    setKeepEngineLog(false);
    EXPECT_FALSE(keepEngineLog());
}

TEST_F(Lookup, KeptLogGoesToThePrivateSharedFolder)
{
    setKeepEngineLog(true);
    std::unique_ptr<QTemporaryDir> holder;
    EXPECT_EQ(persistentEngineLogDir(), QDir::tempPath() + "/qarn-logs");
    const QString path = engineLogPath("qarn-audiotools", &holder);
    EXPECT_EQ(path, QDir::tempPath() + "/qarn-logs/qarn-audiotools.log");
    EXPECT_EQ(modeOf(QDir::tempPath() + "/qarn-logs"), 0700u);
    // A kept log must outlive the caller, so no temporary folder is handed over.
    EXPECT_FALSE(holder);
    EXPECT_EQ(qgetenv("QARN_ENGINE_LOG"), path.toLocal8Bit());
    // Every later call returns the same path.
    setKeepEngineLog(false);
    // The setting and the name both differ now, yet the stored path wins: the first call decides
    // until the variable is cleared.
    EXPECT_EQ(engineLogPath("other", &holder), path);
}

TEST_F(Lookup, OneShotLogFolderBelongsToTheHolder)
{
    std::unique_ptr<QTemporaryDir> holder;
    const QString path = engineLogPath("qarn-audiotools", &holder);
    ASSERT_TRUE(holder);
    const QString folder = holder->path();
    EXPECT_TRUE(QFileInfo(folder).fileName().startsWith("qarn-log-"));
    EXPECT_EQ(path, folder + "/qarn-audiotools.log");
    EXPECT_EQ(QFileInfo(folder).absolutePath(), QDir::tempPath());
    // Destroying a QTemporaryDir deletes its folder, so the caller must keep the holder for as
    // long as the log is needed.
    holder.reset();
    EXPECT_FALSE(QFileInfo::exists(folder));

    // Without a holder the persistent folder is used.
    qunsetenv("QARN_ENGINE_LOG");
    // The keep setting is still off, so the null holder alone chooses the folder. Without clearing
    // the variable first, the call would return the old path, whose folder is gone.
    EXPECT_EQ(engineLogPath("x", nullptr), QDir::tempPath() + "/qarn-logs/x.log");
}

TEST_F(Lookup, PresetLogPathIsReturnedUnchanged)
{
    qputenv("QARN_ENGINE_LOG", "/somewhere/else.log");
    std::unique_ptr<QTemporaryDir> holder;
    EXPECT_EQ(engineLogPath("qarn-audiotools", &holder), "/somewhere/else.log");
    EXPECT_FALSE(holder);
    // A preset path also means that no log folder is created as a side effect.
    EXPECT_FALSE(QFileInfo::exists(QDir::tempPath() + "/qarn-logs"));
}

TEST_F(Lookup, ForeignSharedFolderIsNotUsed)
{
    // A link planted under the shared name (someone else's folder looks the same to us).
    const QString elsewhere = root.filePath("elsewhere");
    QDir().mkpath(elsewhere);
    ASSERT_EQ(symlink(QFile::encodeName(elsewhere).constData(),
                      QFile::encodeName(QDir::tempPath() + "/qarn-logs").constData()),
              0);
    setKeepEngineLog(true);
    // The fallback carries the user id, so for user 1000 it is qarn-logs-1000 and users do not
    // collide.
    const QString perUser = QDir::tempPath() + "/qarn-logs-" + QString::number(getuid());
    EXPECT_EQ(persistentEngineLogDir(), perUser);
    const QString path = engineLogPath("qarn-audiotools", nullptr);
    EXPECT_EQ(path, perUser + "/qarn-audiotools.log");
    EXPECT_EQ(modeOf(perUser), 0700u);
    // Nothing may have been written through the link.
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

TEST_F(Lookup, SharedFolderWithLooseModeIsMadePrivate)
{
    const QString shared = QDir::tempPath() + "/qarn-logs";
    ASSERT_TRUE(QDir().mkpath(shared));
    // mkpath applies the umask, so the loose mode is set explicitly. A real folder of our own is
    // tightened and used, not given up for the per-user one.
    chmod(QFile::encodeName(shared).constData(), 0777);
    EXPECT_EQ(engineLogPath("a", nullptr), shared + "/a.log");
    EXPECT_EQ(modeOf(shared), 0700u);
}

TEST(DecoderLibrary, SuffixesAndFilter)
{
    EXPECT_EQ(decoderLibrarySuffixes(), QStringList{".so"});
    EXPECT_EQ(decoderLibrarySuffixText(), ".so");
    EXPECT_EQ(decoderLibraryFileFilter(), "*.so");
}

// ---- output framing and progress ----

TEST(EngineOutput, LinesAreCutAtLineFeeds)
{
    // Complete lines leave the buffer and the unfinished tail stays for the next read, so "thr"
    // waits for its "ee". Carriage returns are kept here; stripCarriageReturns removes them
    // separately.
    QByteArray carry("one\r\ntwo\n\nthr");
    EXPECT_EQ(takeEngineLines(carry), (QList<QString>{"one\r", "two", ""}));
    EXPECT_EQ(carry, QByteArray("thr"));
    // The buffer holds bytes, so the three bytes of this character are decoded only once their
    // line is complete.
    carry.append("ee\xe8\xbf\x9b\n");
    EXPECT_EQ(takeEngineLines(carry), (QList<QString>{QStringLiteral("three进")}));
    EXPECT_TRUE(carry.isEmpty());
    EXPECT_EQ(stripCarriageReturns("a\rb\r"), "ab");
}

TEST(EngineOutput, ProgressLines)
{
    struct Case {
        const char* line;
        bool isStderr;
        double fraction;  // < 0: not a progress value
    };
    // The marker is case-sensitive and counts only on standard output. The percent sign is
    // optional, and 150 is limited to 1.0. The first number in the line is used even if it stands
    // before the marker: "file 3 of 9" gives 0.03.
    const Case cases[] = {
        {"[PROGRESS] 42.5%", false, 0.425}, {"[PROGRESS] 42.5%", true, -1}, {"进度: 150", false, 1.0},
        {"[PROGRESS] done", false, -1},     {"[progress] 10%", false, -1},  {"file 3 of 9 [PROGRESS] 7", false, 0.03},
        {"plain line 50", false, -1},
    };
    for (const Case& c : cases) {
        const auto f = progressFraction(QString::fromUtf8(c.line), c.isStderr);
        if (c.fraction < 0) {
            EXPECT_FALSE(f.has_value()) << c.line;
        } else {
            // Fatal, because reading an empty optional on the next line would be undefined.
            ASSERT_TRUE(f.has_value()) << c.line;
            EXPECT_DOUBLE_EQ(*f, c.fraction) << c.line;
        }
    }
}

TEST(EngineOutput, ProgressBarValues)
{
    // The bar runs from 0 to 1000. In a batch the finished jobs count as well: index 2 of 4 at one
    // half gives (2 + 0.5) / 4, so 625. A count of 0 is handled like a single job, without a
    // division by zero.
    EXPECT_EQ(progressBarValue(false, 0, 1, 0.425), 425);
    EXPECT_EQ(progressBarValue(false, 0, 1, 1.0), 1000);
    EXPECT_EQ(progressBarValue(true, 2, 4, 0.5), 625);
    EXPECT_EQ(progressBarValue(true, 4, 4, 1.0), 1000);  // clamped
    EXPECT_EQ(progressBarValue(true, 0, 0, 0.5), 500);
    EXPECT_EQ(progressBarValue(false, 0, 1, -0.2), 0);
}

TEST(EngineOutput, RecordingFinalizedLine)
{
    EXPECT_EQ(recordingFinalizedPath("[engine] recording finalized: D:\\rec\\take.dsf  "),
              std::optional<QString>("D:\\rec\\take.dsf"));
    // An empty path still counts as a match: the optional holds an empty string, which differs
    // from the missing value for a line that does not start with the exact prefix.
    EXPECT_EQ(recordingFinalizedPath("[engine] recording finalized:"), std::optional<QString>(""));
    EXPECT_FALSE(recordingFinalizedPath(" [engine] recording finalized: x").has_value());
    EXPECT_FALSE(recordingFinalizedPath("[Engine] recording finalized: x").has_value());
}
