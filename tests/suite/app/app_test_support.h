// Shared by the window and queue tests: one offscreen application per test process, a private
// settings and temporary folder, access to the window's private poll, a scriptable fake session,
// small WAV files and the lines of a text file.
#pragma once

#include "app/mainwindow.h"
#include "event_wait.h"
#include "fake_session.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcessEnvironment>
#include <QSettings>
#include <QSpinBox>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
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

// Runs the event loop until `done` or the time-out; whether `done` came true.
template <typename Done>
bool pumpUntil(Done done, int timeoutMs = 30000)
{
    return testsupport::pumpUntil(done, timeoutMs);
}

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

// Every window saves its state when it goes and the next one restores it: each test starts
// from the built-in defaults, with no settings file.
class FreshSettingsPerTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { removeSettingsFile(); }

public:
    static void removeSettingsFile()
    {
        QFile::remove(QDir(privateFolder()).filePath(QStringLiteral("QARN/Corvelle.ini")));
    }
};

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
        FreshSettingsPerTest::removeSettingsFile();
        ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettingsPerTest);
        return created;
    }();
    return *instance;
}

// The environment of a suite program started by a test: its settings and temporary files in
// `folder`, no update check, no display, and none of the caller's log or tab choices.
inline QProcessEnvironment programEnvironment(const QString& folder)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QARN_SETTINGS_DIR"), QDir(folder).filePath(QStringLiteral("settings")));
    env.insert(QStringLiteral("TMPDIR"), folder);
    env.insert(QStringLiteral("QARN_NO_UPDATE_CHECK"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* name :
         {"QARN_AI_GUI_LOG", "QARN_GUI_TAB", "QARN_AI_TAB", "QARN_ENGINE_LOG", "QARN_AI_AUTOCLOSE", "QARN_LANG"})
        env.remove(QString::fromLatin1(name));
    return env;
}

// A text's lines, the empty rest after the last line feed left out.
inline QStringList textLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A value other than the widget's default, inside its range.
inline void changeFromDefault(QWidget* widget, const char* name)
{
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        check->setChecked(!check->isChecked());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->isEditable())
            combo->setEditText(QStringLiteral("设备 %1").arg(QLatin1String(name)));
        else
            combo->setCurrentIndex(combo->currentIndex() == combo->count() - 1 ? 0 : combo->count() - 1);
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        const int wanted = spin->minimum() + (spin->maximum() - spin->minimum()) / 3;
        spin->setValue(wanted != spin->value() ? wanted : wanted + 1);
    } else if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget)) {
        // The dB unit is chosen before: a negative gain needs its range.
        const double wanted =
            std::strcmp(name, "absSpin") == 0 ? -12.5 : spin->minimum() + (spin->maximum() - spin->minimum()) * 0.37;
        spin->setValue(wanted != spin->value() ? wanted : wanted + spin->singleStep());
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(QStringLiteral("/音乐/%1, 第二").arg(QLatin1String(name)));
    }
}

inline QStringList paneLines(const MainWindow& window) { return textLines(window.logPane->toPlainText()); }

// A file's UTF-8 lines; none when it cannot be read.
inline QStringList fileLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return textLines(QString::fromUtf8(file.readAll()));
}

// A 16-bit stereo sine of `seconds` at 44.1 kHz.
inline void writeWav(const QString& path, double seconds = 0.2)
{
    const quint32 rate = 44100;
    const quint32 frames = quint32(rate * seconds);
    QByteArray data;
    data.reserve(int(frames * 4));
    for (quint32 i = 0; i < frames; ++i) {
        const qint16 v = qint16(8000 * std::sin(double(i) * 2 * M_PI * 440 / rate));
        for (int c = 0; c < 2; ++c) {
            data.append(char(v & 0xff));
            data.append(char((v >> 8) & 0xff));
        }
    }
    auto le32 = [](quint32 v) {
        const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
        return QByteArray(b, 4);
    };
    auto le16 = [](quint16 v) {
        const char b[2] = {char(v), char(v >> 8)};
        return QByteArray(b, 2);
    };
    const QByteArray wav = "RIFF" + le32(36 + quint32(data.size())) + "WAVEfmt " + le32(16) + le16(1) + le16(2) +
                           le32(rate) + le32(rate * 4) + le16(4) + le16(16) + "data" + le32(quint32(data.size())) +
                           data;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(wav);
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

using testsupport::FakeSession;

}  // namespace apptest
