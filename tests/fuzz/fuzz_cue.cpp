// Cue sheet text and disc URLs.
#include "cue.h"

#include <cstddef>
#include <cstdint>

// Feeds the bytes to the cue parser, resolves each parsed track's file name, then tries them as a
// URL, both bare and behind the scheme prefix.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    qe::CueSheet sheet;
    std::string error;
    if (qe::parseCue(text, sheet, error))
        for (const auto& t : sheet.tracks) (void)qe::resolveCueFile("/disc/a.cue", t.file);
    std::string path;
    int track;
    (void)qe::parseCueUrl(text, path, track);
    (void)qe::parseCueUrl("cdda://cue:" + text, path, track);
    return 0;
}
