// The update dialogs through the dialog seam: what each outcome shows, silent and manual checks,
// the question's three answers, the download course up to the restart, and the start-up check.
#include "update_test_support.h"

#include "app/mainwindow.h"
#include "app/startup.h"
#include "seams/dialogs.h"
#include "update/update_ui.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QWidget>

using namespace updatetest;

namespace {

// Each test scripts the server and the dialog answers, runs one or more checks through check(),
// then reads boxes.asked, opened and quits. These records build up over all checks of one test and
// start empty in the next, as every test gets a new fixture.
class UpdateUiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        // Removes downloads left by an earlier test of the same process, so that no test starts
        // from them.
        QDir(update::downloadDir()).removeRecursively();
        parent = std::make_unique<QWidget>();
        // Opening a page and quitting are only recorded. Both lambdas capture this fixture, so
        // TearDown() must remove them before it is destroyed.
        setUpdateUiHooks({[this](const QUrl& url) { opened.append(url); }, [this] { ++quits; }});
    }
    void TearDown() override
    {
        setUpdateUiHooks({});
        // The variable belongs to the process; left in place, it would hand the next test the
        // address of a server that is gone.
        qunsetenv("QARN_UPDATE_URL");
    }

    // Starts a check against the server's manifest; the checker is handed to `prepare` before it answers.
    void check(const QByteArray& manifest, bool silent, const std::function<void(UpdateChecker*)>& prepare = {})
    {
        server.route("/m.json", {200, manifest});
        // Has to be set before the check starts, since this is how the check learns the address of
        // the test server.
        qputenv("QARN_UPDATE_URL", server.url("/m.json").toUtf8());
        checkForUpdates(parent.get(), silent);
        // The checker is found as a child of the parent widget. The QPointer turns null when it is
        // deleted, and the wait below relies on that.
        QPointer<UpdateChecker> checker = parent->findChild<UpdateChecker*>();
        // A failed ASSERT leaves only this helper; the calling test goes on with its own
        // expectations.
        ASSERT_TRUE(checker);
        // The event loop has not run since the check began, so the changes made here are in place
        // before any reply is handled.
        if (prepare)
            prepare(checker);
        // The course is over when the checker is gone or the program was asked to quit.
        EXPECT_TRUE(waitFor([&] { return !checker || quits > 0; }, 60000));
    }

    // A manifest for version 6.78, newer than the local 6.77.14. The extra text is pasted after
    // the version and must begin with a comma: ",\"notes\":\"n\"" adds one field. files must be a
    // complete JSON array.
    QByteArray newer(const QByteArray& extra, const QByteArray& files = "[]") const
    {
        return "{\"latest\":{\"version\":\"6.78\"" + extra + ",\"files\":" + files + "}}";
    }

    // Serves the body and returns a files array whose entry matches this platform, the served
    // address and the body's digest. The digest is fixed here: routing the same path again later
    // changes the answer but not the manifest.
    QByteArray installerFiles(const QByteArray& body, const QByteArray& path = "/Setup.exe")
    {
        server.route(path, {200, body, "application/octet-stream"});
        return "[{\"platform\":\"" + update::platformKey().toUtf8() + "\",\"installer\":{\"url\":\"" +
               server.url(path).toUtf8() + "\",\"sha256\":\"" + sha256Hex(body).toLatin1() + "\"}}]";
    }

    // Hidden dialogs are left out, because a closed one can remain a child until its deferred
    // deletion.
    int visibleProgressDialogs() const
    {
        int n = 0;
        for (QProgressDialog* d : parent->findChildren<QProgressDialog*>())
            n += d->isVisible() ? 1 : 0;
        return n;
    }

    // Its constructor calls app(), so the application object exists before the members below are
    // made.
    TestServer server;
    std::unique_ptr<QWidget> parent;
    ScriptedDialogs boxes;
    QList<QUrl> opened;
    int quits = 0;
};

}  // namespace

TEST_F(UpdateUiTest, UpToDateAndFailedChecks)
{
    // The log is the only trace of a silent check, so both outcomes are read from the captured
    // error output.
    testing::internal::CaptureStderr();
    check(R"({"version":"6.77.14"})", true);
    check("{broken", true);
    const std::string silentLog = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(boxes.asked.isEmpty());
    EXPECT_NE(silentLog.find("[update] already latest: local 6.77.14, remote 6.77.14\n"), std::string::npos)
        << silentLog;
    // Compared up to the opening bracket only; the detail after it is left open.
    EXPECT_NE(silentLog.find("[update] check failed: 更新清单格式不对 ("), std::string::npos) << silentLog;

    check(R"({"version":"6.77.14"})", false);
    check("{broken", false);
    // An ASSERT, because the lines below index both entries.
    ASSERT_EQ(boxes.asked.size(), 2);
    EXPECT_EQ(boxes.asked[0].icon, QMessageBox::Information);
    EXPECT_EQ(boxes.asked[0].title, QStringLiteral("检查更新"));
    EXPECT_EQ(boxes.asked[0].text, QStringLiteral("已是最新版本 (6.77.14)。服务器上的最新版本为 6.77.14。"));
    EXPECT_EQ(boxes.asked[1].icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes.asked[1].text.startsWith(QStringLiteral("检查更新失败：\n更新清单格式不对 (")))
        << boxes.asked[1].text.toStdString();
    // Gives the dialogs up to five seconds to go. The result is not used here, since the next line
    // reports a failure together with the count.
    waitFor([&] { return visibleProgressDialogs() == 0; }, 5000);
    EXPECT_EQ(visibleProgressDialogs(), 0);
}

TEST_F(UpdateUiTest, QuestionTextAndTheLaterAnswer)
{
    // Made once for both checks; the route stays in place between them.
    const QByteArray files = installerFiles("x");
    // A silent check still asks about a newer version.
    boxes.answerChoice(2);
    check(newer(",\"released\":\"2026-12-01\",\"notes\":\"<b>faster</b>\"", files), true);
    boxes.answerChoice(-1);
    check(newer("", files), false);
    ASSERT_EQ(boxes.asked.size(), 2);
    EXPECT_EQ(boxes.asked[0].kind, QStringLiteral("choice"));
    EXPECT_EQ(boxes.asked[0].title, QStringLiteral("发现新版本"));
    // The notes contain markup and are expected with their tags unchanged. The second question
    // below has neither a date nor notes, and those parts of the text disappear entirely.
    EXPECT_EQ(boxes.asked[0].text,
              QStringLiteral("发现新版本 6.78（当前 6.77.14）。\n发布日期：2026-12-01\n\n更新说明：<b>faster</b>"));
    // The order of the labels gives the numbers passed to answerChoice(): 0 downloads, 1 opens the
    // page, 2 is later. The -1 used above matches no label and is expected to act like later.
    EXPECT_EQ(boxes.asked[0].extra, QStringLiteral("下载并更新|打开下载页|稍后"));
    EXPECT_EQ(boxes.asked[1].text, QStringLiteral("发现新版本 6.78（当前 6.77.14）。"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(quits, 0);
}

TEST_F(UpdateUiTest, DownloadPageOpensOnlyWebAddresses)
{
    const QByteArray files = installerFiles("x");
    const struct {
        const char* notes;
        const char* opened;  // empty: nothing opened (this build has no change-log page)
    } rows[] = {
        {"https://updates.example/notes/6.78", "https://updates.example/notes/6.78"},
        {"http://updates.example/n", "http://updates.example/n"},
        {"Faster conversions.", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"https:///nohost", ""},
    };
    for (const auto& row : rows) {
        // The list would otherwise still hold the page of the row before, and the count of one
        // would fail.
        opened.clear();
        boxes.answerChoice(1);
        check(newer(",\"notes\":\"" + QByteArray(row.notes) + "\"", files), false);
        // Tests the first character: an empty expected string begins with its terminator and takes
        // the other branch.
        if (*row.opened) {
            ASSERT_EQ(opened.size(), 1) << row.notes;
            EXPECT_EQ(opened[0], QUrl(QString::fromLatin1(row.opened)));
        } else {
            EXPECT_TRUE(opened.isEmpty()) << row.notes;
        }
    }
}

TEST_F(UpdateUiTest, AcceptedUpdateRunsToTheRestart)
{
    QTemporaryDir installDir;
    QStringList launched;
    boxes.answerChoice(0);
    testing::internal::CaptureStderr();
    check(newer("", installerFiles("the installer")), true, [&](UpdateChecker* checker) {
        checker->installDir = installDir.path();
        checker->exeName = QStringLiteral("Corvelle");
        // Notes the script and reports success without running anything, so the course can reach
        // the restart step inside the test process.
        checker->launcher = [&](const QString& script, const QString&, bool) {
            launched.append(script);
            return update::ScriptLaunch{true, 0, 77};
        };
    });
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(launched.size(), 1);
    EXPECT_EQ(quits, 1);
    // The question comes first, then the notice before quitting.
    ASSERT_EQ(boxes.asked.size(), 2);
    EXPECT_EQ(boxes.asked[1].icon, QMessageBox::Information);
    EXPECT_EQ(boxes.asked[1].title, QStringLiteral("更新"));
    EXPECT_EQ(boxes.asked[1].text,
              QStringLiteral("更新已下载并校验通过。程序将退出, 由系统完成更新后自动重新启动。\n\n程序现在退出。"));
    EXPECT_NE(log.find("[update] new version available: 6.78 (local 6.77.14)\n"), std::string::npos) << log;
    EXPECT_NE(log.find("[update] ready to restart: "), std::string::npos) << log;
    EXPECT_EQ(visibleProgressDialogs(), 0);
}

TEST_F(UpdateUiTest, InstallFailureClosesTheDownloadDialogFirst)
{
    // Counts the visible progress dialogs at the moment a box is shown.
    struct Counting : ScriptedDialogs {
        // Called without a check for being set, and an empty std::function throws when called, so
        // it must be assigned before the first message box.
        std::function<void()> before;
        QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget* p, const QString& title,
                                            const QString& text, QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton) override
        {
            before();
            return ScriptedDialogs::message(icon, p, title, text, buttons, defaultButton);
        }
    } counting;
    // Starts at -1 so that a run without any message box cannot pass for one with zero visible
    // dialogs.
    int visibleAtTheBox = -1;
    counting.before = [&] { visibleAtTheBox = visibleProgressDialogs(); };
    const QByteArray files = installerFiles("the installer");
    // Replaces the answer installerFiles() has just set. The manifest still names this address, so
    // the check succeeds and only the download fails.
    server.route("/Setup.exe", {404, "gone"});
    // The answer is queued on counting rather than on boxes, as this later object is the one that
    // receives the dialogs during the test.
    counting.answerChoice(0);
    testing::internal::CaptureStderr();
    check(newer("", files), false);
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_EQ(counting.asked.size(), 2);
    EXPECT_EQ(counting.asked[1].icon, QMessageBox::Critical);
    EXPECT_EQ(counting.asked[1].title, QStringLiteral("更新失败"));
    EXPECT_TRUE(counting.asked[1].text.startsWith(QStringLiteral("下载失败: ")))
        << counting.asked[1].text.toStdString();
    EXPECT_EQ(visibleAtTheBox, 0);
    EXPECT_NE(log.find("[update] install failed: 下载失败: "), std::string::npos) << log;
    EXPECT_EQ(quits, 0);
}

TEST_F(UpdateUiTest, StartupCheckFollowsTheEnvironment)
{
    server.route("/m.json", {200, R"({"version":"6.77.14"})"});
    qputenv("QARN_UPDATE_URL", server.url("/m.json").toUtf8());
    qputenv("QARN_NO_UPDATE_CHECK", "1");
    checkForUpdatesOnStartup(parent.get());
    // Looked up at once, without running the loop: a disabled check must not even create a
    // checker.
    EXPECT_EQ(parent->findChild<UpdateChecker*>(), nullptr);
    EXPECT_TRUE(server.requests.isEmpty());

    // An empty value counts as not disabled, so the same call now starts a check.
    qputenv("QARN_NO_UPDATE_CHECK", "");
    testing::internal::CaptureStderr();
    checkForUpdatesOnStartup(parent.get());
    QPointer<UpdateChecker> checker = parent->findChild<UpdateChecker*>();
    ASSERT_TRUE(checker);
    // The start-up check is silent, so no progress dialog may appear while it is under way.
    EXPECT_EQ(visibleProgressDialogs(), 0);
    EXPECT_TRUE(waitFor([&] { return !checker; }));
    const std::string log = testing::internal::GetCapturedStderr();
    // Restores the process-wide default from privateFolder() for the tests that follow.
    qputenv("QARN_NO_UPDATE_CHECK", "1");
    // The single request belongs to the second call; the first was already shown to send none.
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_TRUE(boxes.asked.isEmpty());
    EXPECT_NE(log.find("[update] already latest"), std::string::npos) << log;
}

TEST_F(UpdateUiTest, StatusBarButtonStartsAManualCheck)
{
    // Refused before any request: no network, whatever address a build was configured with.
    qputenv("QARN_UPDATE_URL", "http://updates.example/m.json");
    MainWindow window;
    addStatusBarItems(window);
    QPushButton* button = nullptr;
    // Picks the button by its label and keeps the earlier match when a later button has another
    // text.
    for (QPushButton* b : window.statusBar()->findChildren<QPushButton*>())
        button = b->text() == QStringLiteral("检查更新…") ? b : button;
    ASSERT_NE(button, nullptr);
    // click() runs the connected slots before it returns, so the checker can be looked up straight
    // away, here as a child of the window.
    button->click();
    QPointer<UpdateChecker> checker = window.findChild<UpdateChecker*>();
    ASSERT_TRUE(checker);
    EXPECT_TRUE(waitFor([&] { return !checker; }));
    // One box for a failed check shows that the button starts a manual check; a silent one would
    // only write to the log.
    ASSERT_EQ(boxes.asked.size(), 1);
    EXPECT_EQ(boxes.asked[0].title, QStringLiteral("检查更新"));
    EXPECT_EQ(boxes.asked[0].text, QStringLiteral("检查更新失败：\n无法获取更新清单: 只接受 HTTPS 地址"));
}
