// The window's side of engine output: lines to progress or to the log pane, the recorder's
// output, and the run's engine log folder.
#include "app/mainwindow.h"

#include <QProgressBar>
#include <QPushButton>

// Bytes of engine output, cut into lines here, handled as the runner handles a session's lines.
void MainWindow::onEngineOutput(QByteArray& carry, bool isStderr)
{
    for (const QString& line : takeEngineLines(carry))
        runner.handleConversionLine(line, isStderr);
}

void MainWindow::handleConversionLine(const QString& line, bool isStderr)
{
    runner.handleConversionLine(line, isStderr);
}

int MainWindow::progressBarValue(int filesDone, double fraction) const
{
    return runner.progressBarValue(filesDone, fraction);
}

void MainWindow::onRecorderOutput(const QByteArray& bytes, bool isStderr)
{
    recorderLineCarry.append(bytes);
    for (const QString& raw : takeEngineLines(recorderLineCarry)) {
        const QString line = stripCarriageReturns(raw);
        if (const auto path = recordingFinalizedPath(line)) {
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
                              .arg(path->isEmpty() ? recordingPath : *path));
            }
        }
        if (!line.isEmpty())
            appendLog(line, isStderr);
    }
}

void MainWindow::prepareSessionDirs()
{
    if (engineLogFile.isEmpty())
        engineLogFile = engineLogPath(QStringLiteral("qarn-audiotools"), &sessionTempDir);
}
