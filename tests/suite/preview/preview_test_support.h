// Shared by the preview tests: the offscreen application of the window tests, a wait that runs
// the event loop, and pixel counts of rendered widgets.
#pragma once

#include "app_test_support.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QThread>

#include <functional>

namespace previewtest {

using apptest::app;

// Runs the event loop until `done` holds (true) or a generous time has passed (false).
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 30000)
{
    return testsupport::pumpUntil(done, timeoutMs);
}

inline qsizetype countColour(const QImage& image, QRgb colour, QRect area = {})
{
    if (area.isNull())
        area = image.rect();
    qsizetype n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return n;
}

}  // namespace previewtest
