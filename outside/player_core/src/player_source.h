// Audio sources of the player: PCM files through libsndfile, DSF files as DoP.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qarn::player {

struct Container {
    int bits;
    bool isFloat;
};

class AudioSource {
public:
    virtual ~AudioSource() = default;
    virtual int rate() const = 0;  // frames per second as sent to the device
    virtual int channels() const = 0;
    virtual uint64_t totalFrames() const = 0;  // 0 when unknown
    virtual bool isDop() const = 0;
    virtual int dsdRate() const { return 0; }
    virtual std::string describe() const = 0;
    // Device containers to try, best first.
    virtual std::vector<Container> containers() const = 0;
    // Appends up to maxFrames frames in the container to out; returns the frames added (0 at the end).
    virtual size_t read(std::vector<unsigned char>& out, size_t maxFrames, Container c) = 0;
};

// Null with a reason when the file cannot be read or is of a kind the player does not play.
std::unique_ptr<AudioSource> openAudioSource(const std::string& path, std::string& error);

}  // namespace qarn::player
