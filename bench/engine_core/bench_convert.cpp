// Conversion speed as a multiple of real time: 44.1 kHz stereo to DSD64, DSD256 and DSD1024, one job (the
// engine's own channel threads), and the DSD to PCM direction; recording in real time from the virtual sine
// input at DSD64 and DSD256. The baseline is the audio's own duration.
#include "engine.h"
#include "modulator.h"
#include "modulator_reference.h"

#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double kSeconds = 5.0;

struct Files {
    std::string dir;
    Files() {
        char tmpl[] = "/tmp/qarn-engine-bench-XXXXXX";
        dir = ::mkdtemp(tmpl);
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = 2;
        info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        SNDFILE* sf = sf_open((dir + "/in.wav").c_str(), SFM_WRITE, &info);
        std::vector<float> buf(44100 * 2);
        for (int s = 0; s < kSeconds; ++s) {
            for (int i = 0; i < 44100; ++i) {
                const double t = (s * 44100 + i) / 44100.0;
                buf[2 * i] = static_cast<float>(0.5 * std::sin(2 * M_PI * 1000 * t));
                buf[2 * i + 1] =
                    static_cast<float>(0.3 * std::sin(2 * M_PI * 440 * t) + 0.1 * std::sin(2 * M_PI * 7000 * t));
            }
            sf_writef_float(sf, buf.data(), 44100);
        }
        sf_close(sf);
    }
    ~Files() { std::filesystem::remove_all(dir); }
};

Files& files() {
    static Files f;
    return f;
}

int run(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"QarnEngine"};
    for (const auto& a : args) argv.push_back(a.c_str());
    return qe::runEngine(static_cast<int>(argv.size()), argv.data(), qe::Output{[](bool, std::string_view) {}},
                         std::make_shared<qe::StopState>());
}

void BM_PcmToDsd(benchmark::State& state) {
    const std::string os = std::to_string(state.range(0));
    const std::string out = files().dir + "/out" + os + ".dsf";
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (run({"-i", files().dir + "/in.wav", "--oversampling", os, out}) != 0)
            state.SkipWithError("conversion failed");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["x_realtime"] = kSeconds * static_cast<double>(state.iterations()) / total;
}
BENCHMARK(BM_PcmToDsd)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_DsdToPcm(benchmark::State& state) {
    const std::string os = std::to_string(state.range(0));
    const std::string in = files().dir + "/rev" + os + ".dsf";
    run({"-i", files().dir + "/in.wav", "--oversampling", os, in});
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (run({"--reverse", "-i", in, files().dir + "/rev" + os + ".wav"}) != 0)
            state.SkipWithError("conversion failed");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["x_realtime"] = kSeconds * static_cast<double>(state.iterations()) / total;
}
BENCHMARK(BM_DsdToPcm)->Arg(64)->Arg(1024)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// The modulator alone, one channel: modulator steps per second against the DSD1024 rate.
void BM_Modulator(benchmark::State& state) {
    const double rate = 44100.0 * 1024;
    const qe::NoiseTransfer ntf = qe::designNoiseTransfer(static_cast<int>(state.range(0)), rate, 20000.0, 1.3);
    qe::SigmaDelta sd(ntf);
    std::vector<double> in(4096);
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = 0.25 * std::sin(2 * M_PI * 1000.0 * static_cast<double>(i) / 352800.0);
    std::vector<uint8_t> out(in.size() * 128 / 8 + 2);
    for (auto _ : state) benchmark::DoNotOptimize(sd.runInterpolated(in.data(), in.size(), 128, out.data(), false));
    state.counters["x_dsd1024_channel"] =
        benchmark::Counter(static_cast<double>(in.size()) * 128 / rate, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Modulator)->Arg(5)->Arg(7);

// The modulator loop against today's loop kept as it was (the reference, built with the same flags), one channel,
// interleaved in the same run, at every order the engine runs and more, and every DSD rate of the 44.1 kHz family:
// the time per output sample of each and x_reference, how many times faster the engine's loop is.
template <class Loop>
double modulatorSeconds(Loop& sd, const std::vector<double>& in, int factor, std::vector<uint8_t>& out) {
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(sd.runInterpolated(in.data(), in.size(), factor, out.data(), false));
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_ModulatorAgainstReference(benchmark::State& state) {
    const int order = static_cast<int>(state.range(0));
    const int os = static_cast<int>(state.range(1));
    const int factor = os / 8;
    const qe::NoiseTransfer ntf = qe::ModulatorStage::design(order, 44100.0 * os);
    qe::SigmaDelta sd(ntf);
    qe::reference::SigmaDelta ref(ntf);
    // About half a million output samples per call: a 1 kHz tone at -6 dB of full scale after the stage's scaling.
    std::vector<double> in(static_cast<size_t>(524288 / factor));
    for (size_t i = 0; i < in.size(); ++i)
        in[i] = 0.25 * std::sin(2 * M_PI * 1000.0 * static_cast<double>(i) / 352800.0);
    std::vector<uint8_t> out(in.size() * static_cast<size_t>(factor) / 8 + 2);
    double mine = 0, theirs = 0;
    for (auto _ : state) {
        theirs += modulatorSeconds(ref, in, factor, out);
        const double t = modulatorSeconds(sd, in, factor, out);
        mine += t;
        state.SetIterationTime(t);
    }
    const double samples = static_cast<double>(in.size()) * factor * static_cast<double>(state.iterations());
    state.counters["ns_per_sample"] = 1e9 * mine / samples;
    state.counters["ref_ns_per_sample"] = 1e9 * theirs / samples;
    state.counters["x_reference"] = mine > 0 ? theirs / mine : 0.0;
}
BENCHMARK(BM_ModulatorAgainstReference)
    ->ArgsProduct({{5, 6, 7, 8, 9}, {64, 128, 256, 512, 1024, 2048, 4096, 8192}})
    ->ArgNames({"order", "dsd"})
    ->UseManualTime()
    ->MinTime(0.1);

// Recording from the virtual 1 kHz input in real time: the recorder's CPU time per second of recorded audio
// (the thread's own clock; the input only sleeps) and the margin to real time, its inverse. A recorder whose
// margin falls below 1 drops audio.
void BM_RecordFromSine(benchmark::State& state) {
    const std::string rate = std::to_string(44100 * state.range(0));
    const std::string out = files().dir + "/rec" + rate + ".dsf";
    constexpr double kRecordSeconds = 2.0;
    double cpu = 0;
    for (auto _ : state) {
        timespec a{}, b{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
        if (run({"--record", "--record-device", "virtual:sine-1k", "--record-dsd-rate", rate, "--record-duration", "2",
                 out}) != 0)
            state.SkipWithError("recording failed");
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
        cpu += double(b.tv_sec - a.tv_sec) + 1e-9 * double(b.tv_nsec - a.tv_nsec);
    }
    const double perSecond = cpu / (kRecordSeconds * static_cast<double>(state.iterations()));
    state.counters["cpu_s_per_audio_s"] = perSecond;
    state.counters["x_realtime_margin"] = perSecond > 0 ? 1.0 / perSecond : 0.0;
}
BENCHMARK(BM_RecordFromSine)->Arg(64)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
