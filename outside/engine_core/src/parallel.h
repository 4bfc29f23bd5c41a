// Runs one task per channel, each on its own thread when there are several. Exceptions of the tasks come back
// to the caller; a thread that cannot be started leaves its task to the caller's thread.
#pragma once

#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace qe {

template <typename F>
void forChannels(size_t n, F&& f) {
    if (n == 0) return;
    std::exception_ptr failure;
    std::mutex m;
    auto guarded = [&](size_t c) {
        try {
            f(c);
        } catch (...) {
            std::lock_guard<std::mutex> lock(m);
            if (!failure) failure = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    std::vector<size_t> inline_;
    for (size_t c = 1; c < n; ++c) {
        try {
            threads.emplace_back(guarded, c);
        } catch (...) {
            inline_.push_back(c);
        }
    }
    guarded(0);
    for (size_t c : inline_) guarded(c);
    for (auto& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace qe
