// Link stand-in while the player library is not part of the build.
#include "qarn_player_core.h"

extern "C" int qarn_player_main(int, char**) { return -1; }
