/*
 * Plays one scripted scenario on the live window, picked by environment variables, and writes the
 * results to stderr as tagged lines. runSelfTest prints the window's texts, optionally switches
 * autostart, then enters the first scenario whose variable matches. The steps are chained with
 * single-shot timers, since the event loop has to run between them for the window to react and
 * paint.
 */
#include "self_test.h"

#include "autostart.h"
#include "bridge_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

void say(const QString& line) { std::fprintf(stderr, "%s\n", qUtf8Printable(line)); }

bool isSet(const char* name) { return qEnvironmentVariableIsSet(name); }

QString value(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

// A decimal integer; anything else counts as 0.
int decimal(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : 0;
}

void shotThenQuit(BridgeWindow* w, const QString& path, int delayMs)
{
    // The window is the timer's context object, so the shot is dropped if the window goes first.
    // The path is captured by value because the caller's string is gone when the timer fires.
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

    if (isSet("QARN_BRIDGE_GUI_AUTOSTART_TEST")) {
        // Any value but "on" switches autostart off. This changes the user's real setting, and it
        // runs in addition to whichever scenario follows.
        const bool on = value("QARN_BRIDGE_GUI_AUTOSTART_TEST") == QLatin1String("on");
        const QString error = setAutostart(on);
        // The state is read back after the change, so the line shows what took effect beside the
        // error text.
        say(QStringLiteral("[bridge-gui] autostart %1 err=%2 now=%3")
                .arg(on ? QStringLiteral("on") : QStringLiteral("off"),
                     error.isEmpty() ? QStringLiteral("none") : error)
                .arg(isAutostartEnabled() ? 1 : 0));
    }

    // The order of this chain is the precedence: with several variables set, the topmost one runs
    // and the others are ignored.
    if (isSet("QARN_BRIDGE_GUI_SHOT")) {
        shotThenQuit(w, value("QARN_BRIDGE_GUI_SHOT"), 300);
    } else if (isSet("QARN_BRIDGE_GUI_RX_SHOT")) {
        // With both cards open: the tallest the window gets.
        if (isSet("QARN_BRIDGE_GUI_SHOT_ADVANCED"))
            w->advancedButton->setChecked(true);
        w->startRx();
        // Unset means 2500 ms. A value that is set but is no number counts as 0, so the picture is
        // taken as soon as the event loop turns.
        const int wait = isSet("QARN_BRIDGE_GUI_RX_SHOT_WAIT") ? decimal(value("QARN_BRIDGE_GUI_RX_SHOT_WAIT")) : 2500;
        shotThenQuit(w, value("QARN_BRIDGE_GUI_RX_SHOT"), wait);
    } else if (isSet("QARN_BRIDGE_GUI_STATE_TEST")) {
        // Each timer is armed inside the one before, so the delays add up: start at about 100 ms,
        // stop at 500, start again at 700 and the last report at 1100.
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
        w->startRx();
        QTimer::singleShot(700, w, [w] {
            // The timer pointer may be null, hence the test before isActive().
            const bool animating = w->tray.animTimer && w->tray.animTimer->isActive();
            say(QStringLiteral("[tray] hasTray=%1 animRunning=%2").arg(w->tray.icon ? 1 : 0).arg(animating ? 1 : 0));
            for (int i = 0; i < 4; ++i) {
                // The key changes from one line to the next while the animation turns the icon.
                const qint64 key = w->tray.icon ? w->tray.icon->icon().cacheKey() : -1;
                say(QStringLiteral("[tray] key=%1").arg(key));
                // Sleeping blocks the GUI thread, so the animation can advance only while events
                // are processed. The call after the sleep handles a tick that came due during it;
                // four rounds take about 600 ms.
                QCoreApplication::processEvents();
                QThread::msleep(150);
                QCoreApplication::processEvents();
            }
            w->quitApp();
        });
    } else if (isSet("QARN_BRIDGE_GUI_SPIN_SHOT")) {
        const QString folder = value("QARN_BRIDGE_GUI_SPIN_SHOT");
        // Eight steps of 45 run from 0 to 315 and are saved as f0.png to f7.png.
        for (int i = 0; i < 8; ++i)
            FarlinkTray::renderFrame(i * 45, 128).save(QStringLiteral("%1/f%2.png").arg(folder).arg(i));
        say(QStringLiteral("[bridge-gui] spin frames -> %1").arg(folder));
    } else if (isSet("QARN_BRIDGE_GUI_CLOSE_TEST")) {
        QTimer::singleShot(600, w, [w] {
            say(QStringLiteral("[close] closing window (use_tray=%1)").arg(w->useTrayCheck->isChecked() ? 1 : 0));
            // farlinkMain turns off quitting on the last closed window, so what happens next is
            // decided by the window's own close handling.
            w->close();
        });
    } else if (isSet("QARN_BRIDGE_GUI_SIZE_TEST")) {
        QTimer::singleShot(200, w, [w] {
            // The three heights are read within one callback, with no event loop turn between
            // them; closed and closed_again match when the window shrinks back fully.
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
        // Values below 3, including text that is no number, run for 2 seconds; 3 and above are
        // taken as given, so 5 waits 5000 ms.
        QTimer::singleShot((seconds < 3 ? 2 : seconds) * 1000, w, [w] { w->quitApp(); });
    } else if (value("QARN_BRIDGE_GUI_QUIT_TEST") == QLatin1String("1")) {
        w->startRx();
        QTimer::singleShot(400, w, [w] {
            say(QStringLiteral("[bridge-gui] quit path invoked"));
            w->quitApp();
        });
    } else {
        // With no scenario asked for, the printed lines are the whole test. quit() works here
        // because this runs from a timer inside the event loop; called before exec() it would have
        // no effect.
        QCoreApplication::quit();
    }
}
