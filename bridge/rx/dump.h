// Raw copy of every block handed to a sink, for checking what really went out (QARN_DUMP_SINK).
#pragma once

#include <cstddef>
#include <cstdint>

namespace qarn_bridge_rx {

// Appends the block to the dump file when QARN_DUMP_SINK named one at the process's first write.
// One file serves every receiver of the process; writes are serialised by its own lock.
void dumpBlock(const uint8_t* data, size_t bytes);

}  // namespace qarn_bridge_rx
