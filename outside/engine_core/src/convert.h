// A conversion job: its settings read from the command line, and the two directions.
#pragma once

#include "biquad.h"
#include "job.h"
#include "options.h"
#include "tags.h"

#include <string>
#include <vector>

namespace qe {

struct EqSpec {
    enum Kind { Peak, LowShelf, HighShelf, LowPass } kind = Peak;
    double freq = 1000, gainDb = 0, q = 0.707;
    Biquad make(double fs) const;
};

// The most channels a job converts (PCM input, --resetchannels); a DSF holds fewer (dsdfile.h).
constexpr int kMaxChannels = 8;

struct Settings {
    std::string input, output;
    bool reverse = false;
    bool dxd = false;
    int oversampling = 64;
    int family = 0;  // 44100 or 48000; 0 = from the input
    Tags tags;
    bool metadataFromInput = false;
    std::string modulatorAsked;  // what the command line asked for, for the log
    int order = 7;
    double gain = 1.0;
    bool swap = false;
    bool forceChannels = false;
    int resetChannels = 0;
    double stereoWidth = 1.0;
    std::vector<EqSpec> eq;  // in the order they are applied
    double precutDb = 0;
    // Reverse and DXD outputs.
    std::string format;  // wav, w64, flac; empty = from the output extension
    int bits = 24;
    bool isFloat = false;
    int sampling = 0;  // reverse output rate; 0 = twice the family rate
    int lowpass = 0;
    int dxdRate = 0;
    bool trimTail = false;
    bool headroom = false;
};

// Reads the settings; notes options that have no effect. Returns 0 or an exit code (-2, -30) after an error line.
int readSettings(const ParsedArgs& args, Job& job, Settings& s);

// True when both paths name one existing file (also through links), so writing one would destroy the other.
bool sameFile(const std::string& a, const std::string& b);

int runForward(const Settings& s, Job& job);
int runReverse(const Settings& s, Job& job);

}  // namespace qe
