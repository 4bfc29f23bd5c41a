/*
 * Runs the script as a program; its result becomes the exit status.
 */
#include "fake_engine.h"

int main(int argc, char** argv) { return fake_engine_main(argc, argv); }
