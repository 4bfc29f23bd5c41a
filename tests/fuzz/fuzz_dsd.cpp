// DSF and DFF files of any content through the reader: header, tags, every data byte, the idle-tail scan.
#include "dsdfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qe::DsdReader r;
    std::string error;
    if (r.open(qe::memorySource(data, size), error) != 0) return 0;
    std::vector<std::vector<uint8_t>> buf;
    for (int i = 0; i < 64 && r.read(buf, 1000) > 0; ++i) {
    }
    r.trailingIdleBytes(1u << 16);
    return 0;
}
