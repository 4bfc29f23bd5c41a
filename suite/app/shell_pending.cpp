// Stand-ins for methods and entry points whose folders are not built yet: the window runs
// with them, doing the least that keeps it consistent. Each owner deletes its own here.
#include "app/mainwindow.h"
#include "app/shell_pending.h"

// ---- Playback and recording.
void MainWindow::drainPlayerEvents()
{
    auto taken = playerEvents.takeAll();
    for (const auto& event : taken.events) {
        playerLineCarry.append(event.text);
        for (const QString& raw : takeEngineLines(playerLineCarry)) {
            const QString line = stripCarriageReturns(raw);
            if (!line.isEmpty())
                appendLog(line, event.isStderr);
        }
    }
    if (taken.finished)
        playerSession.reset();
}

void MainWindow::drainRecorderEvents()
{
    auto taken = recorderEvents.takeAll();
    for (const auto& event : taken.events)
        onRecorderOutput(event.text, event.isStderr);
    if (taken.finished)
        recorderSession.reset();
}

void MainWindow::probeRecordingSupport() {}

// ---- Hooks.
void MainWindow::dumpSettings() {}

// ---- Documents.
void showReferencesDialog(QWidget*) {}
