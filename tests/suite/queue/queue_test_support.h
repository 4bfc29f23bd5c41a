// Shared by the queue tests: small files and an event pump, on top of the window tests' helpers.
#pragma once

#include "app_test_support.h"

#include "queue/file_list_widget.h"
#include "seams/dialogs.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace queuetest {

using apptest::writeWav;

inline void writeFile(const QString& path, const QByteArray& bytes = "x")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

using apptest::pumpUntil;

// A test's own engine log, in its own folder, for the life of this object. A window otherwise
// exports the log of its one-shot folder, which the next window of the same process would inherit
// after the folder is gone.
class OwnEngineLog {
public:
    explicit OwnEngineLog(const QString& folder) : path(folder + QStringLiteral("/engine.log"))
    {
        qputenv("QARN_ENGINE_LOG", path.toLocal8Bit());
    }
    ~OwnEngineLog() { qunsetenv("QARN_ENGINE_LOG"); }
    OwnEngineLog(const OwnEngineLog&) = delete;
    OwnEngineLog& operator=(const OwnEngineLog&) = delete;

    const QString path;
};

using testsupport::pumpFor;

}  // namespace queuetest
