#include "clock_servo.h"

#include <algorithm>
#include <cmath>

namespace qarn_bridge_rx {

double ClockServo::update(double levelMs) {
    if (!std::isfinite(levelMs)) return 0.0;
    const double a = (alpha > 0.0 && alpha < 1.0) ? alpha : 0.25;
    const double span = spanMs > 0.0 ? spanMs : 20.0;
    smoothedMs = smoothedMs <= 0.0 ? levelMs : (1.0 - a) * smoothedMs + a * levelMs;
    const double error = targetMs - smoothedMs;
    if (std::fabs(error) <= deadbandMs) return 0.0;
    return std::clamp((smoothedMs - targetMs) * (maxPpm / span), -maxPpm, maxPpm);
}

}  // namespace qarn_bridge_rx
