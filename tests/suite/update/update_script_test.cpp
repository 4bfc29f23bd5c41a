// The install script: the command script's text against golden files, and real runs of the shell
// script on a copy of an install folder (unpacked payload, restart, failure marker, a folder the
// running user may not write).
#include "update_test_support.h"

#include "update/update_script.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace updatetest;

namespace {

// Common values with the characters that are special on Windows: the percent sign in batch files
// and the apostrophe in PowerShell strings. Paths use forward slashes, which the composer has to
// turn. No payload is set, so each test adds its own.
update::ScriptValues windowsValues()
{
    update::ScriptValues v;
    v.pid = 4242;
    v.runLogPath = QStringLiteral("C:/Users/O'Brien/AppData/Local/Temp/qarn-update/update-run.log");
    v.appDir = QStringLiteral("C:/Program Files/Corvelle 100% O'Brien");
    v.exeName = QStringLiteral("Corvelle.exe");
    v.downloadDir = QStringLiteral("C:/Users/O'Brien/AppData/Local/Temp/qarn-update");
    return v;
}

void checkGolden(const char* file, const QByteArray& actual)
{
    const QString path = QStringLiteral(UPDATE_GOLDEN_DIR "/") + QString::fromLatin1(file);
    // With this variable set to a non-empty value the golden files are rewritten and nothing is
    // compared, so a run in that mode says nothing about the text.
    if (!qEnvironmentVariableIsEmpty("UPDATE_GOLDEN_WRITE")) {
        writeFile(path, actual);
        return;
    }
    const QByteArray expected = readFile(path);
    // Leaves just this helper; the calling test goes on to its next check.
    ASSERT_FALSE(expected.isEmpty()) << "missing golden file " << path.toStdString();
    EXPECT_EQ(actual.toStdString(), expected.toStdString()) << file;
}

}  // namespace

TEST(UpdateScriptText, CommandScriptsMatchTheirGoldenFiles)
{
    update::ScriptValues both = windowsValues();
    both.overwritePath = QStringLiteral("C:/Users/O'Brien/AppData/Local/Temp/qarn-update/Corvelle-6.78.ZIP");
    both.overwriteSha256 = QString(64, QLatin1Char('a'));
    both.installerPath = QStringLiteral("C:/Users/O'Brien/AppData/Local/Temp/qarn-update/QarnSetup-6.78.exe");
    both.installerSha256 = QString(64, QLatin1Char('b'));
    // A payload is taken out by clearing its path; its digest stays behind, so the path decides
    // which steps the script gets.
    update::ScriptValues copy = both;
    copy.overwritePath = QStringLiteral("C:/Users/O'Brien/AppData/Local/Temp/qarn-update/Corvelle.exe");
    copy.installerPath.clear();
    update::ScriptValues installerOnly = both;
    installerOnly.overwritePath.clear();

    // A temporary folder under an account name beyond ASCII, with a typographic apostrophe.
    update::ScriptValues unicode = both;
    const QString user =
        QStringLiteral("C:/Users/张伟 O\u2019Brien \u2018x\u201A\u201B/AppData/Local/Temp/qarn-update");
    unicode.runLogPath = user + QStringLiteral("/update-run.log");
    unicode.downloadDir = user;
    unicode.overwritePath = user + QStringLiteral("/Corvelle-6.78.ZIP");
    unicode.installerPath = user + QStringLiteral("/QarnSetup-6.78.exe");
    unicode.appDir = QStringLiteral("D:/Программы/Corvelle \u2019s");

    const struct {
        const char* file;
        update::ScriptValues values;
    } rows[] = {{"both_zip.cmd", both},
                {"overwrite_copy.cmd", copy},
                {"installer_only.cmd", installerOnly},
                {"unicode_paths.cmd", unicode}};
    for (const auto& row : rows) {
        const QByteArray text = update::composeCmdScript(row.values);
        // The composer returns an empty text for values it refuses, so this separates a refusal
        // from a wrong script.
        ASSERT_FALSE(text.isEmpty()) << row.file;
        checkGolden(row.file, text);
        EXPECT_TRUE(text.endsWith("\r\n"));
        // The two counts are equal only if each line feed has a carriage return before it.
        EXPECT_EQ(text.count("\n"), text.count("\r\n")) << row.file << ": a line without CR";
        // Looks for pieces of the paths rather than for a lone slash, because command switches are
        // written with one too.
        EXPECT_FALSE(text.contains(":/") || text.contains("Temp/") || text.contains("Brien/"))
            << row.file << ": a forward slash left";
        // The command interpreter would read a byte order mark as part of the first command.
        EXPECT_FALSE(text.startsWith("\xEF\xBB\xBF"));
        // The console reads UTF-8 before the first path.
        EXPECT_TRUE(text.startsWith("@echo off\r\nchcp 65001 >nul\r\n")) << row.file;
    }
    // Every quote inside PowerShell's single-quoted strings is doubled, the typographic ones too.
    const QString text = QString::fromUtf8(update::composeCmdScript(unicode));
    EXPECT_TRUE(text.contains(QStringLiteral("张伟 O\u2019\u2019Brien \u2018\u2018x\u201A\u201A\u201B\u201B")));
    EXPECT_TRUE(text.contains(QStringLiteral("-DestinationPath 'D:\\Программы\\Corvelle \u2019\u2019s'")));
}

TEST(UpdateScriptText, QuotingPerLanguage)
{
    // In a batch file a doubled percent sign stands for one, so a folder named a%b survives
    // instead of starting a variable.
    EXPECT_EQ(update::cmdQuoted(QStringLiteral("C:/a%b/c")), QStringLiteral("C:\\a%%b\\c"));
    EXPECT_EQ(update::cmdPowerShellQuoted(QStringLiteral("C:/O'Brien %TEMP%")),
              QStringLiteral("C:\\O''Brien %%TEMP%%"));
    // PowerShell lets typographic single quotes end a single-quoted string just as the plain one
    // does, so each has to be doubled. Double quotes, plain or typographic, have no meaning there
    // and stay as they are.
    EXPECT_EQ(update::cmdPowerShellQuoted(QStringLiteral("\u2018a\u2019b\u201Ac\u201Bd\"e")),
              QStringLiteral("\u2018\u2018a\u2019\u2019b\u201A\u201Ac\u201B\u201Bd\"e"));
    EXPECT_EQ(update::cmdPowerShellQuoted(QStringLiteral("张伟\u201C\u201D")), QStringLiteral("张伟\u201C\u201D"));
    // Inside single quotes the shell takes everything literally except the quote itself. It is
    // written as '\'': close the string, add an escaped quote, open it again.
    EXPECT_EQ(update::shQuoted(QStringLiteral("it's $(rm -rf /) `x` \"q\"")),
              QStringLiteral("'it'\\''s $(rm -rf /) `x` \"q\"'"));
    // A value a command script cannot hold safely gives no script at all.
    for (const QString& bad :
         {QStringLiteral("C:/a\"&calc"), QStringLiteral("C:/a\r\nx"), QStringLiteral("C:/a\x01")}) {
        // Only appDir is changed: to a value with a double quote, then a line break, then a
        // control character.
        update::ScriptValues v = windowsValues();
        v.appDir = bad;
        EXPECT_TRUE(update::composeCmdScript(v).isEmpty());
    }
    // Only the last extension counts, in either case, so b.zip.exe is a program and not an
    // archive.
    EXPECT_TRUE(update::isZipPayload(QStringLiteral("a/b.ZIP")));
    EXPECT_FALSE(update::isZipPayload(QStringLiteral("a/b.zip.exe")));
}

namespace {

// The program that is installed before each run. Comparing the file with these bytes shows whether
// a failed update left it alone.
const QByteArray oldProgram = "#!/bin/sh\necho old > \"$(dirname \"$0\")/ran-old.txt\"\n";
// The new version: records that it ran and whether the update check was off for it.
const QByteArray newProgram =
    "#!/bin/sh\necho \"restarted check_off=$QARN_NO_UPDATE_CHECK\" > \"$(dirname \"$0\")/restarted.txt\"\n";

// A copy of an install folder and an update folder beside it, in a folder others may enter (the
// unprivileged run needs that).
class ScriptRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        ASSERT_TRUE(root.isValid());
        ::chmod(QFile::encodeName(root.path()).constData(), 0755);
        // The name holds a space, quotes, a dollar sign and a percent sign, so a path left
        // unquoted anywhere in the script would lead to the wrong place.
        appDir = root.path() + QStringLiteral("/install dir 'q' $HOME %x");
        dlDir = root.path() + QStringLiteral("/qarn-update");
        ASSERT_TRUE(QDir().mkpath(appDir + QStringLiteral("/lib")));
        ASSERT_TRUE(QDir().mkpath(dlDir));
        ASSERT_TRUE(writeFile(appDir + QStringLiteral("/Corvelle"), oldProgram));
        ASSERT_TRUE(writeFile(appDir + QStringLiteral("/lib/data.txt"), "old data"));
        // Others may read and run the program but not write it, which the run as another user
        // depends on.
        QFile::setPermissions(appDir + QStringLiteral("/Corvelle"), QFile::ReadOwner | QFile::WriteOwner |
                                                                        QFile::ExeOwner | QFile::ReadOther |
                                                                        QFile::ExeOther);
        // The script waits for this process to exit before it applies anything, so a finished one
        // lets it go straight on.
        values.pid = finishedPid();
        values.runLogPath = dlDir + QStringLiteral("/update-run.log");
        values.appDir = appDir;
        values.exeName = QStringLiteral("Corvelle");
        values.downloadDir = dlDir;
    }

    // A process id that no longer runs.
    static qint64 finishedPid()
    {
        QProcess p;
        p.start(QStringLiteral("true"), QStringList());
        p.waitForFinished();
        return p.processId() ? p.processId() : 999999;
    }

    // With tamper set, the digest is taken over the data plus one more byte. The file and its
    // digest then disagree, as they would if the file had changed after the download was verified.
    void setOverwrite(const QString& name, const QByteArray& data, bool tamper = false)
    {
        values.overwritePath = dlDir + QLatin1Char('/') + name;
        writeFile(values.overwritePath, data);
        values.overwriteSha256 = sha256Hex(tamper ? data + "x" : data);
    }

    void setInstaller(const QByteArray& script)
    {
        values.installerPath = dlDir + QStringLiteral("/QarnSetup-6.78");
        writeFile(values.installerPath, script);
        values.installerSha256 = sha256Hex(script);
    }

    // Writes and runs the script (optionally through a command that changes the user); its exit code.
    int runScript(const QStringList& prefix = {})
    {
        const QString script = dlDir + QStringLiteral("/qarn-update.sh");
        // Composed anew on each call, so a test can change the values between two runs.
        writeFile(script, update::composeShScript(values));
        QProcess p;
        QStringList args = prefix;
        args << QStringLiteral("/bin/sh") << script;
        // takeFirst() removes the program from the list, and start() takes the list by reference,
        // so it gets what remains. Without a prefix that is /bin/sh with the script as its
        // argument; with one, the prefix's command runs /bin/sh.
        p.start(args.takeFirst(), args);
        EXPECT_TRUE(p.waitForFinished(120000));
        output = p.readAllStandardOutput() + p.readAllStandardError();
        return p.exitCode();
    }

    // The restarted program runs in the background: give it the time it needs.
    bool restarted(int waitMs = 20000)
    {
        // Created by a redirection before its line is written: wait for the line.
        return waitFor([this] { return readFile(appDir + QStringLiteral("/restarted.txt")).endsWith('\n'); }, waitMs);
    }

    QByteArray log() const { return readFile(values.runLogPath); }

    // Placed directly under /tmp so that another user can reach it. QTemporaryDir opens its folder
    // to the owner alone, which is why SetUp() widens the mode to 0755.
    QTemporaryDir root{QStringLiteral("/tmp/update-script-test-XXXXXX")};
    QString appDir;
    QString dlDir;
    update::ScriptValues values;
    QByteArray output;
};

}  // namespace

TEST_F(ScriptRun, ArchiveIsUnpackedAndTheNewVersionStarts)
{
    if (QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
        GTEST_SKIP() << "unzip is not installed";
    setOverwrite(QStringLiteral("Corvelle-6.78.zip"),
                 makeZip({{"Corvelle", newProgram, 0100755}, {"lib/", {}, 040755}, {"lib/data.txt", "new data"}}));
    // An installer left from an earlier version, which no value names. A successful run has to
    // clear it away along with the used payload.
    writeFile(dlDir + QStringLiteral("/QarnSetup-6.70"), "an old installer");
    EXPECT_EQ(runScript(), 0) << output.constData();
    ASSERT_TRUE(restarted()) << log().constData();
    // The 1 shows that the script passed the variable on to the program it restarted.
    EXPECT_EQ(readFile(appDir + QStringLiteral("/restarted.txt")), QByteArray("restarted check_off=1\n"));
    // The file existed with other contents before, so unpacking must replace files without
    // stopping to ask.
    EXPECT_EQ(readFile(appDir + QStringLiteral("/lib/data.txt")), QByteArray("new data"));
    EXPECT_FALSE(QFile::exists(values.overwritePath));
    EXPECT_FALSE(QFile::exists(dlDir + QStringLiteral("/QarnSetup-6.70")));
    EXPECT_FALSE(QFile::exists(appDir + QStringLiteral("/update-failed.txt")));
    const QByteArray text = log();
    // The pieces begin at the bracket that closes the time stamp, since the time itself changes
    // from run to run.
    for (const char* line : {"] start pid=", "] waiting for the app to exit", "] app exited, applying payload",
                             "] payload applied, restarting"})
        EXPECT_TRUE(text.contains(line)) << line << "\n" << text.constData();
}

TEST_F(ScriptRun, FailingInstallerLeavesTheMarkerAndNoRestart)
{
    // Exits with 3 when its first argument is /S and with 9 otherwise, so it fails either way. The
    // script reports its own code 1, not the installer's.
    setInstaller("#!/bin/sh\n[ \"$1\" = /S ] || exit 9\nexit 3\n");
    EXPECT_EQ(runScript(), 1) << output.constData();
    EXPECT_EQ(readFile(appDir + QStringLiteral("/update-failed.txt")),
              QByteArray("update did not finish; the program was NOT restarted\n"));
    // A restart that must not happen can only be waited for, so the wait is cut to one second.
    EXPECT_FALSE(restarted(1000));
    EXPECT_TRUE(log().contains("] falling back to installer"));
}

TEST_F(ScriptRun, ChangedPayloadIsNotUsedAndTheInstallerRuns)
{
    setOverwrite(QStringLiteral("Corvelle"), newProgram, true);
    // The installer puts the new version in place itself; the script then starts it.
    setInstaller("#!/bin/sh\nprintf '%s' '" + QByteArray(newProgram).replace("'", "'\\''") + "' > \"" +
                 appDir.toUtf8().replace("\"", "\\\"").replace("$", "\\$") + "/Corvelle\"\n");
    // Success despite the rejected payload: the installer's result decides. In the installer
    // above, the path stands in double quotes, where a dollar sign must be escaped but apostrophes
    // and the percent sign are literal.
    EXPECT_EQ(runScript(), 0) << output.constData();
    ASSERT_TRUE(restarted()) << log().constData();
    EXPECT_TRUE(log().contains("] payload changed since it was verified, not used"));
    EXPECT_TRUE(log().contains("] installer finished"));

    // Tampered after verification and no installer: nothing is applied, the marker says so.
    QFile::remove(appDir + QStringLiteral("/restarted.txt"));
    // The first run put the new program in place, so the old one has to return before the file can
    // show that nothing was applied.
    writeFile(appDir + QStringLiteral("/Corvelle"), oldProgram);
    values.installerPath.clear();
    EXPECT_EQ(runScript(), 1);
    EXPECT_EQ(readFile(appDir + QStringLiteral("/Corvelle")), oldProgram);
    EXPECT_TRUE(QFile::exists(appDir + QStringLiteral("/update-failed.txt")));
}

TEST_F(ScriptRun, FolderTheUserCannotWriteIsLeftAlone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs to start as root to run the script as the unprivileged user nobody";
    // The result points to storage that getpwnam() uses again, so no other such lookup may come
    // between here and its last use below.
    const struct passwd* nobody = ::getpwnam("nobody");
    if (!nobody || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        GTEST_SKIP() << "no user nobody or no setpriv";
    // Clearing the supplementary groups matters as much as changing the ids: root's groups would
    // otherwise stay with the process and could still give access.
    const QStringList asNobody = {QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                                  QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups")};
    {
        // Having setpriv and being root is not enough where the system withholds the right to
        // change users, so the change is tried once with a harmless command.
        QProcess probe;
        probe.start(asNobody.first(), asNobody.mid(1) << QStringLiteral("true"));
        if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
            GTEST_SKIP() << "cannot change to the user nobody here";
    }
    // The install folder stays root's; the update folder and the payload are the user's.
    setOverwrite(QStringLiteral("Corvelle"), newProgram);
    ::chmod(QFile::encodeName(appDir).constData(), 0755);
    const QByteArray dl = QFile::encodeName(dlDir);
    ASSERT_EQ(::chown(dl.constData(), nobody->pw_uid, nobody->pw_gid), 0);
    ::chmod(dl.constData(), 0700);
    // The log is created now and handed over with the payload, so that the script can write to it
    // as the other user.
    writeFile(values.runLogPath, {});
    for (const QString& file : {values.overwritePath, values.runLogPath})
        ASSERT_EQ(::chown(QFile::encodeName(file).constData(), nobody->pw_uid, nobody->pw_gid), 0);
    // Not done through runScript(), because the script's owner has to change between the writing
    // and the run.
    const QString script = dlDir + QStringLiteral("/qarn-update.sh");
    writeFile(script, update::composeShScript(values));
    ASSERT_EQ(::chown(QFile::encodeName(script).constData(), nobody->pw_uid, nobody->pw_gid), 0);

    QProcess p;
    p.start(asNobody.first(), asNobody.mid(1) << QStringLiteral("/bin/sh") << script);
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 1) << p.readAllStandardError().constData();
    EXPECT_EQ(readFile(appDir + QStringLiteral("/Corvelle")), oldProgram);
    // The marker belongs in the install folder, which this user cannot write either, so the run
    // log is where the failure shows.
    EXPECT_FALSE(QFile::exists(appDir + QStringLiteral("/update-failed.txt")));
    EXPECT_FALSE(restarted(1000));
    EXPECT_TRUE(log().contains("could not write")) << log().constData();
}

TEST(UpdateLaunch, ScriptRunsOnItsOwnWithTheCheckOffAndItsOutputInTheRunLog)
{
    app();
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("qarn-update.sh"));
    const QString log = dir.filePath(QStringLiteral("update-run.log"));
    // An earlier line in the log shows whether the launch adds to the file or replaces it.
    writeFile(log, "[00:00:00.000] app: before\r\n");
    // The file ran.txt is written last, so once it holds its line the script's output has been
    // written too.
    writeFile(script, "echo \"check_off=$QARN_NO_UPDATE_CHECK\"\necho done > \"$(dirname \"$0\")/ran.txt\"\n");
    const update::ScriptLaunch launched = update::launchScript(script, log, false);
    ASSERT_TRUE(launched.started) << launched.errorCode;
    EXPECT_GT(launched.pid, 0);
    // The launch does not wait for the script to finish, so the result has to be polled for.
    ASSERT_TRUE(waitFor([&] { return readFile(dir.filePath(QStringLiteral("ran.txt"))) == "done\n"; }));
    // The exact comparison shows three things: the earlier line is kept, the script's output
    // follows it, and nothing else is written. The test does not set the variable, so its value 1
    // comes from the launch.
    EXPECT_EQ(readFile(log), QByteArray("[00:00:00.000] app: before\r\ncheck_off=1\n"));
}
