// The download course: each payload streamed to a file of the private update folder and kept only
// when its digest and size match the manifest.
#include "update/update_checker.h"

#include "private_dir.h"
#include "update/update_checker_p.h"
#include "update/update_transfer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>

// Nothing is in flight when active is null, which holds between transfers and once
// onDownloadFinished has taken the record.
UpdateChecker::~UpdateChecker()
{
    if (active && active->reply) {
        // The reply is the network manager's child and goes with it; its signals must not reach a
        // half-destroyed checker.
        active->reply->disconnect(this);
        // abort() emits finished before it returns, so the disconnect has to come first.
        active->reply->abort();
    }
}

// Queues the overwrite payload before the installer and starts with index 0. From there the
// transfers' signals drive the run until applyUpdate takes over or installFailed ends it. The
// order matters: rejectPayload falls back by moving on to the next index.
void UpdateChecker::startInstall(const UpdateInfo& info)
{
    // Results of an earlier run must go, because applyUpdate takes a non-empty path for a verified
    // payload.
    downloads.clear();
    overwritePath.clear();
    installerPath.clear();
    if (info.overwrite.usable())
        downloads.append(
            {true, info.overwrite.name, info.overwrite.url, info.overwrite.size, info.overwrite.sha256, {}});
    if (info.installer.usable())
        downloads.append(
            {false, info.installer.name, info.installer.url, info.installer.size, info.installer.sha256, {}});
    if (downloads.isEmpty()) {
        emit installFailed(tr("清单里既没有覆盖载荷也没有安装包"));
        return;
    }
    download(0);
}

// Works out the file name from the queue alone, so the same index gives the same name. With stored
// names App.zip at 0 and app.zip at 1, index 1 becomes app-2.zip.
QString UpdateChecker::localNameFor(int index) const
{
    const auto stored = [this](int i) {
        const UpdateDownloadItem& item = downloads[i];
        return update::storedFileName(item.name.isEmpty() ? item.url.fileName() : item.name);
    };
    QString name = stored(index);
    // The overwrite payload keeps its name (it is copied under it); a later payload of the same
    // name gets a number before its suffix, so neither file replaces the other.
    for (int i = 0; i < index; ++i) {
        // The comparison ignores case because names that differ only in case are one file on
        // Windows file systems.
        if (stored(i).compare(name, Qt::CaseInsensitive) == 0) {
            const QFileInfo info(name);
            const QString suffix = info.suffix();
            name = info.completeBaseName() + QStringLiteral("-") + QString::number(index + 1) +
                   (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
            break;
        }
    }
    return name;
}

// Starts one transfer and returns; onDownloadFinished calls it again with the next index. An index
// past the end means that each payload was either verified or skipped, and applyUpdate sorts out
// which paths are set.
void UpdateChecker::download(int index)
{
    if (index >= downloads.size()) {
        applyUpdate();
        return;
    }
    const UpdateDownloadItem& item = downloads[index];
    const QString refused = update::refusalFor(item.url);
    if (!refused.isEmpty()) {
        rejectPayload(index, tr("下载失败: %1").arg(refused));
        return;
    }
    const QString dir = update::downloadDir();
    const QString localPath = dir + QLatin1Char('/') + localNameFor(index);
    auto file = std::make_unique<QFile>(localPath);
    // mkpath covers only the parent folders; the update folder itself is left to ensurePrivateDir.
    // Both this and the opening of the file come before the request, so an unwritable folder costs
    // no traffic.
    QDir().mkpath(QFileInfo(dir).absolutePath());
    if (!ensurePrivateDir(dir.toUtf8().toStdString()) || !file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // More than one item behind an overwrite means that an installer follows, so the run can
        // go on without this payload.
        if (item.isOverwrite && downloads.size() > 1) {
            download(index + 1);
            return;
        }
        emit installFailed(tr("无法写入临时文件: %1").arg(localPath));
        return;
    }
    // The slots connected below read active, so the record is filled in before they can run.
    active = std::make_unique<Transfer>();
    active->file = std::move(file);
    active->index = index;
    active->localPath = localPath;
    active->reply = get(item.url, false);
    connect(active->reply, &QNetworkReply::readyRead, this, &UpdateChecker::writeChunk);
    connect(active->reply, &QNetworkReply::downloadProgress, this, &UpdateChecker::relayProgress);
    connect(active->reply, &QNetworkReply::finished, this, &UpdateChecker::onDownloadFinished);
}

void UpdateChecker::writeChunk()
{
    if (!active || !active->reply || active->oversize || active->writeFailed)
        return;
    const QByteArray chunk = active->reply->readAll();
    // A size of 0 or less sets no limit. With 1000 announced and 990 received, a chunk of 20
    // brings the count to 1010 and is not written.
    const qint64 expected = downloads[active->index].size;
    active->received += chunk.size();
    if (expected > 0 && active->received > expected) {
        // More than the manifest announced: stop at once instead of filling the disk.
        active->oversize = true;
        // The flag is set before the reply is refused, so onDownloadFinished finds it even if it
        // runs during this call.
        update::refuseTransfer(active->reply, QString());
        return;
    }
    if (active->file->write(chunk) != chunk.size()) {
        active->writeFailed = true;
        update::refuseTransfer(active->reply, QString());
    }
}

void UpdateChecker::relayProgress(qint64 done, qint64 total)
{
    if (!active)
        return;
    // Qt reports a total of -1 when the server sends no length; the manifest's size stands in
    // then.
    emit progress(done, total > 0 ? total : downloads[active->index].size);
}

// Returns an empty string when the file is good, otherwise the message to show. It reads the
// closed file back from disk, so the digest covers what was really stored and not what came over
// the network.
QString UpdateChecker::verify(const UpdateDownloadItem& item, const QString& localPath) const
{
    QFile file(localPath);
    if (!file.open(QIODevice::ReadOnly))
        return tr("无法读取下载的文件: %1").arg(localPath);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return tr("计算校验和失败: %1").arg(localPath);
    const QString actual = QString::fromLatin1(hash.result().toHex());
    if (actual.compare(item.sha256, Qt::CaseInsensitive) != 0)
        return tr("校验和不匹配, 已丢弃 (期望 %1, 实际 %2)").arg(item.sha256.left(16), actual.left(16));
    if (item.size > 0 && item.size != file.size())
        return tr("下载文件大小不符 (期望 %1 字节, 实际 %2)").arg(item.size).arg(file.size());
    return {};
}

void UpdateChecker::onDownloadFinished()
{
    // Taking the record leaves active null, so a late signal finds nothing to work on and the next
    // download can set its own.
    std::unique_ptr<Transfer> done = std::move(active);
    if (!done)
        return;
    const int index = done->index;
    const UpdateDownloadItem item = downloads[index];
    if (!done->oversize && !done->writeFailed) {
        // Bytes may have arrived since the last readyRead; without this the end of the file could
        // be missing. They pass the same size and write checks as in writeChunk.
        const QByteArray rest = done->reply->readAll();
        done->received += rest.size();
        if (item.size > 0 && done->received > item.size)
            done->oversize = true;
        else if (done->file->write(rest) != rest.size())
            done->writeFailed = true;
    }
    // Buffered data may fail to reach the disk only now, so the result counts as a write failure
    // below.
    const bool flushed = done->file->flush();
    done->file->close();
    const QNetworkReply::NetworkError error = done->reply->error();
    const QString errorText = update::transferFailure(done->reply, transferTimeout);
    const QString refused = update::transferRefusal(done->reply);
    // This runs inside the reply's own signal, so the reply must outlive the call.
    done->reply->deleteLater();

    QString failure;
    // Oversize and write failures come first because they made the checker refuse the reply
    // itself; the resulting transfer error would hide the real cause.
    if (done->oversize)
        failure = tr("下载文件大小不符 (期望 %1 字节, 实际 %2)").arg(item.size).arg(done->received);
    else if (done->writeFailed || !flushed)
        failure = tr("无法写入临时文件: %1").arg(done->localPath);
    else if (!refused.isEmpty())
        failure = tr("下载失败: %1").arg(refused);
    else if (error != QNetworkReply::NoError)
        failure = tr("下载失败: %1").arg(errorText);
    else
        failure = verify(item, done->localPath);

    const QString localPath = done->localPath;
    done.reset();
    if (!failure.isEmpty()) {
        QFile::remove(localPath);
        rejectPayload(index, failure);
        return;
    }
    // applyUpdate later finds the payload's digest through this path, so it has to equal the one
    // stored as overwritePath or installerPath.
    downloads[index].localPath = localPath;
    (item.isOverwrite ? overwritePath : installerPath) = localPath;
    download(index + 1);
}

// A failed overwrite only causes a note and the next index. If nothing follows it, download
// reaches the end of the list and applyUpdate reports that no payload is left. A failed installer
// ends the run here.
void UpdateChecker::rejectPayload(int index, const QString& failure)
{
    if (downloads[index].isOverwrite) {
        emit statusNote(tr("覆盖载荷不可用 (%1)，改用安装包").arg(failure));
        download(index + 1);
        return;
    }
    emit installFailed(failure);
}
