// Live effect lines ("fx key=value ..."), which the host sends while a recording or a monitor runs: the gains
// and the stereo width it applies at its next block, and what it is asked for but does not have.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qe {

struct LiveEffects {
    std::optional<double> micDb;      // mic=
    std::optional<double> backingDb;  // backing=
    std::optional<double> monitorDb;  // mon=
    std::optional<double> width;      // width= (the line gives it in percent)
    // Asked for, and not in this engine: a denoise level above 0, a reverb other than "0,0,0,0", any eq bands.
    bool denoise = false, reverb = false, eq = false;
    std::vector<std::string> refused;  // "key=value" parts with no known key or a value out of range, a few

    // `later` on top: its values take the place of these, its requests and refusals add up.
    void merge(const LiveEffects& later);
};

// "fx" on its own or followed by a blank.
bool isLiveEffectsLine(std::string_view line);
LiveEffects parseLiveEffects(std::string_view line);

// Handed from the control reader to the running job. The reader posts a line when it comes; the job takes
// what came since it last looked, merged, before each block.
class LiveEffectsBox {
public:
    void post(std::string_view line);
    bool take(LiveEffects& out);

private:
    std::mutex mutex_;
    LiveEffects pending_;
    bool waiting_ = false;
};

}  // namespace qe
