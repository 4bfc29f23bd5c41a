// The output layer's inner interface: every output path is a qarn_output subclass.
#pragma once

#include "qarn_player_core.h"

#include <cstdint>
#include <memory>
#include <string>

namespace qarn::player {

// What a caller asks for, exactly as qarn_output_open received it.
struct OutputRequest {
    int backend = 0;
    int rate = 0;
    int channels = 0;
    int bits = 0;
    int isFloat = 0;
    int dsd = 0;
    int native = 0;
    int dsdRate = 0;
    int exclusive = 0;
    int encoding = 0;
    int encodedChannels = 0;
};

// What a device really runs at (qarn_output_actual).
struct ActualFormat {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    int isFloat = 0;
    int direct = 0;
};

struct Health {
    uint64_t xruns = 0;
    bool xrunKnown = false;
    int periodFrames = 0;
    int bufferFrames = 0;
};

// One line describing a request, shared by the trace file and log lines.
std::string describeRequest(const OutputRequest& r);

// ALSA (or nothing, where ALSA does not exist). Null when the device does not take the format.
qarn_output* openAlsa(const std::string& pcmName, const OutputRequest& request);
// The ALSA part of the device listing ("hw:C,D\tcard: device" lines and "pulse" when present).
std::string alsaDeviceListing();

}  // namespace qarn::player

struct qarn_output {
    virtual ~qarn_output() = default;
    // Bytes taken (all of them unless the device failed); below 1 on error.
    virtual int write(const void* data, int bytes) = 0;
    virtual qarn::player::ActualFormat actual() const = 0;
    virtual const char* name() const = 0;
    virtual bool health(qarn::player::Health& out) = 0;
};
