// The player entry on the virtual device: exit codes, what reaches the device, control lines,
// the in-process convention, and the device listing.
#include "qarn_player_core.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

using qarn_test::TempDir;

namespace {

// The program name is inserted before any pointer is taken, because an insertion can move the
// strings and leave argv dangling. argc leaves out the closing null pointer.
int runPlayerRaw(std::vector<std::string> args) {
    args.insert(args.begin(), "QarnPlayerEngine");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return qarn_player_main(int(args.size()), argv.data());
}

// In-process without a control queue, so no run starts a reader on the test's standard input.
int runPlayer(std::vector<std::string> args) {
    setenv("QARN_INPROC", "1", 1);
    // The flag goes in front so that the caller's last argument stays last. A case such as {"-i"}
    // would otherwise find the flag where its missing value belongs.
    args.insert(args.begin(), "-inproc-host");
    int rc = runPlayerRaw(args);
    unsetenv("QARN_INPROC");
    return rc;
}

// Writes a WAV of `frames` frames whose samples are a ramp, in the given subtype.
void writeWav(const std::string& path, int rate, int channels, int subtype, int frames) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | subtype;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    std::vector<int> samples(size_t(frames) * size_t(channels));
    // The samples step by a large constant and wrap at 32 bits, so neighbouring samples and
    // channels differ and a swap or shift shows up. The low byte is cleared, which lets a 24-bit
    // file hold the value exactly: sample 1 is 0x9E377900.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = int(uint32_t(i * 2654435761u) & 0xFFFFFF00u);
    sf_writef_int(f, samples.data(), frames);
    sf_close(f);
}

// The host's control queue, as a session offers it (pop blocks; 0 once closed).
struct TestQueue {
    std::mutex m;
    std::condition_variable cv;
    std::deque<std::string> lines;
    bool closed = false;

    void push(const std::string& s) {
        std::lock_guard<std::mutex> l(m);
        lines.push_back(s);
        cv.notify_one();
    }
    void close() {
        std::lock_guard<std::mutex> l(m);
        closed = true;
        cv.notify_all();
    }
    // Static, so that its address is a plain function pointer; the queue arrives as q. It blocks
    // until there is a line or the queue is closed, and lines queued before the close are still
    // delivered.
    static int pop(void* q, char* buf, int len) {
        auto* self = static_cast<TestQueue*>(q);
        if (!buf || len < 2) return -1;
        std::unique_lock<std::mutex> l(self->m);
        self->cv.wait(l, [self] { return self->closed || !self->lines.empty(); });
        if (self->lines.empty()) return 0;
        std::string s = self->lines.front();
        self->lines.pop_front();
        // The newline and the terminator need two bytes beyond the text. The line is already off
        // the queue, so one that does not fit is dropped.
        if (int(s.size()) + 2 > len) return -1;
        std::memcpy(buf, s.data(), s.size());
        buf[s.size()] = '\n';
        buf[s.size() + 1] = '\0';
        return int(s.size()) + 1;
    }
    // Both addresses travel as decimal text on the command line, so the queue must stay at its
    // address for as long as the player may use it.
    std::vector<std::string> hostArgs() {
        return {"-inproc-host", "-inproc-ctl", std::to_string(reinterpret_cast<uintptr_t>(this)), "-inproc-ctl-fn",
                std::to_string(reinterpret_cast<uintptr_t>(&TestQueue::pop))};
    }
};

// A queue outlives the run: the player's reader may still be waiting in pop when the run returns,
// and leaves it only once the queue is closed. Never freed, as a host keeps its queue.
TestQueue* newQueue() {
    // The vector is on the heap too, so no destructor frees it at exit. Its growth moves only the
    // pointers, not the queues they point to.
    static auto* keep = new std::vector<TestQueue*>;
    keep->push_back(new TestQueue);
    return keep->back();
}

// Points descriptor 0 at a pipe holding `text` (then its end) for the object's life.
class StdinPipe {
public:
    // The text is written before anyone reads it, so it has to fit in the pipe's buffer or the
    // constructor would block.
    explicit StdinPipe(const std::string& text) {
        int fds[2];
        if (pipe(fds) != 0) return;
        saved_ = dup(0);  // -1 when descriptor 0 was closed (then the pipe may already be 0)
        if (fds[0] != 0) {
            dup2(fds[0], 0);
            close(fds[0]);
        }
        if (write(fds[1], text.data(), text.size()) < 0) {
        }
        // With the write end closed, a reader gets the text and then the end of input.
        close(fds[1]);
    }
    ~StdinPipe() {
        // Gives a reader thread that is still on descriptor 0 a moment to take the rest of the
        // pipe before the descriptor changes under it.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (saved_ >= 0) {
            // dup2 closes the pipe's read end as it puts the old input back.
            dup2(saved_, 0);
            close(saved_);
        } else {
            close(0);
        }
        // The end-of-file mark on stdin is sticky and would outlast the pipe, so it is cleared for
        // later readers.
        clearerr(stdin);
    }

private:
    int saved_ = -1;
};

// Sets a variable for a scope, or removes it when the value is null. The end of the scope unsets
// it and does not bring back an earlier value. Only the name's pointer is kept, so pass a literal.
class EnvScope {
public:
    EnvScope(const char* name, const char* value) : name_(name) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvScope() { unsetenv(name_); }

private:
    const char* name_;
};

}  // namespace

// The codes fall into groups: 2 for a command line that cannot be used, 4 for an input that cannot
// be opened or read, 5 for a device that will not take the stream, 0 for a file played to its end.
TEST(Player, ExitCodesOfBadRequests) {
    TempDir dir;
    std::string wav = dir.file("a.wav");
    writeWav(wav, 48000, 2, SF_FORMAT_PCM_16, 480);
    std::string dff = dir.file("x.dff");
    {
        std::FILE* f = std::fopen(dff.c_str(), "wb");
        // Four bytes with the extension .dff and nothing behind them, so the file cannot be
        // played.
        std::fputs("FRM8", f);
        std::fclose(f);
    }
    std::string dev = "virtual:" + dir.file("o.raw");
    struct Case {
        std::vector<std::string> args;
        int rc;
    } cases[] = {
        {{}, 2},
        {{"-i"}, 2},
        {{"-stream"}, 2},
        {{"-i", wav, "-dev"}, 2},
        {{"-i", wav, "-volume", "3"}, 2},
        {{"-i", wav, "-inproc-ctl", "12x"}, 2},
        {{"-i", wav, "-inproc-ctl"}, 2},
        {{"-i", dir.file("missing.wav"), "-dev", dev}, 4},
        {{"-i", dff, "-dev", dev}, 4},
        {{"-i", dir.file("o.raw"), "-dev", dev}, 4},  // not an audio file
        {{"-i", wav, "-dev", dev + "?rates=44100"}, 5},
        {{"-i", wav, "-dev", dev + "?fail=1"}, 5},
        {{"-i", wav, "-dev", "no-such-alsa-device"}, 5},
        {{"-i", wav, "-stream", "-dev", dev}, 0},
    };
    for (const Case& c : cases) {
        // The arguments are joined only to name the failing case in the message.
        std::string text;
        for (const auto& a : c.args) text += a + " ";
        EXPECT_EQ(runPlayer(c.args), c.rc) << text;
    }
}

// Each case plays a file and compares the bytes that reached the device with the file's own
// samples. The last two use a device whose container differs from the file's.
TEST(Player, PlaysPcmBitExactInTheFilesContainer) {
    struct Case {
        int subtype;
        const char* deviceParams;
        int bytesPerSample;
    } cases[] = {
        {SF_FORMAT_PCM_16, "", 2},
        {SF_FORMAT_PCM_24, "", 3},
        {SF_FORMAT_PCM_32, "", 4},
        {SF_FORMAT_PCM_24, "?bits=32", 4},         // no 24-bit: played in 32-bit containers
        {SF_FORMAT_PCM_24, "?bits=16&excl=0", 2},  // shared mixer at 16 bits
    };
    for (const Case& c : cases) {
        // A new folder per case keeps one run's raw output from being taken for the next one's.
        TempDir dir;
        std::string wav = dir.file("a.wav");
        const int frames = 4410;
        writeWav(wav, 44100, 2, c.subtype, frames);
        std::string raw = dir.file("o.raw");
        ASSERT_EQ(runPlayer({"-i", wav, "-dev", "virtual:" + raw + c.deviceParams}), 0) << c.deviceParams;
        std::string bytes = qarn_test::readFile(raw);
        // Every frame must arrive and nothing more: 4410 stereo frames at 3 bytes are 26460 bytes.
        ASSERT_EQ(bytes.size(), size_t(frames) * 2 * size_t(c.bytesPerSample)) << c.deviceParams;
        // Compare with what libsndfile reads, left-justified to the container.
        SF_INFO info{};
        SNDFILE* f = sf_open(wav.c_str(), SFM_READ, &info);
        std::vector<int> ref(size_t(frames) * 2);
        sf_readf_int(f, ref.data(), frames);
        sf_close(f);
        for (size_t i = 0; i < ref.size(); ++i) {
            // Puts the little-endian bytes together as an unsigned value. The cast to uint8_t
            // stops a byte of 0x80 or more from spreading its sign over the upper bits.
            uint32_t v = 0;
            for (int b = 0; b < c.bytesPerSample; ++b)
                v |= uint32_t(uint8_t(bytes[i * size_t(c.bytesPerSample) + size_t(b)])) << (8 * b);
            // libsndfile gives samples at the top of 32 bits, so the shift drops what the
            // container cannot hold: 0x9E377900 becomes 0x9E3779 in 3 bytes and 0x9E37 in 2. The
            // 16-bit mixer case therefore expects plain truncation, without rounding or dither.
            ASSERT_EQ(v, uint32_t(ref[i]) >> (32 - 8 * c.bytesPerSample)) << c.deviceParams << " sample " << i;
        }
    }
}

TEST(Player, FloatFilePlaysAsFloatWhereTheDeviceTakesIt) {
    TempDir dir;
    std::string wav = dir.file("f.wav");
    SF_INFO info{};
    info.samplerate = 48000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* f = sf_open(wav.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr);
    // Includes both ends of the range, where a conversion to integers is most likely to overflow.
    std::vector<float> s = {0.5f, -0.25f, 1.0f, -1.0f};
    sf_writef_float(f, s.data(), 4);
    sf_close(f);

    std::string raw = dir.file("float.raw");
    ASSERT_EQ(runPlayer({"-i", wav, "-dev", "virtual:" + raw + "?float=1"}), 0);
    std::string bytes = qarn_test::readFile(raw);
    ASSERT_EQ(bytes.size(), 16u);
    // Byte equality shows that float samples pass through without any scaling.
    EXPECT_EQ(std::memcmp(bytes.data(), s.data(), 16), 0);

    // Without float the samples are scaled into integers, not clipped.
    std::string ints = dir.file("int.raw");
    ASSERT_EQ(runPlayer({"-i", wav, "-dev", "virtual:" + ints + "?bits=16"}), 0);
    bytes = qarn_test::readFile(ints);
    ASSERT_EQ(bytes.size(), 8u);
    int16_t v[4];
    std::memcpy(v, bytes.data(), 8);
    // 0.5 * 32768 is 16384 and -0.25 * 32768 is -8192; the tolerance of 2 also admits a scale of
    // 32767.
    EXPECT_NEAR(v[0], 16384, 2);
    EXPECT_NEAR(v[1], -8192, 2);
    // Full scale must stay close to the limit with its sign kept; an overflow of +1.0 would turn
    // it negative.
    EXPECT_GT(v[2], 32000);
    EXPECT_LT(v[3], -32000);
}

// A DSF file: stereo DSD64, 1 bit per sample (LSB first), blocks of 4096 bytes per channel.
std::string writeDsf(const std::string& path, uint64_t samplesPerChannel, int groups) {
    const uint32_t block = 4096;
    std::string data;
    // The start value depends on group and channel: group 0 begins at 0 on the left and 128 on the
    // right, group 1 at 3 and 131. Reading the wrong block therefore gives wrong bytes.
    for (int g = 0; g < groups; ++g)
        for (int ch = 0; ch < 2; ++ch)
            for (uint32_t i = 0; i < block; ++i)
                data.push_back(char((i + 3 * uint32_t(g) + 128 * uint32_t(ch)) & 0xff));
    // Writes the low n bytes of v with the lowest first, so le(28, 8) is 0x1C and seven zeros.
    auto le = [](uint64_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s.push_back(char((v >> (8 * i)) & 0xff));
        return s;
    };
    // The sizes must agree with the content. Two groups hold 16384 audio bytes, which makes a file
    // of 28 + 52 + 12 + 16384 = 16476 bytes. The data chunk's own size counts its 12 header bytes.
    std::string file = "DSD " + le(28, 8) + le(28 + 52 + 12 + data.size(), 8) + le(0, 8);
    file += "fmt " + le(52, 8) + le(1, 4) + le(0, 4) + le(2, 4) + le(2, 4) + le(2822400, 4) + le(1, 4) +
            le(samplesPerChannel, 8) + le(block, 4) + le(0, 4);
    file += "data" + le(12 + data.size(), 8) + data;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
    return data;
}

// Mirrors the bits of a byte, 0x01 to 0x80 and 0x03 to 0xC0. DSF keeps the oldest bit lowest,
// while DoP sends it highest.
unsigned char reversed(unsigned char b) {
    unsigned char r = 0;
    for (int i = 0; i < 8; ++i)
        if (b & (1 << i)) r |= static_cast<unsigned char>(0x80 >> i);
    return r;
}

TEST(Player, DsfPlaysAsDopWithAlternatingMarkers) {
    TempDir dir;
    // The upper-case extension must be recognised as well.
    std::string dsf = dir.file("a.DSF");
    // That is 34368 samples per channel. A DoP frame carries 16 of them, so 2148 frames are due:
    // 2048 from the first block and 100 from the second.
    const uint64_t samples = 4096 * 8 + 16 * 100;  // one full block and 100 DoP frames of the next
    std::string data = writeDsf(dsf, samples, 2);
    std::string raw = dir.file("dop.raw");
    std::string trace = dir.file("trace.txt");
    ASSERT_EQ(runPlayer({"-i", dsf, "-dev", "virtual:" + raw + "?trace=" + trace}), 0);
    auto lines = qarn_test::readLines(trace);
    ASSERT_FALSE(lines.empty());
    // The device runs at 2822400 / 16 = 176400 Hz, with 24 bits holding a marker and two DSD
    // bytes.
    EXPECT_NE(lines.back().find("rate=176400 ch=2 bits=24 float=0 dsd=1 native=0 dsdRate=2822400"), std::string::npos)
        << lines.back();
    std::string out = qarn_test::readFile(raw);
    const size_t frames = samples / 16;
    // 2148 * 2 * 3 = 12888 bytes. The rest of the second block lies beyond the stated sample count
    // and must not be played.
    ASSERT_EQ(out.size(), frames * 2 * 3);
    for (size_t f = 0; f < frames; ++f) {
        // A 4096-byte block gives 2048 frames of two bytes, so frame 2050 is position 2 in group
        // 1. On the right channel its source starts at 8192 + 4096 + 4 = 12292.
        size_t group = f / 2048, pos = f % 2048;
        // The marker follows the running frame number and is the same for both channels of a
        // frame.
        unsigned char marker = (f % 2) ? 0xFA : 0x05;
        for (size_t ch = 0; ch < 2; ++ch) {
            const char* src = data.data() + group * 8192 + ch * 4096 + 2 * pos;
            const char* s = out.data() + (f * 2 + ch) * 3;
            // Samples are little-endian, so the marker in the top byte comes last.
            ASSERT_EQ(uint8_t(s[2]), marker) << f;
            ASSERT_EQ(uint8_t(s[1]), reversed(uint8_t(src[0]))) << f;  // older byte in the middle
            ASSERT_EQ(uint8_t(s[0]), reversed(uint8_t(src[1]))) << f;
        }
    }
    // A device without DoP, or one whose mixer would change the container, does not play it.
    EXPECT_EQ(runPlayer({"-i", dsf, "-dev", "virtual:" + raw + "?dop=0"}), 5);
    EXPECT_EQ(runPlayer({"-i", dsf, "-dev", "virtual:" + raw + "?bits=16&excl=0"}), 5);
    // A truncated header is an input error.
    std::string bad = dir.file("bad.dsf");
    std::FILE* f = std::fopen(bad.c_str(), "wb");
    std::fputs("DSD ", f);
    std::fclose(f);
    EXPECT_EQ(runPlayer({"-i", bad, "-dev", "virtual:" + raw}), 4);
}

TEST(Player, StopsOnAStdinLineAsAChild) {
    TempDir dir;
    std::string wav = dir.file("long.wav");
    writeWav(wav, 8000, 1, SF_FORMAT_PCM_16, 8000 * 30);
    // "hello" must be passed over, and "stop" must be recognised despite the leading spaces and
    // the carriage return.
    StdinPipe in("hello\n  stop\r\n");
    auto t0 = std::chrono::steady_clock::now();
    // Without QARN_INPROC=1 the host flag is not honoured: control comes from standard input.
    EnvScope env("QARN_INPROC", nullptr);
    // The file lasts 30 s, so a result of 3 within the time limit can only come from the line on
    // standard input.
    EXPECT_EQ(runPlayerRaw({"-i", wav, "-dev", "virtual:" + dir.file("o.raw"), "-inproc-host"}), 3);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(20)) << "stopped well before the end";
}

TEST(Player, InProcessTakesControlOnlyFromTheHostQueue) {
    TempDir dir;
    std::string shortWav = dir.file("short.wav");
    writeWav(shortWav, 8000, 1, SF_FORMAT_PCM_16, 2400);  // 0.3 s
    std::string longWav = dir.file("long.wav");
    writeWav(longWav, 8000, 1, SF_FORMAT_PCM_16, 8000 * 30);
    EnvScope env("QARN_INPROC", "1");
    StdinPipe in("stop\n");  // must never be read in-process

    TestQueue* q1 = newQueue();
    std::vector<std::string> args = {"-i", shortWav, "-dev", "virtual:" + dir.file("a.raw")};
    for (auto& a : q1->hostArgs()) args.push_back(a);
    // The pipe on descriptor 0 already holds "stop"; had the player read it, this run could have
    // returned 3 instead of 0.
    EXPECT_EQ(runPlayerRaw(args), 0) << "played to the end: standard input was left alone";
    // Releases a reader that may still be waiting in pop after the run has returned.
    q1->close();

    TestQueue* q2 = newQueue();
    args = {"-i", longWav, "-dev", "virtual:" + dir.file("b.raw")};
    for (auto& a : q2->hostArgs()) args.push_back(a);
    // Queued before the start, so the player meets an effect line first and must not take it for a
    // stop.
    q2->push("fx gain=1");
    // Captures the pointer by value. The delay lets playback begin, so that the stop interrupts a
    // running player.
    std::thread stopper([q2] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        q2->push("stop");
    });
    auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(runPlayerRaw(args), 3);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(20));
    stopper.join();
    q2->close();

    // Errors are returned, never ended with exit() or abort().
    EXPECT_EQ(runPlayerRaw({"-i", dir.file("none.wav"), "-inproc-host"}), 4);
}

// A good call returns the length of the text without its terminator; an unknown option, a null
// buffer or a zero size gives a negative result.
TEST(PlayerProbe, ListsDevicesAndRefusesBadCalls) {
    std::vector<char> buf(262144, 0);
    const char* list[] = {"QarnPlayer", "-list"};
    int n = qarn_player_probe(list, 2, buf.data(), int(buf.size()));
    ASSERT_GE(n, 0);
    std::string text(buf.data());
    // The string ends at the first null byte, so equal lengths show that the returned count
    // matches the terminated text.
    EXPECT_EQ(size_t(n), text.size());
    EXPECT_EQ(text.rfind("===", 0), 0u);
    EXPECT_NE(text.find("\n[default] default\n"), std::string::npos);

    const char* asio[] = {"QarnPlayer", "-list-asio"};
    EXPECT_GE(qarn_player_probe(asio, 2, buf.data(), int(buf.size())), 0);
    // Entries begin with "[" on a new line, so finding none means that the list has no drivers.
    EXPECT_EQ(std::string(buf.data()).find("\n["), std::string::npos) << "no ASIO drivers here";

    const char* other[] = {"QarnPlayer", "-frobnicate"};
    EXPECT_LT(qarn_player_probe(other, 2, buf.data(), int(buf.size())), 0);
    EXPECT_LT(qarn_player_probe(list, 2, nullptr, 100), 0);
    EXPECT_LT(qarn_player_probe(list, 2, buf.data(), 0), 0);

    // Too small a buffer keeps whole lines only.
    char small[40];
    // At most 39 characters can fit beside the terminator. An empty result is allowed, since the
    // first line may already be too long.
    n = qarn_player_probe(list, 2, small, int(sizeof small));
    ASSERT_GE(n, 0);
    EXPECT_LT(n, 40);
    EXPECT_EQ(std::strlen(small), size_t(n));
    if (n > 0) {
        // The text must end with a newline, which shows that no line was cut in the middle.
        EXPECT_EQ(small[n - 1], '\n');
    }
}

TEST(PlayerProbe, FixtureFilesStandInForTheMachinesDevices) {
    TempDir dir;
    // Mixes entry styles, with a tab in one and a virtual device with parameters in another, to
    // show that the text comes back byte for byte.
    const std::string listing = "=== output devices (ALSA) ===\n[default] default\nhw:3,0\tUSB DAC: USB Audio\n"
                                "[virtual] virtual:" +
                                dir.file("out.raw") + "?iec=1\n";
    const std::string drivers = "=== ASIO drivers ===\n[0] Test ASIO  (2 out)\n";
    {
        std::FILE* f = std::fopen(dir.file("list.txt").c_str(), "wb");
        std::fputs(listing.c_str(), f);
        std::fclose(f);
        f = std::fopen(dir.file("asio.txt").c_str(), "wb");
        std::fputs(drivers.c_str(), f);
        std::fclose(f);
    }
    std::vector<char> buf(262144, 0);
    const char* list[] = {"QarnPlayer", "-list"};
    const char* asio[] = {"QarnPlayer", "-list-asio"};
    // Each listing has its own variable, and both are set together, so the checks below also show
    // that the two are not mixed up.
    setenv("QARN_PLAYER_PROBE_FIXTURE", dir.file("list.txt").c_str(), 1);
    setenv("QARN_PLAYER_PROBE_ASIO_FIXTURE", dir.file("asio.txt").c_str(), 1);
    EXPECT_EQ(qarn_player_probe(list, 2, buf.data(), int(buf.size())), int(listing.size()));
    EXPECT_EQ(std::string(buf.data()), listing);
    EXPECT_EQ(qarn_player_probe(asio, 2, buf.data(), int(buf.size())), int(drivers.size()));
    EXPECT_EQ(std::string(buf.data()), drivers);

    // A fixture that cannot be read is a failed probe, not the machine's list.
    setenv("QARN_PLAYER_PROBE_FIXTURE", dir.file("missing.txt").c_str(), 1);
    EXPECT_LT(qarn_player_probe(list, 2, buf.data(), int(buf.size())), 0);
    // Later probes in this process would read the fixtures if the variables stayed set.
    unsetenv("QARN_PLAYER_PROBE_FIXTURE");
    unsetenv("QARN_PLAYER_PROBE_ASIO_FIXTURE");
    ASSERT_GE(qarn_player_probe(list, 2, buf.data(), int(buf.size())), 0);
    // With the variables gone the machine's own list returns, and the virtual device known only
    // from the fixture is not in it.
    EXPECT_EQ(std::string(buf.data()).find("virtual:"), std::string::npos);
}
