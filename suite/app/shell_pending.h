// Entry points that belong to folders not built yet (dialogs of the run bar).
// shell_pending.cpp holds stand-in definitions; each owner replaces its own and deletes the
// matching stand-in, together with the declaration here once a real header declares it.
#pragma once

#include <QString>

class QWidget;

void showReferencesDialog(QWidget* parent);
