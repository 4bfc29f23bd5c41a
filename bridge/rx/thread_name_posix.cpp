/*
 * Copies at most 15 bytes into a zeroed buffer, since pthread_setname_np refuses longer names
 * outright.
 */
#include "thread_name.h"

#include <pthread.h>

#include <cstring>

namespace qarn_bridge_rx {

void nameThisThread(const char* name) {
    char cut[16] = "";
    const size_t n = strnlen(name, sizeof cut - 1);
    std::memcpy(cut, name, n);
    pthread_setname_np(pthread_self(), cut);
}

}  // namespace qarn_bridge_rx
