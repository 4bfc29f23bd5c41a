// Shared by the Farlink window tests: one offscreen application per process with private settings and
// temporary folders, a fixed device listing, and a window whose information boxes are recorded.
#pragma once

#include "bridge_window.h"
#include "event_wait.h"
#include "status_panel.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <functional>
#include <memory>

namespace guitest {

inline QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

inline QString path(const QString& name) { return QDir(folder().path()).filePath(name); }

inline void writeFile(const QString& name, const QByteArray& content)
{
    QFile file(path(name));
    QDir().mkpath(QFileInfo(file).absolutePath());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(content);
}

// The listing every window sees unless a test writes another one.
inline QByteArray defaultListing()
{
    return QByteArrayLiteral("=== output devices (ALSA) ===\n[default] default\nhw:1,0\tUSB DAC: USB Audio\n"
                             "pulse\tPulseAudio Sound Server\n");
}

inline QApplication& app()
{
    static QApplication* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QARN_SETTINGS_DIR", folder().path().toLocal8Bit());
        qputenv("TMPDIR", folder().path().toLocal8Bit());
        qputenv("QARN_NO_UPDATE_CHECK", "1");
        qunsetenv("QARN_BRIDGE_GUI_SELFTEST");
        qunsetenv("QARN_LANG");
        writeFile(QStringLiteral("list.txt"), defaultListing());
        writeFile(QStringLiteral("asio.txt"), QByteArrayLiteral("=== ASIO drivers ===\n[0] Test ASIO  (2 out)\n"));
        qputenv("QARN_PLAYER_PROBE_FIXTURE", path(QStringLiteral("list.txt")).toLocal8Bit());
        qputenv("QARN_PLAYER_PROBE_ASIO_FIXTURE", path(QStringLiteral("asio.txt")).toLocal8Bit());
        static int argc = 1;
        static char name[] = "farlink_gui_test";
        static char* argv[] = {name, nullptr};
        auto* created = new QApplication(argc, argv);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder().path());
        return created;
    }();
    return *instance;
}

inline QSettings farlinkSettings()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QARN"), QStringLiteral("FarlinkGui"));
}

inline QString farlinkSettingsFile() { return farlinkSettings().fileName(); }

// Every setting file gone, the default listing back.
inline void resetStores()
{
    app();
    QFile::remove(farlinkSettingsFile());
    QFile::remove(
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QARN"), QStringLiteral("ui-language"))
            .fileName());
    writeFile(QStringLiteral("list.txt"), defaultListing());
}

struct RecordedBox {
    QString title;
    QString text;
};

inline std::unique_ptr<BridgeWindow> makeWindow(QList<RecordedBox>* boxes = nullptr)
{
    app();
    auto window = std::make_unique<BridgeWindow>();
    window->showInformation = [boxes](QWidget*, const QString& title, const QString& text) {
        if (boxes)
            boxes->append({title, text});
    };
    return window;
}

inline QStringList logLines(const BridgeWindow& window)
{
    return window.logView->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Runs the event loop until `done` or the time is up (generous: the machine may be loaded).
inline bool waitFor(const std::function<bool()>& done, int ms = 15000) { return testsupport::pumpUntil(done, ms); }

}  // namespace guitest
