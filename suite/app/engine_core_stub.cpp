// Link stand-in while the engine library is not part of the build.
#include "qarn_engine_core.h"

extern "C" {
int qarn_engine_main(int, char**) { return -1; }
int qarn_engine_query(const char*, char*, int) { return -1; }
int qarn_engine_disc_list(const char*, char*, int) { return -1; }
}
