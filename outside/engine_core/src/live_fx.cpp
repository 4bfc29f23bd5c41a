/*
 * Turns "fx" lines into LiveEffects values and hands them from one thread to another. The posting
 * side parses a line and merges it into the box's pending set; the taking side empties that set in
 * one go. Between two takes the newest gain or width wins, while requests for missing effects and
 * refused parts accumulate.
 */
#include "live_fx.h"

#include "text.h"

#include <algorithm>

namespace qe {
namespace {

// A flood of bad lines keeps only the first few refusals.
constexpr size_t kMaxRefused = 8;
constexpr size_t kMaxShown = 64;  // characters of a refused part

void refuse(LiveEffects& fx, std::string_view part) {
    if (fx.refused.size() >= kMaxRefused) return;
    std::string shown(part.substr(0, kMaxShown));
    if (part.size() > kMaxShown) shown += "...";
    fx.refused.push_back(std::move(shown));
}

bool number(std::string_view v, double lo, double hi, double& out) {
    // A NaN fails both comparisons, so it is refused like a value out of range.
    return parseReal(v, out) && out >= lo && out <= hi;
}

// "0,0,0,0" (and any list of zeros) is the reverb switched off.
bool reverbOn(std::string_view v) {
    size_t start = 0;
    // One pass per comma-separated item, the last one ending at the end of the text. "0,0,0.2,0"
    // returns true at the third item; an item that does not parse also counts as switched on.
    while (start <= v.size()) {
        size_t comma = v.find(',', start);
        if (comma == std::string_view::npos) comma = v.size();
        double d;
        if (!parseReal(v.substr(start, comma - start), d) || d != 0.0) return true;
        start = comma + 1;
    }
    return false;
}

}  // namespace

void LiveEffects::merge(const LiveEffects& later) {
    if (later.micDb) micDb = later.micDb;
    if (later.backingDb) backingDb = later.backingDb;
    if (later.monitorDb) monitorDb = later.monitorDb;
    if (later.width) width = later.width;
    denoise = denoise || later.denoise;
    reverb = reverb || later.reverb;
    eq = eq || later.eq;
    // The earliest refusals stay: with 6 held and 5 arriving, the first 2 new ones are added.
    for (const std::string& r : later.refused)
        if (refused.size() < kMaxRefused) refused.push_back(r);
}

bool isLiveEffectsLine(std::string_view line) {
    line = trim(line);
    return line.rfind("fx", 0) == 0 && (line.size() == 2 || line[2] == ' ' || line[2] == '\t');
}

LiveEffects parseLiveEffects(std::string_view line) {
    LiveEffects fx;
    // Trimmed before the prefix is cut, so that the two characters removed below are "fx" and not
    // leading blanks.
    line = trim(line);
    if (!isLiveEffectsLine(line)) return fx;
    line.remove_prefix(2);
    while (!line.empty()) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        // find_first_of gives npos for the last part, which min turns into the remaining length.
        const size_t end = std::min(line.find_first_of(" \t"), line.size());
        const std::string_view part = line.substr(0, end);
        line.remove_prefix(end);
        const size_t eq = part.find('=');
        const std::string_view key = part.substr(0, eq),
                               value = eq == std::string_view::npos ? "" : part.substr(eq + 1);
        double d = 0;
        long long n = 0;
        if (eq == std::string_view::npos) {
            refuse(fx, part);
        } else if (key == "mic") {
            // The same ranges as the command line's --record-gain, --backing-gain and --monitor-volume.
            if (number(value, -60, 40, d))
                fx.micDb = d;
            else
                refuse(fx, part);
        } else if (key == "backing") {
            if (number(value, -96, 24, d))
                fx.backingDb = d;
            else
                refuse(fx, part);
        } else if (key == "mon") {
            if (number(value, -96, 24, d))
                fx.monitorDb = d;
            else
                refuse(fx, part);
        } else if (key == "width") {
            if (number(value, 0, 400, d))
                fx.width = d / 100.0;
            else
                refuse(fx, part);
        } else if (key == "denoise") {
            if (parseInt(value, n) && n >= 0)
                fx.denoise = fx.denoise || n > 0;
            else
                refuse(fx, part);
        } else if (key == "reverb") {
            fx.reverb = fx.reverb || reverbOn(value);
        } else if (key == "eq") {
            fx.eq = fx.eq || !value.empty();
        } else {
            refuse(fx, part);
        }
    }
    return fx;
}

void LiveEffectsBox::post(std::string_view line) {
    // Parsed before locking, so the taking side waits only for the merge.
    const LiveEffects fx = parseLiveEffects(line);
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.merge(fx);
    // Set even when the line held no parts, so take can return true with nothing to apply.
    waiting_ = true;
}

bool LiveEffectsBox::take(LiveEffects& out) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!waiting_) return false;
    out = std::move(pending_);
    // A moved-from optional still holds a value, so without this reset old gains would come back
    // with the next take.
    pending_ = LiveEffects{};
    waiting_ = false;
    return true;
}

}  // namespace qe
