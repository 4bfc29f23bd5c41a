// Stand-ins for methods and entry points whose folders are not built yet: the window runs
// with them, doing the least that keeps it consistent. Each owner deletes its own here.
#include "app/mainwindow.h"
#include "app/shell_pending.h"

// ---- Recording.
void MainWindow::drainRecorderEvents()
{
    auto taken = recorderEvents.takeAll();
    for (const auto& event : taken.events)
        onRecorderOutput(event.text, event.isStderr);
    if (taken.finished)
        recorderSession.reset();
}

// ---- Hooks of the recording code.
void runRecordTest(MainWindow*, const QString&, int) {}
