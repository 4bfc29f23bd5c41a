// The queue of received Audio payloads between the receive thread and the playback thread.
// Not locked itself: the receiver's lock guards it.
#pragma once

#include "protocol.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qarn_bridge_rx {

class JitterBuffer {
public:
    // Never more than this is buffered, whatever the rate and setting (a sender's claims included).
    static constexpr uint64_t kMaxBytes = uint64_t(64) << 20;

    // Bytes kept at most: the byte rate times max(4 x bufferMs, 300) ms, and at most kMaxBytes.
    static uint64_t boundBytes(double bytesPerSecond, uint32_t bufferMs);
    static uint64_t boundBytes(const StreamFormat& f, uint32_t bufferMs) {
        return boundBytes(qarn_bridge_rx::bytesPerSecond(f), bufferMs);
    }

    // Appends a copy of the payload after dropping the oldest payloads that would exceed the bound
    // (a payload larger than the bound is still kept once everything older is gone). Returns the drops.
    uint64_t push(const uint8_t* data, size_t size, uint64_t bound);

    // Moves the oldest payload into chunk; while chunk is shorter than minBytes, appends the following ones.
    bool pop(std::vector<uint8_t>& chunk, uint64_t minBytes);

    void clear();
    bool empty() const { return count_ == 0; }
    uint64_t bytes() const { return bytes_; }
    size_t payloads() const { return count_; }
    double levelMs(double byteRate) const { return byteRate > 0.0 ? double(bytes_) / byteRate * 1000.0 : 0.0; }

private:
    std::vector<uint8_t>& front() { return slots_[head_]; }
    void dropFront();

    // A ring of payload buffers that keep their capacity: once it has grown to the stream's needs, pushing
    // and popping allocate nothing (a popped buffer is swapped with the caller's chunk and reused).
    std::vector<std::vector<uint8_t>> slots_;
    size_t head_ = 0;
    size_t count_ = 0;
    uint64_t bytes_ = 0;
};

}  // namespace qarn_bridge_rx
