// Shared by the window tests: one offscreen application per test process, a private settings
// and temporary folder, access to the window's private poll, and a scriptable fake session.
#pragma once

#include "app/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTimer>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

struct MainWindowTestAccess {
    static void poll(MainWindow& window) { window.pollSessions(); }
};

namespace apptest {

// A folder of its own for settings and temporary files, made once per process.
inline const QString& privateFolder()
{
    static const QString folder = [] {
        std::string pattern = (std::getenv("TMPDIR") ? std::string(std::getenv("TMPDIR")) : std::string("/tmp")) +
                              "/suite-app-test-XXXXXX";
        char* made = mkdtemp(pattern.data());
        if (made) {
            // Kept apart from the static below, which is gone by the time exit handlers run.
            static char* removeAtExit = strdup(made);
            std::atexit([] { QDir(QString::fromLocal8Bit(removeAtExit)).removeRecursively(); });
        }
        return QString::fromLocal8Bit(made ? made : "/tmp");
    }();
    return folder;
}

// The application object, created on first use with the private folders in place. Never
// destroyed: widgets of a failed test may outlive the test body.
inline QApplication& app()
{
    static QApplication* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("QARN_NO_UPDATE_CHECK", "1");
        const QByteArray folder = privateFolder().toLocal8Bit();
        qputenv("QARN_SETTINGS_DIR", folder);
        qputenv("TMPDIR", folder);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, privateFolder());
        static int argc = 1;
        static char name[] = "suite_app_test";
        static char* argv[] = {name, nullptr};
        auto* created = new QApplication(argc, argv);
        QCoreApplication::setOrganizationName(QStringLiteral("QARN"));
        QCoreApplication::setApplicationName(QStringLiteral("Corvelle"));
        return created;
    }();
    return *instance;
}

// The pane's lines (the empty block after the last line feed left out).
inline QStringList paneLines(const MainWindow& window)
{
    QStringList lines = window.logPane->toPlainText().split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Foreground colour of the first character of pane line `index`.
inline QColor lineColour(const MainWindow& window, int index)
{
    QTextBlock block = window.logPane->document()->findBlockByNumber(index);
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    return cursor.charFormat().foreground().color();
}

inline bool lineHasOwnColour(const MainWindow& window, int index)
{
    QTextBlock block = window.logPane->document()->findBlockByNumber(index);
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    return cursor.charFormat().hasProperty(QTextFormat::ForegroundBrush);
}

// Records what is done to it into a shared journal, as "<name>.<call>".
class FakeSession : public EngineSession {
public:
    FakeSession(QString name, QStringList* journal) : name(std::move(name)), journal(journal) {}
    ~FakeSession() override
    {
        note(QStringLiteral("destroyed"));
        if (onDestroyed)
            onDestroyed();
    }

    int start(const QString&, const QList<QString>&) override { return 0; }
    bool isRunning() const override { return running; }
    int writeLine(const QString& line, bool* flushed = nullptr) override
    {
        note(QStringLiteral("writeLine(%1)").arg(QString(line).replace(QLatin1Char('\n'), QLatin1String("\\n"))));
        if (flushed)
            *flushed = true;
        return int(line.size()) + 1;
    }
    int stop(int timeoutMs) override
    {
        note(QStringLiteral("stop(%1)").arg(timeoutMs));
        return 0;
    }
    bool waitForFinished(int timeoutMs) override
    {
        note(QStringLiteral("waitForFinished(%1)").arg(timeoutMs));
        return endsWhenAsked;
    }
    void terminate() override { note(QStringLiteral("terminate")); }
    void kill() override { note(QStringLiteral("kill")); }
    bool canKill() const override { return !inProcess; }
    bool isInProcess() const override { return inProcess; }
    void close() override { note(QStringLiteral("close")); }
    void poll() override
    {
        note(QStringLiteral("poll"));
        if (onPoll)
            onPoll();
    }
    QString errorText() const override { return QString(); }

    bool running = true;
    bool inProcess = false;
    bool endsWhenAsked = true;
    std::function<void()> onPoll;
    std::function<void()> onDestroyed;

private:
    void note(const QString& what)
    {
        if (journal)
            journal->append(name + QLatin1Char('.') + what);
    }

    QString name;
    QStringList* journal;
};

} // namespace apptest
