/*
 * Forwards each call unchanged to the engine library and returns its result.
 */
#include "engine/engine_entries.h"

#include "qarn_engine_core.h"

int runEngineMain(int argc, char** argv) { return qarn_engine_main(argc, argv); }

int listDiscWithEngine(const char* url, char* buffer, int size) { return qarn_engine_disc_list(url, buffer, size); }
