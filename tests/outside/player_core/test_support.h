// Small helpers shared by the output layer and player tests.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace qarn_test {

// A fresh private folder, removed with the object.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "qarn-player-XXXXXX").string();
        std::vector<char> buf(tmpl.begin(), tmpl.end());
        buf.push_back('\0');
#ifdef _WIN32
        // No mkdtemp: the name is taken by creating the folder, so a clash just tries the next one.
        for (unsigned i = 0; i < 1000 && path_.empty(); ++i) {
            std::string name = tmpl.substr(0, tmpl.size() - 6) + std::to_string(std::rand()) + std::to_string(i);
            std::error_code ec;
            if (std::filesystem::create_directory(name, ec)) path_ = name;
        }
#else
        if (char* p = mkdtemp(buf.data())) path_ = p;
#endif
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> readLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace qarn_test
