// Counters that the receive and playback threads keep and the owner reads without a lock.
#pragma once

#include <atomic>
#include <cstdint>

namespace qarn_bridge_rx {

struct RxStats {
    std::atomic<uint64_t> pkt{0};
    std::atomic<uint64_t> bad{0};
    std::atomic<uint64_t> in{0};
    std::atomic<uint64_t> out{0};
    std::atomic<uint64_t> lost{0};
    std::atomic<uint64_t> underrun{0};
    std::atomic<uint64_t> drop{0};
    std::atomic<uint64_t> dsdDrop{0};
    std::atomic<uint64_t> dsdIns{0};
    std::atomic<uint64_t> dsdSkip{0};
    std::atomic<uint64_t> xrun{0};
    std::atomic<bool> xrunKnown{false};
    std::atomic<double> ppm{0.0};
    std::atomic<double> levelMs{0.0};

    // What an Open that changes the session starts afresh.
    void resetForSession() {
        levelMs.store(0.0);
        ppm.store(0.0);
        in.store(0);
        out.store(0);
        lost.store(0);
        underrun.store(0);
        drop.store(0);
        bad.store(0);
    }
};

}  // namespace qarn_bridge_rx
