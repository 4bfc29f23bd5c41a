// Locale-free number formatting and parsing, and small string helpers.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace qe {

// Returns a view into the caller's characters, so it lives no longer than they do.
inline std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// The whole trimmed text has to be a number: "12ab" fails, though out already holds 12 by then.
// The plus sign is removed by hand because from_chars does not accept one.
inline bool parseInt(std::string_view s, long long& out) {
    s = trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

inline bool parseReal(std::string_view s, double& out) {
    s = trim(s);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
    // from_chars also reads "inf" and "nan", so the finite check is what rejects them.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

inline std::string fmtReal(double v, int decimals) {
    char buf[64];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    // to_chars fails when the digits do not fit the buffer, as with 1e70 in fixed notation.
    if (ec != std::errc()) return "nan";
    return std::string(buf, p);
}

inline std::string fmtInt(long long v) { return std::to_string(v); }

inline std::string lowerAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

// Lower-case extension with the dot (".dsf"), empty when the last path component has none.
inline std::string extensionOf(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    const size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory: "a.b/song" has no extension. A leading
    // dot counts, so ".dsf" is all extension.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    return lowerAscii(path.substr(dot));
}

// ext must bring its own dot. "a.b/x.dsf" with ".wav" gives "a.b/x.wav"; a name without an
// extension just has ext appended.
inline std::string replaceExtension(std::string_view path, std::string_view ext) {
    const size_t slash = path.find_last_of("/\\");
    const size_t dot = path.find_last_of('.');
    std::string base(path);
    if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) base.resize(dot);
    return base + std::string(ext);
}

}  // namespace qe
