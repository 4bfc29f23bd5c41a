#include "sink.h"

#include <thread>

namespace qarn_bridge_rx {

bool NullSink::open(const StreamFormat& f) {
    format_ = f;
    // Paced by the stream's byte rate, so native DSD (one word carries `bits` samples) is not consumed
    // `bits` times too fast.
    bytesPerSecond_ = bytesPerSecond(f);
    if (f.frameBytes == 0) bytesPerSecond_ = double(f.rate);
    if (!(bytesPerSecond_ > 0.0)) return false;
    written_ = 0;
    return true;
}

size_t NullSink::write(const uint8_t*, size_t bytes) {
    if (!(bytesPerSecond_ > 0.0)) return bytes;
    const Clock::time_point now = Clock::now();
    auto due = [&] {
        return start_ + std::chrono::duration_cast<Clock::duration>(
                            std::chrono::duration<double>(double(written_) / bytesPerSecond_));
    };
    // The clock starts with the first write, as a device's does: counted from the open, the time spent
    // waiting for the start level would let that much audio through at once and empty the buffer.
    // After an idle gap the schedule lies in the past: start it again from now instead of letting the
    // whole gap's worth of audio through at once.
    if (written_ == 0 || now - due() > std::chrono::duration<double>(kReanchorSeconds)) {
        start_ = now;
        written_ = 0;
    }
    written_ += bytes;
    const Clock::time_point until = due();
    if (until > now) std::this_thread::sleep_until(until);
    return bytes;
}

std::string NullSink::describe() const {
    char text[96];
    formatC(text, sizeof text, "dev=null,src=%uHz,sw=0,direct=0", format_.rate);
    return text;
}

}  // namespace qarn_bridge_rx
