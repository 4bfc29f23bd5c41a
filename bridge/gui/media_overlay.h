// The desktop's media overlay for the stream being received: an MPRIS 2 player on the session bus that
// shows the sender's title, artist and album and whether audio flows. It offers no transport control.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class MprisOverlay : public QObject {
    Q_OBJECT

public:
    // The overlay on the session bus, or null when there is no session bus or it refuses the object.
    static std::unique_ptr<MprisOverlay> create();
    ~MprisOverlay() override;

    void setPlaying(bool playing);
    void setTrack(const QString& title, const QString& artist, const QString& album);

    // The bus name in use: "org.mpris.MediaPlayer2.farlink", or that name with an instance suffix
    // when another player already holds it.
    QString busName() const { return busName_; }
    QString playbackStatus() const { return playing_ ? QStringLiteral("Playing") : QStringLiteral("Paused"); }
    QVariantMap metadata() const { return metadata_; }

private:
    MprisOverlay() = default;
    void signalChanged(const QVariantMap& changed);

    QString busName_;
    bool playing_ = false;
    bool statusSet_ = false;
    QVariantMap metadata_;
};
