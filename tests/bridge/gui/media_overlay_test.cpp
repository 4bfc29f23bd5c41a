// The media overlay on a private session bus (the ctest entry runs this program under
// dbus-run-session): what the window shows of the stream's metadata and when the display changes, as
// another client on the bus reads it.
#include "gui_test_support.h"

#include "media_overlay.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <gtest/gtest.h>

using namespace guitest;

namespace {

// A property as another client reads it.
QVariant readProperty(QDBusConnection bus, const QString& service, const QString& name)
{
    QDBusMessage get =
        QDBusMessage::createMethodCall(service, QStringLiteral("/org/mpris/MediaPlayer2"),
                                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << QStringLiteral("org.mpris.MediaPlayer2.Player") << name;
    QDBusPendingCall call = bus.asyncCall(get);
    EXPECT_TRUE(waitFor([&] { return call.isFinished(); }));
    QDBusPendingReply<QDBusVariant> reply = call;
    return reply.isValid() ? reply.value().variant() : QVariant();
}

class MediaOverlayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetStores();
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus (run under dbus-run-session)";
    }
};

TEST_F(MediaOverlayTest, OnlyANewTitleChangesTheDisplayAndTheStatusFollowsEveryTick)
{
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("listener"));
    auto w = makeWindow();

    // No title yet: the status is shown, the display stays empty.
    w->updateMediaControls("", "", "", true);
    ASSERT_NE(w->mediaControls, nullptr);
    const QString service = w->mediaControls->busName();
    EXPECT_EQ(service, QStringLiteral("org.mpris.MediaPlayer2.farlink"));
    EXPECT_TRUE(w->mediaControls->metadata().isEmpty());
    EXPECT_EQ(readProperty(other, service, QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"));

    w->updateMediaControls("Nocturne", "Ärtist", "Night LP", true);
    QVariantMap meta = w->mediaControls->metadata();
    EXPECT_EQ(meta.value("xesam:title").toString(), QStringLiteral("Nocturne"));
    EXPECT_EQ(meta.value("xesam:artist").toStringList(), QStringList{QStringLiteral("Ärtist")});
    EXPECT_EQ(meta.value("xesam:album").toString(), QStringLiteral("Night LP"));
    // The track id is a path of the program's own: /org/mpris/ is reserved.
    const QString trackId = meta.value("mpris:trackid").value<QDBusObjectPath>().path();
    EXPECT_FALSE(trackId.isEmpty());
    EXPECT_FALSE(trackId.startsWith(QStringLiteral("/org/mpris/"))) << trackId.toStdString();

    // The same title with another artist or album keeps what is shown.
    w->updateMediaControls("Nocturne", "Other", "Second LP", true);
    EXPECT_EQ(w->mediaControls->metadata().value("xesam:album").toString(), QStringLiteral("Night LP"));
    EXPECT_EQ(w->mediaControls->metadata().value("xesam:artist").toStringList(), QStringList{QStringLiteral("Ärtist")});

    // A tick without new frames is paused, the next one with frames playing again.
    w->updateMediaControls("Nocturne", "", "", false);
    EXPECT_EQ(readProperty(other, service, QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Paused"));
    w->updateMediaControls("Nocturne", "", "", true);
    EXPECT_EQ(w->mediaControls->playbackStatus(), QStringLiteral("Playing"));

    w->updateMediaControls("Aubade", "", "", true);
    meta = w->mediaControls->metadata();
    EXPECT_EQ(meta.value("xesam:title").toString(), QStringLiteral("Aubade"));
    EXPECT_FALSE(meta.contains("xesam:artist") && !meta.value("xesam:artist").toStringList().isEmpty());

    // A display only: nothing can be controlled.
    for (const char* name : {"CanControl", "CanPlay", "CanPause", "CanGoNext", "CanGoPrevious", "CanSeek"})
        EXPECT_EQ(readProperty(other, service, QString::fromLatin1(name)), QVariant(false)) << name;

    // Stopping shows paused; the window going away takes the player off the bus.
    w->updateMediaControls("Aubade", "", "", true);
    w->stopRx();
    EXPECT_EQ(w->mediaControls->playbackStatus(), QStringLiteral("Paused"));
    w.reset();
    EXPECT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered(service).value());
}

TEST_F(MediaOverlayTest, ATakenNameGetsAnInstanceSuffix)
{
    QDBusConnection other = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("holder"));
    ASSERT_TRUE(other.registerService(QStringLiteral("org.mpris.MediaPlayer2.farlink")));
    auto w = makeWindow();
    w->updateMediaControls("T", "", "", true);
    ASSERT_NE(w->mediaControls, nullptr);
    EXPECT_EQ(w->mediaControls->busName(),
              QStringLiteral("org.mpris.MediaPlayer2.farlink.instance%1").arg(QCoreApplication::applicationPid()));
    other.unregisterService(QStringLiteral("org.mpris.MediaPlayer2.farlink"));
}

}  // namespace
