#include "jitter_buffer.h"

#include <algorithm>

namespace qarn_bridge_rx {

uint64_t JitterBuffer::boundBytes(double bytesPerSecond, uint32_t bufferMs) {
    const double ms = std::max(4.0 * double(bufferMs), 300.0);
    const double bound = bytesPerSecond * ms / 1000.0;
    if (!(bound < double(kMaxBytes))) return kMaxBytes;
    return bound > 0.0 ? uint64_t(bound) : 0;
}

void JitterBuffer::dropFront() {
    bytes_ -= front().size();
    front().clear();
    head_ = (head_ + 1) % slots_.size();
    --count_;
}

uint64_t JitterBuffer::push(const uint8_t* data, size_t size, uint64_t bound) {
    uint64_t drops = 0;
    while (bound < bytes_ + size && count_ > 0) {
        dropFront();
        ++drops;
    }
    if (count_ == slots_.size()) {
        // Full ring: grow it, oldest first again, so the order survives.
        std::vector<std::vector<uint8_t>> grown(std::max<size_t>(16, slots_.size() * 2));
        for (size_t i = 0; i < count_; ++i) grown[i].swap(slots_[(head_ + i) % slots_.size()]);
        slots_.swap(grown);
        head_ = 0;
    }
    std::vector<uint8_t>& slot = slots_[(head_ + count_) % slots_.size()];
    slot.assign(data, data + size);
    ++count_;
    bytes_ += size;
    return drops;
}

bool JitterBuffer::pop(std::vector<uint8_t>& chunk, uint64_t minBytes) {
    if (count_ == 0) return false;
    if (minBytes > front().size()) {
        // Collected into the caller's chunk, which keeps its capacity: swapping it into the ring would
        // leave every slot, in time, as large as a whole chunk.
        chunk.assign(front().begin(), front().end());
        dropFront();
    } else {
        chunk.swap(front());
        bytes_ -= chunk.size();
        front().clear();
        head_ = (head_ + 1) % slots_.size();
        --count_;
    }
    while (chunk.size() < minBytes && count_ > 0) {
        const std::vector<uint8_t>& next = front();
        chunk.insert(chunk.end(), next.begin(), next.end());
        dropFront();
    }
    return true;
}

void JitterBuffer::clear() {
    while (count_ > 0) dropFront();
    head_ = 0;
    // A ring grown by a flood gives its memory back; a usual one stays for the next session.
    if (slots_.size() > 4096) std::vector<std::vector<uint8_t>>().swap(slots_);
}

}  // namespace qarn_bridge_rx
