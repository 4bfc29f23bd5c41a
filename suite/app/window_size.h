// The main window's size at start-up, from the room the screen offers.
#pragma once

#include <QSize>

// Fits a 1366 x 768 screen with its task bar (1360 x 690) and grows with a larger screen, up to
// a size where more room would only add empty space; an unknown screen (empty) gets the small size.
QSize defaultWindowSize(const QSize& available);
