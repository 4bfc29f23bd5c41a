// Engine questions that need no conversion run ("list-devices", "version"), answered on a
// detached thread and handed back on the GUI thread while the asking object lives.
#pragma once

#include <QString>

#include <functional>

class QObject;

using EngineQueryCallback = std::function<void(const QString& answer)>;

// Returns at once. The callback runs later on the GUI thread, once, unless context is null or gone
// by then, or the application is shutting down.
void startEngineQuery(QObject* context, const char* name, EngineQueryCallback callback);
// A null string when the engine reports a failure.
QString queryEngineText(const char* name);

// The function behind queryEngineText (qarn_engine_query unless replaced; null restores it).
using EngineQueryFn = int (*)(const char* name, char* buffer, int size);
void setEngineQueryFunction(EngineQueryFn fn);
