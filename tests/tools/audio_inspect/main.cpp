// audio_inspect FILE [FREQ]: prints the format and, for every channel, the level, noise and harmonics of the tone.
#include "audio_inspect.h"

#include <cstdio>
#include <cstdlib>

// Exits with 2 for missing arguments and 1 for a file that cannot be loaded, with the reason on
// stderr.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: audio_inspect FILE [FREQ_HZ]\n");
        return 2;
    }
    const double freq = argc > 2 ? std::strtod(argv[2], nullptr) : 1000.0;
    inspect::Audio a;
    std::string err;
    if (!inspect::load(argv[1], a, err)) {
        std::fprintf(stderr, "audio_inspect: %s\n", err.c_str());
        return 1;
    }
    std::printf("kind=%s rate=%.0f channels=%d dsd_rate=%u dsd_samples=%llu artist=\"%s\" title=\"%s\"\n",
                a.kind.c_str(), a.rate, a.channels, a.dsdRate, static_cast<unsigned long long>(a.dsdSamples),
                a.artist.c_str(), a.title.c_str());
    for (int c = 0; c < a.channels; ++c) {
        // For DSD both the rate and the frames are those after decimation. A channel too short to
        // measure still gets its line, with level_db=-999.000 and zeros for the other two.
        const inspect::Tone t = inspect::measure(a.ch[c], a.rate, freq);
        std::printf("channel=%d frames=%zu level_db=%.3f noise_dbc=%.1f thd_dbc=%.1f\n", c, a.ch[c].size(), t.levelDb,
                    t.noiseDbc, t.thdDbc);
    }
    return 0;
}
