// The window's side of engine output: lines to progress or to the log pane, and the run's
// engine log folder.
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
    const QString line = stripCarriageReturns(rawLine);
    if (line.isEmpty())
        return;
    if (const auto fraction = progressFraction(line, isStderr)) {
        progressBar->setValue(progressBarValue(batch.nextIndex, *fraction));
        return;
    }
    appendLog(line, isStderr);
}

int MainWindow::progressBarValue(int filesDone, double fraction) const
{
    return ::progressBarValue(batch.batchMode, filesDone, batch.totalCount, fraction);
}

void MainWindow::prepareSessionDirs()
{
    if (engineLogFile.isEmpty())
        engineLogFile = engineLogPath(QStringLiteral("qarn-audiotools"), &sessionTempDir);
}
