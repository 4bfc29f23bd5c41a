#include "thread_name.h"

namespace qarn_bridge_rx {

// A debugging aid only: thread descriptions need a newer Windows API than the one the receiver relies on.
void nameThisThread(const char*) {}

}  // namespace qarn_bridge_rx
