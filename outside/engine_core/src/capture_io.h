// Where a recording comes from and where monitoring goes: ALSA devices, and virtual ones that need no sound
// card (a 1 kHz sine, silence, a WAV file played as a microphone, a DSD tone; a null output and a WAV file).
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qe {

// Names of the virtual devices (also listed by "list-devices").
inline constexpr const char* kVirtualSine = "virtual:sine-1k";
inline constexpr const char* kVirtualSilence = "virtual:silence";
inline constexpr const char* kVirtualDsdSine = "virtual:dsd-sine-1k";
inline constexpr const char* kVirtualNull = "virtual:null";
// ALSA's default output as the listing shows it.
inline constexpr const char* kListedDefaultOutput = "default (ALSA)";

// Level of the virtual sines: -6 dBFS.
inline constexpr double kVirtualSineAmplitude = 0.5;

struct CaptureRequest {
    std::string device;  // empty or "default": ALSA's default
    int channels = 2;
    int rate = 44100;  // PCM frame rate; for DSD the carrier frame rate
    bool exclusive = false;
    bool dsd = false;     // direct DSD capture
    bool native = false;  // DSD: native frames (else DoP)
    int bufferFrames = 512;
};

// Delivers capture blocks like a sound card: a virtual source sleeps until the block's time has come.
class CaptureSource {
public:
    virtual ~CaptureSource() = default;
    int channels() const { return channels_; }
    int rate() const { return rate_; }
    uint32_t dsdRate() const { return dsdRate_; }
    // PCM: up to `frames` interleaved frames in [-1, 1]. Returns the frames read, -1 on a device error.
    virtual long readPcm(double* interleaved, long frames, std::string& error) = 0;
    // DSD: bytes per channel (first bit in time at the MSB), `bytes` each. Returns the bytes per channel read.
    virtual long readDsd(std::vector<std::vector<uint8_t>>& out, long bytes, std::string& error);
    bool isDsd() const { return dsdRate_ != 0; }

protected:
    int channels_ = 0;
    int rate_ = 0;
    uint32_t dsdRate_ = 0;
};

// The device that a name as the listing shows it stands for: "default (ALSA)" is ALSA's "default", and an input
// may still carry its "  (EXCL=...)" flag. Any other name is returned as it is.
std::string listedDeviceName(const std::string& shown);

// Opens the capture device (a name as given or as listed), or returns null with a reason. `code` is the exit code for
// the failure.
std::unique_ptr<CaptureSource> openCapture(const CaptureRequest& request, std::string& error, int& code);

// Whether the named input can capture exclusively (for the device list and --record-exclusive).
bool captureIsExclusive(const std::string& device);

class PlaybackSink {
public:
    virtual ~PlaybackSink() = default;
    // Interleaved frames in [-1, 1]; false on a device error.
    virtual bool write(const double* interleaved, long frames, std::string& error) = 0;
    virtual void finish() {}
};

// "virtual:null", "wav:PATH", or an ALSA name (empty or "default": ALSA's default), as given or as listed. Null
// with a reason.
std::unique_ptr<PlaybackSink> openPlayback(const std::string& device, int channels, int rate, std::string& error);

// Keeps a loop at real time: wait(n) returns once n more frames' worth of time has passed since the start.
class Pacer {
public:
    explicit Pacer(int rate) : rate_(rate), start_(std::chrono::steady_clock::now()) {}
    void wait(long frames);

private:
    int rate_;
    std::chrono::steady_clock::time_point start_;
    int64_t frames_ = 0;
};

}  // namespace qe
