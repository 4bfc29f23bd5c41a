// Cue sheets: the tracks of a disc image and the "cdda://cue:PATH?track=N" URLs that name them.
#pragma once

#include "tags.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qe {

struct CueTrack {
    int number = 0;
    std::string file;      // as written in the sheet
    std::string fileType;  // WAVE, BINARY, MOTOROLA, FLAC, AIFF, ...
    int64_t start = -1;    // INDEX 01 in CD frames (1/75 s) within its file
    int64_t index0 = -1;   // INDEX 00 when given
    std::string title, performer;
};

struct CueSheet {
    std::string title, performer, genre, date;
    std::vector<CueTrack> tracks;
};

// Where track k ends within its file, in CD frames: where the next track of the same file begins (its INDEX 00
// when given, so the pregap belongs to that track), or -1 when the track runs to the end of its file.
int64_t cueTrackEnd(const CueSheet& sheet, size_t k);

// Parses the text of a cue sheet. False with an error when it holds no usable track or is malformed.
bool parseCue(const std::string& text, CueSheet& out, std::string& error);
// Reads and parses a cue sheet file (at most 1 MiB).
bool loadCue(const std::string& path, CueSheet& out, std::string& error);

// "cdda://cue:PATH?track=N" -> PATH and N; false for anything else.
bool parseCueUrl(const std::string& url, std::string& path, int& track);
std::string cueTrackUrl(const std::string& cuePath, int track);

// A file named by a sheet, resolved against the sheet's folder.
std::string resolveCueFile(const std::string& cuePath, const std::string& file);

}  // namespace qe
