// Faults from outside the engine: a full disk (a small tmpfs in a private mount namespace made here), a killed
// recorder, NaN and infinite samples, DSD past 50 % modulation and named pipes where files are expected.
#include "audio_inspect.h"
#include "capture_io.h"
#include "qarn_engine_core.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <limits>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

off_t sizeOf(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_size : -1;
}

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream f(path);
    f << text;
    return static_cast<bool>(f);
}

// Starts the engine program with a settings and temporary folder of its own, its standard error into `errFile`.
pid_t startProgram(const std::vector<std::string>& args, const std::string& home, const std::string& errFile) {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> all{QARN_ENGINE_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string settings = "QARN_SETTINGS_DIR=" + home, tmp = "TMPDIR=" + home;
    std::vector<char*> env{const_cast<char*>(settings.c_str()), const_cast<char*>(tmp.c_str()),
                           const_cast<char*>("QARN_NO_UPDATE_CHECK=1")};
    for (char** e = environ; *e; ++e) env.push_back(*e);
    env.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, QARN_ENGINE_PROGRAM, &fa, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? pid : -1;
}

// Runs the engine program to its end: its exit code (as the engine returns it) and its standard error.
std::pair<int, std::string> runProgram(const std::vector<std::string>& args, const std::string& home) {
    const std::string errFile = home + "/stderr.txt";
    const pid_t pid = startProgram(args, home, errFile);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return {-1000, "did not run"};
    std::ifstream f(errFile);
    return {static_cast<int8_t>(WEXITSTATUS(status)), std::string(std::istreambuf_iterator<char>(f), {})};
}

// Runs `body` in a child process whose mount namespace is private and has a tmpfs of `size` at `dir`; returns
// what the body returned, or false with the reason the namespace could not be made. The child starts programs
// only: a forked copy of a process with threads runs nothing else safely.
bool inFullDisk(const std::string& dir, const char* size, const std::function<std::string()>& body,
                std::string& result) {
    int p[2];
    if (::pipe(p) != 0) {
        result = "no pipe";
        return false;
    }
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(p[0]);
        auto say = [&](const std::string& s) {
            size_t off = 0;
            while (off < s.size()) {
                const ssize_t n = ::write(p[1], s.data() + off, s.size() - off);
                if (n <= 0) break;
                off += static_cast<size_t>(n);
            }
        };
        bool ns = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0;
        if (!ns && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0) {
            // Root inside a user namespace of our own, so that the files it creates have an owner.
            writeText("/proc/self/setgroups", "deny");
            ns = writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
                 writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
        }
        if (!ns) {
            say(std::string("S") + "a private mount namespace cannot be made here: " + std::strerror(errno));
            ::_exit(0);
        }
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", dir.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) != 0) {
            say(std::string("S") + "a tmpfs cannot be mounted in the private namespace: " + std::strerror(errno));
            ::_exit(0);
        }
        say("R" + body());
        ::_exit(0);
    }
    ::close(p[1]);
    std::string all;
    char buf[4096];
    for (ssize_t n; (n = ::read(p[0], buf, sizeof buf)) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        all.append(buf, static_cast<size_t>(n));
    }
    ::close(p[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (all.empty()) {
        result = "the child ended without a word (status " + std::to_string(status) + ")";
        return false;
    }
    result = all.substr(1);
    return all[0] == 'R';
}

std::string listing(const std::string& dir) {
    std::string names;
    for (const auto& e : qet::fs::directory_iterator(dir))
        names += e.path().filename().string() + " (" + std::to_string(sizeOf(e.path().string())) + " bytes) ";
    return names;
}

// A failed write leaves nothing under the output's name (nor beside it), and its line gives the system's reason.
TEST(EngineFullDisk, AFailedOutputLeavesNothingAndSaysWhy) {
    qet::TempDir t;
    qet::writeTone(t / "in.wav", 5.0, {0.5, 0.5});
    ASSERT_EQ(qet::runEngine({"-i", t / "in.wav", t / "in.dsf"}).rc, 0);
    const std::string full = t / "full";
    qet::fs::create_directory(full);
    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    const std::vector<Case> cases = {
        {"dsf", {"-i", t / "in.wav", full + "/a.dsf"}},
        {"dff", {"-i", t / "in.wav", full + "/a.dff"}},
        {"dxd wav", {"-i", t / "in.wav", "--dxd", full + "/a.wav"}},
        {"reverse wav", {"--reverse", "-i", t / "in.dsf", full + "/r.wav"}},
        {"reverse w64", {"--reverse", "-i", t / "in.dsf", full + "/r.w64"}},
        {"reverse flac", {"--reverse", "-i", t / "in.dsf", full + "/r.flac"}},
    };
    std::string out;
    const bool made = inFullDisk(
        full, "256k",
        [&] {
            std::string report;
            for (const Case& c : cases) {
                const auto [rc, err] = runProgram(c.args, t.path.string());
                report += std::string(c.name) + "|" + std::to_string(rc) + "|" + listing(full) + "|" + err + "\x1f";
                for (const auto& e : qet::fs::directory_iterator(full)) qet::fs::remove(e.path());
            }
            return report;
        },
        out);
    if (!made) GTEST_SKIP() << out;
    std::vector<std::string> rows;
    for (size_t pos = 0, end; (end = out.find('\x1f', pos)) != std::string::npos; pos = end + 1)
        rows.push_back(out.substr(pos, end - pos));
    ASSERT_EQ(rows.size(), cases.size()) << out;
    for (const std::string& row : rows) {
        const size_t a = row.find('|'), b = row.find('|', a + 1), c = row.find('|', b + 1);
        SCOPED_TRACE(row.substr(0, a));
        EXPECT_EQ(row.substr(a + 1, b - a - 1), "-20") << row;
        EXPECT_EQ(row.substr(b + 1, c - b - 1), "") << "left on the full disk";
        EXPECT_NE(row.find("No space left on device", c), std::string::npos) << row.substr(c + 1);
    }
}

// A recording that meets a full disk keeps what fit, as a file that opens.
TEST(EngineFullDisk, ARecordingKeepsWhatFit) {
    qet::TempDir t;
    const std::string full = t / "full";
    qet::fs::create_directory(full);
    const std::string take = full + "/take.dsf";
    std::string out;
    const bool made = inFullDisk(
        full, "1m",
        [&] {
            const auto [rc, stderrText] = runProgram(
                {"--record", "--record-device", qe::kVirtualSine, "--record-duration", "5", take}, t.path.string());
            inspect::Audio a;
            std::string err;
            const bool loaded = inspect::load(take, a, err, 10.0);
            std::string report = std::to_string(rc) + "|" + (loaded ? "" : err) + "|";
            if (loaded && !a.ch.empty()) {
                const inspect::Tone tone = inspect::measure(a.ch[0], a.rate, 1000.0);
                report += std::to_string(a.dsdSamples) + "|" + std::to_string(tone.levelDb) + "|" +
                          std::to_string(sizeOf(take));
            }
            return report + "|" + stderrText;
        },
        out);
    if (!made) GTEST_SKIP() << out;
    std::vector<std::string> f;
    for (size_t pos = 0, end; f.size() < 5 && (end = out.find('|', pos)) != std::string::npos; pos = end + 1)
        f.push_back(out.substr(pos, end - pos));
    ASSERT_EQ(f.size(), 5u) << out;
    EXPECT_EQ(f[0], "-20");
    ASSERT_EQ(f[1], "") << "the take does not open";
    const uint64_t samples = std::stoull(f[2]);
    // About 1.4 s of a DSD64 stereo take fill a MiB; all of it but the last block group is kept.
    EXPECT_GT(samples, 2822400u);
    EXPECT_EQ(92 + samples / 8 * 2, static_cast<uint64_t>(std::stoll(f[4])));
    EXPECT_NEAR(std::stod(f[3]), -6.0, 0.3);
    EXPECT_NE(out.find("No space left on device"), std::string::npos) << out;
}

// A recorder killed midway leaves a file that opens and holds what was captured up to the last moments.
TEST(EngineRecordKill, AKilledRecorderLeavesAValidTake) {
    qet::TempDir t;
    const std::string take = t / "take.dsf";
    const pid_t pid =
        startProgram({"--record", "--record-device", qe::kVirtualSine, take}, t.path.string(), t / "stderr.txt");
    ASSERT_GT(pid, 0);
    // Two seconds of DSD64 stereo on disk, then the kill.
    const off_t twoSeconds = 92 + 2 * 2822400 / 8 * 2;
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (sizeOf(take) < twoSeconds && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(5ms);
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_GE(sizeOf(take), twoSeconds);
    inspect::Audio a;
    std::string err;
    ASSERT_TRUE(inspect::load(take, a, err, 10.0)) << err;
    // The header follows the file four times a second.
    EXPECT_GE(a.dsdSamples, 2822400u * 17 / 10);
    EXPECT_LE(92 + a.dsdSamples / 8 * 2, static_cast<uint64_t>(sizeOf(take)));
    ASSERT_FALSE(a.ch.empty());
    EXPECT_NEAR(inspect::measure(a.ch[0], a.rate, 1000.0).levelDb, -6.0, 0.3);
}

// A float WAV tone (0.5 at 1 kHz) with NaN and infinities early in it.
void writePoisonedTone(const std::string& path, double seconds) {
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* sf = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(sf, nullptr);
    const auto n = static_cast<sf_count_t>(seconds * 44100);
    for (sf_count_t i = 0; i < n; ++i) {
        double v = 0.5 * std::sin(2 * M_PI * 1000.0 * static_cast<double>(i) / 44100);
        double frame[2] = {v, v};
        if (i == 4410) frame[0] = frame[1] = std::numeric_limits<double>::quiet_NaN();
        if (i == 8820) {
            frame[0] = std::numeric_limits<double>::infinity();
            frame[1] = -std::numeric_limits<double>::infinity();
        }
        sf_writef_double(sf, frame, 1);
    }
    sf_close(sf);
}

// The tone level of the second half of every channel.
void expectToneInSecondHalf(const std::string& path, double levelDb) {
    inspect::Audio a;
    std::string err;
    ASSERT_TRUE(inspect::load(path, a, err, 10.0)) << err;
    ASSERT_FALSE(a.ch.empty());
    for (const auto& c : a.ch) {
        const std::vector<double> half(c.begin() + static_cast<long>(c.size() / 2), c.end());
        EXPECT_NEAR(inspect::measure(half, a.rate, 1000.0).levelDb, levelDb, 0.5);
    }
}

// NaN and infinities are read as silence on every input path, counted once: the rest of the take stays sound.
TEST(EngineNonFinite, AreReadAsSilenceOnEveryInputPath) {
    qet::TempDir t;
    const std::string bad = t / "bad.wav";
    writePoisonedTone(bad, 1.0);
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string out;
        const char* what;
    };
    const std::vector<Case> cases = {
        {"conversion", {"-i", bad, t / "conv.dsf"}, t / "conv.dsf", "of the input"},
        {"file microphone",
         {"--record", "--record-device", "file:" + bad, "--record-duration", "1", t / "mic.dsf"},
         t / "mic.dsf",
         "of the capture"},
        {"backing track",
         {"--record", "--record-device", qe::kVirtualSilence, "--backing", bad, "--backing-into-record",
          "--record-duration", "1", t / "backing.dsf"},
         t / "backing.dsf",
         "of the backing track"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = qet::runEngine(c.args);
        EXPECT_EQ(r.rc, 0) << r.err;
        int lines = 0;
        for (const auto& l : r.errLines)
            if (l.find("NaN or infinite") != std::string::npos) {
                ++lines;
                EXPECT_NE(l.find("4 sample(s) " + std::string(c.what)), std::string::npos) << l;
            }
        EXPECT_EQ(lines, 1) << r.err;
        expectToneInSecondHalf(c.out, -6.0);
    }
}

// Overwrites the audio of a DSF made by the engine with one byte value (0xFF: every bit +1, 100 % modulation).
void fillDsfData(const std::string& path, uint8_t value) {
    std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(92);
    const std::string bytes(static_cast<size_t>(sizeOf(path) - 92), static_cast<char>(value));
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// DSD beyond 50 % modulation decodes past PCM full scale: one warning gives how many samples and what share.
TEST(EngineReverse, ClippingIsCountedAndSaid) {
    qet::TempDir t;
    qet::writeTone(t / "in.wav", 0.5, {0.5, 0.5});
    ASSERT_EQ(qet::runEngine({"-i", t / "in.wav", t / "tone.dsf"}).rc, 0);
    qet::fs::copy_file(t / "tone.dsf", t / "ones.dsf");
    fillDsfData(t / "ones.dsf", 0xff);
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* said;  // null: no warning
    };
    const std::vector<Case> cases = {
        {"tone at half scale", {"--reverse", "-i", t / "tone.dsf", t / "a.wav"}, nullptr},
        {"all ones", {"--reverse", "-i", t / "ones.dsf", t / "b.wav"}, "were clipped at full scale"},
        {"all ones with headroom",
         {"--reverse", "--headroom", "-i", t / "ones.dsf", t / "c.wav"},
         "were clipped at full scale"},
        {"all ones as float", {"--reverse", "--float", "-i", t / "ones.dsf", t / "d.wav"}, "lie beyond full scale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = qet::runEngine(c.args);
        EXPECT_EQ(r.rc, 0) << r.err;
        std::vector<std::string> said;
        for (const auto& l : r.errLines)
            if (l.find("full scale") != std::string::npos) said.push_back(l);
        if (!c.said) {
            EXPECT_TRUE(said.empty()) << r.err;
            continue;
        }
        ASSERT_EQ(said.size(), 1u) << r.err;
        EXPECT_NE(said[0].find(c.said), std::string::npos) << said[0];
        // All ones decode to a constant twice full scale: past the filter's start, every sample.
        long long clipped = 0, total = 0;
        ASSERT_EQ(std::sscanf(said[0].c_str(), "[engine] %lld of %lld samples", &clipped, &total), 2) << said[0];
        EXPECT_EQ(total, 88200 / 2 * 2);
        EXPECT_GT(clipped, total * 95 / 100);
        EXPECT_NE(said[0].find(" %)"), std::string::npos) << said[0];
    }
}

// Keeps opening a named pipe for writing, so that whoever is stuck opening it for reading goes on; says whether
// anyone was.
class PipeWatch {
public:
    explicit PipeWatch(std::vector<std::string> pipes) : pipes_(std::move(pipes)) {
        thread_ = std::thread([this] {
            while (!done_) {
                for (const auto& p : pipes_) {
                    const int fd = ::open(p.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (fd >= 0) {
                        opened_ = true;
                        ::close(fd);
                    }
                }
                std::this_thread::sleep_for(20ms);
            }
        });
    }
    ~PipeWatch() {
        done_ = true;
        thread_.join();
    }
    bool someoneOpened() const { return opened_; }

private:
    std::vector<std::string> pipes_;
    std::atomic<bool> done_{false}, opened_{false};
    std::thread thread_;
};

// Named pipes where a file is expected are refused at once, before anything opens them.
TEST(EngineHostileSource, NamedPipesAreRefusedUnopened) {
    qet::TempDir t;
    for (const char* name : {"pipe.wav", "pipe.dsf", "pipe.bin", "pipe.iso", "pipe.cue"})
        ASSERT_EQ(::mkfifo((t / name).c_str(), 0600), 0) << name;
    ASSERT_TRUE(writeText(t / "sheet.cue", "FILE \"pipe.wav\" WAVE\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"));
    PipeWatch watch({t / "pipe.wav", t / "pipe.dsf", t / "pipe.bin", t / "pipe.iso", t / "pipe.cue"});
    struct Case {
        const char* name;
        std::vector<std::string> args;
    };
    const std::vector<Case> cases = {
        {"PCM input", {"-i", t / "pipe.wav", t / "a.dsf"}},
        {"DSF input", {"-i", t / "pipe.dsf", t / "b.dsf"}},
        {"reverse input", {"--reverse", "-i", t / "pipe.dsf", t / "c.wav"}},
        {"cue FILE", {"-i", "cdda://cue:" + (t / "sheet.cue") + "?track=1", t / "d.dsf"}},
        {"cue sheet", {"-i", "cdda://cue:" + (t / "pipe.cue") + "?track=1", t / "e.dsf"}},
        {"raw CD image", {"-i", "cdda://file:" + (t / "pipe.bin") + "?track=1", t / "f.dsf"}},
        {"ISO image", {"-i", "disc://file:" + (t / "pipe.iso") + "?file=a.wav", t / "g.dsf"}},
        {"CD drive", {"-i", "cdda://" + (t / "pipe.bin") + "?track=1", t / "j.dsf"}},
        {"backing track", {"--record", "--record-device", qe::kVirtualSine, "--backing", t / "pipe.wav", t / "h.dsf"}},
        {"capture file", {"--record", "--record-device", "file:" + (t / "pipe.wav"), t / "i.dsf"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = qet::runEngine(c.args);
        EXPECT_EQ(r.rc, -10) << r.err;
        EXPECT_TRUE(r.errHas("is a named pipe, not a regular file")) << r.err;
    }
    // The listing of a sheet whose FILE is a pipe: the tracks are there, their length is not known.
    char reply[4096] = {};
    EXPECT_GT(qarn_engine_disc_list(("cdda://cue:" + (t / "sheet.cue")).c_str(), reply, sizeof reply), 0) << reply;
    EXPECT_EQ(std::string(reply).rfind("TRACK\tTrack 01\t", 0), 0u) << reply;
    EXPECT_FALSE(watch.someoneOpened()) << "a named pipe was opened for reading";
}

}  // namespace
