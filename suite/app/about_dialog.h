// The about and diagnostics dialog: what the program is, how it runs the engine, and the engine's
// own answers (version, audio devices) fetched without blocking the window.
#pragma once

#include <optional>

#include <QUrl>

class QDialog;
class QString;

// True while the dialog waits for an engine answer. Read by the unattended about check, which must
// not depend on the (translated) text the pane shows meanwhile.
bool aboutDialogBusy(const QDialog* dialog);

// The page "命令行帮助 (在线文档)" opens; set when the program is built (empty when it was not).
QUrl engineDocsUrl();
// Whether engineDocsUrl() is an http or https address; without one the button is not shown.
bool engineDocsConfigured();
// Replaces the build's address (nothing: the build's own again). For tests.
void setEngineDocsUrl(const std::optional<QUrl>& url);
