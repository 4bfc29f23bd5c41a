// ID3v2 tags as found at the end of DSF files.
#include "tags.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qe::Tags t;
    qe::parseId3(data, size, t);
    return 0;
}
