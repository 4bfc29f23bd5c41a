// The updater's checker: one object serves one manifest check and, after a yes, the download,
// verification and install that follow. Everything runs on the GUI thread.
#pragma once

#include "update/update_platform.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QFile;
class QJsonArray;
class QJsonObject;
class QNetworkAccessManager;
class QNetworkReply;

// One installable file offered by the manifest.
struct UpdatePayload {
    QString name;
    QUrl url;
    qint64 size = 0;  // 0 or less: no size given
    QString sha256;   // lower-case hexadecimal

    bool usable() const { return !url.isEmpty() && !sha256.isEmpty(); }
};

// The answer of a successful check.
struct UpdateInfo {
    QString version;
    QString released;
    QString notes;
    UpdatePayload overwrite;
    UpdatePayload installer;
};
Q_DECLARE_METATYPE(UpdateInfo)

struct UpdateDownloadItem {
    bool isOverwrite = false;
    QString name;
    QUrl url;
    qint64 size = 0;
    QString sha256;
    QString localPath;
};

namespace update {
// The local version: compared with the manifest's, sent in the User-Agent, shown in the dialogs.
QString currentVersion();
// The manifest's platform entry this build takes.
QString platformKey();
// Caps and time-outs of every transfer.
inline constexpr int transferTimeoutMs = 30000;
inline constexpr qint64 manifestByteCap = 1 << 20;
// Only HTTPS with a host; plain HTTP only to a loopback host.
bool isAllowedUrl(const QUrl& url);
// The last path component of a manifest name, reduced to [A-Za-z0-9._-]; never empty, ".", "..".
QString storedFileName(const QString& manifestName);
// The temporary update folder: "qarn-update" under the per-user temp location, or
// "qarn-update-<uid>" when something not ours holds that name.
QString downloadDir();
}  // namespace update

QUrl manifestUrl();
int compareVersions(const QString& a, const QString& b);
bool parsePlatformFiles(const QJsonArray& files, const QString& platformKey, UpdateInfo& info);
bool parsePayload(const QJsonObject& object, UpdatePayload& payload);
// One line of the install step's run log (the script appends its own); skipped when it cannot be opened.
void appendRunLog(const QString& logPath, const QString& text);

class UpdateChecker : public QObject {
    Q_OBJECT
public:
    explicit UpdateChecker(QObject* parent = nullptr);
    ~UpdateChecker() override;

    void check();
    void startInstall(const UpdateInfo& info);
    void download(int index);
    void applyUpdate();

    QString overwritePath;
    QString installerPath;
    QList<UpdateDownloadItem> downloads;
    QNetworkAccessManager* network;

    // What the install step works on; the running program's own by default. Tests point them
    // elsewhere so that nothing touches the build tree or starts a script for real.
    QString installDir;  // empty: the running executable's folder
    QString exeName;     // empty: the running executable's file name
    std::function<update::ScriptLaunch(const QString& scriptPath, const QString& runLogPath, bool elevate)> launcher;
    int transferTimeout = update::transferTimeoutMs;

signals:
    void updateAvailable(const UpdateInfo& info);
    void readyToRestart(const QString& note);
    void statusNote(const QString& note);
    void alreadyLatest(const QString& localVersion, const QString& remoteVersion);
    void checkFailed(const QString& reason);
    void progress(qint64 done, qint64 total);
    void installFailed(const QString& reason);

private:
    struct Transfer;

    QNetworkReply* get(const QUrl& url, bool withUserAgent);
    void onManifestFinished(QNetworkReply* reply);
    void writeChunk();
    void relayProgress(qint64 done, qint64 total);
    void onDownloadFinished();
    QString verify(const UpdateDownloadItem& item, const QString& localPath) const;
    void rejectPayload(int index, const QString& failure);
    QString localNameFor(int index) const;
    bool dropUnsafeArchive();

    std::unique_ptr<Transfer> active;
};
