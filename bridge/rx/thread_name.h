// Names the calling thread, so that profilers and per-thread CPU figures can tell the receiver's threads apart.
#pragma once

namespace qarn_bridge_rx {

// At most 15 characters are kept.
void nameThisThread(const char* name);

}  // namespace qarn_bridge_rx
