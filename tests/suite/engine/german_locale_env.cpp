// Runs the builder's tests with the process in a German locale, where printf writes "0,350000".
// Command lines must come out exactly as in the "C" locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>

namespace {

class GermanLocale : public ::testing::Environment {
public:
    void SetUp() override
    {
        bool german = std::setlocale(LC_ALL, "de_DE.UTF-8");
#ifdef _WIN32
        // Windows names its locales differently.
        german = german || std::setlocale(LC_ALL, "German_Germany.1252");
#endif
        if (!german)
            GTEST_SKIP() << "locale de_DE.UTF-8 is not available (scripts/setup-deps makes it); skipping";
        char buf[32];
        std::snprintf(buf, sizeof buf, "%f", 0.35);
        if (std::string(buf) != "0,350000")
            GTEST_SKIP() << "de_DE.UTF-8 does not use a decimal comma here (" << buf << "); skipping";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

[[maybe_unused]] ::testing::Environment* const kGermanLocale = ::testing::AddGlobalTestEnvironment(new GermanLocale);

}  // namespace
