#include "update/update_checker.h"

#include "private_dir.h"
#include "update/update_checker_p.h"
#include "update/update_transfer.h"

#include <QCoreApplication>
#include <QDir>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>

#include <cmath>

#ifndef QARN_UPDATE_MANIFEST_URL
#define QARN_UPDATE_MANIFEST_URL ""
#endif

namespace update {

QString currentVersion()
{
    return QStringList{QString::number(6), QString::number(77), QString::number(14)}.join(QLatin1Char('.'));
}

QString platformKey()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("windows-x64");
#elif defined(Q_OS_LINUX) && defined(Q_PROCESSOR_X86_64)
    return QStringLiteral("linux-x64");
#elif defined(Q_OS_LINUX) && defined(Q_PROCESSOR_ARM_64)
    return QStringLiteral("linux-arm64");
#else
    return QStringLiteral("unsupported");
#endif
}

bool isAllowedUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme != QLatin1String("http"))
        return false;
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

QString storedFileName(const QString& manifestName)
{
    QString name = manifestName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.section(QLatin1Char('/'), -1);
    QString out;
    for (const QChar c : name) {
        const bool plain = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                           (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                           (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') ||
                           c == QLatin1Char('_') || c == QLatin1Char('-');
        out += plain ? c : QLatin1Char('_');
    }
    // A leading dash would read as an option to the tools the script runs; dots alone name folders.
    while (out.startsWith(QLatin1Char('-')))
        out[0] = QLatin1Char('_');
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
        out = QStringLiteral("payload");
    return out;
}

QString downloadDir()
{
    // With a temporary folder shared by all users, someone else may hold the name first (or plant
    // a link there): this user's own name is used instead.
    const QString shared =
        QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/qarn-update");
    return isForeignDir(shared.toUtf8().toStdString()) ? shared + QString::fromStdString(perUserDirSuffix()) : shared;
}

}  // namespace update

QUrl manifestUrl()
{
    const QByteArray fromEnv = qgetenv("QARN_UPDATE_URL");
    if (!fromEnv.isEmpty())
        return QUrl(QString::fromUtf8(fromEnv), QUrl::TolerantMode);
    return QUrl(QString::fromUtf8(QARN_UPDATE_MANIFEST_URL), QUrl::TolerantMode);
}

int compareVersions(const QString& a, const QString& b)
{
    const QStringList left = a.split(QLatin1Char('.'));
    const QStringList right = b.split(QLatin1Char('.'));
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        long long x = i < left.size() ? left[i].toLongLong(&ok, 10) : 0;
        if (!ok)
            x = 0;
        long long y = i < right.size() ? right[i].toLongLong(&ok, 10) : 0;
        if (!ok)
            y = 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool parsePayload(const QJsonObject& object, UpdatePayload& payload)
{
    payload.name = object.value(QLatin1String("name")).toString();
    payload.url = QUrl(object.value(QLatin1String("url")).toString(), QUrl::TolerantMode);
    // A size beyond the 64-bit range (or not a number at all) gives no size check rather than
    // an undefined conversion.
    const double size = object.value(QLatin1String("size")).toDouble(0.0);
    payload.size = std::isfinite(size) && size > -9.2e18 && size < 9.2e18 ? qint64(size) : 0;
    payload.sha256 = object.value(QLatin1String("sha256")).toString().toLower();
    return !payload.url.isEmpty() && !payload.sha256.isEmpty();
}

bool parsePlatformFiles(const QJsonArray& files, const QString& platformKey, UpdateInfo& info)
{
    for (const QJsonValue& value : files) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QLatin1String("platform")).toString() != platformKey)
            continue;
        bool any = false;
        const bool hasOverwrite = entry.contains(QLatin1String("overwrite"));
        const bool hasInstaller = entry.contains(QLatin1String("installer"));
        if (hasOverwrite)
            any = parsePayload(entry.value(QLatin1String("overwrite")).toObject(), info.overwrite) || any;
        if (hasInstaller)
            any = parsePayload(entry.value(QLatin1String("installer")).toObject(), info.installer) || any;
        if (!hasOverwrite && !hasInstaller)
            any = parsePayload(entry, info.installer);
        return any;
    }
    return false;
}

UpdateChecker::UpdateChecker(QObject* parent) : QObject(parent), network(new QNetworkAccessManager(this))
{
    qRegisterMetaType<UpdateInfo>();
    launcher = update::launchScript;
}

QNetworkReply* UpdateChecker::get(const QUrl& url, bool withUserAgent)
{
    QNetworkRequest request(url);
    // Redirects are checked one by one against the same rule as the first address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(transferTimeout);
    if (withUserAgent)
        request.setHeader(QNetworkRequest::UserAgentHeader,
                          QStringLiteral("QarnUpdater/1.0 (") + update::currentVersion() + QLatin1Char(')'));
    QNetworkReply* reply = network->get(request);
    update::guardRedirects(reply, url);
    return reply;
}

void UpdateChecker::check()
{
    const QUrl url = manifestUrl();
    const QString refused = update::refusalFor(url);
    if (!refused.isEmpty()) {
        // Reported from the event loop like any other answer, after the caller has connected.
        QMetaObject::invokeMethod(
            this, [this, refused] { emit checkFailed(tr("无法获取更新清单: %1").arg(refused)); }, Qt::QueuedConnection);
        return;
    }
    QNetworkReply* reply = get(url, true);
    update::capBody(reply, update::manifestByteCap);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onManifestFinished(reply); });
}

void UpdateChecker::onManifestFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (!update::transferRefusal(reply).isEmpty() || reply->error() != QNetworkReply::NoError) {
        emit checkFailed(tr("无法获取更新清单: %1").arg(update::transferFailure(reply, transferTimeout)));
        return;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        emit checkFailed(tr("更新清单格式不对 (%1)").arg(parseError.errorString()));
        return;
    }
    const QJsonObject root = document.object();
    const QJsonValue latest = root.value(QLatin1String("latest"));
    const QJsonObject release = latest.isObject() && !latest.toObject().isEmpty() ? latest.toObject() : root;
    const QString version = release.value(QLatin1String("version")).toString();
    if (version.isEmpty()) {
        emit checkFailed(tr("更新清单里没有版本号"));
        return;
    }
    if (compareVersions(update::currentVersion(), version) >= 0) {
        emit alreadyLatest(update::currentVersion(), version);
        return;
    }
    UpdateInfo info;
    info.version = version;
    info.released = release.value(QLatin1String("released")).toString();
    info.notes = release.value(QLatin1String("notes")).toString();
    const bool found = parsePlatformFiles(release.value(QLatin1String("files")).toArray(), update::platformKey(), info);
    if (!found || (!info.overwrite.usable() && !info.installer.usable())) {
        emit checkFailed(tr("清单里没有适用于本机 (%1) 的更新载荷").arg(update::platformKey()));
        return;
    }
    emit updateAvailable(info);
}
