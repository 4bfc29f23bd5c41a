/*
 * Reads cue sheets into a CueSheet and converts between tracks and their URLs. loadCue fetches the
 * text and passes it to parseCue, which goes line by line: the latest FILE applies to the TRACK
 * lines after it, and the latest TRACK receives the INDEX, TITLE and PERFORMER lines that follow.
 * Positions are counted in CD frames, 75 to the second, with -1 for one that was not given. The
 * finished sheet keeps only audio tracks that have an INDEX 01.
 */
#include "cue.h"

#include "dsdfile.h"
#include "text.h"

#include <algorithm>

namespace qe {
namespace {

// Splits a line into words; a double-quoted word may hold spaces.
std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::string w;
        // A quote left open runs to the end of the line. A pair of quotes with nothing between
        // them still yields an empty word, which parseCue rejects as a FILE name.
        if (line[i] == '"') {
            ++i;
            while (i < line.size() && line[i] != '"') w += line[i++];
            if (i < line.size()) ++i;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') w += line[i++];
        }
        out.push_back(std::move(w));
    }
    return out;
}

bool parseMsf(const std::string& s, int64_t& frames) {
    long long m, sec, f;
    const size_t a = s.find(':'), b = s.find(':', a == std::string::npos ? a : a + 1);
    if (a == std::string::npos || b == std::string::npos) return false;
    if (!parseInt(s.substr(0, a), m) || !parseInt(s.substr(a + 1, b - a - 1), sec) || !parseInt(s.substr(b + 1), f))
        return false;
    if (m < 0 || m > 9999 || sec < 0 || sec > 59 || f < 0 || f > 74) return false;
    // For example, 02:30:15 becomes (2 * 60 + 30) * 75 + 15 = 11265.
    frames = (m * 60 + sec) * 75 + f;
    return true;
}

}  // namespace

bool parseCue(const std::string& textIn, CueSheet& out, std::string& error) {
    out = CueSheet{};
    std::string_view text(textIn);
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xef &&
        static_cast<unsigned char>(text[1]) == 0xbb && static_cast<unsigned char>(text[2]) == 0xbf)
        text.remove_prefix(3);
    std::string file, type;
    CueTrack* cur = nullptr;
    size_t pos = 0;
    int lineNo = 0;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        // Without a further newline the line runs to the end of the text, and pos then moves one
        // past it, which ends the loop.
        if (nl == std::string_view::npos) nl = text.size();
        std::string_view line = trim(text.substr(pos, nl - pos));
        pos = nl + 1;
        ++lineNo;
        if (line.empty()) continue;
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        const std::string key = lowerAscii(w[0]);
        auto bad = [&](const std::string& what) {
            error = "cue sheet line " + std::to_string(lineNo) + ": " + what;
            return false;
        };
        if (key == "file") {
            if (w.size() < 2 || w[1].empty()) return bad("FILE without a name");
            file = w[1];
            type = w.size() >= 3 ? w[2] : "WAVE";
        } else if (key == "track") {
            if (w.size() < 2) return bad("TRACK without a number");
            long long n;
            if (!parseInt(w[1], n) || n < 1 || n > 99) return bad("bad track number '" + w[1] + "'");
            if (out.tracks.size() >= 99) return bad("more than 99 tracks");
            if (file.empty()) return bad("TRACK before any FILE");
            // Numbers may skip but must rise, so a repeated one is an error too.
            if (!out.tracks.empty() && n <= out.tracks.back().number) return bad("track numbers out of order");
            const bool audio = w.size() < 3 || lowerAscii(w[2]) == "audio";
            out.tracks.push_back(CueTrack{static_cast<int>(n), file, type, -1, -1, {}, {}});
            // push_back may move the tracks in memory, so cur has to be taken anew after each one.
            cur = &out.tracks.back();
            if (!audio) cur->fileType = "DATA";
        } else if (key == "index") {
            if (!cur || w.size() < 3) return bad("INDEX outside a track");
            long long idx;
            int64_t frames;
            if (!parseInt(w[1], idx) || !parseMsf(w[2], frames)) return bad("bad INDEX");
            if (idx == 1)
                cur->start = frames;
            else if (idx == 0)
                cur->index0 = frames;
        } else if (key == "title" && w.size() >= 2) {
            (cur ? cur->title : out.title) = w[1];
        } else if (key == "performer" && w.size() >= 2) {
            (cur ? cur->performer : out.performer) = w[1];
        } else if (key == "rem" && w.size() >= 3 && !cur) {
            const std::string k = lowerAscii(w[1]);
            if (k == "genre")
                out.genre = w[2];
            else if (k == "date")
                out.date = w[2];
        }
    }
    // Waits until the loop is over, because cur points into this vector and the order check needs
    // the last track seen, even a data track.
    out.tracks.erase(std::remove_if(out.tracks.begin(), out.tracks.end(),
                                    [](const CueTrack& t) { return t.fileType == "DATA" || t.start < 0; }),
                     out.tracks.end());
    if (out.tracks.empty()) {
        error = "the cue sheet names no audio track";
        return false;
    }
    return true;
}

int64_t cueTrackEnd(const CueSheet& sheet, size_t k) {
    // File names are compared as written in the sheet. If the next track has INDEX 00 at 11100 and
    // INDEX 01 at 11265, this one ends at 11100, or at 11265 when INDEX 00 is missing.
    if (k + 1 >= sheet.tracks.size() || sheet.tracks[k + 1].file != sheet.tracks[k].file) return -1;
    const CueTrack& n = sheet.tracks[k + 1];
    return n.index0 >= 0 ? n.index0 : n.start;
}

bool loadCue(const std::string& path, CueSheet& out, std::string& error) {
    auto src = openFileSource(path, error);
    if (!src) return false;
    if (src->size() > (1u << 20)) {
        error = "'" + path + "' is too large for a cue sheet";
        return false;
    }
    std::string text(static_cast<size_t>(src->size()), '\0');
    if (!src->read(0, text.data(), text.size())) {
        error = "cannot read '" + path + "'";
        return false;
    }
    return parseCue(text, out, error);
}

bool parseCueUrl(const std::string& url, std::string& path, int& track) {
    static const std::string prefix = "cdda://cue:";
    if (url.compare(0, prefix.size(), prefix) != 0) return false;
    // Searching from the end splits at the "?track=" that cueTrackUrl appended, even if the path
    // contains the same text.
    const size_t q = url.rfind("?track=");
    if (q == std::string::npos || q < prefix.size()) return false;
    long long n;
    if (!parseInt(url.substr(q + 7), n) || n < 1 || n > 99) return false;
    path = url.substr(prefix.size(), q - prefix.size());
    track = static_cast<int>(n);
    return !path.empty();
}

// The path goes in unescaped. parseCueUrl takes the result apart again as long as the path is not
// empty and track is 1 to 99.
std::string cueTrackUrl(const std::string& cuePath, int track) {
    return "cdda://cue:" + cuePath + "?track=" + std::to_string(track);
}

std::string resolveCueFile(const std::string& cuePath, const std::string& file) {
    // A leading slash or a drive letter marks an absolute path, returned as it is. Other names are
    // joined to the sheet's folder with backslashes turned into slashes: "cd\1.wav" named by
    // "/m/a.cue" gives "/m/cd/1.wav".
    if (!file.empty() && (file[0] == '/' || (file.size() > 2 && file[1] == ':'))) return file;
    const size_t slash = cuePath.find_last_of("/\\");
    std::string f = file;
    std::replace(f.begin(), f.end(), '\\', '/');
    return slash == std::string::npos ? f : cuePath.substr(0, slash + 1) + f;
}

}  // namespace qe
