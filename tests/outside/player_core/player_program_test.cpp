// The QarnPlayerEngine program as a child: control on standard input, exit codes from main.
#include "test_support.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

void writeSilence(const std::string& path, int rate, int frames) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr);
    std::vector<short> s(size_t(frames) * 2, 0);
    sf_writef_short(f, s.data(), frames);
    sf_close(f);
}

// Runs the program with `input` on its standard input (written after `delay`); returns its exit status.
// With holdStdin the pipe stays open until the program has ended, as a host's process object keeps it.
int runProgram(const std::vector<std::string>& args, const std::string& input, std::chrono::milliseconds delay,
               bool holdStdin = false) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<std::string> all{QARN_PLAYER_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    int rc = posix_spawn(&pid, QARN_PLAYER_PROGRAM, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    if (rc != 0) {
        close(fds[1]);
        return -1;
    }
    std::this_thread::sleep_for(delay);
    if (!input.empty() && write(fds[1], input.data(), input.size()) < 0) {
    }
    if (!holdStdin) close(fds[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (holdStdin) close(fds[1]);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(PlayerProgram, EndsWithThreeOnStopAndZeroAtTheEnd) {
    qarn_test::TempDir dir;
    std::string longWav = dir.file("long.wav");
    writeSilence(longWav, 8000, 8000 * 30);
    std::string shortWav = dir.file("short.wav");
    writeSilence(shortWav, 8000, 1600);
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(
        runProgram({"-i", longWav, "-dev", "virtual:" + dir.file("a.raw")}, "stop\n", std::chrono::milliseconds(200)),
        3);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(20));
    // Standard input at its end does not stop playback.
    EXPECT_EQ(runProgram({"-i", shortWav, "-dev", "virtual:" + dir.file("b.raw")}, "", std::chrono::milliseconds(0)),
              0);
    EXPECT_EQ(qarn_test::readFile(dir.file("b.raw")).size(), 1600u * 4);
    // Nor does an open standard input keep a finished player from ending.
    EXPECT_EQ(
        runProgram({"-i", shortWav, "-dev", "virtual:" + dir.file("c.raw")}, "", std::chrono::milliseconds(0), true),
        0);
    EXPECT_EQ(runProgram({"-dev", "default"}, "", std::chrono::milliseconds(0)), 2);
}
