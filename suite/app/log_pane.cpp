// The log pane: every part of the suite reports to the user through appendLog.
#include "app/mainwindow.h"

#include "app/log_line.h"

#include <QBrush>
#include <QColor>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cstring>

namespace {

// Read once per process, on the first line, whichever thread gets there first.
const QByteArray& mirrorLogName()
{
    static const QByteArray name = qgetenv("QARN_AI_GUI_LOG");
    return name;
}

// Lines one edit puts into free room of the pane, and lines beyond that which push old ones out.
constexpr qsizetype kLogEditLines = 2500;
constexpr qsizetype kLogTrimLines = 300;

}  // namespace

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

    const bool behind = !pendingLogLines.isEmpty();
    // The mirror above keeps the whole line; the pane only its start.
    pendingLogLines.append(PendingLogLine{logPaneLine(text), isError});
    const int limit = logPane->maximumBlockCount();
    if (limit > 0 && pendingLogLines.size() >= 2 * qsizetype(limit)) {
        // These would only fall out of the pane again; what the pane shows now goes as well.
        pendingLogLines.remove(0, pendingLogLines.size() - limit);
        logPaneReplaced = true;
    }
    // Lines queued behind a flood wait for their turn; otherwise the line shows at once.
    if (logBatchDepth == 0 && !behind)
        flushLogLines();
}

MainWindow::LogBatch::LogBatch(MainWindow& owner) : window(owner) { ++window.logBatchDepth; }

MainWindow::LogBatch::~LogBatch()
{
    // Behind a flood, the queued step takes these too: one step per turn of the event loop.
    if (--window.logBatchDepth == 0 && !window.logFlushQueued)
        window.flushLogLines();
}

bool MainWindow::logPaneBehind() const { return !pendingLogLines.isEmpty(); }

void MainWindow::flushLogLines()
{
    if (pendingLogLines.isEmpty())
        return;
    QTextDocument* document = logPane->document();
    const qsizetype limit = logPane->maximumBlockCount();
    if (limit > 0 && pendingLogLines.size() >= limit) {
        pendingLogLines.remove(0, pendingLogLines.size() - limit);
        logPaneReplaced = true;
    }
    if (logPaneReplaced) {
        // Everything shown now would be pushed out by the lines waiting: clearing is far cheaper
        // than letting the pane drop its oldest lines one by one.
        logPaneReplaced = false;
        document->clear();
    }
    // One edit takes what the pane can take without stalling the window: lines into free room
    // are cheap, lines that push old ones out cost several times as much. The rest follows on
    // the next turns of the event loop.
    const qsizetype room = limit > 0 ? std::max<qsizetype>(0, limit - document->blockCount()) : kLogEditLines;
    const qsizetype take =
        std::min(pendingLogLines.size(), std::min(room, kLogEditLines) + (room < kLogEditLines ? kLogTrimLines : 0));

    // Always an explicit format: a cursor at the end would otherwise carry on the colour of
    // the error line before it. Text goes in as plain text, never as markup.
    QTextCharFormat plain;
    QTextCharFormat error;
    error.setForeground(QBrush(QColor(200, 60, 60)));

    // Someone selecting text to copy keeps the selection while lines arrive.
    const bool keepSelection = logPane->textCursor().hasSelection();
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    // Neighbouring lines of one colour go in as one piece.
    QString run;
    bool runIsError = pendingLogLines.front().isError;
    for (qsizetype i = 0; i < take; ++i) {
        const PendingLogLine& line = pendingLogLines.at(i);
        if (line.isError != runIsError && !run.isEmpty()) {
            cursor.insertText(run, runIsError ? error : plain);
            run.clear();
        }
        runIsError = line.isError;
        run += line.text;
        run += QLatin1Char('\n');
    }
    cursor.insertText(run, runIsError ? error : plain);
    cursor.endEditBlock();
    pendingLogLines.remove(0, take);

    if (keepSelection) {
        QScrollBar* bar = logPane->verticalScrollBar();
        bar->setValue(bar->maximum());
    } else {
        logPane->setTextCursor(cursor);
        logPane->ensureCursorVisible();
    }

    if (!pendingLogLines.isEmpty() && !logFlushQueued) {
        logFlushQueued = true;
        // A timer, not a posted call, which the same pass of the event loop would run at once.
        QTimer::singleShot(1, Qt::PreciseTimer, this, [this] {
            logFlushQueued = false;
            if (logBatchDepth == 0)
                flushLogLines();
        });
    }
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
