// The window's side of engine output: lines to progress or to the log pane, the recorder's
// output, and the run's engine log folder.
#include "app/mainwindow.h"

#include <QProgressBar>
#include <QPushButton>

void MainWindow::onEngineOutput(QByteArray& carry, bool isStderr)
{
    for (const QString& line : takeEngineLines(carry))
        handleConversionLine(line, isStderr);
}

void MainWindow::handleConversionLine(const QString& rawLine, bool isStderr)
{
    // Stripping comes before the empty test, so a line with nothing else in it is dropped and not
    // logged as a blank.
    const QString line = stripCarriageReturns(rawLine);
    if (line.isEmpty())
        return;
    // A progress line moves the bar and ends here, which keeps it out of the log pane.
    if (const auto fraction = progressFraction(line, isStderr)) {
        progressBar->setValue(progressBarValue(batch.nextIndex, *fraction));
        return;
    }
    appendLog(line, isStderr);
}

int MainWindow::progressBarValue(int filesDone, double fraction) const
{
    // The leading :: selects the free function; without it the name would find this two-argument
    // member and the call would not compile.
    return ::progressBarValue(batch.batchMode, filesDone, batch.totalCount, fraction);
}

void MainWindow::onRecorderOutput(const QByteArray& bytes, bool isStderr)
{
    for (const QString& raw : appendEngineLines(recorderLineCarry, bytes)) {
        const QString line = stripCarriageReturns(raw);
        if (const auto path = recordingFinalizedPath(line)) {
            recordingFinalized = true;
            // When monitoring does not go on, only recordingFinalized is set here and the buttons
            // stay as they are.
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
        // The recorder's own line is logged too, after the notice above.
        if (!line.isEmpty())
            appendLog(line, isStderr);
    }
}

void MainWindow::prepareSessionDirs()
{
    // The path is settled once; later calls keep it, and sessionTempDir holds any temporary folder
    // that belongs to it.
    if (engineLogFile.isEmpty())
        engineLogFile = engineLogPath(QStringLiteral("qarn-audiotools"), &sessionTempDir);
}
