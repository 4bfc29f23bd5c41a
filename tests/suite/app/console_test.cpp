// Standard streams of a windowed program: closed descriptors get the null device, and a stream
// reopened on a device keeps its descriptor number. Each case runs in a child process of its own.
#include "app/console.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isNullDevice(int fd)
{
    struct stat got {};
    struct stat null {};
    return fstat(fd, &got) == 0 && stat("/dev/null", &null) == 0 && S_ISCHR(got.st_mode) && got.st_rdev == null.st_rdev;
}

int closedDescriptors()
{
    close(0);
    close(1);
    attachParentConsole();
    // A file opened now must not become standard input or output.
    const int fd = open("/dev/zero", O_RDONLY);
    return isNullDevice(0) && isNullDevice(1) && fd > 2 ? 0 : 1;
}

int redirectedDescriptor()
{
    char path[] = "/tmp/console-test-XXXXXX";
    const int file = mkstemp(path);
    dup2(file, 1);
    attachParentConsole();
    struct stat a {};
    struct stat b {};
    fstat(1, &a);
    fstat(file, &b);
    unlink(path);
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev ? 0 : 1;
}

int reopenKeepsNumber()
{
    char path[] = "/tmp/console-test-XXXXXX";
    close(mkstemp(path));
    close(0);  // a lower free descriptor must not take the stream's place
    const bool reopened = reopenStdStream(stdout, 1, path);
    std::fputs("through stdout\n", stdout);
    std::fflush(stdout);
    FILE* back = std::fopen(path, "r");
    char line[64] = {};
    const bool read = back && std::fgets(line, sizeof line, back);
    unlink(path);
    return reopened && fileno(stdout) == 1 && read && std::strcmp(line, "through stdout\n") == 0 ? 0 : 1;
}

class ConsoleDeathTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(ConsoleDeathTest, ClosedDescriptorsPointAtTheNullDevice)
{
    EXPECT_EXIT(std::_Exit(closedDescriptors()), ::testing::ExitedWithCode(0), "");
}

TEST_F(ConsoleDeathTest, RedirectedDescriptorsKeepTheirTarget)
{
    EXPECT_EXIT(std::_Exit(redirectedDescriptor()), ::testing::ExitedWithCode(0), "");
}

TEST_F(ConsoleDeathTest, ReopenKeepsTheDescriptorNumber)
{
    EXPECT_EXIT(std::_Exit(reopenKeepsNumber()), ::testing::ExitedWithCode(0), "");
}

TEST(Console, ReopenRefusesMissingArguments)
{
    EXPECT_FALSE(reopenStdStream(nullptr, 1, "/dev/null"));
    EXPECT_FALSE(reopenStdStream(stdout, 1, nullptr));
}

}  // namespace
