// The window's side of engine output: lines to progress or to the log pane, and the run's
// engine log folder.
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

void MainWindow::prepareSessionDirs()
{
    if (engineLogFile.isEmpty())
        engineLogFile = engineLogPath(QStringLiteral("qarn-audiotools"), &sessionTempDir);
}
