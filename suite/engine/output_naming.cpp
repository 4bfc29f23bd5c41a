/*
 * Turns conversion options into an output path and player options into an argument list.
 * outputPathFor fills in the defaults, has expandNamingTemplate build the name from the input's
 * stem, the tags and the track number, and joins folder, name and extension. pickBatchOutputName
 * works on a finished path and learns through its two callbacks whether a candidate is free. The
 * code keeps no state and does not touch the disk itself.
 */
#include "engine/output_naming.h"

#include <cstdlib>

#include "c_format.h"

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

size_t lastSeparator(const std::string& path) { return path.find_last_of("/\\"); }

// A tag value must stay one path component, and one that names no folder above or at its own place.
std::string componentSafe(const std::string& value)
{
    // Only a value that is exactly "." or ".." is replaced as a whole, ".." giving "__". In "../x"
    // the loop below changes the separator, which leaves the harmless single name ".._x".
    if (value == "." || value == "..")
        return std::string(value.size(), '_');
    std::string out = value;
    for (char& c : out) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
        // characters without this cast.
        unsigned char u = static_cast<unsigned char>(c);
        if (isSeparator(c) || u < 0x20 || u == 0x7f)
            c = '_';
    }
    return out;
}

std::string zeroPadded(int value, int width)
{
    std::string digits = formatInt(value);
    // width is a minimum: 7 at width 3 gives "007", while 1234 stays "1234".
    if (static_cast<int>(digits.size()) < width)
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return digits;
}

}  // namespace

std::string fileBaseName(const std::string& path)
{
    size_t sep = lastSeparator(path);
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string fileStem(const std::string& path)
{
    std::string base = fileBaseName(path);
    size_t dot = base.rfind('.');
    // "a.tar.gz" gives "a.tar", and ".profile" is kept whole because its only dot comes first.
    if (dot == std::string::npos || dot == 0)
        return base;
    return base.substr(0, dot);
}

std::string numberedOutputName(const std::string& path, int n)
{
    const size_t sep = lastSeparator(path);
    size_t dot = path.rfind('.');
    // A dot in a folder name is no extension: "a.b/song" with 2 becomes "a.b/song (2)", while
    // "out/a.dsf" becomes "out/a (2).dsf".
    if (dot != std::string::npos && sep != std::string::npos && dot < sep)
        dot = std::string::npos;
    const std::string number = " (" + std::to_string(n) + ")";
    if (dot == std::string::npos)
        return path + number;
    return path.substr(0, dot) + number + path.substr(dot);
}

std::string pickBatchOutputName(const std::string& wanted, const std::function<bool(const std::string&)>& takenByBatch,
                                const std::function<bool(const std::string&)>& existsOnDisk)
{
    if (!takenByBatch(wanted))
        return wanted;
    // The plain name counts as the first, so numbering starts at 2. The loop has no upper limit
    // and relies on both callbacks letting some number through.
    for (int n = 2;; ++n) {
        std::string candidate = numberedOutputName(wanted, n);
        if (!takenByBatch(candidate) && !existsOnDisk(candidate))
            return candidate;
    }
}

std::string lowerCaseExtension(const std::string& path)
{
    size_t dot = path.rfind('.');
    if (dot == std::string::npos)
        return std::string();
    size_t sep = lastSeparator(path);
    if (sep != std::string::npos && dot < sep)
        return std::string();
    std::string ext = path.substr(dot);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

std::string expandNamingTemplate(const std::string& templ, const std::string& input, const std::string& ext,
                                 int trackIndex, const std::string& artist, const std::string& title)
{
    const std::string stem = fileStem(input);
    std::string result;
    size_t i = 0;
    while (i < templ.size()) {
        char c = templ[i];
        if (c != '{') {
            result += c;
            ++i;
            continue;
        }
        size_t close = templ.find('}', i + 1);
        // An unclosed brace is literal text, so "{input}_{tr" ends in "_{tr".
        if (close == std::string::npos) {
            result.append(templ, i, std::string::npos);
            break;
        }
        const std::string key = templ.substr(i + 1, close - i - 1);
        // Scanning goes on behind the brace and never re-reads inserted text, so an artist called
        // "{title}" is not expanded.
        i = close + 1;

        std::string value;
        bool stemWhenEmpty = true;
        if (key == "input") {
            value = stem;
            stemWhenEmpty = false;
        } else if (key == "ext") {
            value = ext;
            stemWhenEmpty = false;
        } else if (key == "track") {
            if (trackIndex > 0)
                value = formatInt(trackIndex);
        } else if (key.rfind("track:", 0) == 0) {
            // atoi gives 0 for text that is no number, so "{track:x}", like the too wide
            // "{track:12}", leaves value empty and ends up as the stem.
            int width = std::atoi(key.c_str() + 6);
            if (width >= 1 && width <= 9 && trackIndex > 0)
                value = zeroPadded(trackIndex, width);
        } else if (key == "artist") {
            value = componentSafe(artist);
        } else if (key == "title") {
            value = componentSafe(title);
        } else if (key == "album" || key == "genre" || key == "year") {
            // no value is passed for these
        } else {
            value = "{" + key + "}";
        }
        if (value.empty() && stemWhenEmpty)
            value = stem;
        result += value;
    }
    // Reached with an empty template, or with "{ext}" alone when ext is empty.
    if (result.empty())
        result = stem;
    return result;
}

std::string outputPathFor(const ConversionOptions& options)
{
    if (options.outputDir.empty())
        return options.output;
    const std::string ext = options.outputExt.empty() ? std::string("dsf") : options.outputExt;
    const std::string input = options.inputs.empty() ? std::string() : options.inputs.front();
    const std::string templ = options.namingTemplate.empty() ? std::string("{input}") : options.namingTemplate;

    // Never empty unless the input's stem is: an empty expansion falls back to that stem.
    const std::string name = expandNamingTemplate(templ, input, ext, options.trackIndex, options.artist, options.title);

    std::string dir = options.outputDir;
    // "out//" is cut to "out" and "/" to nothing; the "/" added below makes the latter the root
    // folder again.
    while (!dir.empty() && isSeparator(dir.back()))
        dir.pop_back();
    return dir + "/" + name + "." + ext;
}

std::string formatSevenValues(double a, double b, double c, double d, double e, double f, double g)
{
    std::string out = formatGeneral(a);
    for (double v : {b, c, d, e, f, g}) {
        out += ',';
        out += formatGeneral(v);
    }
    return out;
}

std::vector<std::string> buildPlayerArgs(const PlayerOptions& options)
{
    // Each value is an element of its own, so a device name with spaces needs no quotes here.
    std::vector<std::string> args{"-i", options.input};
    if (options.stream)
        args.emplace_back("-stream");
    if (!options.device.empty()) {
        args.emplace_back("-dev");
        args.push_back(options.device);
    }
    return args;
}
