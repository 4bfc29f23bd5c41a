// The program's arguments as UTF-8, on every platform.
//
// A Windows main() receives its arguments in the ANSI code page, so a sink path or a title with
// characters outside it arrives mangled; the wide command line holds them intact. Elsewhere the
// arguments already are the bytes the user gave.
#pragma once

#include <string>
#include <vector>

class Utf8Arguments {
public:
    Utf8Arguments(int argc, char** argv);

    int argc() const { return int(pointers_.size()) - 1; }
    // Null-terminated like a real argv; valid as long as this object lives.
    char** argv() { return pointers_.data(); }

private:
    std::vector<std::string> values_;
    std::vector<char*> pointers_;
};
