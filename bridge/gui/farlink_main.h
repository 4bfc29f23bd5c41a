// Farlink's start-up: one instance per user, the interface language, the window and its event loop.
#pragma once

int farlinkMain(int argc, char** argv);
