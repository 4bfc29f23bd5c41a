/*
 * Checks a web address, then hands it to the replacement opener if one is set, otherwise to the
 * desktop.
 */
#include "app/external_links.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
ExternalLinkOpener& opener()
{
    static ExternalLinkOpener current;
    return current;
}
}  // namespace

bool openExternalLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // The host test also refuses "http:page", whose scheme alone would pass.
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

void setExternalLinkOpener(ExternalLinkOpener replacement) { opener() = std::move(replacement); }
