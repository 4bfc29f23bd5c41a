// The manifest check against a loopback server: the manifest's variants, the version rule, the
// address and redirect rules, HTTPS with a certificate authority of the test's own, caps and time-outs.
#include "update_test_support.h"

#include "update/update_transfer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>

using namespace updatetest;

namespace {

// What one run of the checker reported. The three signals are flattened into a kind and a text so
// that tables of rows can compare them, and info is filled only for "available".
struct Outcome {
    QString kind;  // "available", "latest", "failed", or empty when nothing came
    QString text;  // the failure reason, or "local remote"
    UpdateInfo info;
    // Counts signals instead of noting that one came, so a check that answers twice can be
    // noticed.
    int answers = 0;
};

// Runs one complete check and turns its signals into an Outcome. The address travels through the
// environment variable, which is set before the check and removed afterwards so that it does not
// leak into a later test. If nothing arrives within 60 seconds, kind stays empty and the caller's
// comparison fails.
Outcome runCheck(const QString& url, int timeoutMs = update::transferTimeoutMs)
{
    app();
    qputenv("QARN_UPDATE_URL", url.toUtf8());
    Outcome out;
    auto* checker = new UpdateChecker;
    checker->transferTimeout = timeoutMs;
    // The three handlers write to the local out by reference, which is why the checker is deleted
    // before this function returns.
    QObject::connect(checker, &UpdateChecker::updateAvailable, [&](const UpdateInfo& info) {
        out.kind = "available";
        out.info = info;
        ++out.answers;
    });
    QObject::connect(checker, &UpdateChecker::alreadyLatest, [&](const QString& local, const QString& remote) {
        out.kind = "latest";
        out.text = local + ' ' + remote;
        ++out.answers;
    });
    QObject::connect(checker, &UpdateChecker::checkFailed, [&](const QString& reason) {
        out.kind = "failed";
        out.text = reason;
        ++out.answers;
    });
    checker->check();
    waitFor([&] { return out.answers > 0; }, 60000);
    QCoreApplication::processEvents();  // a second answer would show up here
    delete checker;
    qunsetenv("QARN_UPDATE_URL");
    return out;
}

// Takes the text by value because replace() edits in place. It fills every @KEY@, so a manifest
// with two entries for this platform needs one call.
QByteArray withKey(QByteArray text) { return text.replace("@KEY@", update::platformKey().toUtf8()); }

// The upper-case letters at the start are deliberate: they let a test see that a digest is
// lower-cased when it is read.
const QByteArray sha = "ABCDEF0123456789abcdef0123456789abcdef0123456789abcdef0123456789";
// Must stay below sha, since globals in one file are initialised in the order they are defined.
const QByteArray shaLower = QByteArray(sha).toLower();

}  // namespace

TEST(UpdateVersion, ComparesTheFirstThreeNumbers)
{
    struct Row {
        const char* a;
        const char* b;
        int expected;
    };
    // Missing, empty and non-numeric parts count as 0. So "7" is 7.0.0, "1..3" equals 1.0.3, and
    // 6.77.14 beats both 6.77.x and 6.77.14-beta, because 14 is compared with 0. A fourth number
    // is ignored. The rows 14 against 9 and 10 against 9 would fail if the parts were compared as
    // strings.
    const Row rows[] = {
        {"6.77.14", "6.77.14", 0}, {"6.77.14", "6.77.14.1", 0},    {"6.77.14", "6.78", -1},  {"6.77.14", "6.77.x", 1},
        {"6.77.14", "7", -1},      {"6.77.14", "6.77.15", -1},     {"6.77.14", "6.77.9", 1}, {"1..3", "1.0.3", 0},
        {"", "0.0.0", 0},          {"6.77.14", "6.77.14-beta", 1}, {"10.0.0", "9.99.99", 1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(compareVersions(QString::fromUtf8(row.a), QString::fromUtf8(row.b)), row.expected)
            << row.a << " vs " << row.b;
    // The manifests and expected texts in these tests are written around this version, so raising
    // it means going through them too.
    EXPECT_EQ(update::currentVersion(), QStringLiteral("6.77.14"));
}

TEST(UpdateManifest, VariantsOverLoopback)
{
    struct Row {
        const char* name;
        QByteArray body;
        const char* kind;
        // Compared as a substring, and not at all when empty.
        QString text;  // part of the reason or "local remote"
    };
    const QString noPayload = QStringLiteral("清单里没有适用于本机 (%1) 的更新载荷").arg(update::platformKey());
    // A manifest with an equal version is "latest" even without a file list, while a newer one
    // without a usable payload for this platform is "failed". A payload is usable only with both
    // an address and a digest, which is why the row that splits the two between overwrite and
    // installer fails.
    const Row rows[] = {
        {"root release",
         withKey(
             R"({"version":"6.78","files":[{"platform":"@KEY@","installer":{"url":"https://h/i","sha256":"aa"}}]})"),
         "available",
         {}},
        {"empty latest falls back to root",
         withKey(
             R"({"latest":{},"version":"6.78.0","files":[{"platform":"@KEY@","url":"https://h/i","sha256":"aa"}]})"),
         "available",
         {}},
        {"four numbers, equal on three", R"({"latest":{"version":"6.77.14.1"}})", "latest", "6.77.14 6.77.14.1"},
        {"non-numeric third part", R"({"latest":{"version":"6.77.x"}})", "latest", "6.77.14 6.77.x"},
        {"no entry for this build",
         R"({"latest":{"version":"6.78","files":[{"platform":"other","url":"https://h/i","sha256":"aa"}]}})", "failed",
         noPayload},
        {"payloads lack url or digest",
         withKey(
             R"({"version":"6.78","files":[{"platform":"@KEY@","overwrite":{"url":"https://h/o"},"installer":{"sha256":"aa"}}]})"),
         "failed", noPayload},
        {"no files at all", R"({"version":"7"})", "failed", noPayload},
        {"not JSON", "{version", "failed", QStringLiteral("更新清单格式不对 (")},
        {"JSON but not an object", "[1,2]", "failed", QStringLiteral("更新清单格式不对 (no error occurred)")},
        {"no version", R"({"latest":{"released":"x"}})", "failed", QStringLiteral("更新清单里没有版本号")},
        {"version not a string", R"({"version":7})", "failed", QStringLiteral("更新清单里没有版本号")},
    };
    TestServer server;
    for (const Row& row : rows) {
        // The same path is routed again for each row, so the next check gets that row's body.
        server.route("/m.json", {200, row.body});
        const Outcome out = runCheck(server.url("/m.json"));
        EXPECT_EQ(out.kind, QString::fromLatin1(row.kind)) << row.name << ": " << out.text.toStdString();
        // One signal per check, for good and bad manifests alike.
        EXPECT_EQ(out.answers, 1) << row.name;
        if (!row.text.isEmpty()) {
            EXPECT_TRUE(out.text.contains(row.text)) << row.name << ": " << out.text.toStdString();
        }
    }
    ASSERT_FALSE(server.userAgents.isEmpty());
    EXPECT_EQ(server.userAgents.first(), QByteArray("QarnUpdater/1.0 (6.77.14)"));
}

TEST(UpdateManifest, PayloadFieldsAreRead)
{
    TestServer server;
    // The entry carries both payload kinds, and a second entry for the same platform follows,
    // whose installer must not replace the first. The digest of overwrite is the mixed-case one,
    // and the installer's size of 1e300 cannot fit a 64-bit integer.
    server.route(
        "/m.json",
        {200, withKey(R"({"latest":{"version":"6.80.1","released":"2026-12-01","notes":"fixes",
                   "files":[{"platform":"@KEY@","overwrite":{"name":"Corvelle.zip","url":"https://h/o.zip","size":123,
                   "sha256":")" +
                      sha + R"("},"installer":{"name":"dir/QarnSetup-6.80.exe","url":"https://h/s.exe","size":1e300,
                   "sha256":"bb"}},{"platform":"@KEY@","installer":{"url":"https://h/second","sha256":"cc"}}]}})")});
    const Outcome out = runCheck(server.url("/m.json"));
    ASSERT_EQ(out.kind, QStringLiteral("available")) << out.text.toStdString();
    EXPECT_EQ(out.info.version, QStringLiteral("6.80.1"));
    EXPECT_EQ(out.info.released, QStringLiteral("2026-12-01"));
    EXPECT_EQ(out.info.notes, QStringLiteral("fixes"));
    EXPECT_EQ(out.info.overwrite.name, QStringLiteral("Corvelle.zip"));
    EXPECT_EQ(out.info.overwrite.url, QUrl(QStringLiteral("https://h/o.zip")));
    EXPECT_EQ(out.info.overwrite.size, 123);
    EXPECT_EQ(out.info.overwrite.sha256, QString::fromLatin1(shaLower));
    // Only the first entry of this build is read; a size outside the 64-bit range counts as none.
    EXPECT_EQ(out.info.installer.url, QUrl(QStringLiteral("https://h/s.exe")));
    EXPECT_EQ(out.info.installer.size, 0);
}

// Calls the parsers directly, without a server. An entry that has its url and sha256 at its own
// level, with no overwrite or installer object, is read as the installer.
TEST(UpdateManifest, EntryWithoutSubObjectsIsTheInstaller)
{
    UpdateInfo info;
    const QJsonArray files =
        QJsonDocument::fromJson(R"([{"platform":"k","name":"S.exe","url":"https://h/s","size":-4,"sha256":"AB"}])")
            .array();
    EXPECT_TRUE(parsePlatformFiles(files, QStringLiteral("k"), info));
    EXPECT_FALSE(info.overwrite.usable());
    EXPECT_EQ(info.installer.name, QStringLiteral("S.exe"));
    // A negative size is passed on as it stands; only a number outside the integer range becomes
    // 0.
    EXPECT_EQ(info.installer.size, -4);
    EXPECT_EQ(info.installer.sha256, QStringLiteral("ab"));
    UpdatePayload payload;
    // Refused for want of a digest. The size is a string and not a JSON number, so it is not
    // converted to 12.
    EXPECT_FALSE(parsePayload(QJsonDocument::fromJson(R"({"url":"https://h/s","size":"12"})").object(), payload));
    EXPECT_EQ(payload.size, 0);
}

TEST(UpdateAddress, OnlyHttpsOrLoopbackHttp)
{
    struct Row {
        const char* url;
        bool allowed;
    };
    const Row rows[] = {
        {"https://updates.example/m.json", true},
        {"HTTPS://updates.example/m.json", true},
        {"http://127.0.0.1:8080/m.json", true},
        {"http://localhost/m.json", true},
        {"http://[::1]:9/m.json", true},
        {"http://127.8.9.10/x", true},
        {"http://updates.example/m.json", false},
        {"http://127.0.0.1.example/x", false},
        {"http://10.0.0.1/m.json", false},
        {"ftp://updates.example/m.json", false},
        {"file:///etc/passwd", false},
        {"https:///nohost", false},
        {"", false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(update::isAllowedUrl(QUrl(QString::fromLatin1(row.url))), row.allowed) << row.url;

    // The same rule seen through the checker, where a refused address becomes an ordinary failure
    // with its own text.
    const Outcome plain = runCheck(QStringLiteral("http://updates.example/m.json"));
    EXPECT_EQ(plain.kind, QStringLiteral("failed"));
    EXPECT_EQ(plain.text, QStringLiteral("无法获取更新清单: 只接受 HTTPS 地址"));
    // No address in the environment and none built in: the check fails without any request.
    const Outcome none = runCheck(QString());
    EXPECT_EQ(none.kind, QStringLiteral("failed"));
    EXPECT_EQ(none.text, QStringLiteral("无法获取更新清单: 没有配置更新地址"));
}

TEST(UpdateManifest, HttpErrorsStallsAndCaps)
{
    TestServer server;
    server.route("/stall", {200, R"({"version":"6.78"})", "application/json", {}, true, 5});
    // 2 << 20 is 2,097,152 spaces, placed after a complete JSON object. Trailing spaces are valid
    // JSON, so the size is the only thing wrong with the document.
    QByteArray big(2 << 20, ' ');
    big.prepend("{\"version\":\"6.78\"}");
    server.route("/big", {200, big});
    server.route("/big-unannounced", {200, big, "application/json", {}, false});
    server.route("/cut", {200, R"({"version":"6.78","files":[]})", "application/json", {}, true, -1, 10});

    const Outcome missing = runCheck(server.url("/missing"));
    EXPECT_EQ(missing.kind, QStringLiteral("failed"));
    // Only the opening of the reason is compared; the detail after it is left open.
    EXPECT_TRUE(missing.text.startsWith(QStringLiteral("无法获取更新清单: "))) << missing.text.toStdString();

    // A server that stops answering, after part of the body or before any answer at all, is said to
    // be silent: nobody cancelled anything.
    QTcpServer silent;
    // Listens on a port chosen by the system but never writes a byte, so a client connects and
    // then waits.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const QString silentUrl = QStringLiteral("http://127.0.0.1:%1/m.json").arg(silent.serverPort());
    for (const QString& url : {server.url("/stall"), silentUrl}) {
        // 1500 ms keeps the test short and reappears in the expected text as 1.5 seconds.
        const Outcome stalled = runCheck(url, 1500);
        EXPECT_EQ(stalled.kind, QStringLiteral("failed"));
        EXPECT_EQ(stalled.text, QStringLiteral("无法获取更新清单: 服务器在 1.5 秒内没有响应")) << url.toStdString();
    }

    for (const QByteArray& path : {QByteArray("/big"), QByteArray("/big-unannounced")}) {
        const Outcome capped = runCheck(server.url(path));
        EXPECT_EQ(capped.kind, QStringLiteral("failed")) << path.constData();
        // The text matters here: this manifest is newer and lists no files, so it would also end
        // as "failed" if it were read in full.
        EXPECT_TRUE(capped.text.contains(QStringLiteral("更新清单太大"))) << capped.text.toStdString();
    }

    const Outcome cut = runCheck(server.url("/cut"));
    EXPECT_EQ(cut.kind, QStringLiteral("failed"));
    EXPECT_TRUE(cut.text.startsWith(QStringLiteral("无法获取更新清单: "))) << cut.text.toStdString();
}

TEST(UpdateManifest, RedirectsFollowTheSameRule)
{
    TestServer server;
    server.route("/m.json", {200, R"({"version":"6.77.14"})"});
    server.route("/moved", {302, {}, "text/plain", server.url("/m.json").toUtf8()});
    server.route("/away", {302, {}, "text/plain", "http://192.0.2.1/m.json"});

    const Outcome followed = runCheck(server.url("/moved"));
    EXPECT_EQ(followed.kind, QStringLiteral("latest")) << followed.text.toStdString();

    // Remembers the count so that the second check can be measured by itself: it may add only the
    // request for /away, with no retry.
    const int before = int(server.requests.size());
    const Outcome refused = runCheck(server.url("/away"));
    EXPECT_EQ(refused.kind, QStringLiteral("failed"));
    EXPECT_EQ(refused.text, QStringLiteral("无法获取更新清单: 重定向到不安全的地址, 已拒绝"));
    EXPECT_EQ(server.requests.size(), before + 1);
}

TEST(UpdateManifest, HttpsWithATestAuthority)
{
    ThrowAwayCa ca;
    // Without the certificates there is nothing to test, so the test is skipped instead of failed.
    if (!ca.problem.isEmpty())
        GTEST_SKIP() << "no test certificate authority: " << ca.problem.toStdString();
    app();
    TestServer server(ca.server, ca.serverKey);
    TestServer plain;
    plain.route("/m.json", {200, R"({"version":"6.77.14"})"});
    server.route("/m.json", {200, R"({"version":"6.77.14"})"});
    server.route("/down", {302, {}, "text/plain", plain.url("/m.json").toUtf8()});

    // Unknown authority: refused, and never read.
    const Outcome untrusted = runCheck(server.url("/m.json"));
    EXPECT_EQ(untrusted.kind, QStringLiteral("failed"));
    EXPECT_TRUE(untrusted.text.startsWith(QStringLiteral("无法获取更新清单: "))) << untrusted.text.toStdString();

    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // Kept so that the default, which applies to the whole process, can be put back at the end.
    const QSslConfiguration original = config;
    config.addCaCertificate(ca.ca);
    // runCheck() offers no way to pass a TLS configuration, so the authority is added to the
    // default one. The same address that failed above must now succeed, which shows that the
    // unknown authority was the cause.
    QSslConfiguration::setDefaultConfiguration(config);
    const Outcome trusted = runCheck(server.url("/m.json"));
    EXPECT_EQ(trusted.kind, QStringLiteral("latest")) << trusted.text.toStdString();
    // From HTTPS down to plain HTTP is refused even towards loopback.
    const Outcome downgraded = runCheck(server.url("/down"));
    EXPECT_EQ(downgraded.kind, QStringLiteral("failed"));
    // The same plain address is acceptable when asked for directly, so it is the step down from
    // HTTPS that is refused.
    EXPECT_EQ(downgraded.text, QStringLiteral("无法获取更新清单: 重定向到不安全的地址, 已拒绝"));
    // The comparisons since the change use EXPECT, which does not leave the function on failure,
    // so this line is reached even when one of them fails. Otherwise later tests would go on
    // trusting the test authority.
    QSslConfiguration::setDefaultConfiguration(original);
}
