// Shared by the capture tests: the window tests' helpers, an event pump, and a scoped
// environment variable.
#pragma once

#include "app_test_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <optional>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace capturetest {

using apptest::paneLines;

using apptest::pumpUntil;

using testsupport::pumpFor;

// Sets (or removes, for a null value) a variable for the scope's length.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            old = qgetenv(name);
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~ScopedEnv()
    {
        if (old)
            qputenv(name, *old);
        else
            qunsetenv(name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name;
    std::optional<QByteArray> old;
};

inline bool paneHas(const MainWindow& window, const QString& text)
{
    for (const QString& line : paneLines(window))
        if (line.contains(text))
            return true;
    return false;
}

inline int paneIndex(const MainWindow& window, const QString& text)
{
    const QStringList lines = paneLines(window);
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].contains(text))
            return i;
    return -1;
}

}  // namespace capturetest
