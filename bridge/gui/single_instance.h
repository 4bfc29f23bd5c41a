// One Farlink window per user: a second start asks the running one, through a local socket, to come to
// the front and ends.
#pragma once

#include <QLocalSocket>
#include <QLockFile>
#include <QString>

#include <memory>

class QLocalServer;

// The channel's name for this user: a socket under XDG_RUNTIME_DIR on Linux (else a name carrying the
// user id), a pipe name carrying the user's name on Windows.
QString singleInstanceName();

enum class InstanceProbe {
    Forwarded,    // another instance answered and was asked to show itself
    NobodyThere,  // nothing listens under the name (no entry, or a stale one)
    NoAnswer,     // something is there but did not accept in time
};
// Connects (at most 300 ms) and, when connected, sends the request "show\n".
InstanceProbe askRunningInstance(const QString& name);

// The right to become the primary instance, held for the life of the process. Two starts at the same
// moment both find nobody listening; only the one holding the claim goes on to listen, the other waits
// for it to answer.
class InstanceClaim {
public:
    explicit InstanceClaim(const QString& name);
    bool tryClaim();
    bool held() const { return holding; }

private:
    QLockFile lockFile;
    bool holding = false;
};

// Listens under `name` (user-only access). A left-over entry is removed first only when `probe` said
// nobody listens there; after a time-out, which may be a live instance, it does not listen at all.
bool listenForInstances(QLocalServer& server, const QString& name, InstanceProbe probe);

class QWidget;
// Every connection to `server` is a request to show `window`: shown normally, raised and activated.
// The request's bytes are never read.
void raiseWindowOnRequest(QLocalServer& server, QWidget& window);
