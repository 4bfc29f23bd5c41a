// One Farlink per user: a second start hands over to the first and ends; stale entries do not block;
// two starts at the same moment give one window.
#include "event_wait.h"
#include "single_instance.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Runs the real program several times against one temporary runtime folder, and also calls the
// instance functions directly in this process. In the process tests start() launches a program,
// listening() tells when one of them accepts connections, and forwarded() checks that a later one
// handed over and ended normally. The processes of one test share runtime_ and so meet at the same
// socket, while each test gets a folder of its own. The application object is created once on
// first use, and waitFor runs its event loop.
QApplication& app()
{
    static QApplication* instance = [] {
        // Has to be set before the application is constructed, since the platform plugin is chosen
        // there.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv for as long as it lives, so they are
        // static and not locals of the lambda.
        static int argc = 1;
        static char name[] = "farlink_instance_test";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *instance;
}

// Processes events while it waits; process states and socket signals change only when events are
// delivered.
bool waitFor(const std::function<bool()>& done, int ms = 20000) { return testsupport::pumpUntil(done, ms); }

class FarlinkProcesses : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        ASSERT_TRUE(folder_.isValid());
        runtime_ = QDir(folder_.path()).filePath(QStringLiteral("run"));
        QDir().mkpath(runtime_);
        // A runtime directory is expected to belong to the user alone, which these permissions
        // (0700) provide.
        QFile::setPermissions(runtime_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // start() passes this path to its processes. The file is closed, and so written out, when
        // SetUp returns, before any process starts.
        QFile listing(QDir(folder_.path()).filePath(QStringLiteral("list.txt")));
        listing.open(QIODevice::WriteOnly);
        listing.write("=== output devices ===\n[default] default\n");
    }
    // The instance that holds the socket keeps running by itself, so it is killed and waited for
    // here, before the temporary folder is removed.
    void TearDown() override
    {
        for (auto& p : processes_) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }
    // Must be the name that singleInstanceName() builds from XDG_RUNTIME_DIR, which start() sets
    // to runtime_.
    QString socketPath() const { return QDir(runtime_).filePath(QStringLiteral("qarn-output-bridge-v1")); }

    QProcess* start()
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
        env.insert(QStringLiteral("QARN_SETTINGS_DIR"), QDir(folder_.path()).filePath(QStringLiteral("settings")));
        env.insert(QStringLiteral("TMPDIR"), folder_.path());
        env.insert(QStringLiteral("QARN_NO_UPDATE_CHECK"), QStringLiteral("1"));
        env.insert(QStringLiteral("QARN_PLAYER_PROBE_FIXTURE"),
                   QDir(folder_.path()).filePath(QStringLiteral("list.txt")));
        // Taken out so that values from the environment the tests run in do not reach the process.
        env.remove(QStringLiteral("QARN_BRIDGE_GUI_SELFTEST"));
        env.remove(QStringLiteral("QARN_LANG"));
        p->setProcessEnvironment(env);
        // Returns before the program is up. The state is then Starting and not NotRunning, so
        // callers have to wait for listening() or for the end.
        p->start(QStringLiteral(FARLINK_PATH), {});
        processes_.push_back(std::move(p));
        // processes_ keeps ownership. The pointer stays valid when the vector grows, because only
        // the unique_ptr moves.
        return processes_.back().get();
    }

    // A primary listens once a client can connect.
    bool listening() const
    {
        // A probe is a connection like any other, so the running instance also takes it as a
        // request to show its window.
        QLocalSocket probe;
        probe.connectToServer(socketPath());
        const bool ok = probe.waitForConnected(300);
        probe.abort();
        return ok;
    }

    // `output`, when given, receives what the process wrote to standard error.
    static bool forwarded(QProcess* p, QString* output = nullptr)
    {
        // Reading drains the channel, so a second call for the same process would no longer find
        // the line. Whoever needs the text as well passes output.
        const QString error = QString::fromUtf8(p->readAllStandardError());
        if (output)
            *output = error;
        return p->state() == QProcess::NotRunning && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0 &&
               error.contains(QStringLiteral("[bridge-gui] 已有实例在运行 —— 已叫到前台, 本次启动退出"));
    }

    // Declared first and therefore destroyed last, after the process objects.
    QTemporaryDir folder_;
    QString runtime_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

TEST_F(FarlinkProcesses, SecondStartHandsOverAndExitsZero)
{
    QProcess* first = start();
    ASSERT_TRUE(waitFor([&] { return listening(); })) << first->readAllStandardError().toStdString();
    // The mask picks read and write for others and read for the group; a result of 0 means none of
    // these is granted.
    EXPECT_EQ(QFileInfo(socketPath()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup), 0)
        << "user-only access";
    // Handing over says nothing but its own line: no socket warning about a connection the running
    // instance has closed already.
    for (int i = 0; i < 3; ++i) {
        QProcess* second = start();
        ASSERT_TRUE(waitFor([&] { return second->state() == QProcess::NotRunning; }));
        QString output;
        EXPECT_TRUE(forwarded(second, &output));
        EXPECT_FALSE(output.contains(QStringLiteral("QAbstractSocket"))) << output.toStdString();
        EXPECT_FALSE(output.contains(QStringLiteral("QLocalSocket"))) << output.toStdString();
    }
    EXPECT_EQ(first->state(), QProcess::Running);
    EXPECT_TRUE(listening());
}

TEST_F(FarlinkProcesses, EntriesOfACrashedInstanceDoNotBlockTheNextStart)
{
    QProcess* crashed = start();
    ASSERT_TRUE(waitFor([&] { return listening(); }));
    // The process gets no chance to clean up, unlike on a normal exit.
    crashed->kill();  // leaves its socket and its claim behind
    crashed->waitForFinished(5000);
    // Confirms the starting point: without the leftover file the next start would prove nothing
    // about stale entries.
    ASSERT_TRUE(QFileInfo::exists(socketPath()));

    QProcess* next = start();
    // The killed process has ended, so a successful connection can only come from the new one.
    ASSERT_TRUE(waitFor([&] { return listening(); })) << next->readAllStandardError().toStdString();
    EXPECT_EQ(next->state(), QProcess::Running);
    QProcess* third = start();
    ASSERT_TRUE(waitFor([&] { return third->state() == QProcess::NotRunning; }));
    EXPECT_TRUE(forwarded(third));
}

TEST_F(FarlinkProcesses, StartsAtTheSameMomentGiveOneWindow)
{
    QProcess* a = start();
    QProcess* b = start();
    QProcess* c = start();
    // Two of them hand over; one stays.
    ASSERT_TRUE(waitFor([&] {
        // Each comparison adds 1 when true. A process just launched counts as Starting, so it is
        // not taken for an ended one.
        int ended = 0;
        for (QProcess* p : {a, b, c})
            ended += p->state() == QProcess::NotRunning;
        return ended == 2;
    }));
    int handedOver = 0;
    int running = 0;
    for (QProcess* p : {a, b, c}) {
        if (p->state() == QProcess::Running)
            ++running;
        else
            handedOver += forwarded(p);
    }
    EXPECT_EQ(running, 1);
    EXPECT_EQ(handedOver, 2);
    QThread::msleep(300);
    EXPECT_EQ(int(a->state() == QProcess::Running) + int(b->state() == QProcess::Running) +
                  int(c->state() == QProcess::Running),
              1);
}

TEST(SingleInstance, ChannelNameIsPerUser)
{
    // The environment belongs to the whole test program, so the value is put back at the end; a
    // null value means it was unset, which differs from empty.
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    EXPECT_EQ(singleInstanceName(), QDir(runtime.path()).filePath(QStringLiteral("qarn-output-bridge-v1")));
    qunsetenv("XDG_RUNTIME_DIR");
    // Without a runtime directory the user id keeps users apart: id 1000 gives
    // "qarn-output-bridge-v1-1000".
    EXPECT_EQ(singleInstanceName(), QStringLiteral("qarn-output-bridge-v1-%1").arg(getuid()));
    // A directory that does not exist is treated like an unset variable.
    qputenv("XDG_RUNTIME_DIR", "/nonexistent-runtime");
    EXPECT_EQ(singleInstanceName(), QStringLiteral("qarn-output-bridge-v1-%1").arg(getuid()));
    if (saved.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", saved);
}

TEST(SingleInstance, AnyConnectionShowsTheWindowWithoutBeingRead)
{
    app();
    QTemporaryDir runtime;
    const QString name = QDir(runtime.path()).filePath(QStringLiteral("channel"));
    QWidget window;
    window.hide();
    QLocalServer server;
    ASSERT_TRUE(listenForInstances(server, name, InstanceProbe::NobodyThere));
    raiseWindowOnRequest(server, window);

    // Sends no data at all; the connection alone has to bring the window up.
    QLocalSocket silent;
    silent.connectToServer(name);
    ASSERT_TRUE(silent.waitForConnected(2000));
    ASSERT_TRUE(waitFor([&] { return window.isVisible(); }));
    window.showMinimized();
    // Client and server share this thread; waitFor below runs the events in which the server
    // reacts and the window is restored.
    EXPECT_EQ(askRunningInstance(name), InstanceProbe::Forwarded);
    ASSERT_TRUE(waitFor([&] { return !window.isMinimized(); }));
}

TEST(SingleInstance, StaleEntryIsRemovedOnlyWhenNobodyListens)
{
    app();
    QTemporaryDir runtime;
    const QString name = QDir(runtime.path()).filePath(QStringLiteral("channel"));
    // A socket file nobody listens on, as a crashed instance leaves it.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = name.toLocal8Bit();
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    // Binding creates the file, and closing the descriptor does not remove it. As listen() was not
    // called, a connection is refused.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    EXPECT_EQ(askRunningInstance(name), InstanceProbe::NobodyThere);
    {
        // After a time-out the owner may be alive but slow, so the entry stays and listening
        // fails. This has to come before the next attempt, which removes the file.
        QLocalServer kept;
        EXPECT_FALSE(listenForInstances(kept, name, InstanceProbe::NoAnswer)) << "not removed after a time-out";
    }
    QLocalServer server;
    EXPECT_TRUE(listenForInstances(server, name, InstanceProbe::NobodyThere));
    // A path with no file gives the same answer as a stale one.
    EXPECT_EQ(askRunningInstance(QDir(runtime.path()).filePath(QStringLiteral("none"))), InstanceProbe::NobodyThere);
}

}  // namespace
