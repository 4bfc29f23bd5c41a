#include "dump.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace qarn_bridge_rx {

namespace {

struct DumpFile {
    std::mutex lock;
    std::FILE* file = nullptr;

    DumpFile() {
        const char* path = std::getenv("QARN_DUMP_SINK");
        if (path && *path) file = std::fopen(path, "wb");
    }
    // Left open until the process ends; closing it here could race with a late write.
};

DumpFile& dumpFile() {
    static DumpFile* d = new DumpFile();
    return *d;
}

}  // namespace

void dumpBlock(const uint8_t* data, size_t bytes) {
    DumpFile& d = dumpFile();
    if (d.file == nullptr || bytes == 0) return;
    std::lock_guard<std::mutex> g(d.lock);
    std::fwrite(data, 1, bytes, d.file);
    std::fflush(d.file);
}

}  // namespace qarn_bridge_rx
