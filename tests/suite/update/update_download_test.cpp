// The download course against a loopback server: digests, sizes, cut and stalled transfers, the
// overwrite-then-installer order, stored names, the private folder, and the install step up to
// the start of the script (the script itself is not started here).
#include "update_test_support.h"

#include "update/update_script.h"

#include "update/update_zip.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

using namespace updatetest;

namespace {

// Gathers what one course reported through its signals and the launcher. Both texts stay empty
// while the course runs, so ended() turns true on whichever of the two final signals comes first.
struct Course {
    QStringList notes;
    QString failed;
    QString ready;
    QList<QPair<qint64, qint64>> progress;
    QStringList launches;  // script paths handed to the launcher
    bool ended() const { return !failed.isEmpty() || !ready.isEmpty(); }
};

class DownloadTest : public ::testing::Test {
protected:
    // Removes the update folder left by an earlier test, so that a stored file can only come from
    // the course under test. The install folder is a real, writable one, because the checker looks
    // at that before it starts the script.
    void SetUp() override
    {
        app();
        QDir(update::downloadDir()).removeRecursively();
        installDir = std::make_unique<QTemporaryDir>(privateFolder() + QStringLiteral("/install-XXXXXX"));
    }

    // Builds a manifest entry that matches the body unless told otherwise: a negative size becomes
    // the body's length, an empty digest its real one, and an empty name the path without its
    // leading slash. A size of 0 is not replaced, so payload("/Setup.exe", body, 0) really
    // announces 0.
    UpdatePayload payload(const QByteArray& path, const QByteArray& body, qint64 size = -1, QString sha = {},
                          QString name = {}) const
    {
        UpdatePayload p;
        p.name = name.isEmpty() ? QString::fromLatin1(path.mid(1)) : name;
        p.url = QUrl(server.url(path));
        p.size = size < 0 ? body.size() : size;
        p.sha256 = sha.isEmpty() ? sha256Hex(body) : sha;
        return p;
    }

    // Runs one whole course and returns once it has ended. The default launch answer claims a
    // started script with process id 4242, though nothing is started; a test passes another answer
    // to see how a failed start is handled.
    Course run(const UpdateInfo& info, int timeoutMs = update::transferTimeoutMs,
               update::ScriptLaunch launch = {true, 0, 4242})
    {
        Course course;
        // The checker is a member so that tests can read its payload paths after the course. Each
        // call replaces it, so paths of an earlier course have to be read before the next run().
        checker = std::make_unique<UpdateChecker>();
        checker->transferTimeout = timeoutMs;
        checker->installDir = installDir->path();
        checker->exeName = QStringLiteral("Corvelle");
        // This callback and the ones below hold references to the local course, so the checker
        // must not be driven again once run() has returned.
        checker->launcher = [&course, launch](const QString& script, const QString&, bool) {
            course.launches.append(script);
            return launch;
        };
        QObject::connect(checker.get(), &UpdateChecker::statusNote, [&](const QString& n) { course.notes.append(n); });
        QObject::connect(checker.get(), &UpdateChecker::installFailed, [&](const QString& r) { course.failed = r; });
        QObject::connect(checker.get(), &UpdateChecker::readyToRestart, [&](const QString& n) { course.ready = n; });
        QObject::connect(checker.get(), &UpdateChecker::progress, [&](qint64 done, qint64 total) {
            course.progress.append({done, total});
        });
        // Comes after the connections, so that a signal sent from inside this call is not lost.
        checker->startInstall(info);
        // A course that does not end within 60 seconds fails the test without leaving it; the
        // returned course then has both texts empty.
        EXPECT_TRUE(waitFor([&] { return course.ended(); }, 60000));
        return course;
    }

    // Asks for the folder on each call rather than keeping it, because downloadDir() changes its
    // answer when a link sits in its place.
    QString stored(const QString& name) const { return update::downloadDir() + QLatin1Char('/') + name; }

    // Members are destroyed in reverse order, so the checker goes before the install folder and
    // the server it talks to. Keep the server declared first.
    TestServer server;
    std::unique_ptr<QTemporaryDir> installDir;
    std::unique_ptr<UpdateChecker> checker;
};

// The phrase has 18 bytes, so the body has 90000. That is long enough for a transfer to break or
// stall after 100 bytes, or to pass an announced 1000, while most of it is still to come.
const QByteArray payloadBody = QByteArray("new program build ").repeated(5000);

}  // namespace

TEST_F(DownloadTest, BothPayloadsVerifiedThenTheScriptStarts)
{
    const QByteArray installer = "installer program";
    server.route("/Corvelle.bin", {200, payloadBody});
    server.route("/QarnSetup-6.78.exe", {200, installer});
    UpdateInfo info;
    info.overwrite = payload("/Corvelle.bin", payloadBody);
    // The upper-case digest must be accepted like a lower-case one, and the folders in the name
    // must be dropped, which leaves QarnSetup-6.78.exe in the update folder.
    info.installer =
        payload("/QarnSetup-6.78.exe", installer, -1, sha256Hex(installer).toUpper(), "dir/sub/QarnSetup-6.78.exe");
    const Course course = run(info);
    EXPECT_TRUE(course.failed.isEmpty()) << course.failed.toStdString();
    EXPECT_EQ(course.ready, QStringLiteral("更新已下载并校验通过。程序将退出, 由系统完成更新后自动重新启动。"));
    EXPECT_EQ(checker->overwritePath, stored("Corvelle.bin"));
    EXPECT_EQ(checker->installerPath, stored("QarnSetup-6.78.exe"));
    EXPECT_EQ(readFile(checker->overwritePath), payloadBody);
    ASSERT_EQ(course.launches.size(), 1);
    EXPECT_EQ(course.launches[0], stored(update::scriptFileName()));
    const QByteArray script = readFile(course.launches[0]);
    // The script carries both digests because it checks the payloads again before using them. The
    // installer's is looked for as sha256Hex() writes it, not in the upper case of the manifest.
    EXPECT_TRUE(script.contains(sha256Hex(payloadBody).toLatin1()));
    EXPECT_TRUE(script.contains(sha256Hex(installer).toLatin1()));
    const QByteArray log = readFile(stored("update-run.log"));
    EXPECT_TRUE(log.contains("app: install dir writable -> running updater as-is\r\n")) << log.constData();
    EXPECT_TRUE(log.contains("app: updater launched (pid 4242)\r\n")) << log.constData();
    // indexOf() gives -1 for a line that is absent, which would also pass as smaller, so this
    // check of the order relies on the two contains() checks before it.
    EXPECT_LT(log.indexOf("install dir writable"), log.indexOf("updater launched"));
    // The folder is private to this user.
    struct stat st {};
    // lstat() looks at the name itself, so a link to some private folder would not pass for the
    // folder.
    ASSERT_EQ(::lstat(QFile::encodeName(update::downloadDir()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(DownloadTest, InstallerFailuresEndTheCourse)
{
    struct Row {
        const char* name;
        Answer answer;
        qint64 size;       // manifest size (-1: the body's)
        QString sha;       // manifest digest (empty: the body's)
        QString expected;  // the failure text, or its start
        // Just the two rows with a silent server shorten this, to 1500 ms, which the expected text
        // shows as 1.5 seconds.
        int timeoutMs = update::transferTimeoutMs;
    };
    const QString goodSha = sha256Hex(payloadBody);
    const QString wrongSha = QString(64, QLatin1Char('0'));
    // The text shows no more than the first 16 characters of each digest.
    const QString digestText =
        QStringLiteral("校验和不匹配, 已丢弃 (期望 0000000000000000, 实际 %1)").arg(goodSha.left(16));
    // The size rows announce 90007 bytes for a body of 90000. When digest and size are both wrong,
    // the digest text is expected, which fixes the order of the two checks. The row announcing
    // 1000 bytes leaves the received count open, and the rows ending in a bare failure prefix
    // leave the reason open. "Stalled" and "silent from the start" differ only in where the server
    // goes quiet: after 100 bytes or after 0.
    const Row rows[] = {
        {"wrong digest", {200, payloadBody}, -1, wrongSha, digestText},
        {"wrong size, right digest",
         {200, payloadBody},
         payloadBody.size() + 7,
         {},
         QStringLiteral("下载文件大小不符 (期望 %1 字节, 实际 %2)")
             .arg(payloadBody.size() + 7)
             .arg(payloadBody.size())},
        {"wrong digest and size: the digest is named",
         {200, payloadBody},
         payloadBody.size() + 7,
         wrongSha,
         digestText},
        {"longer than announced: stopped",
         {200, payloadBody, "application/octet-stream", {}, false},
         1000,
         {},
         QStringLiteral("下载文件大小不符 (期望 1000 字节, 实际 ")},
        {"cut off",
         {200, payloadBody, "application/octet-stream", {}, true, -1, 100},
         -1,
         {},
         QStringLiteral("下载失败: ")},
        {"not found", {404, "gone"}, -1, {}, QStringLiteral("下载失败: ")},
        {"stalled",
         {200, payloadBody, "application/octet-stream", {}, true, 100},
         -1,
         {},
         QStringLiteral("下载失败: 服务器在 1.5 秒内没有响应"),
         1500},
        {"silent from the start",
         {200, payloadBody, "application/octet-stream", {}, true, 0},
         -1,
         {},
         QStringLiteral("下载失败: 服务器在 1.5 秒内没有响应"),
         1500},
        {"redirect away from loopback",
         {302, {}, "text/plain", "http://192.0.2.1/x"},
         -1,
         {},
         QStringLiteral("下载失败: 重定向到不安全的地址, 已拒绝")},
    };
    // Each row serves its answer under the same path and stored name, so route() must replace the
    // previous answer.
    for (const Row& row : rows) {
        server.route("/Setup.exe", row.answer);
        UpdateInfo info;
        info.installer = payload("/Setup.exe", payloadBody, row.size, row.sha);
        const Course course = run(info, row.timeoutMs);
        EXPECT_TRUE(course.failed.startsWith(row.expected)) << row.name << ": " << course.failed.toStdString();
        EXPECT_TRUE(course.ready.isEmpty()) << row.name;
        EXPECT_TRUE(course.launches.isEmpty()) << row.name;
        // Rejected or partial data must not stay under the name that a verified installer would
        // have.
        EXPECT_FALSE(QFile::exists(stored("Setup.exe"))) << row.name;
    }
}

TEST_F(DownloadTest, SizeZeroSkipsTheCheckAndUnknownLengthReportsTheManifestSize)
{
    server.route("/Setup.exe", {200, payloadBody, "application/octet-stream", {}, false});
    UpdateInfo info;
    // A manifest size of 0 means that no size is known: the 90000 bytes are accepted on their
    // digest alone.
    info.installer = payload("/Setup.exe", payloadBody, 0);
    Course course = run(info);
    EXPECT_TRUE(course.failed.isEmpty()) << course.failed.toStdString();
    EXPECT_FALSE(course.ready.isEmpty());

    // The server still announces no length, so the total of 90000 in the progress steps can only
    // come from the manifest.
    info.installer.size = payloadBody.size();
    course = run(info);
    // Without at least one step the loop below would check nothing and pass.
    ASSERT_FALSE(course.progress.isEmpty());
    for (const auto& step : course.progress)
        EXPECT_EQ(step.second, payloadBody.size());
}

TEST_F(DownloadTest, RejectedOverwriteFallsBackToTheInstaller)
{
    const QByteArray installer = "installer program";
    server.route("/Corvelle.bin", {200, payloadBody});
    server.route("/Setup.exe", {200, installer});
    UpdateInfo info;
    // The digest is well formed but wrong, so the download itself succeeds and the rejection comes
    // from the comparison.
    info.overwrite = payload("/Corvelle.bin", payloadBody, -1, QString(64, QLatin1Char('f')));
    info.installer = payload("/Setup.exe", installer);
    Course course = run(info);
    // A lost overwrite payload is a note and not a failure as long as an installer can take over.
    // The note wraps the reason, so its start and end are checked and the real digest in the
    // middle is left out.
    ASSERT_EQ(course.notes.size(), 1);
    EXPECT_TRUE(
        course.notes[0].startsWith(QStringLiteral("覆盖载荷不可用 (校验和不匹配, 已丢弃 (期望 ffffffffffffffff")))
        << course.notes[0].toStdString();
    EXPECT_TRUE(course.notes[0].endsWith(QStringLiteral(")，改用安装包")));
    EXPECT_FALSE(QFile::exists(stored("Corvelle.bin")));
    // The path must be cleared along with the file, since the script's steps are chosen by which
    // paths are set.
    EXPECT_TRUE(checker->overwritePath.isEmpty());
    EXPECT_EQ(checker->installerPath, stored("Setup.exe"));
    EXPECT_FALSE(course.ready.isEmpty());

    // Overwrite only, and it fails: the note, then no payload at all.
    info.installer = {};
    course = run(info);
    EXPECT_EQ(course.notes.size(), 1);
    // This text is for payloads that were listed but could not be used; the next course, whose
    // manifest lists none, has a text of its own.
    EXPECT_EQ(course.failed, QStringLiteral("没有可用的更新载荷"));

    course = run(UpdateInfo{});
    EXPECT_EQ(course.failed, QStringLiteral("清单里既没有覆盖载荷也没有安装包"));
}

TEST_F(DownloadTest, StoredNamesStayInTheFolderAndNeverCollide)
{
    struct Row {
        const char* name;
        const char* stored;
    };
    // Both kinds of slash separate folders, and the last part is kept. In it, each unsuitable
    // character becomes one underscore: the five between b and x give "a_b_____x_.zip", and two
    // Chinese characters give two underscores, not one per UTF-8 byte. A leading dash is replaced
    // too, so that no program can take the name for an option. Where no usable last part is left,
    // the name is "payload".
    const Row rows[] = {
        {"dir/sub/Setup.exe", "Setup.exe"},
        {"..\\..\\evil.exe", "evil.exe"},
        {"a b%'\"$(x).zip", "a_b_____x_.zip"},
        {"..", "payload"},
        {"", "payload"},
        {"-rf", "_rf"},
        {"名字.exe", "__.exe"},
        {"/etc/", "payload"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(update::storedFileName(QString::fromUtf8(row.name)), QString::fromLatin1(row.stored)) << row.name;

    const QByteArray other = "the installer";
    server.route("/a", {200, payloadBody});
    server.route("/b", {200, other});
    UpdateInfo info;
    // Both names reduce to Same.bin. The overwrite payload is stored first and keeps it; the
    // installer gets "-2" before the extension. The bodies differ, so the reads below would show
    // one file written over the other.
    info.overwrite = payload("/a", payloadBody, -1, {}, "x/Same.bin");
    info.installer = payload("/b", other, -1, {}, "Same.bin");
    const Course course = run(info);
    EXPECT_TRUE(course.failed.isEmpty()) << course.failed.toStdString();
    EXPECT_EQ(checker->overwritePath, stored("Same.bin"));
    EXPECT_EQ(checker->installerPath, stored("Same-2.bin"));
    EXPECT_EQ(readFile(checker->overwritePath), payloadBody);
    EXPECT_EQ(readFile(checker->installerPath), other);
}

TEST_F(DownloadTest, UpdateFolderMustBeOurOwnRealFolder)
{
    server.route("/Setup.exe", {200, payloadBody});
    UpdateInfo info;
    info.installer = payload("/Setup.exe", payloadBody);

    // A link planted where the folder goes is not followed: this user's own name is taken instead,
    // and when that is taken too, the course stops without writing through either link.
    const QString shared = update::downloadDir();
    // Both names are worked out before the first link is planted, because from then on
    // downloadDir() no longer returns the shared one.
    const QString perUser = shared + QLatin1Char('-') + QString::number(::geteuid());
    QTemporaryDir elsewhere;
    // The link leads to an existing folder that this user may write, so writing through it would
    // succeed if the checker did not look.
    ASSERT_TRUE(QFile::link(elsewhere.path(), shared));
    EXPECT_EQ(update::downloadDir(), perUser);
    Course course = run(info);
    EXPECT_TRUE(course.failed.isEmpty()) << course.failed.toStdString();
    EXPECT_EQ(checker->installerPath, perUser + QStringLiteral("/Setup.exe"));
    // Frees the per-user name, so that a link can take that place as well.
    QDir(perUser).removeRecursively();
    ASSERT_TRUE(QFile::link(elsewhere.path(), perUser));
    course = run(info);
    EXPECT_EQ(course.failed, QStringLiteral("无法写入临时文件: %1").arg(perUser + QStringLiteral("/Setup.exe")));
    // Covers both courses: neither the one that moved to the other name nor the one that stopped
    // may have left anything behind the links.
    EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // QFile::remove() deletes the links themselves and not the folder they lead to.
    QFile::remove(perUser);
    QFile::remove(shared);

    // A folder of ours left open to others is made private before use.
    ASSERT_TRUE(QDir().mkpath(update::downloadDir()));
    ::chmod(QFile::encodeName(update::downloadDir()).constData(), 0777);
    course = run(info);
    EXPECT_TRUE(course.failed.isEmpty()) << course.failed.toStdString();
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(update::downloadDir()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(DownloadTest, ArchiveEntriesAreCheckedBeforeUse)
{
    struct Row {
        const char* name;
        // An entry gives its name and data, then where needed the Unix mode, the number of the
        // host system and the DOS attributes.
        QList<ZipEntry> entries;
        const char* problem;  // empty: accepted
    };
    // The leading octal digits of a mode give the type, so 0120777 is a link with permissions
    // 0777, while 0100644 is a plain file and 040755 a folder. DOS attributes work by single bits:
    // 0x410 is a folder (0x10) that is also a reparse point (0x400), hence a link, while 0x23 is
    // merely a read-only, hidden file with the archive bit.
    const Row rows[] = {
        {"plain files and folders", {{"Corvelle", "x", 0100755}, {"lib/", {}, 040755}, {"lib/a.so", "y"}}, ""},
        {"absolute", {{"/etc/cron.d/x", "x"}}, "absolute"},
        {"drive letter", {{"C:/Windows/x.dll", "x"}}, "drive letter"},
        {"parent folder", {{"lib/../../x", "x"}}, "\"..\""},
        {"backslash", {{"..\\x.dll", "x"}}, "backslash"},
        {"link", {{"Corvelle", "/bin/sh", 0120777}}, "link"},
        // Unpackers read the mode bits whatever host the entry names.
        {"link made on VMS", {{"Corvelle", "/bin/sh", 0120777, 2}}, "link"},
        {"link made on Atari", {{"Corvelle", "/bin/sh", 0120777, 5}}, "link"},
        {"link made on BeOS", {{"Corvelle", "/bin/sh", 0120777, 16}}, "link"},
        {"link made on AtheOS", {{"Corvelle", "/bin/sh", 0120777, 30}}, "link"},
        {"link made on MS-DOS", {{"Corvelle", "/bin/sh", 0120777, 0}}, "link"},
        {"device made on BeOS", {{"dev", {}, 0020666, 16}}, "special"},
        {"named pipe made on Atari", {{"fifo", {}, 0010644, 5}}, "special"},
        {"socket made on Unix", {{"sock", {}, 0140755}}, "special"},
        {"Windows link", {{"lib", {}, 0, 11, 0x410}}, "link"},
        {"DOS volume label", {{"label", {}, 0, 0, 0x08}}, "special"},
        {"DOS device", {{"con", {}, 0, 0, 0x40}}, "special"},
        // Plain entries from other hosts: no mode bits, or a file's and a folder's.
        {"DOS file and folder", {{"a.dll", "x", 0, 0, 0x21}, {"lib/", {}, 0, 0, 0x10}}, ""},
        {"NTFS file, read-only and hidden", {{"a.dll", "x", 0, 11, 0x23}}, ""},
        {"BeOS file and folder", {{"a", "x", 0100644, 16}, {"d/", {}, 040755, 16}}, ""},
    };
    for (const Row& row : rows) {
        const QString path = privateFolder() + QStringLiteral("/check.zip");
        ASSERT_TRUE(writeFile(path, makeZip(row.entries)));
        const QString problem = update::checkZipEntries(path);
        // The accepted rows need their own branch, because contains() with an empty text is true
        // for whatever problem was reported.
        if (*row.problem == 0)
            EXPECT_TRUE(problem.isEmpty()) << row.name << ": " << problem.toStdString();
        else
            EXPECT_TRUE(problem.contains(QString::fromLatin1(row.problem)))
                << row.name << ": " << problem.toStdString();
    }
    const QString junk = privateFolder() + QStringLiteral("/junk.zip");
    ASSERT_TRUE(writeFile(junk, payloadBody));
    // A file that cannot be read as an archive must be reported, not taken for one without bad
    // entries.
    EXPECT_FALSE(update::checkZipEntries(junk).isEmpty());
    QByteArray cut = makeZip({{"a", "b"}});
    // The last 22 bytes are the end record of an archive without a comment. Keeping them and
    // dropping the 8 bytes before them leaves an archive that still looks complete at its end, but
    // whose directory is cut short.
    ASSERT_TRUE(writeFile(junk, cut.left(cut.size() - 30) + cut.right(22)));
    EXPECT_FALSE(update::checkZipEntries(junk).isEmpty());

    // An unsafe archive is dropped and the installer takes over.
    const QByteArray zip = makeZip({{"../outside", "x"}});
    const QByteArray installer = "installer";
    server.route("/Corvelle.ZIP", {200, zip});
    server.route("/Setup.exe", {200, installer});
    UpdateInfo info;
    info.overwrite = payload("/Corvelle.ZIP", zip);
    info.installer = payload("/Setup.exe", installer);
    const Course course = run(info);
    ASSERT_EQ(course.notes.size(), 1);
    EXPECT_TRUE(course.notes[0].contains(QStringLiteral("\"..\" in entry ../outside")))
        << course.notes[0].toStdString();
    EXPECT_FALSE(QFile::exists(stored("Corvelle.ZIP")));
    EXPECT_TRUE(checker->overwritePath.isEmpty());
    // value(0) gives an empty string if nothing was launched, and then the next check would pass
    // on an empty script; the ready text below shows that the course got through.
    const QByteArray script = readFile(course.launches.value(0));
    EXPECT_FALSE(script.contains("unzip")) << script.constData();
    EXPECT_FALSE(course.ready.isEmpty());
}

// A script that would need a program this system lacks is never started: the program stays, and
// the user gets the verified payload for a manual update instead of a restart that never comes.
TEST_F(DownloadTest, AProgramTheScriptNeedsIsMissingLeavesAManualUpdate)
{
    // A search path with everything the script runs except unzip.
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    // These paths need not exist: the list of programs follows from which paths are set and from
    // the extension.
    update::ScriptValues zipValues;
    zipValues.overwritePath = QStringLiteral("/x/Corvelle.zip");
    zipValues.installerPath = QStringLiteral("/x/Setup.exe");
    const QStringList absent = update::missingPrograms(update::shScriptPrograms(zipValues));
    if (!absent.isEmpty()) {
        GTEST_SKIP() << absent.join(' ').toStdString() << " not installed";
    }
    // The programs are looked up through the normal search path, so these links have to be made
    // before PATH is changed.
    for (const QString& program : update::shScriptPrograms(zipValues)) {
        if (program != QLatin1String("unzip")) {
            ASSERT_TRUE(QFile::link(QStandardPaths::findExecutable(program), bin.filePath(program)));
        }
    }
    const QByteArray zip = makeZip({{"Corvelle", "new", 0100755}});
    server.route("/Corvelle.zip", {200, zip});
    UpdateInfo info;
    info.overwrite = payload("/Corvelle.zip", zip);
    // PATH belongs to the whole process. It is put back straight after the course and before the
    // checks, so that later tests find their programs.
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));
    const Course course = run(info);
    qputenv("PATH", savedPath);

    EXPECT_TRUE(course.launches.isEmpty());
    EXPECT_TRUE(course.ready.isEmpty());
    EXPECT_EQ(course.failed, QStringLiteral("找不到更新脚本需要的程序: unzip。载荷已下载并校验通过, 可手动更新:\n") +
                                 stored("Corvelle.zip"));
    EXPECT_TRUE(readFile(stored("update-run.log")).contains("programs the script needs are missing: unzip"));
    EXPECT_EQ(readFile(stored("Corvelle.zip")), zip);
}

TEST(UpdateScriptPrograms, EachScriptNamesWhatItRuns)
{
    update::ScriptValues zip;
    zip.overwritePath = QStringLiteral("/x/Corvelle.ZIP");
    update::ScriptValues copy;
    copy.overwritePath = QStringLiteral("/x/Corvelle");
    copy.installerPath = QStringLiteral("/x/Setup.exe");
    update::ScriptValues none;
    struct Row {
        update::ScriptValues values;
        QStringList sh;
        QStringList cmd;
    };
    // The lists are compared in order as well as in content. Both payload kinds add rm; an archive
    // then adds unzip, and a plain file adds cp and chmod. The command script needs powershell for
    // either kind, and neither script needs extras when there is no payload.
    const QStringList shBase{"sh", "date", "sleep", "sha256sum", "cut"};
    const QStringList cmdBase{"cmd", "tasklist", "find", "ping"};
    for (const Row& row : {Row{zip, shBase + QStringList{"rm", "unzip"}, cmdBase + QStringList{"powershell"}},
                           Row{copy, shBase + QStringList{"rm", "cp", "chmod"}, cmdBase + QStringList{"powershell"}},
                           Row{none, shBase, cmdBase}}) {
        SCOPED_TRACE(row.values.overwritePath.toStdString());
        EXPECT_EQ(update::shScriptPrograms(row.values), row.sh);
        EXPECT_EQ(update::cmdScriptPrograms(row.values), row.cmd);
        // The unpacker and the copy run only where the script names them.
        const QByteArray text = update::composeShScript(row.values);
        // Works in both directions: a command in the script must be listed, and a listed one must
        // be in the script. section() cuts the search text to the program's name, so "cp -f" is
        // looked up as "cp".
        for (const char* word : {"unzip ", "cp -f"})
            EXPECT_EQ(text.contains(word), row.sh.contains(QString::fromLatin1(word).section(' ', 0, 0))) << word;
    }
    // This finder knows sh alone and returns an empty string for the rest, so the result does not
    // depend on what is installed here.
    const auto only = [](const QString& name) {
        return name == QLatin1String("sh") ? QStringLiteral("/bin/sh") : QString();
    };
    EXPECT_EQ(update::missingPrograms({"sh", "unzip", "cut"}, only), QStringList({"unzip", "cut"}));
}

TEST_F(DownloadTest, ScriptThatCannotStartOrAFolderWeCannotWriteLeavesAManualUpdate)
{
    server.route("/Setup.exe", {200, payloadBody});
    UpdateInfo info;
    info.installer = payload("/Setup.exe", payloadBody);

    // The launcher is called but answers that the start failed with error 8 and no process id. The
    // code must reach both the user's text and the log.
    Course course = run(info, update::transferTimeoutMs, {false, 8, 0});
    EXPECT_EQ(course.failed,
              QStringLiteral("提权启动更新失败 (错误码 8)。载荷已下载并校验通过, 可手动更新:\n") + stored("Setup.exe"));
    EXPECT_TRUE(readFile(stored("update-run.log")).contains("app: starting the update script FAILED, error=8\r\n"));

    // The install folder is gone (or not ours to write): nothing is started.
    installDir->remove();
    // QTemporaryDir still gives its path after remove(), so the checker gets a folder that no
    // longer exists. The launcher would report success this time; error 2 therefore comes from the
    // checker, which stops before calling it.
    course = run(info);
    EXPECT_TRUE(course.launches.isEmpty());
    EXPECT_TRUE(course.failed.startsWith(QStringLiteral("提权启动更新失败 (错误码 2)。")))
        << course.failed.toStdString();
    EXPECT_TRUE(readFile(stored("update-run.log")).contains("app: install dir not writable -> manual update\r\n"));
}
