#include "engine/engine_query.h"

#include "qarn_engine_core.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

std::atomic<EngineQueryFn> queryFn{&qarn_engine_query};

// The application a finished query may still post to. Cleared from the application's destructor
// (a post routine), under the same lock the query threads post under, so that an answer arriving
// during shut-down is dropped instead of being posted to a dead object.
struct AppGate {
    std::mutex mutex;
    QCoreApplication* app = nullptr;
};

AppGate& appGate()
{
    static AppGate gate;
    return gate;
}

void forgetApplication()
{
    std::lock_guard<std::mutex> lock(appGate().mutex);
    appGate().app = nullptr;
}

void rememberApplication()
{
    QCoreApplication* app = QCoreApplication::instance();
    std::lock_guard<std::mutex> lock(appGate().mutex);
    if (appGate().app != app && app) {
        appGate().app = app;
        qAddPostRoutine(forgetApplication);
    }
}

void deliver(QPointer<QObject> guard, EngineQueryCallback callback, QString answer)
{
    std::lock_guard<std::mutex> lock(appGate().mutex);
    if (!appGate().app)
        return;
    QMetaObject::invokeMethod(
        appGate().app,
        [guard, callback = std::move(callback), answer = std::move(answer)] {
            if (guard && callback && !QCoreApplication::closingDown())
                callback(answer);
        },
        Qt::QueuedConnection);
}

}  // namespace

void setEngineQueryFunction(EngineQueryFn fn) { queryFn = fn ? fn : &qarn_engine_query; }

QString queryEngineText(const char* name)
{
    const EngineQueryFn fn = queryFn.load();
    const int n = fn(name, nullptr, 0);
    if (n < 0)
        return {};
    QByteArray buffer(n + 1, '\0');
    const int m = fn(name, buffer.data(), static_cast<int>(buffer.size()));
    if (m < 0)
        return {};
    // An answer never grows between the calls; should it, only what fits is taken.
    return QString::fromUtf8(buffer.constData(), qMin(m, n));
}

void startEngineQuery(QObject* context, const char* name, EngineQueryCallback callback)
{
    if (!context || !QCoreApplication::instance())
        return;
    rememberApplication();
    QByteArray nameCopy(name ? name : "");
    QPointer<QObject> guard(context);
    try {
        std::thread([nameCopy, guard, callback]() mutable {
            deliver(std::move(guard), std::move(callback), queryEngineText(nameCopy.constData()));
        }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the caller still gets its (empty) answer, later, on its thread.
        deliver(std::move(guard), std::move(callback), QString());
    }
}
