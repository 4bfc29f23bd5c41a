/*
 * Builds the text replies for version, device-list and disc-list queries. The device list comes
 * from probing ALSA's cards once per direction, with the virtual devices added behind them, and is
 * kept for three seconds under a lock. A disc URL is sorted by its prefix to a cue sheet, a raw CD
 * image, an ISO image or a drive; the reply or an error text goes into the caller's string beside
 * a return code. copyOut carries a finished text into a caller's buffer, after a first call that
 * only asks for the length.
 */
#include "query.h"

#include "capture_io.h"
#include "cue.h"
#include "disc.h"
#include "pcm.h"
#include "text.h"

#include <alsa/asoundlib.h>
#include <sndfile.h>
#include <soxr.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace qe {

// Returns the full length even when the text is cut, so a result of `size` or more tells the
// caller that bytes are missing. With 10 bytes of text and size 4, it writes 3 bytes and the
// terminator and returns 10. The INT_MAX - 1 bound keeps the length plus its terminator within an
// int; a longer text gives -1 and leaves the buffer untouched. The cut counts bytes and can split
// a multi-byte character.
int copyOut(const std::string& text, char* buffer, int size) {
    if (text.size() > static_cast<size_t>(INT_MAX - 1)) return -1;
    const int n = static_cast<int>(text.size());
    if (!buffer || size <= 0) return n;
    const size_t k = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), k);
    buffer[k] = '\0';
    return n;
}

std::string versionText() {
    char sf[128] = {};
    sf_command(nullptr, SFC_GET_LIB_VERSION, sf, sizeof sf);
    return std::string("QarnEngine stand-in 0.1.0 (qarn_engine_core); ") + sf + ", libsoxr " + soxr_version() +
           ", ALSA " + snd_asoundlib_version() + "; modulator: own 1-bit error-feedback sigma-delta, order 5-7";
}

namespace {

struct Pcm {
    std::string name, desc;
};

// Hardware PCM devices of every sound card for one direction.
std::vector<Pcm> hardwareDevices(snd_pcm_stream_t stream) {
    std::vector<Pcm> out;
    // -1 asks ALSA for the first card, and the call sets it back to -1 after the last one, which
    // ends the loop. The device loop below works the same way.
    int card = -1;
    while (snd_card_next(&card) == 0 && card >= 0) {
        char hw[32];
        std::snprintf(hw, sizeof hw, "hw:%d", card);
        snd_ctl_t* ctl = nullptr;
        // Non-blocking, so a card that is in use cannot stall the query. A card that does not open
        // is passed over; there is no handle to close yet.
        if (snd_ctl_open(&ctl, hw, SND_CTL_NONBLOCK) < 0) continue;
        snd_ctl_card_info_t* ci;
        snd_ctl_card_info_alloca(&ci);
        // The card's index stands in for its id when the info call fails, since ALSA accepts
        // either after "CARD=".
        std::string cardId = std::to_string(card), cardName;
        if (snd_ctl_card_info(ctl, ci) == 0) {
            cardId = snd_ctl_card_info_get_id(ci);
            cardName = snd_ctl_card_info_get_name(ci);
        }
        int dev = -1;
        while (snd_ctl_pcm_next_device(ctl, &dev) == 0 && dev >= 0) {
            snd_pcm_info_t* pi;
            snd_pcm_info_alloca(&pi);
            snd_pcm_info_set_device(pi, static_cast<unsigned>(dev));
            snd_pcm_info_set_subdevice(pi, 0);
            snd_pcm_info_set_stream(pi, stream);
            // ALSA reports an error for a device that lacks the wanted direction, which keeps
            // playback-only devices out of the input list and the reverse.
            if (snd_ctl_pcm_info(ctl, pi) < 0) continue;
            out.push_back(
                {"hw:CARD=" + cardId + ",DEV=" + std::to_string(dev), cardName + ": " + snd_pcm_info_get_name(pi)});
        }
        snd_ctl_close(ctl);
    }
    return out;
}

std::string line(int i, const std::string& text) { return "[" + std::to_string(i) + "] " + text + "\n"; }

// An input line's capture flag. Readers take the three characters after "EXCL=" as the flag, so a "no" ends
// the line: "no)" would read as a flag of its own.
std::string input(int i, const std::string& name, bool exclusive) {
    return line(i, name + (exclusive ? "  (EXCL=yes)" : "  (EXCL=no"));
}

std::string computeDeviceList() {
    std::string r;
    const auto outs = hardwareDevices(SND_PCM_STREAM_PLAYBACK);
    const auto ins = hardwareDevices(SND_PCM_STREAM_CAPTURE);
    r += "Available audio OUTPUT devices (ALSA):\n";
    int i = 0;
    r += line(i++, kListedDefaultOutput);
    for (const Pcm& p : outs) r += line(i++, p.name) + "      - " + p.desc + "\n";
    r += line(i++, kVirtualNull) + "      - discards what it is given, in real time\n";
    r += "      - also: wav:PATH writes what is played into a WAV file\n";
    // The virtual inputs are always there, so that recording works without a sound card.
    r += "Available audio INPUT devices (ALSA):\n";
    // Inputs are numbered from 0 again: an index means something only within its own section.
    i = 0;
    // Without a capture card "default" is left out as well, and the first virtual input becomes
    // [0].
    if (ins.empty()) {
        r += "      - ALSA lists no sound card that can record; the virtual inputs below need none\n";
    } else {
        r += input(i++, "default", captureIsExclusive("default"));
        for (const Pcm& p : ins) r += input(i++, p.name, captureIsExclusive(p.name)) + "      - " + p.desc + "\n";
    }
    r += input(i++, kVirtualSine, captureIsExclusive(kVirtualSine)) + "      - a 1 kHz sine at -6 dBFS\n";
    r += input(i++, kVirtualSilence, captureIsExclusive(kVirtualSilence)) + "      - digital silence\n";
    r += input(i++, kVirtualDsdSine, captureIsExclusive(kVirtualDsdSine)) +
         "      - a DSD stream of a 1 kHz tone (for --record-dsd)\n";
    r += "      - also: file:PATH or wav:PATH plays a WAV file in real time as a microphone\n";
    return r;
}

}  // namespace

std::string deviceListText() {
    // The suite asks twice (length, then text): the answer must not change in between, so it is kept for a
    // moment. Guarded; several queries may run at once.
    static std::mutex m;
    static std::string cached;
    static std::chrono::steady_clock::time_point when;
    std::lock_guard<std::mutex> lock(m);
    const auto now = std::chrono::steady_clock::now();
    // The text is empty only before the first probe, because the headings are always in it. The
    // lock stays held while probing, so a second caller waits and then gets the same text.
    if (cached.empty() || now - when > std::chrono::seconds(3)) {
        cached = computeDeviceList();
        when = now;
    }
    return cached;
}

namespace {

// The tracks of a cue sheet; `urlOf` names a track for the reply.
int cueListText(const std::string& path, const std::function<std::string(int)>& urlOf, std::string& reply) {
    CueSheet sheet;
    std::string err;
    if (!loadCue(path, sheet, err)) {
        reply = "[engine] " + err;
        return -10;
    }
    reply.clear();
    // Each file's real length, so that no listed length runs past it (absurd or reversed INDEX times).
    std::map<std::string, int64_t> fileLength;  // CD frames, -1 when unreadable
    for (size_t k = 0; k < sheet.tracks.size(); ++k) {
        const CueTrack& t = sheet.tracks[k];
        std::string display = "Track " + std::string(t.number < 10 ? "0" : "") + std::to_string(t.number);
        if (!t.title.empty()) display += " - " + t.title;
        // The length is looked up once per file: a sheet with 12 tracks in one image opens it
        // once. A failure is remembered as -1, so an unreadable file is not tried again for each
        // track.
        auto known = fileLength.find(t.file);
        if (known == fileLength.end()) {
            PcmSource src;
            std::string ignored;
            int64_t cd = -1;
            if (src.open(cueTrackUrl(path, t.number), ignored, /*wholeFile=*/true) == 0 && src.rate() > 0)
                cd = static_cast<int64_t>(static_cast<double>(src.frames()) * 75.0 / src.rate());
            known = fileLength.emplace(t.file, cd).first;
        }
        int64_t len = -1;
        if (known->second >= 0) {
            // A negative end means that the track runs to the end of its file. With a file of
            // 22500 CD frames, start 22000 and end 30000, the end drops to 22500 and the length is
            // 500, shown as 0:06. An end before the start gives a negative difference, which is
            // clamped to 0.
            const int64_t end = cueTrackEnd(sheet, k);
            len = std::clamp<int64_t>((end >= 0 ? std::min(end, known->second) : known->second) - t.start, 0,
                                      known->second);
        }
        // A track whose file could not be read is still listed, just without a time.
        if (len >= 0) {
            const int64_t secs = len / 75;
            char buf[32];
            std::snprintf(buf, sizeof buf, " (%lld:%02lld)", static_cast<long long>(secs / 60),
                          static_cast<long long>(secs % 60));
            display += buf;
        }
        // Tabs separate the fields of a reply line and a newline ends it, so a title containing
        // either would break the line apart.
        for (char& c : display)
            if (c == '\t' || c == '\n' || c == '\r') c = ' ';
        reply += "TRACK\t" + display + "\t" + urlOf(t.number) + "\n";
    }
    return 0;
}

}  // namespace

int discListText(const std::string& url, std::string& reply) {
    if (url.rfind("cdda://cue:", 0) == 0) {
        std::string path = url.substr(11);
        // The last "?track=" is cut off, so a path that contains the same characters earlier stays
        // whole.
        const size_t q = path.rfind("?track=");
        if (q != std::string::npos) path.resize(q);
        return cueListText(
            path, [&](int n) { return cueTrackUrl(path, n); }, reply);
    }
    if (url.rfind("cdda://file:", 0) == 0) {
        std::string image;
        int track = 0;
        if (!parseTrackUrl(url, "cdda://file:", image, track) || image.empty()) {
            reply = "[engine] cannot read the disc URL '" + url + "' (expected cdda://file:IMAGE)";
            return -10;
        }
        // Track URLs keep naming the image even when the titles and times come from the cue sheet
        // beside it.
        auto urlOf = [&](int n) { return "cdda://file:" + image + "?track=" + std::to_string(n); };
        const std::string cue = cueBesideImage(image);
        if (!cue.empty()) return cueListText(cue, urlOf, reply);
        // Without a sheet the whole image is one track of raw CD audio.
        PcmSource src;
        std::string err;
        if (const int rc = src.open(urlOf(1), err); rc != 0) {
            reply = "[engine] " + err;
            return rc;
        }
        // One CD frame holds 44100 / 75 = 588 sample frames. An image of 26460000 sample frames
        // gives 45000 CD frames, or 600 s, shown as 10:00.
        const int64_t cd = src.frames() / 588;
        char len[32];
        std::snprintf(len, sizeof len, " (%lld:%02lld)", static_cast<long long>(cd / 75 / 60),
                      static_cast<long long>(cd / 75 % 60));
        reply = "TRACK\tTrack 01" + std::string(len) + "\t" + urlOf(1) + "\n";
        return 0;
    }
    if (url.rfind("disc://file:", 0) == 0) {
        std::string image, file;
        if (!parseDiscFileUrl(url, image, file)) {
            reply = "[engine] cannot read the disc URL '" + url + "' (expected disc://file:IMAGE)";
            return -10;
        }
        return isoListText(image, reply);
    }
    if (url.rfind("dvda://", 0) == 0) {
        reply = "[engine] DVD-Audio sources are not supported by this engine: '" + url + "'";
        return -30;
    }
    if (url.rfind("cdda://", 0) == 0) {
        std::string drive;
        int track = 0;
        if (!parseTrackUrl(url, "cdda://", drive, track)) drive = url.substr(7);
        return cdListText(drive, reply);
    }
    reply = "[engine] not a disc URL (cdda://, disc://file:, dvda://): '" + url + "'";
    return -10;
}

}  // namespace qe
