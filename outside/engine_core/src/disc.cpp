/*
 * Turns disc images and CD drives into text listings and ByteSource streams, with libcdio doing
 * the device and file system work. ISO 9660 images go through openIso and walkIso, audio CDs
 * through openCd and audioTrackBounds, and both kinds have one function that lists and one that
 * opens. The listings write URLs which the parse functions take apart again, so both sides must
 * agree on their form. A returned source shares ownership of the libcdio handle, which closes with
 * its last user. The callbacks near the end let libsndfile decode from such a source.
 */
#include "disc.h"

#include "cue.h"
#include "text.h"

#include <cdio/cdio.h>
#include <cdio/iso9660.h>
#include <cdio/logging.h>
#include <sndfile.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <set>
#include <vector>

namespace qe {

namespace {

// Sector size for all offset arithmetic on audio tracks: 588 * 4 = 2352 bytes.
constexpr int kCdFrameBytes = CDIO_CD_FRAMESIZE_RAW;  // 588 stereo frames of 16 bits

// Compares device and inode, so two spellings of a path, or a link and its target, count as the
// same file. If either path cannot be examined the answer is false.
bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// There are 75 CD frames to a second, and a started second is dropped: 15000 frames give 200 s and
// the text " (3:20)".
std::string lengthText(int64_t cdFrames) {
    const int64_t secs = cdFrames / 75;
    char buf[32];
    std::snprintf(buf, sizeof buf, " (%lld:%02lld)", static_cast<long long>(secs / 60),
                  static_cast<long long>(secs % 60));
    return buf;
}

std::string trackName(int n) { return "Track " + std::string(n < 10 ? "0" : "") + std::to_string(n); }

// The comparison is exact, dot included, and filters the listing alone; openIsoFile opens a file
// of any extension.
bool isListedAudio(const std::string& name) {
    static const char* exts[] = {".wav", ".flac", ".aiff", ".aif", ".dsf", ".dff"};
    const std::string e = extensionOf(name);
    return std::any_of(std::begin(exts), std::end(exts), [&](const char* x) { return e == x; });
}

// ---- ISO 9660 ------------------------------------------------------------------------------------------

using IsoPtr = std::shared_ptr<iso9660_t>;

// The regular-file check comes first so that a pipe or device is refused before libcdio tries to
// open it. The deleter ties iso9660_close to the last copy of the pointer, including copies held
// by an IsoFileSource.
IsoPtr openIso(const std::string& image, std::string& error) {
    if (std::string why; !checkRegularFile(image, why)) {
        error = "cannot open the disc image: " + why;
        return nullptr;
    }
    iso9660_t* iso = iso9660_open_ext(image.c_str(), ISO_EXTENSION_ALL);
    if (!iso) {
        error = "'" + image + "' is not an ISO 9660 image this engine can read";
        return nullptr;
    }
    return IsoPtr(iso, [](iso9660_t* p) { iso9660_close(p); });
}

// The name of a directory entry as the listing shows it: Joliet and Rock Ridge names as they are,
// plain ISO 9660 names without their ";1" version and, when nothing but upper-case 8.3 names exist,
// in lower case.
std::string entryName(const iso9660_stat_t* st, uint8_t joliet) {
    std::string name = st->filename;
    const bool rockRidge = st->rr.b3_rock == yep;
    if (!rockRidge) {
        // The translated name is never longer than the original, so its size plus the terminator
        // is room enough.
        std::vector<char> out(name.size() + 1, '\0');
        iso9660_name_translate_ext(name.c_str(), out.data(), joliet);
        name = out.data();
    }
    return name;
}

// One entry as walkIso hands it to a visitor; path is relative to the root and has no leading
// slash.
struct IsoEntry {
    std::string path;  // "dir/a.wav", '/' between components
    lsn_t lsn = 0;
    uint32_t size = 0;
};

// Walks the image from its root. Depth and count are bounded, and every directory extent is walked once: a
// hostile image may point a directory back at one of its parents.
void walkIso(iso9660_t* iso, const std::string& dir, const std::string& rel, int depth,
             const std::function<bool(const IsoEntry&, bool isDir)>& visit, size_t& budget, std::set<lsn_t>& walked) {
    // The budget is shared by the whole recursion, so it bounds the total number of entries and
    // not those of one directory.
    if (depth > 32 || budget == 0) return;
    CdioList_t* list = iso9660_ifs_readdir(iso, dir.c_str());
    if (!list) return;
    const uint8_t joliet = iso9660_ifs_get_joliet_level(iso);
    // A first pass notes the extent of this directory itself from its "." entry. The root gets
    // into the set this way, and it must happen before any child is looked at, as a child may come
    // earlier in the list and point back here.
    for (CdioListNode_t* node = _cdio_list_begin(list); node; node = _cdio_list_node_next(node)) {
        auto* st = static_cast<iso9660_stat_t*>(_cdio_list_node_data(node));
        if (st && std::strcmp(st->filename, ".") == 0) walked.insert(st->lsn);
    }
    for (CdioListNode_t* node = _cdio_list_begin(list); node; node = _cdio_list_node_next(node)) {
        auto* st = static_cast<iso9660_stat_t*>(_cdio_list_node_data(node));
        if (!st || std::strcmp(st->filename, ".") == 0 || std::strcmp(st->filename, "..") == 0) continue;
        const bool isDir = st->type == iso9660_stat_s::_STAT_DIR;
        // Directories alone are checked for repeats; two files sharing one extent are both
        // reported.
        if (isDir && walked.count(st->lsn)) continue;
        if (budget == 0) break;
        --budget;
        const std::string name = entryName(st, joliet);
        // A slash inside a name, or a dot name, would make the joined path ambiguous. Such an
        // entry is skipped but has already cost one unit of budget.
        if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos) continue;
        const IsoEntry e{rel.empty() ? name : rel + "/" + name, st->lsn, st->size};
        if (!visit(e, isDir)) {
            iso9660_filelist_free(list);
            // Zeroing the shared budget makes the loops of the callers further up stop too, so one
            // false from the visitor ends the entire walk.
            budget = 0;
            return;
        }
        // The next readdir looks names up as libcdio gives them, before our translation.
        if (isDir && walked.insert(st->lsn).second)
            walkIso(iso, dir + st->filename + "/", e.path, depth + 1, visit, budget, walked);
    }
    iso9660_filelist_free(list);
}

// Random access to one file inside the image, through a cache that holds a single run of blocks.
// It relies on the file lying in consecutive blocks from lsn_. The cache changes on reads, so one
// object must not be read from two threads at once.
class IsoFileSource : public ByteSource {
public:
    IsoFileSource(IsoPtr iso, lsn_t lsn, uint32_t size) : iso_(std::move(iso)), lsn_(lsn), size_(size) {}
    uint64_t size() const override { return size_; }
    bool read(uint64_t offset, void* buf, size_t n) override {
        // Written as a subtraction because offset + n could wrap. On a later failure buf may
        // already be partly filled.
        if (offset > size_ || n > size_ - offset) return false;
        auto* out = static_cast<uint8_t*>(buf);
        while (n > 0) {
            const uint64_t block = offset / ISO_BLOCKSIZE;
            if (!load(block)) return false;
            // Position inside the cached run. With an empty cache, offset 70000 loads from block
            // 34, so inCache is 70000 - 34 * 2048 = 368; the copy can take up to 65536 - 368 =
            // 65168 bytes before the loop loads block 66.
            const uint64_t inCache = (block - cacheFirst_) * ISO_BLOCKSIZE + offset % ISO_BLOCKSIZE;
            const size_t k = static_cast<size_t>(std::min<uint64_t>(n, cache_.size() - inCache));
            std::memcpy(out, cache_.data() + inCache, k);
            out += k;
            offset += k;
            n -= k;
        }
        return true;
    }

private:
    static constexpr uint64_t kChunkBlocks = 32;  // 64 KiB a read

    // Makes the cache cover the block, replacing its whole content if it does not. The block must
    // lie inside the file, which the range check in read() ensures; otherwise blocks - block would
    // wrap.
    bool load(uint64_t block) {
        if (!cache_.empty() && block >= cacheFirst_ && block < cacheFirst_ + cache_.size() / ISO_BLOCKSIZE) return true;
        // Rounded up so that a partly used last block counts: 5000 bytes take 3 blocks. The bytes
        // after the file's end are cached but not handed out, as read() stops at size_.
        const uint64_t blocks = (static_cast<uint64_t>(size_) + ISO_BLOCKSIZE - 1) / ISO_BLOCKSIZE;
        const uint64_t count = std::min(kChunkBlocks, blocks - block);
        cache_.assign(static_cast<size_t>(count * ISO_BLOCKSIZE), 0);
        const long got = iso9660_iso_seek_read(iso_.get(), cache_.data(), lsn_ + static_cast<lsn_t>(block),
                                               static_cast<long>(count));
        if (got < static_cast<long>(count * ISO_BLOCKSIZE)) {
            // An empty cache marks it invalid. Otherwise the next call could take the half-filled
            // buffer for the blocks named by the old cacheFirst_.
            cache_.clear();
            return false;
        }
        cacheFirst_ = block;
        return true;
    }

    IsoPtr iso_;
    lsn_t lsn_;
    uint32_t size_;
    std::vector<uint8_t> cache_;
    uint64_t cacheFirst_ = 0;
};

// ---- CD-DA through libcdio -----------------------------------------------------------------------------

using CdPtr = std::shared_ptr<CdIo_t>;

// libcdio's own warnings (every driver it tries on a name, pregap notes) would flood the job's log;
// our texts say what failed.
void quietCdioLog(cdio_log_level_t level, const char* message) {
    if (level >= CDIO_LOG_ERROR && message) std::fprintf(stderr, "[engine] libcdio: %s\n", message);
}

// Opens a drive or CD image and reports -10 for an unusable name and -30 when no libcdio driver
// takes it. The log handler is installed once per process, before the first cdio_open, since the
// drivers already talk while probing. A name that stat does not know goes on to libcdio, which
// makes the final decision.
CdPtr openCd(const std::string& drive, int& rc, std::string& error) {
    static std::once_flag once;
    std::call_once(once, [] { cdio_log_set_handler(&quietCdioLog); });
    if (drive.empty()) {
        rc = -10;
        error = "no CD drive named in the URL";
        return nullptr;
    }
    // A drive is a device and an image a file; libcdio would wait for ever on a named pipe.
    if (struct stat st{};
        ::stat(drive.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISBLK(st.st_mode) && !S_ISCHR(st.st_mode)) {
        std::string why;
        // Called for its text alone: the path is already known not to be a regular file, and this
        // says what it is instead.
        checkRegularFile(drive, why);
        rc = -10;
        error = "cannot open the CD: " + why;
        return nullptr;
    }
    CdIo_t* cd = cdio_open(drive.c_str(), DRIVER_UNKNOWN);
    if (!cd) {
        rc = -30;
        error = "no audio CD drive or CD image '" + drive + "' that this engine can open on this machine";
        return nullptr;
    }
    return CdPtr(cd, [](CdIo_t* p) { cdio_destroy(p); });
}

// Both bounds are inclusive sector numbers. Data tracks and tracks without a usable position give
// false, and then first and last must not be used.
bool audioTrackBounds(CdIo_t* cd, int track, lsn_t& first, lsn_t& last) {
    if (cdio_get_track_format(cd, static_cast<track_t>(track)) != TRACK_FORMAT_AUDIO) return false;
    first = cdio_get_track_lsn(cd, static_cast<track_t>(track));
    last = cdio_get_track_last_lsn(cd, static_cast<track_t>(track));
    return first != CDIO_INVALID_LSN && last != CDIO_INVALID_LSN && last >= first;
}

// One audio track as a flat run of bytes, built like IsoFileSource but with sectors of 2352 bytes.
// Both bounds are part of the track, hence the + 1 in the sector count.
class CdTrackSource : public ByteSource {
public:
    CdTrackSource(CdPtr cd, lsn_t first, lsn_t last) : cd_(std::move(cd)), first_(first), sectors_(last - first + 1) {}
    uint64_t size() const override { return static_cast<uint64_t>(sectors_) * kCdFrameBytes; }
    bool read(uint64_t offset, void* buf, size_t n) override {
        if (offset > size() || n > size() - offset) return false;
        auto* out = static_cast<uint8_t*>(buf);
        while (n > 0) {
            const uint64_t sector = offset / kCdFrameBytes;
            if (!load(sector)) return false;
            // Offset 5000 is in sector 2, 296 bytes in, because 2 * 2352 = 4704.
            const uint64_t in = (sector - cacheFirst_) * kCdFrameBytes + offset % kCdFrameBytes;
            const size_t k = static_cast<size_t>(std::min<uint64_t>(n, cache_.size() - in));
            std::memcpy(out, cache_.data() + in, k);
            out += k;
            offset += k;
            n -= k;
        }
        return true;
    }

private:
    static constexpr uint64_t kChunk = 25;  // a third of a second a read

    bool load(uint64_t sector) {
        if (!cache_.empty() && sector >= cacheFirst_ && sector < cacheFirst_ + cache_.size() / kCdFrameBytes)
            return true;
        // The last run is shortened so that a read does not reach into the next track.
        const uint64_t count = std::min<uint64_t>(kChunk, static_cast<uint64_t>(sectors_) - sector);
        cache_.assign(static_cast<size_t>(count * kCdFrameBytes), 0);
        if (cdio_read_audio_sectors(cd_.get(), cache_.data(), first_ + static_cast<lsn_t>(sector),
                                    static_cast<uint32_t>(count)) != DRIVER_OP_SUCCESS) {
            cache_.clear();
            return false;
        }
        cacheFirst_ = sector;
        return true;
    }

    CdPtr cd_;
    lsn_t first_;
    lsn_t sectors_;
    std::vector<uint8_t> cache_;
    uint64_t cacheFirst_ = 0;
};

// ---- libsndfile's virtual I/O --------------------------------------------------------------------------

sf_count_t vLength(void* user) { return static_cast<sf_count_t>(static_cast<VirtualSoundFile*>(user)->source->size()); }

// Any other whence value counts from the end. A position past the end is accepted, and vRead then
// returns 0 there; a negative one is refused and leaves pos as it was.
sf_count_t vSeek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<VirtualSoundFile*>(user);
    const int64_t size = static_cast<int64_t>(f->source->size());
    int64_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? f->pos + offset : size + offset;
    if (to < 0) return -1;
    f->pos = to;
    return to;
}

sf_count_t vRead(void* ptr, sf_count_t count, void* user) {
    auto* f = static_cast<VirtualSoundFile*>(user);
    const int64_t size = static_cast<int64_t>(f->source->size());
    if (count <= 0 || f->pos >= size) return 0;
    // ByteSource::read is all or nothing, so the request is cut to what is left before asking. If
    // the source fails, libsndfile sees 0 bytes and pos does not move.
    const int64_t n = std::min<int64_t>(count, size - f->pos);
    if (!f->source->read(static_cast<uint64_t>(f->pos), ptr, static_cast<size_t>(n))) return 0;
    f->pos += n;
    return n;
}

// Fills the write slot of the callback table; the stream is opened for reading.
sf_count_t vWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t vTell(void* user) { return static_cast<VirtualSoundFile*>(user)->pos; }

}  // namespace

bool parseDiscFileUrl(const std::string& url, std::string& image, std::string& file) {
    static const std::string prefix = "disc://file:";
    if (url.compare(0, prefix.size(), prefix) != 0) return false;
    const size_t q = url.find("?file=", prefix.size());
    image = url.substr(prefix.size(), q == std::string::npos ? std::string::npos : q - prefix.size());
    file = q == std::string::npos ? std::string() : url.substr(q + 6);
    return !image.empty();
}

std::string discFileUrl(const std::string& image, const std::string& file) {
    return "disc://file:" + image + "?file=" + file;
}

bool parseTrackUrl(const std::string& url, const std::string& prefix, std::string& source, int& track) {
    if (url.compare(0, prefix.size(), prefix) != 0) return false;
    // Splits at the last "?track=", unlike the file URL, so the source name may contain the text
    // itself. Without one, the rest is the source and track stays 0.
    const size_t q = url.rfind("?track=");
    track = 0;
    if (q == std::string::npos || q < prefix.size()) {
        source = url.substr(prefix.size());
        return true;
    }
    long long n;
    if (!parseInt(url.substr(q + 7), n) || n < 1 || n > 99) return false;
    source = url.substr(prefix.size(), q - prefix.size());
    track = static_cast<int>(n);
    return true;
}

// Tries the names in order and returns the first sheet whose tracks all refer to this image as raw
// data. Files are compared by identity and not by name, so a sheet that points to a different
// image is passed over.
std::string cueBesideImage(const std::string& image) {
    for (const std::string& candidate :
         {replaceExtension(image, ".cue"), replaceExtension(image, ".CUE"), image + ".cue"}) {
        if (!isRegularFile(candidate)) continue;
        CueSheet sheet;
        std::string ignored;
        if (!loadCue(candidate, sheet, ignored)) continue;
        const bool all = std::all_of(sheet.tracks.begin(), sheet.tracks.end(), [&](const CueTrack& t) {
            const std::string type = lowerAscii(t.fileType);
            return (type == "binary" || type == "motorola") && sameFile(resolveCueFile(candidate, t.file), image);
        });
        if (all) return candidate;
    }
    return {};
}

int isoListText(const std::string& image, std::string& reply) {
    std::string error;
    IsoPtr iso = openIso(image, error);
    if (!iso) {
        reply = "[engine] " + error;
        return -10;
    }
    reply.clear();
    // Upper limit on entries visited. openIsoFile uses the same limit and the same walk, so a path
    // listed here can be found again there.
    size_t budget = 100000;
    std::set<lsn_t> walked;
    walkIso(
        iso.get(), "/", "", 0,
        [&](const IsoEntry& e, bool isDir) {
            if (isDir || !isListedAudio(e.path)) return true;
            // A name that would break the reply's lines cannot be named in a URL either.
            if (e.path.find_first_of("\t\n\r") != std::string::npos) return true;
            char size[48];
            std::snprintf(size, sizeof size, " (%.1f MB)", static_cast<double>(e.size) / 1e6);
            reply += "FILE\t" + e.path + size + "\t" + discFileUrl(image, e.path) + "\n";
            return true;
        },
        budget, walked);
    // An image without listed audio is a success with an empty reply.
    return 0;
}

int cdListText(const std::string& drive, std::string& reply) {
    int rc = 0;
    std::string error;
    CdPtr cd = openCd(drive, rc, error);
    if (!cd) {
        reply = "[engine] " + error;
        return rc;
    }
    const track_t first = cdio_get_first_track_num(cd.get());
    const track_t count = cdio_get_num_tracks(cd.get());
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK) {
        reply = "[engine] no disc in '" + drive + "', or its table of contents cannot be read";
        return -10;
    }
    reply.clear();
    // The first track need not be number 1. The counter is an int because track_t is too narrow to
    // be trusted with the sum, and 99 is also the highest number parseTrackUrl accepts.
    for (int t = first; t < first + count && t <= 99; ++t) {
        lsn_t a = 0, b = 0;
        if (!audioTrackBounds(cd.get(), t, a, b)) continue;
        reply += "TRACK\t" + trackName(t) + lengthText(b - a + 1) + "\tcdda://" + drive +
                 "?track=" + std::to_string(t) + "\n";
    }
    return 0;
}

std::unique_ptr<ByteSource> openIsoFile(const std::string& image, const std::string& file, int& rc,
                                        std::string& error) {
    // Set before anything can fail and not reset on success, so callers must go by the pointer and
    // read rc when it is null.
    rc = -10;
    if (file.empty()) {
        error = "the URL names the image '" + image + "' but no file on it (add ?file=PATH)";
        return nullptr;
    }
    IsoPtr iso = openIso(image, error);
    if (!iso) return nullptr;
    std::unique_ptr<ByteSource> found;
    size_t budget = 100000;
    std::set<lsn_t> walked;
    walkIso(
        iso.get(), "/", "", 0,
        [&](const IsoEntry& e, bool isDir) {
            // The path must match the listing's spelling exactly, case included, as both come from
            // entryName.
            if (isDir || e.path != file) return true;
            // The source takes its own copy of iso, which keeps the image open after this function
            // returns.
            found = std::make_unique<IsoFileSource>(iso, e.lsn, e.size);
            return false;
        },
        budget, walked);
    if (!found) error = "the disc image '" + image + "' holds no file '" + file + "'";
    return found;
}

std::unique_ptr<ByteSource> openCdTrack(const std::string& drive, int track, int& rc, std::string& error) {
    CdPtr cd = openCd(drive, rc, error);
    if (!cd) return nullptr;
    lsn_t a = 0, b = 0;
    // Track 0, which parseTrackUrl gives for a URL without a track, ends here as an error.
    if (track < 1 || !audioTrackBounds(cd.get(), track, a, b)) {
        rc = -10;
        error = "the CD in '" + drive + "' has no audio track " + std::to_string(track);
        return nullptr;
    }
    return std::make_unique<CdTrackSource>(cd, a, b);
}

// Passes the holder's address to libsndfile as user data, so the holder must also stay where it is
// while the SNDFILE is open. Its source must be set beforehand, because the callbacks use it
// without a check.
SNDFILE* openVirtualSoundFile(VirtualSoundFile& holder, SF_INFO& info) {
    static SF_VIRTUAL_IO io{&vLength, &vSeek, &vRead, &vWrite, &vTell};
    holder.pos = 0;
    return sf_open_virtual(&io, SFM_READ, &info, &holder);
}

}  // namespace qe
