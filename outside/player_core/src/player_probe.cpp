#include "qarn_player_core.h"
extern "C" int qarn_player_probe(const char* const*, int, char*, int) { return -1; }
