#include "seams/app_exit.h"

#include <QApplication>
#include <QThread>

#include <atomic>

namespace {
std::atomic<bool> exitRequested{false};
std::atomic<int> requestedCode{0};
}  // namespace

void requestAppExit(int code)
{
    requestedCode.store(code);
    exitRequested.store(true);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    if (QThread::currentThread() == app->thread() && app->thread()->loopLevel() > 0)
        QCoreApplication::exit(code);
    else
        QMetaObject::invokeMethod(
            app, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}

int runAppEventLoop()
{
    if (exitRequested.load())
        return requestedCode.load();
    return QApplication::exec();
}

void clearAppExitRequest()
{
    exitRequested.store(false);
    requestedCode.store(0);
}
