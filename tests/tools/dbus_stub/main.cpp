// A stand-in for the desktop's side of the session bus in Farlink's tests:
//   qarn_dbus_stub --tray-host   a status-notifier watcher with a host, so that Qt offers a tray
//   qarn_dbus_stub --hold NAME   holds a bus name (a player that already took the overlay's name)
// Prints "ready" once the name is taken and runs until it is ended.
#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QStringList>

#include <cstdio>

namespace {

class WatcherAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ yes)
    Q_PROPERTY(int ProtocolVersion READ zero)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    explicit WatcherAdaptor(QObject* parent) : QDBusAbstractAdaptor(parent) {}
    bool yes() const { return true; }
    int zero() const { return 0; }
    QStringList items() const { return items_; }

public slots:
    void RegisterStatusNotifierItem(const QString& service) {
        items_ << service;
        std::printf("item %s\n", qUtf8Printable(service));
        std::fflush(stdout);
    }
    void RegisterStatusNotifierHost(const QString&) {}

private:
    QStringList items_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "no session bus\n");
        return 2;
    }
    QString name;
    QObject host;
    if (args.size() == 2 && args[1] == QLatin1String("--tray-host")) {
        new WatcherAdaptor(&host);
        if (!bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), &host)) {
            std::fprintf(stderr, "cannot register the watcher\n");
            return 2;
        }
        name = QStringLiteral("org.kde.StatusNotifierWatcher");
    } else if (args.size() == 3 && args[1] == QLatin1String("--hold")) {
        name = args[2];
    } else {
        std::fprintf(stderr, "usage: qarn_dbus_stub --tray-host | --hold NAME\n");
        return 2;
    }
    if (!bus.registerService(name)) {
        std::fprintf(stderr, "cannot own %s\n", qUtf8Printable(name));
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "main.moc"
