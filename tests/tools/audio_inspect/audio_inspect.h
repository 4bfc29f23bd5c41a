// Test-side audio inspector: reads WAV/FLAC (libsndfile) and DSF/DFF (its own small reader, independent of the
// engine's) and measures a steady tone: its level, the noise and the harmonics in the audio band.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace inspect {

struct Audio {
    std::string kind;  // "pcm", "dsf", "dff"
    double rate = 0;   // of the samples below (DSD is decimated to eight times its family rate)
    int channels = 0;
    uint32_t dsdRate = 0;
    uint64_t dsdSamples = 0;              // per channel, as the header says (DSF) or the data size gives (DFF)
    std::vector<std::vector<double>> ch;  // DSD: 50 % modulation reads as 1.0
    std::string artist, title;            // DFF chunks or DSF ID3 frames (TPE1, TIT2)
};

bool load(const std::string& path, Audio& out, std::string& error, double maxSeconds = 10.0);

struct Tone {
    double levelDb = -999;  // peak amplitude of the tone, dB re full scale
    double noiseDbc = 0;    // everything else from 20 Hz to 20 kHz except the tone and harmonics 2-5, dB re tone
    double thdDbc = 0;      // harmonics 2-5, dB re tone
};

// Measures the tone on the middle of the signal (the first and last 10 % skipped).
Tone measure(const std::vector<double>& x, double rate, double freq);

}  // namespace inspect
