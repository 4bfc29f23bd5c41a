// Entry points that belong to folders not built yet (the recording hooks).
// shell_pending.cpp holds stand-in definitions; each owner replaces its own and deletes the
// matching stand-in, together with the declaration here once a real header declares it.
#pragma once

#include <QString>

class MainWindow;

// QARN_AI_RECTEST: a recording into outputPath started 500 ms from now, stopped stopMs + 500 ms
// from now when stopMs > 0.
void runRecordTest(MainWindow* window, const QString& outputPath, int stopMs);
