#include "farlink_main.h"

#include "bridge_window.h"
#include "interface_language.h"
#include "self_test.h"
#include "single_instance.h"

#include <QApplication>
#include <QLocalServer>
#include <QThread>
#include <QTimer>

#include <cstdio>

int farlinkMain(int argc, char** argv)
{
    QApplication app(argc, argv);
    applySettingsDirOverride();

    const QString name = singleInstanceName();
    InstanceClaim claim(name);
    InstanceProbe probe = askRunningInstance(name);
    // A start that holds the claim but does not answer yet is still building its window: wait for it
    // rather than becoming a second primary. One that never answers (it could not listen) is left alone.
    for (int wait = 0; probe != InstanceProbe::Forwarded && !claim.tryClaim() && wait < 50; ++wait) {
        QThread::msleep(100);
        probe = askRunningInstance(name);
    }
    if (probe == InstanceProbe::Forwarded) {
        std::fputs("[bridge-gui] 已有实例在运行 —— 已叫到前台, 本次启动退出\n", stderr);
        return 0;
    }

    installTranslator(&app, loadUiLanguage());
    // The window's quit action ends the program, never the last window closing by itself.
    QApplication::setQuitOnLastWindowClosed(false);

    BridgeWindow window;
    window.show();
    // Declared after the window, so it goes first at the end.
    QLocalServer server;
    if (listenForInstances(server, name, probe))
        raiseWindowOnRequest(server, window);
    if (bridgeSelfTestMode())
        QTimer::singleShot(1500, &app, [&window] { runSelfTest(&window); });
    return app.exec();
}
