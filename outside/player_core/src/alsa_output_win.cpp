// Windows has no ALSA; its audio paths are not part of this stand-in, so every open is refused.
#include "output_device.h"

namespace qarn::player {

qarn_output* openAlsa(const std::string&, const OutputRequest&) { return nullptr; }

std::string alsaDeviceListing() { return {}; }

}  // namespace qarn::player
