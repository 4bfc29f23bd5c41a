// Tags of a track and the ID3v2 frames that carry them inside DSF files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qe {

struct Tags {
    std::string artist, title, album, genre, year, comment, track;
    bool empty() const {
        return artist.empty() && title.empty() && album.empty() && genre.empty() && year.empty() && comment.empty() &&
               track.empty();
    }
    // Fills the fields of this record that are empty from `other`.
    void fillFrom(const Tags& other);
};

// An ID3v2.4 tag (UTF-8 text frames); empty when there is nothing to write.
std::vector<uint8_t> buildId3(const Tags& tags);

// Reads an ID3v2.3 or 2.4 tag; false when `data` does not begin with a well-formed one. Never reads past `size`.
bool parseId3(const uint8_t* data, size_t size, Tags& out);

}  // namespace qe
