// Corvelle's start-up: the engine's command line when the first argument begins with '-',
// the windowed suite otherwise.
#pragma once

// The whole program; main() only calls it.
int corvelleMain(int argc, char** argv);

#include "interface_language.h"  // applySettingsDirOverride, shared with Farlink

// True when the argument list (as the application object left it) asks for the engine role.
bool wantsEnginePassThrough(int argc, char** argv);

#include <vector>

// The engine's argument vector from the program's own (`original`, before the application object
// ran) and what the application object left (`remaining`, a subsequence of the same pointers).
// Qt also takes its options in a double-dash form ("--reverse", "--title" on X11), which are the
// engine's own options; those and the value Qt took with them go back to the engine. What Qt took
// in its single-dash form (-platform offscreen, -style fusion) stays Qt's.
std::vector<char*> engineArgumentsFrom(const std::vector<char*>& original, int remainingCount,
                                       char* const* remaining);

class MainWindow;

// The first start-up hook whose variable is set runs, the others are skipped: QARN_PREVIEW_FILE
// opens an existing file in a preview dialog shown without blocking (on the spectrogram page with
// QARN_PREVIEW_SPECTRO).
void runStartupHook(MainWindow& window);

// The status bar's permanent items: the language label and choice, the update button.
void addStatusBarItems(MainWindow& window);

// With no display and no platform chosen, an engine command line still has to run (over ssh,
// from a build script): picks Qt's offscreen platform before the application object exists.
// True when it did.
bool chooseOffscreenForEngineRole(int argc, char** argv);
