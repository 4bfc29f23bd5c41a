#include "qarn_player_core.h"
extern "C" int qarn_player_main(int, char**) { return 1; }
