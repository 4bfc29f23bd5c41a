// Runs a fuzz target without libFuzzer: every file of the given folders, then a fixed number of seeded random
// mutations of them. Used where clang's libFuzzer is not available and in the sanitizer builds.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

// Calls the linked fuzz target first on each seed file unchanged, then on mutated copies of
// randomly picked seeds. Arguments are folders, read without descending into subfolders, or
// -runs=N for the number of mutations. A failure shows as a crash or sanitizer report, since the
// target's return value is ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    std::vector<std::vector<uint8_t>> seeds;
    int runs = 2000;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("-runs=", 0) == 0) {
            runs = std::atoi(a.c_str() + 6);
            continue;
        }
        for (const auto& e : std::filesystem::directory_iterator(a)) {
            std::ifstream f(e.path(), std::ios::binary);
            seeds.emplace_back((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        }
    }
    // One empty seed keeps the modulo below from dividing by zero when no files were found.
    if (seeds.empty()) seeds.push_back({});
    for (const auto& s : seeds) LLVMFuzzerTestOneInput(s.data(), s.size());
    // The fixed seed repeats the same random draws on every run.
    std::mt19937 rng(20261231);
    for (int r = 0; r < runs; ++r) {
        std::vector<uint8_t> d = seeds[rng() % seeds.size()];
        const int edits = 1 + static_cast<int>(rng() % 8);
        for (int k = 0; k < edits; ++k) {
            switch (rng() % 4) {
            case 0:
                if (!d.empty()) d[rng() % d.size()] = static_cast<uint8_t>(rng());
                break;
            case 1:
                // Always shortens: five bytes become zero to four.
                if (!d.empty()) d.resize(rng() % d.size());
                break;
            case 2:
                d.insert(d.begin() + static_cast<long>(d.empty() ? 0 : rng() % d.size()), static_cast<uint8_t>(rng()));
                break;
            case 3:
                if (d.size() >= 8) {
                    // The last start leaves room for eight bytes; a size of 8 allows only p = 0.
                    const size_t p = rng() % (d.size() - 7);
                    for (int b = 0; b < 8; ++b) d[p + b] = 0xff;
                }
                break;
            }
        }
        LLVMFuzzerTestOneInput(d.data(), d.size());
    }
    std::printf("%zu seeds and %d mutations ran\n", seeds.size(), runs);
    return 0;
}
