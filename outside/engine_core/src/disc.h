// Discs and disc images besides cue sheets: raw CD images, ISO 9660 data-disc images and CD drives
// (through libcdio), as listings and as byte streams that the PCM reader opens like files.
#pragma once

#include "dsdfile.h"

#include <cstdint>
#include <memory>
#include <string>

typedef struct sf_private_tag SNDFILE;
struct SF_INFO;

namespace qe {

// "disc://file:IMAGE?file=PATH" -> IMAGE and PATH (PATH may be empty when the URL names the whole image).
bool parseDiscFileUrl(const std::string& url, std::string& image, std::string& file);
std::string discFileUrl(const std::string& image, const std::string& file);

// "cdda://file:IMAGE?track=N" and "cdda://DRIVE?track=N" -> IMAGE or DRIVE and N (0 without "?track=";
// false for a track that is not a number from 1 to 99).
bool parseTrackUrl(const std::string& url, const std::string& prefix, std::string& source, int& track);

// The cue sheet beside a raw CD image that describes it (same name with ".cue", or the image's
// name with ".cue" added), every track of it in the image; empty when there is none.
std::string cueBesideImage(const std::string& image);

// Listings of the qarn_engine_disc_list reply: 0 with the lines, or a negative code with a text.
int isoListText(const std::string& image, std::string& reply);
int cdListText(const std::string& drive, std::string& reply);

// A file on an ISO 9660 image, read out of the image in place. Null with a code (-10) and a text.
std::unique_ptr<ByteSource> openIsoFile(const std::string& image, const std::string& file, int& rc, std::string& error);
// An audio track of a CD in a drive (or a CD image that libcdio opens) as raw CD-DA bytes: 16-bit
// little-endian stereo at 44.1 kHz. Null with a code (-10 unreadable, -30 no such drive) and a text.
std::unique_ptr<ByteSource> openCdTrack(const std::string& drive, int track, int& rc, std::string& error);

// libsndfile over a byte source. The holder keeps the source alive; it must outlive the SNDFILE.
struct VirtualSoundFile {
    std::unique_ptr<ByteSource> source;
    int64_t pos = 0;
};
SNDFILE* openVirtualSoundFile(VirtualSoundFile& holder, SF_INFO& info);

}  // namespace qe
