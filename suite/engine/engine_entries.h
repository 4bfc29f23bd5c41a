// The engine library's entries that the rest of the suite calls by name: every such call goes
// through here, so that only this folder sees the library's header.
#pragma once

// The engine's command line, run in this process (Corvelle's engine role); its exit code.
int runEngineMain(int argc, char** argv);
// Lists a disc source into `buffer` (the library's disc listing, same contract): the length
// written, or a negative value with an error text in the buffer.
int listDiscWithEngine(const char* url, char* buffer, int size);
