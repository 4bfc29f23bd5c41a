// Stand-ins for methods and entry points whose folders are not built yet: the window runs
// with them, doing the least that keeps it consistent. Each owner deletes its own here.
#include "app/mainwindow.h"
#include "app/shell_pending.h"

// ---- Hooks.
void MainWindow::dumpSettings() {}

// ---- Documents.
void showReferencesDialog(QWidget*) {}
