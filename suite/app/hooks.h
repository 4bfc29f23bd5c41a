// Corvelle's automation hooks: screenshots, the smoke lines, the modulator and settings dumps and
// the start-up demonstrations, each switched on by its environment variable. The report lines are
// machine-readable and end with a line feed.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>

class MainWindow;
class QWidget;

// The UTF-8 text, a line feed, then a flush; nothing for a null stream.
void writeLineToStream(FILE* stream, const QString& text);

// QARN_GUI_SHOT = image path: waits until the widget is shown, saves a grab of it and reports
// "[shot] saved|FAILED <path> -> ..." on standard output and in "<path>.log".
void grabWidgetShot(QWidget* widget);

// QARN_GUI_EQDEMO: the equaliser page with three example bands.
void runEqualizerDemo(MainWindow& window);

// QARN_GUI_DUMP_MOD: which modulator is selected, then the engine arguments of each modulator.
// Leaves the default modulator selected.
QStringList dumpModulatorArgs(MainWindow* window);

// QARN_GUI_SMOKE: the language line; `codeInForce` is what installTranslator returned.
QString smokeLine(const QString& codeInForce);

// QARN_GUI_SMOKE_ABOUT: builds the about dialog, asks for the device list and reports
// (trigger milliseconds, characters of the answer, its first line) once the answer is in, or after
// 30 s; (-1, -1, "dialog-incomplete") when the dialog lacks its pane or its button.
using SmokeAboutReporter = std::function<void(qint64 triggerMs, int resultChars, const QString& head)>;
void smokeCheckAboutDialog(MainWindow* window, SmokeAboutReporter reporter);
// Prints the SMOKE_ABOUT line and ends the program: 3 when the answer was empty, else 0.
void reportSmokeAbout(qint64 triggerMs, int resultChars, const QString& head);
