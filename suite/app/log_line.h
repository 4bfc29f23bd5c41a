// How long a line the log pane takes: laying out a line of megabytes stalls the window for
// seconds to minutes, and nobody reads past the first screens of it.
#pragma once

#include <QString>

// Characters of one line that the pane shows; the rest is replaced by a note of how much was cut.
inline constexpr qsizetype kLogPaneLineChars = 4096;

// The line as the pane shows it: unchanged up to kLogPaneLineChars characters, else its start
// (never half a surrogate pair) followed by a note of how many characters were cut.
QString logPaneLine(const QString& line);
