// Rules every updater transfer follows: which addresses are fetched, which redirects are followed,
// how much of a body is taken. A refused transfer ends as a network error with a fixed reason.
#pragma once

#include <QString>
#include <QUrl>

class QNetworkReply;

namespace update {

// Empty when `url` may be fetched; otherwise the reason (no address at all, or not HTTPS).
QString refusalFor(const QUrl& url);

// Follows a redirect only to an address that passes refusalFor and never from HTTPS to HTTP;
// any other redirect aborts the reply.
void guardRedirects(QNetworkReply* reply, const QUrl& first);

// Aborts the reply as soon as its body (announced or received) exceeds `cap` bytes.
void capBody(QNetworkReply* reply, qint64 cap);

// Why the transfer was stopped by one of the rules above; empty when it was not.
QString transferRefusal(const QNetworkReply* reply);
// Stops a reply for a reason of the caller's own (kept for transferRefusal).
void refuseTransfer(QNetworkReply* reply, const QString& reason);

// Why a finished reply failed, for the user: the refusal when one of the rules stopped it; that
// the server stopped answering when the transfer time-out of `timeoutMs` ended it (the network
// layer calls that a cancelled operation, though nobody cancelled anything); else the network's
// own text.
QString transferFailure(const QNetworkReply* reply, int timeoutMs);

}  // namespace update
