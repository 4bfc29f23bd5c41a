// The updater's two entry points and the dialogs that follow one check through its course.
#pragma once

#include <QUrl>

#include <functional>

class QWidget;

// One check; `silent` (the start-up check) shows no progress dialog and no box for an up-to-date
// version or a failed check. A newer version is always asked about.
void checkForUpdates(QWidget* parent, bool silent);
// The start-up check, skipped when QARN_NO_UPDATE_CHECK is set to a non-empty value.
void checkForUpdatesOnStartup(QWidget* parent);

// QARN_UPDATE_AUTO set to a non-empty value: no question and no restart notice. Read once.
bool updateAutoMode();

// What the dialogs hand to the desktop; tests replace them (null restores the real ones).
struct UpdateUiHooks {
    std::function<void(const QUrl&)> openUrl;  // the desktop's default handler
    std::function<void()> quit;                // ends the program once the script runs
};
void setUpdateUiHooks(const UpdateUiHooks& hooks);
