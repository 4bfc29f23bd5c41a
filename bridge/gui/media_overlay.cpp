/*
 * Publishes one object on the session bus and answers property reads through two adaptors, one for
 * the player's identity and one for its playback state. create() hands out an overlay once both
 * the object path and a bus name are held. From then on setPlaying and setTrack store the new
 * state in the overlay, where the player adaptor reads it on request, and send a change signal so
 * that listeners need not poll.
 */
#include "media_overlay.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>

namespace {

const char kObjectPath[] = "/org/mpris/MediaPlayer2";
const char kPlayerInterface[] = "org.mpris.MediaPlayer2.Player";
const char kBaseName[] = "org.mpris.MediaPlayer2.farlink";
// The one track's id: a path of the program's own, as paths under /org/mpris/ are reserved.
const char kTrackPath[] = "/org/qarn/Farlink/track";

// The player's identity; it can neither raise a window nor quit through the bus.
class RootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ no)
    Q_PROPERTY(bool CanRaise READ no)
    Q_PROPERTY(bool HasTrackList READ no)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QStringList SupportedUriSchemes READ none)
    Q_PROPERTY(QStringList SupportedMimeTypes READ none)

public:
    explicit RootAdaptor(QObject* parent) : QDBusAbstractAdaptor(parent) {}
    bool no() const { return false; }
    QString identity() const { return QStringLiteral("Farlink"); }
    QStringList none() const { return {}; }

public slots:
    void Raise() {}
    void Quit() {}
};

// What is playing; every control is off, and the methods do nothing, since the receiver has no
// transport of its own.
class PlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Rate READ one)
    Q_PROPERTY(double MinimumRate READ one)
    Q_PROPERTY(double MaximumRate READ one)
    Q_PROPERTY(double Volume READ one)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanGoNext READ no)
    Q_PROPERTY(bool CanGoPrevious READ no)
    Q_PROPERTY(bool CanPlay READ no)
    Q_PROPERTY(bool CanPause READ no)
    Q_PROPERTY(bool CanSeek READ no)
    Q_PROPERTY(bool CanControl READ no)

public:
    // The overlay is the QObject parent as well as the data source, so it deletes this adaptor and
    // overlay_ cannot dangle.
    explicit PlayerAdaptor(MprisOverlay* overlay) : QDBusAbstractAdaptor(overlay), overlay_(overlay) {}
    QString playbackStatus() const { return overlay_->playbackStatus(); }
    QVariantMap metadata() const { return overlay_->metadata(); }
    double one() const { return 1.0; }
    qlonglong position() const { return 0; }
    bool no() const { return false; }

public slots:
    void Next() {}
    void Previous() {}
    void Pause() {}
    void PlayPause() {}
    void Stop() {}
    void Play() {}
    void Seek(qlonglong) {}
    void SetPosition(const QDBusObjectPath&, qlonglong) {}
    void OpenUri(const QString&) {}

private:
    MprisOverlay* overlay_;
};

}  // namespace

std::unique_ptr<MprisOverlay> MprisOverlay::create()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return nullptr;
    std::unique_ptr<MprisOverlay> overlay(new MprisOverlay);
    // The adaptors belong to the overlay as its children. registerObject exports adaptors by
    // default, which is how their interfaces reach the bus.
    new RootAdaptor(overlay.get());
    new PlayerAdaptor(overlay.get());
    if (!bus.registerObject(QLatin1String(kObjectPath), overlay.get()))
        return nullptr;
    const QString base = QLatin1String(kBaseName);
    const QString instance = base + QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
    // The plain name is tried first. If it is taken, process 4321 asks for
    // "org.mpris.MediaPlayer2.farlink.instance4321" instead, and the name obtained is kept for the
    // destructor to release.
    for (const QString& name : {base, instance}) {
        if (bus.registerService(name)) {
            overlay->busName_ = name;
            return overlay;
        }
    }
    bus.unregisterObject(QLatin1String(kObjectPath));
    return nullptr;
}

MprisOverlay::~MprisOverlay()
{
    // The session connection is shared by the whole process and outlives this object, so the name
    // has to be given back explicitly.
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(busName_);
    bus.unregisterObject(QLatin1String(kObjectPath));
}

void MprisOverlay::signalChanged(const QVariantMap& changed)
{
    // Qt does not send PropertiesChanged for adaptor properties by itself, so the signal is built
    // by hand. Its arguments are the interface, the changed values and the invalidated names; the
    // last list is empty because the new values travel along.
    QDBusMessage message =
        QDBusMessage::createSignal(QLatin1String(kObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    message << QLatin1String(kPlayerInterface) << changed << QStringList();
    QDBusConnection::sessionBus().send(message);
}

void MprisOverlay::setPlaying(bool playing)
{
    // playing_ starts out false, so without statusSet_ a first setPlaying(false) would look like a
    // repeat and "Paused" would not be announced.
    if (statusSet_ && playing == playing_)
        return;
    statusSet_ = true;
    // Must be stored before the signal is built, since playbackStatus() reads it.
    playing_ = playing;
    signalChanged({{QStringLiteral("PlaybackStatus"), playbackStatus()}});
}

void MprisOverlay::setTrack(const QString& title, const QString& artist, const QString& album)
{
    QVariantMap map;
    // MPRIS wants the track id as a D-Bus object path, not a string, hence the wrapped type.
    map.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(QLatin1String(kTrackPath))));
    map.insert(QStringLiteral("xesam:title"), title);
    // The artist field is a list of strings; an empty artist gives an empty list, not a list
    // holding one blank name.
    map.insert(QStringLiteral("xesam:artist"), artist.isEmpty() ? QStringList() : QStringList{artist});
    map.insert(QStringLiteral("xesam:album"), album);
    metadata_ = map;
    signalChanged({{QStringLiteral("Metadata"), metadata_}});
}

#include "media_overlay.moc"
