/*
 * Ties a refusal to the reply it concerns: the guards hook a reply's signals, store a reason on it
 * as a dynamic property and abort it, and transferFailure reads that reason back once the reply
 * has ended. refusalFor also judges redirect targets. No state is held outside the replies and
 * their connections.
 */
#include "update/update_transfer.h"

#include "update/update_checker.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QVariant>

#include <memory>

namespace update {

namespace {
const char* const refusalProperty = "qarnUpdateRefusal";
}

QString refusalFor(const QUrl& url)
{
    if (url.isEmpty())
        return QCoreApplication::translate("UpdateChecker", "没有配置更新地址");
    if (!isAllowedUrl(url))
        return QCoreApplication::translate("UpdateChecker", "只接受 HTTPS 地址");
    return {};
}

void refuseTransfer(QNetworkReply* reply, const QString& reason)
{
    // The first reason wins, so a later refusal of the same reply cannot replace it. It is stored
    // before abort(), because handlers of the finished signal may ask for it.
    if (reply->property(refusalProperty).toString().isEmpty())
        reply->setProperty(refusalProperty, reason);
    reply->abort();
}

QString transferRefusal(const QNetworkReply* reply) { return reply->property(refusalProperty).toString(); }

QString transferFailure(const QNetworkReply* reply, int timeoutMs)
{
    const QString refused = transferRefusal(reply);
    if (!refused.isEmpty())
        return refused;
    // Only the transfer time-out aborts a reply without a refusal of its own.
    if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError)
        return QCoreApplication::translate("UpdateChecker", "服务器在 %1 秒内没有响应")
            .arg(QString::number(timeoutMs / 1000.0, 'g', 3));
    return reply->errorString();
}

void guardRedirects(QNetworkReply* reply, const QUrl& first)
{
    // Holds the last accepted hop: a relative target such as /b is resolved against it, not
    // against the first address.
    auto current = std::make_shared<QUrl>(first);
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, current](const QUrl& target) {
        const QUrl next = current->resolved(target);
        const bool downgrade = current->scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
                               next.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0;
        if (downgrade || !refusalFor(next).isEmpty()) {
            refuseTransfer(reply, QCoreApplication::translate("UpdateChecker", "重定向到不安全的地址, 已拒绝"));
            return;
        }
        *current = next;
        // Under Qt's user-verified redirect policy the reply waits for this signal before it goes
        // on.
        emit reply->redirectAllowed();
    });
}

void capBody(QNetworkReply* reply, qint64 cap)
{
    // An unknown length arrives as a total of -1, so the received count is what stops such a body.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, cap](qint64 received, qint64 total) {
        if (received > cap || total > cap)
            refuseTransfer(reply, QCoreApplication::translate("UpdateChecker", "更新清单太大 (超过 %1 字节)").arg(cap));
    });
}

}  // namespace update
