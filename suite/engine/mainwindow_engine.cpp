// The window's side of engine output: lines to progress or to the log pane, the recorder's
// output, and the run's engine log folder.
#include "app/mainwindow.h"

#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Takes every complete line out of `carry`; what follows the last line feed stays.
template <typename Handle>
void takeLines(QByteArray& carry, Handle handle)
{
    qsizetype at;
    while ((at = carry.indexOf('\n')) >= 0) {
        const QByteArray line = carry.left(at);
        carry.remove(0, at + 1);
        handle(QString::fromUtf8(line));
    }
}

} // namespace

void MainWindow::onEngineOutput(QByteArray& carry, bool isStderr)
{
    takeLines(carry, [&](const QString& line) { handleConversionLine(line, isStderr); });
}

void MainWindow::handleConversionLine(const QString& rawLine, bool isStderr)
{
    QString line = rawLine;
    line.remove(QLatin1Char('\r'));
    if (line.isEmpty())
        return;
    const bool progress =
        !isStderr && (line.contains(QLatin1String("[PROGRESS]")) || line.contains(QStringLiteral("进度:")));
    if (progress) {
        // ASCII digits only: the number is read in the C locale.
        static const QRegularExpression number(QStringLiteral("[0-9]+(?:\\.[0-9]+)?"));
        const QRegularExpressionMatch match = number.match(line);
        if (match.hasMatch()) {
            const double fraction = std::clamp(match.captured(0).toDouble() / 100.0, 0.0, 1.0);
            progressBar->setValue(progressBarValue(nextIndex, fraction));
            return;
        }
    }
    appendLog(line, isStderr);
}

int MainWindow::progressBarValue(int filesDone, double fraction) const
{
    double value = fraction;
    // A batch without a known size falls back to the file's own fraction instead of dividing by 0.
    if (batchMode && totalCount > 0)
        value = (filesDone + fraction) / totalCount;
    if (!std::isfinite(value))
        value = 0.0;
    value = std::clamp(value, 0.0, 1.0);
    return int(value * 1000.0);
}

void MainWindow::onRecorderOutput(const QByteArray& bytes, bool isStderr)
{
    recorderLineCarry.append(bytes);
    takeLines(recorderLineCarry, [&](QString line) {
        line.remove(QLatin1Char('\r'));
        static const QLatin1String finalizedMark("[engine] recording finalized:");
        if (line.startsWith(finalizedMark)) {
            const QString path = line.mid(line.indexOf(QLatin1Char(':')) + 1).trimmed();
            recordingFinalized = true;
            if (monitorContinues) {
                // The file is finished; the same session goes on monitoring.
                recording = false;
                recordStopRequested = true;
                if (recStartBtn)
                    recStartBtn->setEnabled(true);
                if (recStopBtn) {
                    recStopBtn->setText(tr("停止监听"));
                    recStopBtn->setEnabled(true);
                }
                appendLog(tr("录音已停止: %1 (可直接播放) — 监听继续, 再按「停止监听」才关")
                              .arg(path.isEmpty() ? recordingPath : path));
            }
        }
        if (!line.isEmpty())
            appendLog(line, isStderr);
    });
}

void MainWindow::prepareSessionDirs()
{
    if (engineLogFile.isEmpty())
        engineLogFile = engineLogPath(QStringLiteral("qarn-audiotools"), sessionTempDir);
}
