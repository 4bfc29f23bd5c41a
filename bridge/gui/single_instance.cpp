#include "single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QWidget>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

const char kChannel[] = "qarn-output-bridge-v1";

QString lockPathFor(const QString& name)
{
    // A socket path gets its lock beside it; a bare name goes to the temporary folder.
    if (QDir::isAbsolutePath(name))
        return name + QStringLiteral(".lock");
    return QDir(QDir::tempPath()).filePath(name + QStringLiteral(".lock"));
}

}  // namespace

QString singleInstanceName()
{
#ifdef _WIN32
    return QStringLiteral("%1-%2").arg(QLatin1String(kChannel), qEnvironmentVariable("USERNAME"));
#else
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).ownerId() == uint(getuid()))
        return QDir(runtime).filePath(QLatin1String(kChannel));
    return QStringLiteral("%1-%2").arg(QLatin1String(kChannel)).arg(getuid());
#endif
}

InstanceProbe askRunningInstance(const QString& name)
{
    QLocalSocket socket;
    socket.connectToServer(name, QIODevice::ReadWrite);
    if (!socket.waitForConnected(300)) {
        const QLocalSocket::LocalSocketError error = socket.error();
        if (error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError)
            return InstanceProbe::NobodyThere;
        return InstanceProbe::NoAnswer;
    }
    socket.write("show\n", 5);
    socket.flush();
    // The running instance may have read the request and hung up already: waiting is only for bytes
    // still on their way over a live connection.
    if (socket.state() == QLocalSocket::ConnectedState && socket.bytesToWrite() > 0)
        socket.waitForBytesWritten(300);
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.disconnectFromServer();
    return InstanceProbe::Forwarded;
}

InstanceClaim::InstanceClaim(const QString& name) : lockFile(lockPathFor(name))
{
    // A lock whose owner died is stale at once (the owner's process id is checked), not after a delay.
    lockFile.setStaleLockTime(0);
}

bool InstanceClaim::tryClaim()
{
    if (!holding)
        holding = lockFile.tryLock(0);
    return holding;
}

bool listenForInstances(QLocalServer& server, const QString& name, InstanceProbe probe)
{
    // Listening with access options binds elsewhere and renames into place, which would replace a live
    // entry just as well as a stale one: after a time-out nothing is touched.
    if (probe == InstanceProbe::NoAnswer)
        return false;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    if (probe == InstanceProbe::NobodyThere)
        QLocalServer::removeServer(name);
    return server.listen(name);
}

void raiseWindowOnRequest(QLocalServer& server, QWidget& window)
{
    QObject::connect(&server, &QLocalServer::newConnection, &window, [&server, &window] {
        while (QLocalSocket* client = server.nextPendingConnection()) {
            client->disconnectFromServer();
            client->deleteLater();
        }
        window.showNormal();
        window.raise();
        window.activateWindow();
    });
}
