// What the chosen output can take beyond PCM: native DSD, DSD over PCM (DoP), IEC 61937 passthrough.
// Each probe opens the device with a test format through the output layer and closes it at once.
#pragma once

#include <cstdint>
#include <string>

#include "log.h"

namespace qarn_bridge_rx {

struct DsdCapability {
    std::string capability = "none";  // "none", "native" or "dop"
    uint32_t rate = 0;                // DSD rate that goes with it, 0 for "none"
};

// The device name the probes use: what follows the first ':' of the device string (all of it without one).
std::string probeDeviceName(const std::string& deviceString);

DsdCapability probeDsd(const std::string& deviceString, int backend, bool exclusive, const LogFn& log);
bool probeIec(const std::string& deviceString, int backend, const LogFn& log);

}  // namespace qarn_bridge_rx
