// Framing of engine output into lines and the progress values the main window shows.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Takes every complete line out of carry, decoded as UTF-8, without its line feed (a carriage
// return before it stays). Bytes after the last line feed stay in carry.
QList<QString> takeEngineLines(QByteArray& carry);
// The line with every carriage return removed.
QString stripCarriageReturns(const QString& line);
// The fraction 0..1 of a progress line ("[PROGRESS]" or "进度:" with a number, standard output
// only); nothing for any other line, including a progress line without a number.
std::optional<double> progressFraction(const QString& line, bool isStderr);
// The progress bar's value (0..1000): the fraction of the whole batch in batch mode, else of the file.
int progressBarValue(bool batchMode, int filesDone, int totalCount, double fraction);
// The path of a recorder's "[engine] recording finalized:" line (possibly empty); nothing for any
// other line.
std::optional<QString> recordingFinalizedPath(const QString& line);
