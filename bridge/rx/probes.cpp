/*
 * Finds by trial opens which DSD and IEC 61937 formats the chosen output accepts, taking the first
 * format that opens as the answer. The free functions try the formats in turn and return the
 * result by value, and the two Receiver methods at the end store it in the receiver.
 * Receiver::start runs both before it binds the socket.
 */
#include "probes.h"

#include "qarn_player_core.h"
#include "receiver.h"
#include "sink.h"

namespace qarn_bridge_rx {
namespace {

bool isNull(const std::string& s) { return s.empty() || s == "null"; }

}  // namespace

std::string probeDeviceName(const std::string& deviceString) {
    // Later colons stay in the name: "a:b:c" gives "b:c".
    auto colon = deviceString.find(':');
    return colon == std::string::npos ? deviceString : deviceString.substr(colon + 1);
}

DsdCapability probeDsd(const std::string& deviceString, int backend, bool exclusive, const LogFn& log) {
    DsdCapability r;
    if (isNull(deviceString)) return r;
    const bool usb = isUsbDevice(deviceString);
    const std::string name = probeDeviceName(deviceString);
    const int excl = exclusive ? 1 : 0;
    int fd = -1;
    if (usb) {
        fd = qarn_output_usb_fd();
        // Without a ready USB descriptor no trial open is made, and the answer stays "none" with
        // rate 0.
        if (qarn_output_usb_ready() == 0 || fd < 0) {
            logf(log, "[bridge] DSD 能力: usb 出口没有可用的 fd(App 没交 / DAC 没插) ⇒ 报 none\n");
            return r;
        }
    }
    // Highest rate first, because the first success ends the search: a device that opens at
    // 11289600 is not tried at the lower rates.
    for (uint32_t dsdRate : {11289600u, 5644800u, 2822400u}) {
        qarn_output* h = usb ? qarn_output_open_usb(fd, 352800, 2, 1, 0, 1, 1, int(dsdRate), excl)
                             : qarn_output_open(name.c_str(), backend, 352800, 2, 1, 0, 1, 1, int(dsdRate), excl, 0, 0);
        if (!h) continue;
        qarn_output_close(h);
        r.capability = "native";
        r.rate = dsdRate;
        logf(log, "[bridge] DSD 能力: native %u Hz(按 %u 位/样本容器)\n", dsdRate, dsdRate / 8);
        return r;
    }
    // DoP carries 16 DSD bits in each PCM sample, so 352800 Hz stands for DSD at 5644800 Hz and
    // 176400 Hz for 2822400 Hz.
    for (uint32_t pcmRate : {352800u, 176400u}) {
        qarn_output* h = usb ? qarn_output_open_usb(fd, int(pcmRate), 2, 24, 0, 0, 0, 0, excl)
                             : qarn_output_open(name.c_str(), backend, int(pcmRate), 2, 24, 0, 0, 0, 0, excl, 0, 0);
        if (!h) continue;
        int rate = 0, channels = 0, bits = 0, isFloat = 0, direct = 0;
        // An open can succeed with a narrower container than requested, so the real width is read
        // while the handle is still open. DoP needs 8 marker bits beside its 16 data bits; below
        // 24 the loop goes on to the next rate.
        qarn_output_actual(h, &rate, &channels, &bits, &isFloat, &direct);
        qarn_output_close(h);
        if (bits >= 24) {
            r.capability = "dop";
            r.rate = 16 * pcmRate;
            logf(log, "[bridge] DSD 能力: DoP %u Hz(PCM 容器)\n", pcmRate);
            return r;
        }
        logf(log, "[bridge] DSD 能力: 能开 %u Hz 但只有 %d-bit 容器(DoP 需要 24-bit) ⇒ 不能报 DoP\n", pcmRate, bits);
    }
    logf(log, "[bridge] DSD 能力: 这台设备开不了 native/DoP ⇒ 广播给播放器, 让它先转 PCM\n");
    return r;
}

// Asks for exclusive access whatever the receiver's own setting is, and answers false for a USB
// device without opening it.
bool probeIec(const std::string& deviceString, int backend, const LogFn& log) {
    if (isNull(deviceString) || isUsbDevice(deviceString)) return false;
    const std::string name = probeDeviceName(deviceString);
    for (uint32_t rate : {48000u, 44100u, 96000u}) {
        qarn_output* h = qarn_output_open(name.c_str(), backend, int(rate), 2, 16, 0, 0, 0, 0, 1, 11, 6);
        if (!h) continue;
        qarn_output_close(h);
        logf(log, "[bridge] IEC 61937 passthrough: yes (%u Hz exclusive)\n", rate);
        return true;
    }
    logf(log, "[bridge] IEC 61937 passthrough: no (endpoint refused encoded exclusive format)\n");
    return false;
}

void Receiver::probeDsdCapability() {
    DsdCapability r = probeDsd(deviceString_, backend_, exclusive_, log);
    dsdCapability_ = r.capability;
    dsdCapabilityRate_ = r.rate;
}

void Receiver::probeIecPassthrough() { iecPassthrough_ = probeIec(deviceString_, backend_, log); }

}  // namespace qarn_bridge_rx
