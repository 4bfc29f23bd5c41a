// The record test run at start-up (QARN_AI_RECTEST and its companions).
#pragma once

#include <QString>

class MainWindow;

void runRecordTest(MainWindow& window, const QString& outputPath, int stopMs);
// Reads the variables and runs the record test.
void runRecordTestFromEnvironment(MainWindow& window);
