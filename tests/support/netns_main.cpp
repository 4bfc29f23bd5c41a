// gtest main for tests that need their own network namespace.
#include <gtest/gtest.h>

#include <cstdio>

#include "netns.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::string why;
    if (!::testing::GTEST_FLAG(list_tests) && !testnet::enterPrivateNetwork(why))
        std::fprintf(stderr, "network namespace not available: %s\n", why.c_str());
    return RUN_ALL_TESTS();
}
