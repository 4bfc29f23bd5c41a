/*
 * Passes the process arguments to farlinkMain and returns its exit code.
 */
#include "farlink_main.h"

int main(int argc, char** argv) { return farlinkMain(argc, argv); }
