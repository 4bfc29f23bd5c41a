// Output file naming, the small path helpers shared by the command-line builder and the queue
// runner, and the player's command line. Pure functions on UTF-8 strings; '/' and '\' are both
// path separators.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/conversion_options.h"

// The job's output path: `output` when no output folder is set, otherwise the folder, the expanded
// naming template and the extension ("dsf" by default). Creates no folders.
std::string outputPathFor(const ConversionOptions& options);

// Expands {input}, {ext}, {track}, {track:N}, {artist}, {title}, {album}, {genre} and {year}.
// Keys that come out empty fall back to the input's stem (except {input} and {ext}); unknown keys
// stay as written. Separators and control characters inside artist and title become '_', so tag
// values cannot add folders; the template's own separators stay.
std::string expandNamingTemplate(const std::string& templ, const std::string& input, const std::string& ext,
                                 int trackIndex, const std::string& artist, const std::string& title);

// `path` with " (n)" put before its extension (the text from the last '.' after the last separator).
std::string numberedOutputName(const std::string& path, int n);

// The output name of one job of a batch. `wanted` stands unless `takenByBatch` refuses it (it is
// another job's output or a queue entry); then the first of numberedOutputName(wanted, 2), (3) ...
// that `takenByBatch` does not refuse and `existsOnDisk` does not find, so that a name picked to
// avoid one overwrite never causes another. `wanted` itself is never checked on disk: writing over
// the file a user's own name or template points at is what he asked for.
std::string pickBatchOutputName(const std::string& wanted, const std::function<bool(const std::string&)>& takenByBatch,
                                const std::function<bool(const std::string&)>& existsOnDisk);

// ".ext" lower-cased (ASCII), or empty when the last path component has no '.'.
std::string lowerCaseExtension(const std::string& path);

// The text after the last separator.
std::string fileBaseName(const std::string& path);

// The base name without its extension; a leading '.' alone does not start an extension.
std::string fileStem(const std::string& path);

// "%g,%g,%g,%g,%g,%g,%g" in the "C" locale.
std::string formatSevenValues(double a, double b, double c, double d, double e, double f, double g);

// The player's arguments after the program name.
std::vector<std::string> buildPlayerArgs(const PlayerOptions& options);
