#include "app/window_size.h"

#include <algorithm>

namespace {

constexpr QSize kSmallest(1360, 690);
constexpr QSize kLargest(1720, 1000);
// Room left on the screen for the window's frame and title bar.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;

}  // namespace

QSize defaultWindowSize(const QSize& available)
{
    if (available.isEmpty())
        return kSmallest;
    return QSize(std::clamp(available.width() - kFrameWidth, kSmallest.width(), kLargest.width()),
                 std::clamp(available.height() - kFrameHeight, kSmallest.height(), kLargest.height()));
}
