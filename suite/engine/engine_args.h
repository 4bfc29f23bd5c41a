// The conversion engine's command line, built from one options record, and the process-wide sink
// for the short notes the builder writes about what it enabled or ignored.
#pragma once

#include <string>
#include <vector>

#include "engine/conversion_options.h"

// The engine's arguments after the program name, one element per argument (elements may be
// empty). The only side effect is the notes sent to the message sink; bad band-list segments of
// the advanced "--equalizer" row are reported on standard error.
std::vector<std::string> buildEngineArgs(const ConversionOptions& options);

// Receives one note, UTF-8, without a line end. A sink must not call back into the builder.
using MessageSink = void (*)(const std::string& line);

// Formats a note printf-style under the "C" locale, cuts it to at most 1023 bytes (on a UTF-8
// character boundary) and hands it to the current sink.
void engineMessage(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Installs sink; null installs defaultMessageSink.
void setMessageSink(MessageSink sink);

// Writes the line and a newline to standard error.
void defaultMessageSink(const std::string& line);
