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

// The first start-up hook whose variable is set runs, the others are skipped, in this order:
// QARN_GUI_EQDEMO (the equaliser page with example bands), QARN_GUI_PLAYDEMO, QARN_AI_PLAYTEST,
// QARN_AI_RECTEST (a timed recording), QARN_PREVIEW_FILE (an existing file in a preview dialog shown
// without blocking, on the spectrogram page with QARN_PREVIEW_SPECTRO).
void runStartupHook(MainWindow& window);

// The end of start-up: QARN_GUI_DUMP_MOD prints the modulator lines and returns 0 at once;
// QARN_GUI_SMOKE prints the smoke line and quits at the first turn of the event loop, or after the
// about check with QARN_GUI_SMOKE_ABOUT; otherwise the event loop's result.
class QString;
int runEndingHooks(MainWindow& window, const QString& codeInForce);

// QARN_AI_PLAYTEST: plays the named file 500 ms from now and, with QARN_AI_PLAYTEST_STOP = N > 0,
// stops it N + 500 ms from now; a missing file is only reported in the log.
void runPlayTest(MainWindow& window);

// The status bar's permanent items: the language label and choice, the update button.
void addStatusBarItems(MainWindow& window);

// Linux: true when the window cannot open because there is no display and no platform was chosen
// (QT_QPA_PLATFORM, -platform); Qt would abort with a less helpful message.
bool windowLacksDisplay(int argc, char** argv);
