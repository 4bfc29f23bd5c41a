// Helpers of the engine tests: a private temporary folder, tone files, and a run of the engine with its output
// captured.
#pragma once

#include "engine.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace qet {

namespace fs = std::filesystem;

// mkdtemp creates the folder and writes the final name over the X's, so the template has to be a
// writable array. On failure the result is an empty path.
inline fs::path tempDir() {
    char tmpl[] = "/tmp/qarn-engine-test-XXXXXX";
    const char* d = ::mkdtemp(tmpl);
    return d ? fs::path(d) : fs::path();
}

// Owns the folder and removes it with all its contents at the end of the scope. Keep one object
// per folder, since each destructor deletes the tree.
struct TempDir {
    fs::path path = tempDir();
    ~TempDir() {
        // The error_code overload reports a failed removal here instead of throwing out of a
        // destructor.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

// A tone in every channel (amplitudes per channel, 0 = silence), written as float WAV unless format says otherwise.
inline void writeTone(const std::string& path, double seconds, std::vector<double> amps, double freq = 1000.0,
                      int rate = 44100, int format = SF_FORMAT_WAV | SF_FORMAT_FLOAT) {
    SF_INFO info{};
    info.samplerate = rate;
    // The number of amplitudes sets the channel count: {0.5, 0.5} gives a stereo file.
    info.channels = static_cast<int>(amps.size());
    info.format = format;
    SNDFILE* sf = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!sf) return;
    // 30 s at 44100 Hz are 1323000 frames. They are written one at a time, so memory use does not
    // grow with the length.
    const auto n = static_cast<sf_count_t>(seconds * rate);
    std::vector<double> frame(amps.size());
    for (sf_count_t i = 0; i < n; ++i) {
        for (size_t c = 0; c < amps.size(); ++c)
            frame[c] = amps[c] * std::sin(2 * M_PI * freq * static_cast<double>(i) / rate);
        sf_writef_double(sf, frame.data(), 1);
    }
    sf_close(sf);
}

struct Run {
    int rc = 0;
    std::string out, err;
    std::vector<std::string> outLines, errLines;
    bool errHas(const std::string& s) const { return err.find(s) != std::string::npos; }
    bool outHas(const std::string& s) const { return out.find(s) != std::string::npos; }
    // Matches a whole line exactly, while errHas and outHas find text anywhere.
    bool hasOutLine(const std::string& line) const {
        return std::find(outLines.begin(), outLines.end(), line) != outLines.end();
    }
};

// Empty lines are kept, but a final newline adds none: "a\n\nb\n" gives "a", "" and "b".
inline void splitLines(const std::string& text, std::vector<std::string>& lines) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        lines.push_back(text.substr(pos, nl - pos));
        pos = nl + 1;
    }
}

// Runs the engine's command line in this process with its output captured (no control lines).
inline Run runEngine(const std::vector<std::string>& args, std::shared_ptr<qe::StopState> stop = nullptr,
                     std::function<void(const std::string&)> onOut = nullptr) {
    std::vector<const char*> argv{"QarnEngine"};
    for (const auto& a : args) argv.push_back(a.c_str());
    Run r;
    std::mutex m;
    // The lock keeps concurrent writes from mixing. onOut runs while it is held, so the callback
    // must not write to this output itself or it would deadlock.
    qe::Output out{[&](bool isErr, std::string_view text) {
        std::lock_guard<std::mutex> lock(m);
        (isErr ? r.err : r.out) += std::string(text);
        if (!isErr && onOut) onOut(std::string(text));
    }};
    r.rc =
        qe::runEngine(static_cast<int>(argv.size()), argv.data(), out, stop ? stop : std::make_shared<qe::StopState>());
    // Lines are split only after the run, when a line delivered in several pieces is whole again.
    splitLines(r.out, r.outLines);
    splitLines(r.err, r.errLines);
    return r;
}

}  // namespace qet
