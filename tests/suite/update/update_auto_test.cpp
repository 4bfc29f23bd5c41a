// Auto mode (QARN_UPDATE_AUTO set for this program): no question, no restart notice.
#include "update_test_support.h"

#include "seams/dialogs.h"
#include "update/update_ui.h"

#include <QWidget>

using namespace updatetest;

// Runs the whole update path against a loopback server: manifest, download, launch, quit. Hooks
// and a replaced launcher count the last two steps, so no installer starts and the test process
// stays alive.
TEST(UpdateAutoMode, DownloadsWithoutAskingAndQuitsWithoutANotice)
{
    app();
    ASSERT_TRUE(updateAutoMode());
    TestServer server;
    const QByteArray body = "the installer";
    server.route("/Setup.exe", {200, body, "application/octet-stream"});
    // 6.78 is newer than the running version, and the digest is computed from the served body so
    // that the download verifies.
    server.route("/m.json", {200, "{\"version\":\"6.78\",\"files\":[{\"platform\":\"" + update::platformKey().toUtf8() +
                                      "\",\"url\":\"" + server.url("/Setup.exe").toUtf8() + "\",\"sha256\":\"" +
                                      sha256Hex(body).toLatin1() + "\"}]}"});
    qputenv("QARN_UPDATE_URL", server.url("/m.json").toUtf8());
    int quits = 0;
    setUpdateUiHooks({[](const QUrl&) {}, [&] { ++quits; }});
    ScriptedDialogs boxes;
    QWidget parent;
    QTemporaryDir installDir;
    int launches = 0;
    checkForUpdates(&parent, true);
    UpdateChecker* checker = parent.findChild<UpdateChecker*>();
    ASSERT_TRUE(checker);
    // These members are replaced before waitFor() runs the event loop and lets the update proceed.
    checker->installDir = installDir.path();
    checker->exeName = QStringLiteral("Corvelle");
    checker->launcher = [&](const QString&, const QString&, bool) {
        ++launches;
        return update::ScriptLaunch{true, 0, 5};
    };
    testing::internal::CaptureStderr();
    EXPECT_TRUE(waitFor([&] { return quits > 0; }, 60000));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(launches, 1);
    EXPECT_TRUE(boxes.asked.isEmpty());
    EXPECT_NE(log.find("[update] auto mode: skip confirm, starting download\n"), std::string::npos) << log;
    // The hook holds a reference to the local quits, so it must be removed before the test
    // returns.
    setUpdateUiHooks({});
}
