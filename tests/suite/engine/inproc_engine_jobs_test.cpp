// Many short in-process jobs of the real engine, with busy threads beside them so that the engine's
// own control reader is often scheduled late: it must never reach a queue whose run is over (the
// sanitizer builds run this too). The test redirects descriptors 1 and 2, so it runs as its own process.
#include "engine/inproc_runner.h"

#include "qarn_engine_core.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;

TEST(InProcEngineJobs, ManyShortJobsBesideBusyThreads)
{
    char folder[] = "/tmp/qarn-inproc-jobs-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    const std::string missing = std::string(folder) + "/missing.wav";
    const std::string output = std::string(folder) + "/out.dsf";

    std::atomic<bool> busy{true};
    std::vector<std::thread> spinners;
    for (int i = 0; i < 4; ++i)
        spinners.emplace_back([&busy] {
            volatile unsigned long sink = 0;
            while (busy.load(std::memory_order_relaxed))
                for (int k = 0; k < 10000; ++k)
                    sink = sink + static_cast<unsigned long>(k);
        });

    constexpr int kJobs = 300;
    std::vector<int> results;
    int withReason = 0;
    for (int i = 0; i < kJobs; ++i) {
        std::mutex mutex;
        std::string text;
        qarn::InProcRunner runner(&qarn_engine_main);
        const int started = runner.start({"QarnEngine", "-i", missing, output}, [&](const std::string& chunk) {
            std::lock_guard<std::mutex> lock(mutex);
            text += chunk;
        });
        if (started != 0) {
            results.push_back(1000 + started);
            continue;
        }
        if (i % 3 == 0)
            runner.sendControl("stop");
        results.push_back(runner.wait(10000));
        std::lock_guard<std::mutex> lock(mutex);
        if (text.find("[engine] cannot open") != std::string::npos ||
            text.find("[engine] cannot read") != std::string::npos)
            ++withReason;
    }
    busy = false;
    for (std::thread& t : spinners)
        t.join();
    // The engine's detached readers are told the session is over; give the last ones a moment.
    std::this_thread::sleep_for(200ms);
    ::rmdir(folder);

    ASSERT_EQ(results.size(), std::size_t(kJobs));
    for (int i = 0; i < kJobs; ++i)
        EXPECT_EQ(results[std::size_t(i)], -10) << "job " << i;
    EXPECT_EQ(withReason, kJobs);
}
