// The log pane: every part of the suite reports to the user through appendLog.
#include "app/mainwindow.h"

#include <QBrush>
#include <QColor>
#include <QFile>
#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <QTextCursor>

#include <cstring>

namespace {

// Read once per process, on the first line, whichever thread gets there first.
const QByteArray& mirrorLogName()
{
    static const QByteArray name = qgetenv("QARN_AI_GUI_LOG");
    return name;
}

} // namespace

void MainWindow::appendLog(const QString& text, bool isError)
{
    const QByteArray& mirror = mirrorLogName();
    if (!mirror.isEmpty()) {
        if (!mirrorLogFile.isOpen()) {
            mirrorLogFile.setFileName(QString::fromLocal8Bit(mirror));
            mirrorLogFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
        }
        if (mirrorLogFile.isOpen()) {
            mirrorLogFile.write(isError ? "[err] " : "[log] ");
            mirrorLogFile.write(text.toUtf8());
            mirrorLogFile.write("\n");
            mirrorLogFile.flush();
        }
    }

    QTextCursor cursor(logPane->document());
    cursor.movePosition(QTextCursor::End);
    // Always an explicit format: a cursor at the end would otherwise carry on the colour of
    // the error line before it. Text goes in as plain text, never as markup.
    QTextCharFormat format;
    if (isError)
        format.setForeground(QBrush(QColor(200, 60, 60)));
    cursor.insertText(text + QLatin1Char('\n'), format);
    logPane->setTextCursor(cursor);
    logPane->ensureCursorVisible();
}

void mainWindowLogSink(const std::string& line)
{
    if (!currentMainWindow)
        return;
    // Up to the first NUL byte.
    currentMainWindow->appendLog(QString::fromUtf8(line.c_str(), qsizetype(std::strlen(line.c_str()))), false);
}

void MainWindow::appendEngineLogTail()
{
    if (engineLogFile.isEmpty())
        return;
    QFile file(engineLogFile);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const qint64 window = 65536;
    if (file.size() > window) {
        file.seek(file.size() - window);
        file.readLine();  // the part of a line at the cut
    }
    const QString text = QString::fromUtf8(file.readAll());
    file.close();

    QStringList parts = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (parts.size() > 120)
        parts = parts.mid(parts.size() - 120);
    if (parts.isEmpty())
        return;
    appendLog(tr("── 引擎日志 (末尾 %1 行): %2 ──").arg(QString::number(parts.size()), engineLogFile), true);
    for (QString part : parts) {
        if (part.endsWith(QLatin1Char('\r')))
            part.chop(1);
        if (!part.trimmed().isEmpty())
            appendLog(QStringLiteral("  ") + part, true);
    }
}
