// The player: plays one file to an output of this library, ends on "stop".
#include "player_source.h"
#include "qarn_player_core.h"

#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace qarn::player {

namespace {

// These values are what qarn_player_main returns; kInternal is used there alone, for an exception
// that escapes run.
enum ExitCode { kPlayed = 0, kInternal = 1, kUsage = 2, kStopped = 3, kInput = 4, kDevice = 5, kWrite = 6 };

using PopFn = int (*)(void*, char*, int);

// ctlQueue and ctlFn hold addresses within this process as plain integers. Zero means not given,
// and run needs both before it starts the queue reader.
struct PlayerArgs {
    std::string input;
    bool haveInput = false;
    bool stream = false;
    std::string device;
    bool inprocHost = false;
    uint64_t ctlQueue = 0;
    uint64_t ctlFn = 0;
};

// The flush matters when stdout is a pipe: it would then be block-buffered, and progress lines
// would reach the reading process late.
void say(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void complain(const std::string& line) {
    std::fputs(line.c_str(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

// The whole string has to be digits: "12x" fails because parsing stops before the end, and an
// empty string, a sign, a leading space or a value above 64 bits fails too.
bool parseU64(const char* s, uint64_t& out) {
    const char* end = s + std::strlen(s);
    auto [p, ec] = std::from_chars(s, end, out);
    return *s && ec == std::errc() && p == end;
}

// False with a message on a bad command line.
bool parseArgs(int argc, char** argv, PlayerArgs& a, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i] ? argv[i] : "";
        // Takes the next argument and moves i past it, so that the loop does not read it as an
        // option. It is taken as it stands: "-i -stream" names a file called "-stream".
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc || !argv[i + 1]) {
                error = arg + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "-i") {
            const char* v = value("a file");
            if (!v) return false;
            a.input = v;
            a.haveInput = true;
        } else if (arg == "-stream") {
            a.stream = true;
        } else if (arg == "-dev") {
            const char* v = value("a device");
            if (!v) return false;
            a.device = v;
        } else if (arg == "-inproc-host") {
            a.inprocHost = true;
        } else if (arg == "-inproc-ctl" || arg == "-inproc-ctl-fn") {
            const char* v = value("an address");
            if (!v) return false;
            if (!parseU64(v, arg == "-inproc-ctl" ? a.ctlQueue : a.ctlFn)) {
                error = arg + " needs an unsigned decimal address";
                return false;
            }
        } else {
            error = "unknown option: " + arg;
            return false;
        }
    }
    if (!a.haveInput || a.input.empty()) {
        error = "no input file (-i FILE)";
        return false;
    }
    return true;
}

// Shared with the control reader, which may outlive the run (it can only leave its blocking read
// when a line or the end of its source arrives).
struct ControlState {
    std::atomic<bool> stop{false};
    std::atomic<bool> runEnded{false};
};

// Blanks around the word and any line ending are ignored, so " stop \r\n" matches, while
// "stopped", "STOP" and a blank line do not.
bool isStopLine(std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    size_t start = line.find_first_not_of(" \t");
    return start != std::string::npos && line.compare(start, std::string::npos, "stop") == 0;
}

// The thread is detached and holds its own shared_ptr to the state, so the flags stay valid even
// if pop returns after run has finished. The queue gets no such protection: its owner must keep it
// alive while pop may be using it.
void startQueueReader(std::shared_ptr<ControlState> state, PopFn pop, void* queue) {
    std::thread([state, pop, queue] {
        std::vector<char> buf(8192);
        while (!state->runEnded.load()) {
            int n = pop(queue, buf.data(), int(buf.size()));
            if (n == 0) break;  // the session is over
            // A negative count carries no line, so the loop just asks again. A line that arrives
            // once the run has ended is dropped.
            if (n < 0 || state->runEnded.load()) continue;
            if (isStopLine(std::string(buf.data(), size_t(n)))) state->stop.store(true);
        }
    }).detach();
}

// This reader does not look at runEnded, since fgets would hold it anyway. End of input just ends
// the thread; playback goes on.
void startStdinReader(std::shared_ptr<ControlState> state) {
    std::thread([state] {
        char buf[4096];
        std::string line;
        while (std::fgets(buf, sizeof buf, stdin)) {
            line += buf;
            // fgets returns at most 4095 characters, so a longer line comes in pieces, which are
            // joined until the newline arrives. Without this, a piece that happened to read "stop"
            // would count as a command.
            if (line.empty() || line.back() != '\n') continue;
            if (isStopLine(line)) state->stop.store(true);
            line.clear();
        }
        // The last line may end without a newline; a "stop" there still counts.
        if (isStopLine(line)) state->stop.store(true);
    }).detach();
}

std::string formatText(int rate, int channels, int bits, int isFloat) {
    return std::to_string(rate) + " Hz/" + std::to_string(channels) + " ch/" + std::to_string(bits) + "-bit" +
           (isFloat ? " float" : "");
}

// Minutes are not wrapped into hours. 5512500 frames at 44100 Hz are 125 seconds, shown as "2:05";
// a rate of 0 gives "0:00" instead of dividing by zero.
std::string clockText(uint64_t frames, int rate) {
    uint64_t s = rate > 0 ? frames / uint64_t(rate) : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%llu:%02llu", (unsigned long long)(s / 60), (unsigned long long)(s % 60));
    return buf;
}

struct OpenedOutput {
    qarn_output* handle = nullptr;
    Container container{16, false};
    int direct = 0;
};

// Tries every container of the source exclusively before trying any of them shared, so a less
// preferred container in exclusive mode wins over the best one in shared mode. A device that opens
// is kept only if the format it reports can carry the source; otherwise it is closed and the
// search goes on. A null handle means nothing fitted, and otherwise the caller has to close it.
OpenedOutput openOutput(const std::string& device, AudioSource& src) {
    OpenedOutput out;
    for (int exclusive : {1, 0}) {
        for (Container c : src.containers()) {
            qarn_output* h = qarn_output_open(device.c_str(), 0, src.rate(), src.channels(), c.bits, c.isFloat ? 1 : 0,
                                              src.isDop() ? 1 : 0, 0, src.dsdRate(), exclusive, 0, 0);
            if (!h) continue;
            int rate = 0, channels = 0, bits = 0, isFloat = 0, direct = 0;
            qarn_output_actual(h, &rate, &channels, &bits, &isFloat, &direct);
            bool sameShape = rate == src.rate() && channels == src.channels();
            // These are the containers the sources can pack; float exists only as 32-bit.
            bool usable = (bits == 16 || bits == 24 || bits == 32) && (!isFloat || bits == 32);
            // DoP only survives in exactly the container it was packed for.
            bool dopIntact = !src.isDop() || (bits == c.bits && !isFloat);
            if (!sameShape || !usable || !dopIntact) {
                qarn_output_close(h);
                continue;
            }
            out.handle = h;
            // The reported container is kept, not the one asked for. If 24-bit was requested and a
            // shared device runs at 16, the source must pack 16-bit samples from here on.
            out.container = {bits, isFloat != 0};
            out.direct = direct;
            return out;
        }
    }
    return out;
}

// Runs on the calling thread: read a chunk, write it out, then look at the stop flag again. Each
// return after a successful open closes the handle first.
int play(const PlayerArgs& args, ControlState& control) {
    std::string error;
    std::unique_ptr<AudioSource> src = openAudioSource(args.input, error);
    if (!src) {
        complain("[player] error: cannot play " + args.input + ": " + error);
        return kInput;
    }
    uint64_t total = src->totalFrames();
    say("[player] input: " + args.input + " (" + src->describe() + ", " + std::to_string(src->rate()) + " Hz, " +
        std::to_string(src->channels()) + " ch, " + clockText(total, src->rate()) + ")");
    if (args.stream) say("[player] stream mode");

    std::string device = args.device.empty() || args.device == "default" ? std::string("default") : args.device;
    OpenedOutput out = openOutput(device, *src);
    if (!out.handle) {
        complain("[player] error: output device " + device + " does not open " + std::to_string(src->rate()) + " Hz/" +
                 std::to_string(src->channels()) + " ch" + (src->isDop() ? " DoP" : ""));
        return kDevice;
    }
    say(std::string("[player] output: ") + qarn_output_name(out.handle) + " " +
        formatText(src->rate(), src->channels(), out.container.bits, out.container.isFloat) +
        (out.direct ? " (exclusive)" : " (shared)"));

    // A chunk lasts a tenth of a second, which bounds how much audio is still written after a
    // stop: 4410 frames at 44100 Hz. Very low rates get 256 frames, so 2000 Hz does not drop to
    // 200.
    size_t chunkFrames = std::max<size_t>(256, size_t(src->rate()) / 10);
    std::vector<unsigned char> buf;
    uint64_t done = 0;
    int lastDecile = 0;
    int rc = kPlayed;
    while (true) {
        if (control.stop.load()) {
            rc = kStopped;
            break;
        }
        buf.clear();
        size_t frames = src->read(buf, chunkFrames, out.container);
        if (frames == 0) break;
        const unsigned char* p = buf.data();
        size_t left = buf.size();
        while (left > 0) {
            // The output takes an int count, so a large buffer goes out in pieces of at most 1
            // MiB.
            int chunk = int(std::min<size_t>(left, 1 << 20));
            int n = qarn_output_write(out.handle, p, chunk);
            if (n < 1) {
                complain("[player] error: writing to the output device failed");
                qarn_output_close(out.handle);
                return kWrite;
            }
            // A write may take fewer bytes than offered; the rest is offered again until the chunk
            // is gone.
            p += n;
            left -= size_t(n);
        }
        done += frames;
        if (total > 0) {
            // With 1000 frames in total and 350 done this gives 3, printed as 30%. Only a higher
            // step is printed, so a short file may jump over some, and the cap keeps a source that
            // delivers more than it announced at 100%.
            int decile = int(std::min<uint64_t>(10, done * 10 / total));
            if (decile > lastDecile) {
                lastDecile = decile;
                say("[PROGRESS] " + std::to_string(decile * 10) + "% " + clockText(done, src->rate()));
            }
        }
    }
    uint64_t xruns = 0;
    int known = 0;
    // The count must be read before the close, which deletes the handle. If the call fails, known
    // stays 0 and no underrun line is printed.
    qarn_output_health(out.handle, &xruns, &known, nullptr, nullptr);
    qarn_output_close(out.handle);
    if (known && xruns > 0) say("[player] device underruns: " + std::to_string(xruns));
    say(rc == kStopped ? "[player] stopped at " + clockText(done, src->rate())
                       : "[player] finished " + clockText(done, src->rate()));
    return rc;
}

int run(int argc, char** argv) {
    PlayerArgs args;
    std::string error;
    if (!parseArgs(argc, argv, args, error)) {
        complain("[player] error: " + error);
        complain("usage: QarnPlayerEngine -i FILE [-stream] [-dev DEVICE]");
        return kUsage;
    }
    const char* inproc = std::getenv("QARN_INPROC");
    // The option alone is not enough: QARN_INPROC must also be "1", otherwise the run reads
    // standard input like a plain command-line program.
    bool inProcess = args.inprocHost && inproc && std::strcmp(inproc, "1") == 0;
    auto control = std::make_shared<ControlState>();
    if (inProcess) {
        // Inside a host: standard input is not ours; control lines come only through its queue.
        if (args.ctlQueue != 0 && args.ctlFn != 0)
            startQueueReader(control, reinterpret_cast<PopFn>(static_cast<uintptr_t>(args.ctlFn)),
                             reinterpret_cast<void*>(static_cast<uintptr_t>(args.ctlQueue)));
    } else {
        startStdinReader(control);
    }
    int rc = play(args, *control);
    // Lets the queue reader leave its loop the next time pop returns.
    control->runEnded.store(true);
    return rc;
}

}  // namespace

}  // namespace qarn::player

// No exception leaves this function, which matters to a host that calls it through its C linkage:
// each one becomes a message on stderr and kInternal.
extern "C" int qarn_player_main(int argc, char** argv) {
    try {
        return qarn::player::run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "[player] internal error: %s\n", e.what());
        std::fflush(stderr);
    } catch (...) {
        std::fputs("[player] internal error\n", stderr);
        std::fflush(stderr);
    }
    return qarn::player::kInternal;
}
