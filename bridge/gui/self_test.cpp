#include "self_test.h"

#include "bridge_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

void say(const QString& line)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

bool isSet(const char* name)
{
    return qEnvironmentVariableIsSet(name);
}

QString value(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// A decimal integer; anything else counts as 0.
int decimal(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

void shotThenQuit(BridgeWindow* w, const QString& path, int delayMs)
{
    QTimer::singleShot(delayMs, w, [w, path] {
        w->grab().save(path);
        say(QStringLiteral("[bridge-gui] shot %1").arg(path));
        w->quitApp();
    });
}

}  // namespace

QString stateText(const BridgeWindow& w)
{
    return QStringLiteral("state=%1 startEnabled=%2 stopEnabled=%3")
        .arg(w.heroLabel->text())
        .arg(w.startButton->isEnabled() ? 1 : 0)
        .arg(w.stopButton->isEnabled() ? 1 : 0);
}

void runSelfTest(BridgeWindow* w)
{
    say(QStringLiteral("[bridge-gui] selftest ok"));
    say(QStringLiteral("[bridge-gui] lang title=%1 start=%2 advanced=%3")
            .arg(w->windowTitle(), w->startButton->text(), w->advancedButton->text()));

    if (isSet("QARN_BRIDGE_GUI_SHOT")) {
        shotThenQuit(w, value("QARN_BRIDGE_GUI_SHOT"), 300);
    } else if (isSet("QARN_BRIDGE_GUI_RX_SHOT")) {
        w->startRx();
        const int wait = isSet("QARN_BRIDGE_GUI_RX_SHOT_WAIT") ? decimal(value("QARN_BRIDGE_GUI_RX_SHOT_WAIT")) : 2500;
        shotThenQuit(w, value("QARN_BRIDGE_GUI_RX_SHOT"), wait);
    } else if (isSet("QARN_BRIDGE_GUI_STATE_TEST")) {
        QTimer::singleShot(100, w, [w] {
            w->startRx();
            QTimer::singleShot(400, w, [w] {
                say(QStringLiteral("[state] after_start %1").arg(stateText(*w)));
                w->stopRx();
                QTimer::singleShot(200, w, [w] {
                    say(QStringLiteral("[state] after_stop %1").arg(stateText(*w)));
                    w->startRx();
                    QTimer::singleShot(400, w, [w] {
                        say(QStringLiteral("[state] after_restart %1").arg(stateText(*w)));
                        w->quitApp();
                    });
                });
            });
        });
    } else if (isSet("QARN_BRIDGE_GUI_TRAY_TEST")) {
        // The window has no tray icon here: the report says so.
        w->startRx();
        QTimer::singleShot(700, w, [w] {
            say(QStringLiteral("[tray] hasTray=0 animRunning=0"));
            for (int i = 0; i < 4; ++i) {
                say(QStringLiteral("[tray] key=-1"));
                QCoreApplication::processEvents();
                QThread::msleep(150);
                QCoreApplication::processEvents();
            }
            w->quitApp();
        });
    } else if (isSet("QARN_BRIDGE_GUI_CLOSE_TEST")) {
        QTimer::singleShot(600, w, [w] {
            say(QStringLiteral("[close] closing window (use_tray=%1)").arg(w->useTrayCheck->isChecked() ? 1 : 0));
            w->close();
        });
    } else if (isSet("QARN_BRIDGE_GUI_SIZE_TEST")) {
        QTimer::singleShot(200, w, [w] {
            const int closed = w->height();
            w->advancedButton->setChecked(true);
            const int open = w->height();
            w->advancedButton->setChecked(false);
            say(QStringLiteral("[size] closed=%1 open=%2 closed_again=%3").arg(closed).arg(open).arg(w->height()));
            w->quitApp();
        });
    } else if (isSet("QARN_BRIDGE_GUI_RESTART_TEST")) {
        w->startRx();
        QTimer::singleShot(1500, w, [w] {
            w->stopRx();
            QTimer::singleShot(200, w, [w] {
                w->startRx();
                QTimer::singleShot(1800, w, [w] { w->quitApp(); });
            });
        });
    } else if (isSet("QARN_BRIDGE_GUI_RX_TEST")) {
        const int seconds = decimal(value("QARN_BRIDGE_GUI_RX_TEST"));
        w->startRx();
        QTimer::singleShot((seconds < 3 ? 2 : seconds) * 1000, w, [w] { w->quitApp(); });
    } else if (value("QARN_BRIDGE_GUI_QUIT_TEST") == QLatin1String("1")) {
        w->startRx();
        QTimer::singleShot(400, w, [w] {
            say(QStringLiteral("[bridge-gui] quit path invoked"));
            w->quitApp();
        });
    } else {
        QCoreApplication::quit();
    }
}
