// The interface language of the windowed programs. Chinese is the source language of every text; every
// other language is a compiled translation embedded at ":/i18n/<code>.qm". The choice is stored in the
// "ui-language" settings file that Corvelle and Farlink share, and decided once per process at start.
#pragma once

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>

#include <functional>

class QComboBox;
class QObject;
class QTranslator;
class QWidget;

struct UiLanguage {
    const char* code;
    const char* nativeName;  // UTF-8
    bool rightToLeft;
};

// The twelve languages in the order of the language choice.
const UiLanguage* uiLanguageTable(int* count = nullptr);
constexpr int kUiLanguageCount = 12;

bool isKnownUiLanguage(const QString& code);
bool isRtlUiLanguage(const QString& code);
// "zh" always; any other code when its translation resource is embedded.
bool hasUiTranslation(const QString& code);

// The stored choice: a table code or "system" (follow the system's locale).
void saveUiLanguage(const QString& code);
QString loadUiLanguage();

// Free text (a locale name, a code in any case) to a table code; empty when it names no table language.
QString normalizeUiLanguage(const QString& text);
// What "system" follows: LC_ALL, LC_MESSAGES, LANG, LANGUAGE; Chinese when none names a language.
QLocale systemUiLocale();
// QARN_LANG, else the stored choice, else the system's language.
QString effectiveUiLanguage();

// Installs the translator for `requested` (QARN_LANG overrides it; "system" resolves) as a child of
// `parent`, replacing the one an earlier call installed; sets the layout direction. Returns the code in
// force, which is "en" when the requested translation is missing and English is there.
QString installTranslator(QObject* parent, const QString& requested);
// The translator installed last, or null.
const QTranslator* installedUiTranslator();

QLocale::Language uiLanguageToQtLanguage(const QString& code);
// The effective language reduced to the languages of the built-in documents: "zh", "pl" or "en".
QString uiLanguageTag();

// QARN_SETTINGS_DIR (trimmed, not blank) becomes the folder of every settings file of the process,
// created when missing. True when an override was applied. Called before any settings are read.
bool applySettingsDirOverride();

// ---- Corvelle's status-bar row: the choice is stored and the program restarts at once.

// A combo box (child of `window`) with "follow the system" and every language that has a translation,
// the stored one selected; choosing another entry runs onUiLanguageChanged.
QComboBox* makeUiLanguageRow(QWidget* window);
void onUiLanguageChanged(QComboBox* combo, QWidget* window);
// Starts the program's own executable again, detached, with the same arguments, and quits this one.
// The new process gets this one's environment without the automation variables.
void restartSelf();
// `environment` without QARN_AI_* and QARN_GUI_*: what drove this run (an unattended batch, a
// screenshot) must not run again in the restarted program.
QProcessEnvironment restartEnvironment(const QProcessEnvironment& environment);
// Takes note of the environment the program was started with, before it sets variables of its own
// (its engine log in a folder that goes with it, among them); the restart starts from that.
void rememberStartEnvironment();
// The environment noted at the start, or the current one when none was noted.
QProcessEnvironment startEnvironment();

// What onUiLanguageChanged does around the restart; tests and the suite replace parts of it.
struct UiLanguageHooks {
    // Asked before the choice is stored; false keeps the language in force and the row goes back
    // to it. Empty: always true.
    std::function<bool(QWidget* parent)> confirmRestart;
    // The modal notice before the restart; empty shows a QMessageBox.
    std::function<void(QWidget* parent, const QString& title, const QString& text)> notice;
    // Runs before the restart (Corvelle saves its widget settings, so the new process reads them).
    std::function<void()> beforeRestart;
    // The restart itself; empty means restartSelf.
    std::function<void()> restart;
};
UiLanguageHooks& uiLanguageHooks();
