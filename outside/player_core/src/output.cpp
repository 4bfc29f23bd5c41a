// The output layer's C entry points: choose the path by name and backend, then defer to it.
#include "output_device.h"
#include "virtual_device.h"

#include <cstdio>
#include <exception>
#include <string_view>

namespace qarn::player {

// Eleven ints of at most 11 characters each, plus the labels, come to under 200 characters, so the
// line is not cut at 256.
std::string describeRequest(const OutputRequest& r) {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "backend=%d rate=%d ch=%d bits=%d float=%d dsd=%d native=%d dsdRate=%d excl=%d enc=%d encch=%d",
                  r.backend, r.rate, r.channels, r.bits, r.isFloat, r.dsd, r.native, r.dsdRate, r.exclusive, r.encoding,
                  r.encodedChannels);
    return buf;
}

}  // namespace qarn::player

using namespace qarn::player;

extern "C" {

qarn_output* qarn_output_open(const char* name, int backend, int rate, int channels, int bits, int isFloat, int dsd,
                              int native, int dsdRate, int exclusive, int encoding, int encodedChannels) {
    // An exception must not cross the C boundary, so a failure such as running out of memory
    // becomes a null handle.
    try {
        OutputRequest r;
        r.backend = backend;
        r.rate = rate;
        r.channels = channels;
        r.bits = bits;
        // The flags are folded to 0 or 1 so that the later layers and the trace line see one
        // spelling of true.
        r.isFloat = isFloat ? 1 : 0;
        r.dsd = dsd ? 1 : 0;
        r.native = native ? 1 : 0;
        r.dsdRate = dsdRate;
        r.exclusive = exclusive ? 1 : 0;
        r.encoding = encoding;
        // Only an encoded stream gets the default: encoding 1 with 0 encoded channels gives 2,
        // while encoding 0 keeps the value passed in.
        r.encodedChannels = encoding != 0 && encodedChannels == 0 ? 2 : encodedChannels;
        std::string_view n = name ? name : "";
        // This runs before the backend check, so a virtual device sees a nonzero backend itself
        // and can refuse it with a trace line.
        if (n.substr(0, 8) == "virtual:") return openVirtual(n.substr(8), r);
        if (backend != 0) return nullptr;  // no WASAPI or ASIO here
        // "alsa:hw:0,0" becomes "hw:0,0"; a bare "alsa:", an empty name and a null name all end up
        // as "default".
        if (n.substr(0, 5) == "alsa:") n.remove_prefix(5);
        if (n.empty()) n = "default";
        return openAlsa(std::string(n), r);
    } catch (...) {
        return nullptr;
    }
}

qarn_output* qarn_output_open_usb(int, int, int, int, int, int, int, int, int) { return nullptr; }

int qarn_output_usb_fd(void) { return -1; }

int qarn_output_usb_ready(void) { return 0; }

int qarn_output_write(qarn_output* h, const void* data, int bytes) {
    if (!h) return -1;
    try {
        return h->write(data, bytes);
    } catch (...) {
        return -1;
    }
}

void qarn_output_close(qarn_output* h) { delete h; }

// A null handle reports zeros, and a null pointer skips that value.
void qarn_output_actual(qarn_output* h, int* rate, int* channels, int* bits, int* isFloat, int* direct) {
    ActualFormat a;
    if (h) a = h->actual();
    if (rate) *rate = a.rate;
    if (channels) *channels = a.channels;
    if (bits) *bits = a.bits;
    if (isFloat) *isFloat = a.isFloat;
    if (direct) *direct = a.direct;
}

const char* qarn_output_name(qarn_output* h) { return h ? h->name() : ""; }

// On a 0 return the caller's variables are left untouched, so they need starting values.
int qarn_output_health(qarn_output* h, uint64_t* xruns, int* xrunKnown, int* periodFrames, int* bufferFrames) {
    if (!h) return 0;
    Health health;
    bool ok = false;
    try {
        ok = h->health(health);
    } catch (...) {
        ok = false;
    }
    if (!ok) return 0;
    if (xruns) *xruns = health.xruns;
    if (xrunKnown) *xrunKnown = health.xrunKnown ? 1 : 0;
    if (periodFrames) *periodFrames = health.periodFrames;
    if (bufferFrames) *bufferFrames = health.bufferFrames;
    return 1;
}

}  // extern "C"
