// Opening a web address in the desktop's browser: only http and https, only when the user asked
// (a click). Anything else in a document (a file, a custom scheme) is never handed on.
#pragma once

#include <functional>

class QUrl;

// True when the address was handed to the opener.
bool openExternalLink(const QUrl& url);

// Replaces the desktop's opener (tests); an empty function restores it.
using ExternalLinkOpener = std::function<bool(const QUrl&)>;
void setExternalLinkOpener(ExternalLinkOpener opener);
