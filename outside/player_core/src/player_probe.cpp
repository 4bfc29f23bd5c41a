// The read-only device listing for device pickers.
#include "output_device.h"

#include <cstring>
#include <string>

extern "C" int qarn_player_probe(const char* const* argv, int argc, char* buffer, int capacity) {
    if (!buffer || capacity < 1) return -1;
    try {
        std::string mode = argc >= 2 && argv && argv[1] ? argv[1] : "-list";
        std::string text;
        if (mode == "-list") {
            text = "=== output devices (ALSA) ===\n[default] default\n" + qarn::player::alsaDeviceListing();
        } else if (mode == "-list-asio") {
            text = "=== ASIO drivers ===\n";  // none on this platform
        } else {
            return -1;
        }
        // Too long for the buffer: keep whole lines only.
        if (text.size() >= size_t(capacity)) {
            size_t cut = text.rfind('\n', size_t(capacity) - 2);
            text.resize(cut == std::string::npos ? 0 : cut + 1);
        }
        std::memcpy(buffer, text.data(), text.size());
        buffer[text.size()] = '\0';
        return int(text.size());
    } catch (...) {
        return -1;
    }
}
