// The playback path's resampling at 384 kHz stereo while the clock correction is on (a -50 ppm ratio),
// in 20 ms chunks as the playback thread hands them over, for each integer container and float.
// realtime_x: seconds of audio resampled per second of CPU time.
#include "resampler.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

using namespace qarn_bridge_rx;

static void BM_ResamplePcm384k(benchmark::State& state) {
    const unsigned width = unsigned(state.range(0));
    StreamFormat f;
    f.rate = 384000;
    f.channels = 2;
    f.bits = uint8_t(width * 8);
    f.flags = state.range(1) ? kFlagFloat : 0;
    f.frameBytes = 2 * width;
    const size_t frames = 7680;  // 20 ms
    std::vector<uint8_t> in(frames * f.frameBytes), out;
    for (size_t i = 0; i < in.size(); ++i) in[i] = uint8_t(i * 7 + i / 13);
    if (state.range(1))
        for (size_t i = 0; i < frames * 2; ++i) {
            const float v = float(i % 2000) / 1000.0f - 1.0f;
            std::memcpy(in.data() + 4 * i, &v, 4);
        }
    std::vector<float> a, b;
    Resampler r;
    r.init(2, 1.0 - 50e-6);
    for (auto _ : state) benchmark::DoNotOptimize(resamplePcm(r, in.data(), frames, f, out, a, b));
    state.counters["ns_per_frame"] = benchmark::Counter(double(frames) * double(state.iterations()),
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["realtime_x"] =
        benchmark::Counter(double(frames) / f.rate * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ResamplePcm384k)->Args({2, 0})->Args({3, 0})->Args({4, 0})->Args({4, 1})->MeasureProcessCPUTime();

BENCHMARK_MAIN();
