// Framing of engine output into lines and the progress values the main window shows.
//
// Every reader of engine output (both session kinds, the conversion, player and recorder drains)
// cuts its bytes into lines here: a line is the bytes up to a line feed, decoded as UTF-8; the
// bytes after the last line feed wait in the caller's carry for the next piece; a carriage return
// before the line feed stays in the line (the handlers remove it); and the run's last line, when
// it has no line feed, is taken out by takeLastEngineLine once the run has ended.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Whether a framed line keeps its line feed: the sessions hand lines on with it, the window's
// handlers take them without.
enum class LineFeed { Drop, Keep };

// Takes every complete line out of carry, in order, decoded as UTF-8, with or without its line
// feed (a carriage return before it stays). Bytes after the last line feed stay in carry.
QList<QString> takeEngineLines(QByteArray& carry, LineFeed lineFeed = LineFeed::Drop);
// Appends bytes to carry, which holds no line feed (what takeEngineLines left), and takes the
// complete lines out as takeEngineLines does.
QList<QString> appendEngineLines(QByteArray& carry, const QByteArray& bytes, LineFeed lineFeed = LineFeed::Drop);
// The bytes left in carry after the last line feed, decoded, as the run's last line; carry is
// empty afterwards. Empty when there was nothing left.
QString takeLastEngineLine(QByteArray& carry);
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
