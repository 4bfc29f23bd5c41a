// Corvelle's start-up: the engine's command line when the first argument begins with '-',
// the windowed suite otherwise.
#pragma once

// The whole program; main() only calls it.
int corvelleMain(int argc, char** argv);

#include "interface_language.h"  // applySettingsDirOverride, shared with Farlink

// True when the argument list asks for the engine role: its second entry begins with '-'.
bool wantsEnginePassThrough(int argc, char** argv);

#include <vector>

// The engine role's command line, decided on the program's own arguments before any application
// object has taken its options: the program name, then every argument from the engine's first one on,
// exactly as given (a value such as "-platform" or "-reverse" after --title stays the engine's). Qt's
// own options before the engine's first argument, with their values, never reach the engine: the
// single-dash forms ("-platform offscreen", "-style=fusion", "-reverse"), and the double-dash forms
// that are not also engine options ("--platform offscreen"; "--reverse" and "--title" are the
// engine's). Empty when the arguments ask for the window.
std::vector<char*> engineCommandLine(int argc, char** argv);
class MainWindow;

// The first start-up hook whose variable is set runs, the others are skipped: QARN_GUI_PLAYDEMO
// selects option tab 4, QARN_AI_PLAYTEST runs the play test, QARN_PREVIEW_FILE
// opens an existing file in a preview dialog shown without blocking (on the spectrogram page with
// QARN_PREVIEW_SPECTRO).
void runStartupHook(MainWindow& window);

// QARN_AI_PLAYTEST: plays the named file 500 ms from now and, with QARN_AI_PLAYTEST_STOP = N > 0,
// stops it N + 500 ms from now; a missing file is only reported in the log.
void runPlayTest(MainWindow& window);

// The status bar's permanent items: the language label and choice, the update button.
void addStatusBarItems(MainWindow& window);

// Linux: true when the window cannot open because there is no display and no platform was chosen
// (QT_QPA_PLATFORM, -platform); Qt would abort with a less helpful message.
bool windowLacksDisplay(int argc, char** argv);
