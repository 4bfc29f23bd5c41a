// Link stand-ins for builds without one of the outside libraries: the tests here never call them.
#include "qarn_engine_core.h"
#include "qarn_player_core.h"

extern "C" {
#ifdef QARN_STUB_ENGINE
int qarn_engine_main(int, char**) { return -1; }
int qarn_engine_query(const char*, char*, int) { return -1; }
int qarn_engine_disc_list(const char*, char*, int) { return -1; }
#endif
#ifdef QARN_STUB_PLAYER
int qarn_player_main(int, char**) { return -1; }
#endif
}
