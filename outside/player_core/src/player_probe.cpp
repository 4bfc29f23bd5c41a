// The read-only device listing for device pickers.
//
// QARN_PLAYER_PROBE_FIXTURE (and QARN_PLAYER_PROBE_ASIO_FIXTURE for "-list-asio") name a file whose
// content is the listing instead of what the machine has, so that tests see a fixed list (a virtual
// device, a driver list this platform never has). A fixture that cannot be read fails the probe.
#include "output_device.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// False when the variable is set and its file cannot be read.
bool readFixture(const char* variable, std::string& text, bool& used) {
    const char* path = std::getenv(variable);
    used = path && *path;
    if (!used) return true;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

}  // namespace

extern "C" int qarn_player_probe(const char* const* argv, int argc, char* buffer, int capacity) {
    if (!buffer || capacity < 1) return -1;
    try {
        std::string mode = argc >= 2 && argv && argv[1] ? argv[1] : "-list";
        std::string text;
        bool fixture = false;
        if (mode == "-list") {
            if (!readFixture("QARN_PLAYER_PROBE_FIXTURE", text, fixture)) return -1;
            if (!fixture)
                text = "=== output devices (ALSA) ===\n[default] default\n" + qarn::player::alsaDeviceListing();
        } else if (mode == "-list-asio") {
            if (!readFixture("QARN_PLAYER_PROBE_ASIO_FIXTURE", text, fixture)) return -1;
            if (!fixture) text = "=== ASIO drivers ===\n";  // none on this platform
        } else {
            return -1;
        }
        // Too long for the buffer: keep whole lines only.
        if (text.size() >= size_t(capacity)) {
            size_t cut = capacity >= 2 ? text.rfind('\n', size_t(capacity) - 2) : std::string::npos;
            text.resize(cut == std::string::npos ? 0 : cut + 1);
        }
        std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = '\0';
        return int(text.size());
    } catch (...) {
        return -1;
    }
}
