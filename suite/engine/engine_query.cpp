#include "engine/engine_query.h"

#include "qarn_engine_core.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>

#include <atomic>
#include <map>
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

// Who asked, kept on the GUI thread only; a query thread carries just the number of its request.
struct Pending {
    QPointer<QObject> context;
    EngineQueryCallback callback;
};

std::map<quint64, Pending>& pendingQueries()
{
    static std::map<quint64, Pending> pending;
    return pending;
}

quint64 nextQueryId = 1;

void forgetApplication()
{
    {
        std::lock_guard<std::mutex> lock(appGate().mutex);
        appGate().app = nullptr;
    }
    pendingQueries().clear();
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

// GUI thread.
void answer(quint64 id, const QString& text)
{
    auto& pending = pendingQueries();
    auto it = pending.find(id);
    if (it == pending.end())
        return;
    Pending request = std::move(it->second);
    pending.erase(it);
    if (request.context && request.callback && !QCoreApplication::closingDown())
        request.callback(text);
}

// Query thread (or the GUI thread when no thread could be made).
void deliver(quint64 id, QString text)
{
    std::lock_guard<std::mutex> lock(appGate().mutex);
    if (!appGate().app)
        return;
    QMetaObject::invokeMethod(
        appGate().app,
        [id, text = std::move(text)] {
            // The answer was made under this lock on the query thread; taking it here orders it
            // before its use in a way that race checkers can see through Qt's event queue.
            {
                std::lock_guard<std::mutex> seen(appGate().mutex);
            }
            answer(id, text);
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
    const quint64 id = nextQueryId++;
    pendingQueries()[id] = Pending{QPointer<QObject>(context), std::move(callback)};
    QByteArray nameCopy(name ? name : "");
    try {
        std::thread([id, nameCopy] { deliver(id, queryEngineText(nameCopy.constData())); }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the caller still gets its (empty) answer, later, on its thread.
        deliver(id, QString());
    }
}
