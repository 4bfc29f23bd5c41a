/*
 * Composes the update script as text, for cmd or for sh, from one set of values. Either script
 * waits for the program's pid to vanish, checks the payload's digest again, unpacks or copies it,
 * and turns to the installer when that fails. Paths enter the text only through the quoting
 * helpers of the shell concerned. The program lists further down have to name the external
 * commands the scripts call, because the install step looks them up before it launches anything.
 */
#include "update/update_script.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace update {

namespace {

// Names of the payload files left behind by earlier installer courses.
const QString leftoverInstallers = QStringLiteral("QarnSetup-*");

// A double quote would end the quoted argument it stands in, and a line break would start a new
// command. Such values are refused, not escaped, and composeCmdScript then returns nothing.
bool safeForCmd(const QString& value)
{
    for (const QChar c : value) {
        if (c == QLatin1Char('"') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

// Collects script lines and ends each one, the last included, with the terminator given at
// construction: "\r\n" for cmd, "\n" for sh.
class Lines {
public:
    explicit Lines(const char* end) : end(QString::fromLatin1(end)) {}
    Lines& operator<<(const QString& line)
    {
        text += line;
        text += end;
        return *this;
    }
    QByteArray bytes() const { return text.toUtf8(); }

private:
    QString end;
    QString text;
};

// Fills %1 to %9 and copies every other percent sign. In "[%TIME%] start pid=%1" with 42 as first
// value, "%T" is no placeholder and stays for cmd to expand, while "%1" becomes 42.
QString arg(QString pattern, std::initializer_list<QString> values)
{
    // One pass over the pattern, so that a value holding "%2" is never filled in again.
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('%') && i + 1 < pattern.size() && pattern[i + 1].isDigit()) {
            const int n = pattern[i + 1].digitValue();
            // %0 or a number beyond the values given is copied as it stands.
            if (n >= 1 && size_t(n) <= values.size()) {
                out += *(values.begin() + (n - 1));
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace

// The suffix alone decides, in any case. The archive check, both scripts and the program lists
// share this test, so they agree on whether a payload is unpacked or copied.
bool isZipPayload(const QString& path) { return QFileInfo(path).suffix().toLower() == QLatin1String("zip"); }

// Adds no quotes of its own; the patterns put the result between double quotes. C:/a/100% becomes
// C:\a\100%%.
QString cmdQuoted(const QString& value)
{
    QString out = value;
    out.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // A command script reads %% as one percent sign; a single one could start a variable name and
    // change the path.
    out.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return out;
}

// The text passes through cmd first and PowerShell second, so cmdQuoted is applied before the
// quotes are doubled. O'Neil becomes O''Neil, to be placed between single quotes.
QString cmdPowerShellQuoted(const QString& value)
{
    // PowerShell ends a single-quoted string at any of its five single quotes, the typographic
    // ones included; each stands for itself when doubled.
    QString out;
    for (const QChar c : cmdQuoted(value)) {
        out += c;
        if (c == QLatin1Char('\'') || c == QChar(0x2018) || c == QChar(0x2019) || c == QChar(0x201A) ||
            c == QChar(0x201B))
            out += c;
    }
    return out;
}

// Unlike cmdQuoted, this adds the outer quotes itself. Inside single quotes sh treats only the
// single quote as special, so it's becomes 'it'\''s', and an empty value becomes ''.
QString shQuoted(const QString& value)
{
    QString out = value;
    out.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

// Builds the command script, or returns an empty array when a value cannot be quoted for cmd.
// Control runs from :wait to :wdone, through the payload block if there is one, and reaches
// :install by a goto or by falling through.
QByteArray composeCmdScript(const ScriptValues& v)
{
    for (const QString* value : {&v.runLogPath, &v.overwritePath, &v.overwriteSha256, &v.appDir, &v.exeName,
                                 &v.downloadDir, &v.installerPath, &v.installerSha256}) {
        if (!safeForCmd(*value))
            return {};
    }
    const QString P = QString::number(v.pid);
    const QString L = cmdQuoted(v.runLogPath);
    const QString A = cmdQuoted(v.appDir);
    const QString E = cmdQuoted(v.exeName);
    const QString D = cmdQuoted(v.downloadDir);
    const QString psA = cmdPowerShellQuoted(v.appDir);
    const QString psE = cmdPowerShellQuoted(v.exeName);
    // Reports through the exit code, which the lines after it test as the error level.
    // PowerShell's -ne ignores case, so the upper-case hash of Get-FileHash matches a lower-case
    // digest. A file that cannot be read yields no hash and counts as changed.
    const auto verify = [](const QString& path, const QString& sha) {
        return arg(QStringLiteral("powershell -NoProfile -Command \"if ((Get-FileHash -Algorithm SHA256 -LiteralPath "
                                  "'%1').Hash -ne '%2') { exit 1 }\""),
                   {cmdPowerShellQuoted(path), cmdPowerShellQuoted(sha)});
    };
    const QString fileVersion =
        arg(QStringLiteral("powershell -NoProfile -Command \"try { (Get-Item '%1\\%2').VersionInfo.FileVersion } "
                           "catch { 'unknown' }\" >> \"%3\" 2>&1"),
            {psA, psE, L});

    Lines s("\r\n");
    s << QStringLiteral("@echo off");
    // The script is UTF-8: without this the console's code page misreads every path beyond ASCII
    // (a user folder under a Chinese account name) in the lines below.
    s << QStringLiteral("chcp 65001 >nul");
    // Whatever the script starts (the new version, an installer that starts it) skips the start-up
    // check: a payload that does not raise the version must not loop back into the same update.
    s << QStringLiteral("set \"QARN_NO_UPDATE_CHECK=1\"");
    s << arg(QStringLiteral("echo [%TIME%] start pid=%1 >> \"%2\""), {P, L});
    s << arg(QStringLiteral("echo [%TIME%] waiting for the app to exit >> \"%1\""), {L});
    s << QStringLiteral("set /a w_try=0");
    s << QStringLiteral(":wait");
    // tasklist succeeds even when no process matches, so the search for the pid in its output
    // decides when the wait is over.
    s << arg(QStringLiteral("tasklist /FI \"PID eq %1\" 2>nul | find \"%1\" >nul || goto wdone"), {P});
    s << QStringLiteral("set /a w_try+=1");
    s << QStringLiteral("if %w_try% GEQ 90 goto wforce");
    // cmd has no sleep command; the gap between two pings of the loopback address serves as the
    // pause.
    s << QStringLiteral("ping -n 2 127.0.0.1 >nul");
    s << QStringLiteral("goto wait");
    s << QStringLiteral(":wforce");
    s << arg(QStringLiteral("echo [%TIME%] app still alive after ~180s, continuing anyway >> \"%1\""), {L});
    s << QStringLiteral(":wdone");
    s << arg(QStringLiteral("echo [%TIME%] app exited, applying payload >> \"%1\""), {L});

    if (!v.overwritePath.isEmpty()) {
        const QString Z = cmdQuoted(v.overwritePath);
        // The payload was verified by the program; it is checked again right before it is used.
        s << verify(v.overwritePath, v.overwriteSha256);
        // "if errorlevel 1" holds for 1 and anything above it.
        s << QStringLiteral("if errorlevel 1 (");
        // The log path stands in quotes, so a closing parenthesis in a folder name does not end
        // the block.
        s << arg(QStringLiteral("  echo [%TIME%] payload changed since it was verified, not used >> \"%1\""), {L});
        s << QStringLiteral("  goto install");
        s << QStringLiteral(")");
        if (isZipPayload(v.overwritePath)) {
            s << QStringLiteral(":expand");
            // -Force replaces the files already installed, and -ErrorAction Stop turns any failure
            // into the catch branch, hence into exit code 1.
            s << arg(QStringLiteral("powershell -NoProfile -ExecutionPolicy Bypass -Command \"try { Expand-Archive "
                                    "-Force -LiteralPath '%1' -DestinationPath '%2' -ErrorAction Stop; exit 0 } "
                                    "catch { exit 1 }\""),
                     {cmdPowerShellQuoted(v.overwritePath), psA});
            s << QStringLiteral("if not errorlevel 1 goto applied");
            // set /a counts an undefined variable as 0, so the first failure logs retry 1. The
            // tenth failure goes to the installer.
            s << QStringLiteral("set /a ex_try+=1");
            s << arg(QStringLiteral("echo [%TIME%] expand failed, retry %ex_try% >> \"%1\""), {L});
            s << QStringLiteral("if %ex_try% GEQ 10 goto install");
            s << QStringLiteral("ping -n 3 127.0.0.1 >nul");
            s << QStringLiteral("goto expand");
            s << QStringLiteral(":applied");
        } else {
            // The trailing backslash marks the target as a folder, so the payload lands there
            // under its own name. That is why localNameFor must not renumber it.
            s << arg(QStringLiteral("copy /Y \"%1\" \"%2\\\" >nul"), {Z, A});
            s << QStringLiteral("if errorlevel 1 goto install");
        }
        s << arg(QStringLiteral("echo [%TIME%] payload applied, restarting >> \"%1\""), {L});
        s << arg(QStringLiteral("echo [%TIME%] installed FileVersion:>> \"%1\""), {L});
        s << fileVersion;
        // Deleted only after it was applied; on a failure the goto has already left this block.
        s << arg(QStringLiteral("del /q \"%1\" 2>nul"), {Z});
        s << arg(QStringLiteral("del /q \"%1\\%2.exe\" 2>nul"), {D, leftoverInstallers});
        // start takes its first quoted argument for a window title, so an empty one has to precede
        // the path.
        s << arg(QStringLiteral("start \"\" \"%1\\%2\""), {A, E});
        // Without this the script would run on into :install after a successful overwrite.
        s << QStringLiteral(" exit /b");
    }

    // Reached after a changed digest, a failed unpacking or a failed copy, or directly when there
    // is no overwrite payload.
    s << QStringLiteral(":install");
    s << arg(QStringLiteral("echo [%TIME%] falling back to installer >> \"%1\""), {L});
    if (!v.installerPath.isEmpty()) {
        s << verify(v.installerPath, v.installerSha256);
        s << arg(
            QStringLiteral("if errorlevel 1 echo [%TIME%] installer changed since it was verified, not run >> \"%1\""),
            {L});
        // echo leaves the error level alone, so a failed digest check still holds here and the
        // installer is skipped. Otherwise the installer's own exit code replaces it for the test
        // below.
        s << arg(QStringLiteral("if not errorlevel 1 \"%1\" /S"), {cmdQuoted(v.installerPath)});
    } else {
        // Reached only when the overwrite did not happen: nothing was installed. (A "set" in a
        // command script clears the error level, so the failed attempt's own level may be gone.)
        s << QStringLiteral("cmd /c exit 1");
    }
    // One test for three outcomes: a changed installer, an installer that failed, and no installer
    // at all.
    s << QStringLiteral("if errorlevel 1 (");
    s << arg(QStringLiteral("  echo update did not finish; the program was NOT restarted > \"%1\\update-failed.txt\""),
             {A});
    s << QStringLiteral("  exit /b 1");
    s << QStringLiteral(")");
    s << arg(QStringLiteral("echo [%TIME%] installer finished, installed FileVersion:>> \"%1\""), {L});
    s << fileVersion;
    s << arg(QStringLiteral("start \"\" \"%1\\%2\""), {A, E});
    return s.bytes();
}

// Needs no refusal like the one in composeCmdScript. Each value is quoted once, in an assignment
// at the top, and later lines refer to it as a quoted variable, so its content is not read as
// shell code.
QByteArray composeShScript(const ScriptValues& v)
{
    Lines s("\n");
    s << QStringLiteral("#!/bin/sh");
    s << QStringLiteral(
        "# Corvelle's update: waits for the program to end, applies the verified payload, starts it again.");
    s << QStringLiteral("pid=") + shQuoted(QString::number(v.pid));
    s << QStringLiteral("log=") + shQuoted(v.runLogPath);
    s << QStringLiteral("app_dir=") + shQuoted(v.appDir);
    s << QStringLiteral("exe=") + shQuoted(v.exeName);
    s << QStringLiteral("dl_dir=") + shQuoted(v.downloadDir);
    s << QStringLiteral("overwrite=") + shQuoted(v.overwritePath);
    s << QStringLiteral("overwrite_sha256=") + shQuoted(v.overwriteSha256);
    s << QStringLiteral("installer=") + shQuoted(v.installerPath);
    s << QStringLiteral("installer_sha256=") + shQuoted(v.installerSha256);
    s << QStringLiteral("QARN_NO_UPDATE_CHECK=1");
    s << QStringLiteral("export QARN_NO_UPDATE_CHECK");
    s << QStringLiteral("note() { echo \"[$(date +%H:%M:%S)] $*\" >> \"$log\"; }");
    // Reading from standard input keeps the file's name out of sha256sum's output, and cut keeps
    // the digest. The comparison is exact, so the expected digest must be in lower case.
    s << QStringLiteral("sha_ok() { [ \"$(sha256sum < \"$1\" 2>/dev/null | cut -d ' ' -f 1)\" = \"$2\" ]; }");
    s << QStringLiteral("restart() {");
    // Runs in the background with its streams detached, so the script can end at once and the
    // program's output stays out of the log.
    s << QStringLiteral("  \"$app_dir/$exe\" < /dev/null > /dev/null 2>&1 &");
    s << QStringLiteral("}");
    // This function does not return: it ends the script with 1 on failure or 0 on success. Its
    // callers rely on that and do nothing to stop after the call.
    s << QStringLiteral("install() {");
    s << QStringLiteral("  note \"falling back to installer\"");
    s << QStringLiteral("  failed=1");
    s << QStringLiteral("  if [ -n \"$installer\" ]; then");
    s << QStringLiteral("    if sha_ok \"$installer\" \"$installer_sha256\"; then");
    // failed drops to 0 only when both the chmod and the installer succeed.
    s << QStringLiteral("      chmod u+x \"$installer\" && \"$installer\" /S && failed=0");
    s << QStringLiteral("    else");
    s << QStringLiteral("      note \"installer changed since it was verified, not run\"");
    s << QStringLiteral("    fi");
    s << QStringLiteral("  fi");
    s << QStringLiteral("  if [ \"$failed\" != 0 ]; then");
    s << QStringLiteral(
        "    echo 'update did not finish; the program was NOT restarted' > \"$app_dir/update-failed.txt\" ||");
    s << QStringLiteral("      note \"could not write $app_dir/update-failed.txt\"");
    s << QStringLiteral("    note \"update did not finish; the program was NOT restarted\"");
    s << QStringLiteral("    exit 1");
    s << QStringLiteral("  fi");
    s << QStringLiteral("  note \"installer finished\"");
    s << QStringLiteral("  restart");
    s << QStringLiteral("  exit 0");
    s << QStringLiteral("}");
    s << QStringLiteral("note \"start pid=$pid\"");
    s << QStringLiteral("note \"waiting for the app to exit\"");
    s << QStringLiteral("w_try=0");
    // Signal 0 is not delivered; it only tells whether the process exists. Ninety rounds of two
    // seconds give the 180 seconds named in the log line.
    s << QStringLiteral("while kill -0 \"$pid\" 2>/dev/null; do");
    s << QStringLiteral("  w_try=$((w_try + 1))");
    s << QStringLiteral("  if [ \"$w_try\" -ge 90 ]; then");
    s << QStringLiteral("    note \"app still alive after ~180s, continuing anyway\"");
    s << QStringLiteral("    break");
    s << QStringLiteral("  fi");
    s << QStringLiteral("  sleep 2");
    s << QStringLiteral("done");
    s << QStringLiteral("note \"app exited, applying payload\"");
    if (!v.overwritePath.isEmpty()) {
        // install ends the script, so the lines after this test run only with a matching digest.
        s << QStringLiteral("if ! sha_ok \"$overwrite\" \"$overwrite_sha256\"; then");
        s << QStringLiteral("  note \"payload changed since it was verified, not used\"");
        s << QStringLiteral("  install");
        s << QStringLiteral("fi");
        if (isZipPayload(v.overwritePath)) {
            s << QStringLiteral("ex_try=0");
            // -o overwrites without asking, which matters because nobody can answer. On the tenth
            // failure install ends the script, and with it the loop.
            s << QStringLiteral("until unzip -o -q \"$overwrite\" -d \"$app_dir\"; do");
            s << QStringLiteral("  ex_try=$((ex_try + 1))");
            s << QStringLiteral("  note \"expand failed, retry $ex_try\"");
            s << QStringLiteral("  if [ \"$ex_try\" -ge 10 ]; then install; fi");
            s << QStringLiteral("  sleep 2");
            s << QStringLiteral("done");
        } else {
            s << QStringLiteral("cp -f \"$overwrite\" \"$app_dir/\" || install");
        }
        s << QStringLiteral("note \"payload applied, restarting\"");
        s << QStringLiteral("rm -f \"$overwrite\"");
        // The pattern stays outside the quotes so that the shell expands it, while the folder
        // stays inside them.
        s << QStringLiteral("rm -f \"$dl_dir\"/") + leftoverInstallers;
        s << QStringLiteral("restart");
        s << QStringLiteral("exit 0");
    }
    // Runs only when no overwrite payload was given, since the block above ends in exit or in
    // install.
    s << QStringLiteral("install");
    return s.bytes();
}

// Names the external programs; echo, set, copy, del and start are built into cmd. Without any
// payload the script stops at "exit /b 1" before its first PowerShell line, so powershell is not
// required then.
QStringList cmdScriptPrograms(const ScriptValues& values)
{
    QStringList programs{QStringLiteral("cmd"), QStringLiteral("tasklist"), QStringLiteral("find"),
                         QStringLiteral("ping")};
    if (!values.overwritePath.isEmpty() || !values.installerPath.isEmpty())
        programs << QStringLiteral("powershell");
    return programs;
}

// Has to follow composeShScript: a new external command there needs an entry here under the same
// condition. kill and echo are left out because the shell provides them.
QStringList shScriptPrograms(const ScriptValues& values)
{
    QStringList programs{QStringLiteral("sh"), QStringLiteral("date"), QStringLiteral("sleep"),
                         QStringLiteral("sha256sum"), QStringLiteral("cut")};
    if (!values.overwritePath.isEmpty()) {
        programs << QStringLiteral("rm");
        programs << (isZipPayload(values.overwritePath) ? QStringLiteral("unzip") : QStringLiteral("cp"));
    }
    if (!values.installerPath.isEmpty())
        programs << QStringLiteral("chmod");
    return programs;
}

QStringList scriptPrograms(const ScriptValues& values)
{
#ifdef Q_OS_WIN
    return cmdScriptPrograms(values);
#else
    return shScriptPrograms(values);
#endif
}

// Keeps the order of the input; an empty result means that everything was found. An empty find
// function falls back to a search of PATH.
QStringList missingPrograms(const QStringList& programs, const std::function<QString(const QString&)>& find)
{
    QStringList missing;
    for (const QString& program : programs) {
        const QString found = find ? find(program) : QStandardPaths::findExecutable(program);
        if (found.isEmpty())
            missing << program;
    }
    return missing;
}

// Uses the same platform switch as scriptPrograms, so the programs looked up are those of the
// script that gets written.
QByteArray composeScript(const ScriptValues& values)
{
#ifdef Q_OS_WIN
    return composeCmdScript(values);
#else
    return composeShScript(values);
#endif
}

}  // namespace update
