// The record test run at start-up (QARN_AI_RECTEST and its companions).
#pragma once

#include <QString>

class MainWindow;

// A recording into outputPath started 500 ms from now, stopped stopMs + 500 ms from now when
// stopMs > 0; the companion variables set up the page and the live line first.
void runRecordTest(MainWindow* window, const QString& outputPath, int stopMs);
