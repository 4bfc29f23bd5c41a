#include "jitter_buffer.h"

#include <algorithm>

namespace qarn_bridge_rx {

uint64_t JitterBuffer::boundBytes(double bytesPerSecond, uint32_t bufferMs) {
    const double ms = std::max(4.0 * double(bufferMs), 300.0);
    const double bound = bytesPerSecond * ms / 1000.0;
    if (!(bound < double(kMaxBytes))) return kMaxBytes;
    return bound > 0.0 ? uint64_t(bound) : 0;
}

uint64_t JitterBuffer::push(const uint8_t* data, size_t size, uint64_t bound) {
    uint64_t drops = 0;
    while (bound < bytes_ + size && !queue_.empty()) {
        bytes_ -= queue_.front().size();
        queue_.pop_front();
        ++drops;
    }
    queue_.emplace_back(data, data + size);
    bytes_ += size;
    return drops;
}

bool JitterBuffer::pop(std::vector<uint8_t>& chunk, uint64_t minBytes) {
    if (queue_.empty()) return false;
    chunk.swap(queue_.front());
    queue_.pop_front();
    bytes_ -= chunk.size();
    while (chunk.size() < minBytes && !queue_.empty()) {
        const std::vector<uint8_t>& next = queue_.front();
        chunk.insert(chunk.end(), next.begin(), next.end());
        bytes_ -= next.size();
        queue_.pop_front();
    }
    return true;
}

void JitterBuffer::clear() {
    queue_.clear();
    bytes_ = 0;
}

}  // namespace qarn_bridge_rx
