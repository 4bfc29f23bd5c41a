// The player's command-line program.
#include "qarn_player_core.h"

int main(int argc, char** argv) { return qarn_player_main(argc, argv); }
