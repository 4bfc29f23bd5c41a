// Streams in real time over loopback through FarlinkCli into the virtual device and reports the
// program's CPU time per second of audio, against a plain receive loop fed the same datagrams in the
// same run (absolute times on shared machines are not stable; the ratio is).
//
//   bench_farlink_cli [--seconds N] [--format dop|pcm|all]
// Prints one "figure:" line per measurement: the program's CPU time, the baseline's, their ratio, and from
// the per-thread CPU times the receive thread's cost per packet and the playback thread's share. The
// 48 kHz/16-bit stereo stream runs into the null sink and into the virtual device, and the difference is
// reported as the virtual device's own share. For those two, the floor of any receiver that holds datagrams
// as FarlinkCli does (see holdSkeleton) is measured against the same baseline. Runs in a private network namespace,
// because FarlinkCli announces itself by broadcast; without one it says so and measures nothing.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "netns.h"
#include "protocol.h"

namespace {

std::string selfDir() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string p(buf, size_t(n));
    return p.substr(0, p.rfind('/'));
}

double cpuSeconds(const rusage& u) {
    return double(u.ru_utime.tv_sec) + u.ru_utime.tv_usec / 1e6 + double(u.ru_stime.tv_sec) + u.ru_stime.tv_usec / 1e6;
}

pid_t spawn(const std::vector<std::string>& args, int outFd) {
    pid_t pid = ::fork();
    if (pid == 0) {
        if (outFd >= 0) {
            ::dup2(outFd, 1);
            ::close(outFd);
        } else {
            ::dup2(::open("/dev/null", O_WRONLY), 1);
        }
        ::dup2(::open("/dev/null", O_WRONLY), 2);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        std::perror(argv[0]);
        ::_exit(127);
    }
    return pid;
}

// A UDP socket on the port with as large a receive buffer as the system gives, as the receiver asks for.
int boundSocket(uint16_t port) {
    int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    int big = 4 << 20;
    ::setsockopt(s, SOL_SOCKET, SO_RCVBUF, &big, sizeof big);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) std::perror("bind");
    return s;
}

// A child that receives datagrams and checks their headers (the checksum over the payload included, which
// every receiver of this format must compute) and does nothing else with them, until the stream has been
// quiet for a while: the cheapest possible receiver of the same traffic. Woken for every datagram, as a
// receiver of a real-time stream is, so its cost per packet is mostly the wake-up and the system call.
pid_t plainReceiver(uint16_t port) {
    const int s = boundSocket(port);
    pid_t pid = ::fork();
    if (pid == 0) {
        unsigned char buf[qarn_bridge_rx::kReceiveBuffer];
        bool started = false;
        uint64_t checked = 0;
        for (;;) {
            pollfd p{s, POLLIN, 0};
            int r = ::poll(&p, 1, 200);
            if (r == 0 && started) {
                // 1.5 s of quiet ends it: count quiet polls.
                static int quiet = 0;
                if (++quiet >= 8) ::_exit(checked > 0 ? 0 : 1);
                continue;
            }
            if (r <= 0) continue;
            const ssize_t n = ::recv(s, buf, sizeof buf, 0);
            if (n <= 0) continue;
            started = true;
            qarn_bridge_rx::PacketHeader h;
            checked += qarn_bridge_rx::parseHeader(buf, size_t(n), &h, nullptr) == qarn_bridge_rx::PacketError::Ok;
        }
    }
    ::close(s);
    return pid;
}

// The least any receiver built like FarlinkCli can cost: a receive thread that sleeps out the receiver's
// hold and then takes what queued in one batched read (checking each header, as the plain loop does), and
// a playback thread that wakes once per chunk the receiver writes and does nothing else. No audio is
// buffered or played. Its ratio to the plain loop is the floor for the program's own at that hold and
// chunk on this machine: where it is above 1, so is the program's, whatever its code does. A chunk of 0
// leaves the playback thread out: the receive half alone.
// Returns the child's CPU seconds up to its last datagram (its quiet tail is not audio), or -1.
double holdSkeleton(uint16_t port, int holdMs, double chunkMs, const std::vector<std::string>& senderArgs) {
    int result[2];
    if (::pipe(result) != 0) return -1.0;
    const int s = boundSocket(port);
    pid_t pid = ::fork();
    if (pid == 0) {
        // Quiet until the first datagram, like the receiver before a stream.
        pollfd p{s, POLLIN, 0};
        while (::poll(&p, 1, -1) <= 0) {
        }
        std::atomic<bool> done{false};
        std::thread playback([&] {
            if (!(chunkMs > 0.0)) return;
            auto next = std::chrono::steady_clock::now();
            const auto period = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double, std::milli>(chunkMs));
            while (!done.load()) {
                next += period;
                std::this_thread::sleep_until(next);
            }
        });
        constexpr int kBatch = 64;
        std::vector<unsigned char> buf(size_t(kBatch) * qarn_bridge_rx::kReceiveBuffer);
        mmsghdr msgs[kBatch];
        iovec iov[kBatch];
        uint64_t checked = 0;
        int quiet = 0;
        double cpuAtLast = 0.0;
        while (quiet < 150 / holdMs + 1) {  // about 1.5 s of quiet ends it
            std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
            for (int i = 0; i < kBatch; ++i) {
                iov[i] = {buf.data() + size_t(i) * qarn_bridge_rx::kReceiveBuffer, qarn_bridge_rx::kReceiveBuffer};
                msgs[i] = {};
                msgs[i].msg_hdr.msg_iov = &iov[i];
                msgs[i].msg_hdr.msg_iovlen = 1;
            }
            const int n = ::recvmmsg(s, msgs, kBatch, MSG_DONTWAIT, nullptr);
            if (n <= 0) {
                ++quiet;
                continue;
            }
            quiet = 0;
            timespec cpu{};
            ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
            cpuAtLast = double(cpu.tv_sec) + cpu.tv_nsec / 1e9;
            for (int i = 0; i < n; ++i) {
                qarn_bridge_rx::PacketHeader h;
                checked += qarn_bridge_rx::parseHeader(static_cast<unsigned char*>(iov[i].iov_base), msgs[i].msg_len,
                                                       &h, nullptr) == qarn_bridge_rx::PacketError::Ok;
            }
        }
        done = true;
        playback.join();
        if (checked == 0) cpuAtLast = -1.0;
        if (::write(result[1], &cpuAtLast, sizeof cpuAtLast) != sizeof cpuAtLast) ::_exit(1);
        ::_exit(0);
    }
    ::close(s);
    ::close(result[1]);
    pid_t sender = spawn(senderArgs, -1);
    ::waitpid(sender, nullptr, 0);
    double cpu = -1.0;
    if (::read(result[0], &cpu, sizeof cpu) != sizeof cpu) cpu = -1.0;
    ::close(result[0]);
    ::waitpid(pid, nullptr, 0);
    return cpu;
}

struct Format {
    const char* name;
    std::vector<std::string> senderArgs;
    std::string sink = "device:virtual:/dev/null";
    unsigned packetFrames = 0;  // set: the sender is told so, and the receive thread's cost per packet is shown
    double rate = 0;
};

// CPU time per named thread of a running process, sampled until it ends (a thread's last sample is at most
// one interval old when it exits).
class ThreadCpu {
public:
    explicit ThreadCpu(pid_t pid) : pid_(pid), thread_([this] { run(); }) {}
    ~ThreadCpu() { finish(); }
    void finish() {
        done_ = true;
        if (thread_.joinable()) thread_.join();
    }
    // Nanoseconds on the CPU of all threads with this name.
    double ns(const std::string& name) const {
        double sum = 0;
        for (const auto& [tid, t] : threads_)
            if (t.name == name) sum += t.ns;
        return sum;
    }

private:
    struct Thread {
        std::string name;
        double ns = 0;
    };
    void run() {
        while (!done_) {
            sample();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    void sample() {
        const std::string base = "/proc/" + std::to_string(pid_) + "/task";
        DIR* d = ::opendir(base.c_str());
        if (!d) return;
        while (dirent* e = ::readdir(d)) {
            if (e->d_name[0] == '.') continue;
            std::ifstream comm(base + "/" + e->d_name + "/comm"), sched(base + "/" + e->d_name + "/schedstat");
            Thread t;
            if (!std::getline(comm, t.name) || !(sched >> t.ns)) continue;
            threads_[std::atol(e->d_name)] = t;
        }
        ::closedir(d);
    }
    pid_t pid_;
    std::atomic<bool> done_{false};
    std::map<long, Thread> threads_;
    std::thread thread_;
};

uint64_t fieldOf(const std::string& text, const std::string& line, const char* key) {
    auto at = text.find(line);
    if (at == std::string::npos) return ~0ull;
    auto end = text.find('\n', at);
    std::string l = text.substr(at, end - at);
    std::string k = std::string(" ") + key + "=";
    auto p = l.find(k);
    if (p == std::string::npos) return ~0ull;
    uint64_t v = 0;
    std::from_chars(l.data() + p + k.size(), l.data() + l.size(), v);
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    unsigned seconds = 30;
    if (const char* e = std::getenv("BENCH_SECONDS")) seconds = unsigned(std::strtoul(e, nullptr, 10));
    std::string which = "all";
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--seconds" && i + 1 < argc)
            seconds = unsigned(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--format" && i + 1 < argc)
            which = argv[++i];
        else {
            std::fprintf(stderr, "usage: bench_farlink_cli [--seconds N] [--format dop|pcm|all]\n");
            return 2;
        }
    }
    if (seconds == 0) seconds = 1;
    std::string why;
    if (!testnet::enterPrivateNetwork(why)) {
        std::printf("skipped: bench_farlink_cli needs a private network namespace (%s)\n", why.c_str());
        return 0;
    }
    const std::string dir = selfDir();
    const std::string cli = dir + "/FarlinkCli", sender = dir + "/qarn_test_sender";
    const std::string secs = std::to_string(seconds);
    const std::vector<std::string> cd = {"--rate",   "48000", "--bits",          "16",
                                         "--signal", "sine",  "--packet-frames", "300"};
    std::vector<Format> formats = {
        {"dop_dsd512", {"--dop", "--rate", "1411200", "--bits", "24"}},
        {"pcm_384k_32bit", {"--rate", "384000", "--bits", "32", "--signal", "sine"}},
        {"pcm_48k_16bit_null", cd, "null", 300, 48000},
        {"pcm_48k_16bit_virtual", cd, "device:virtual:/dev/null", 300, 48000},
    };
    int status = 0;
    std::map<std::string, double> cpuMs;
    for (const auto& f : formats) {
        if (which != "all" && std::string(f.name).rfind(which, 0) != 0) continue;
        // Baseline: the same datagrams into a plain receive loop.
        pid_t base = plainReceiver(7500);
        std::vector<std::string> sargs = {sender,      "--port", "7500",     "--seconds", secs,
                                          "--wait-ok", "0",      "--linger", "0"};
        sargs.insert(sargs.end(), f.senderArgs.begin(), f.senderArgs.end());
        pid_t s = spawn(sargs, -1);
        ::waitpid(s, nullptr, 0);
        rusage baseUse{};
        ::wait4(base, nullptr, 0, &baseUse);

        // The floor at the receiver's hold (10 ms) and the chunk it writes: whole packets up to 20 ms.
        double floorMs = 0.0, receiveFloorMs = 0.0;
        if (f.packetFrames) {
            const double packetMs = 1000.0 * f.packetFrames / f.rate;
            const double chunkMs = std::ceil(20.0 / packetMs - 1e-9) * packetMs;
            floorMs = holdSkeleton(7500, 10, chunkMs, sargs) * 1000.0 / seconds;
            receiveFloorMs = holdSkeleton(7500, 10, 0.0, sargs) * 1000.0 / seconds;
        }

        // FarlinkCli, into the virtual device (which writes to /dev/null and paces like a sound card).
        int pipeFd[2];
        if (::pipe(pipeFd) != 0) return 1;
        pid_t rx = spawn({cli, "--sink", f.sink, "--seconds", std::to_string(seconds + 3), "--stats", "0"}, pipeFd[1]);
        ::close(pipeFd[1]);
        ThreadCpu threads(rx);
        std::string out;
        char buf[4096];
        // Start the stream once the program listens.
        while (out.find("监听 UDP") == std::string::npos) {
            ssize_t n = ::read(pipeFd[0], buf, sizeof buf);
            if (n <= 0) break;
            out.append(buf, size_t(n));
        }
        sargs = {sender, "--port", "7400", "--seconds", secs, "--prefill-ms", "100", "--linger", "0"};
        sargs.insert(sargs.end(), f.senderArgs.begin(), f.senderArgs.end());
        s = spawn(sargs, -1);
        ::waitpid(s, nullptr, 0);
        for (ssize_t n; (n = ::read(pipeFd[0], buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
        ::close(pipeFd[0]);
        threads.finish();
        rusage rxUse{};
        int rxStatus = 0;
        ::wait4(rx, &rxStatus, 0, &rxUse);

        const double baseMs = cpuSeconds(baseUse) * 1000.0 / seconds;
        const double rxMs = cpuSeconds(rxUse) * 1000.0 / seconds;
        const uint64_t bad = fieldOf(out, "[bridge] FINAL", "bad"), lost = fieldOf(out, "[bridge] FINAL", "lost"),
                       drop = fieldOf(out, "[bridge] FINAL", "drop"),
                       underrun = fieldOf(out, "[bridge] FINAL", "underrun"),
                       xrun = fieldOf(out, "[bridge] FINAL", "xrun");
        std::printf("figure: farlink_cli/%s cpu_ms_per_audio_s=%.2f baseline_ms_per_audio_s=%.2f ratio=%.2f "
                    "bad=%llu lost=%llu drop=%llu underrun=%llu xrun=%llu seconds=%u\n",
                    f.name, rxMs, baseMs, baseMs > 0 ? rxMs / baseMs : 0.0, (unsigned long long)bad,
                    (unsigned long long)lost, (unsigned long long)drop, (unsigned long long)underrun,
                    (unsigned long long)xrun, seconds);
        std::fflush(stdout);
        cpuMs[f.name] = rxMs;
        const double playMs = threads.ns("rx-playback") / 1e6 / seconds;
        std::printf("figure: farlink_cli/%s threads receive_ms_per_audio_s=%.2f playback_ms_per_audio_s=%.2f", f.name,
                    threads.ns("rx-receive") / 1e6 / seconds, playMs);
        if (f.packetFrames) {
            // The plain loop's figure is the whole process (one thread): the floor for a loop woken per packet.
            const double packets = double(seconds) * f.rate / f.packetFrames;
            std::printf(" receive_us_per_packet=%.2f baseline_us_per_packet=%.2f",
                        threads.ns("rx-receive") / 1e3 / packets, cpuSeconds(baseUse) * 1e6 / packets);
        }
        std::printf("\n");
        if (f.packetFrames)
            std::printf("figure: farlink_cli/%s floor hold_10ms_and_chunk_ms_per_audio_s=%.2f floor_ratio=%.2f "
                        "receive_half_ms_per_audio_s=%.2f receive_half_ratio=%.2f\n",
                        f.name, floorMs, baseMs > 0 ? floorMs / baseMs : 0.0, receiveFloorMs,
                        baseMs > 0 ? receiveFloorMs / baseMs : 0.0);
        std::fflush(stdout);
        if (bad || lost || drop || underrun) status = 1;
    }
    if (cpuMs.count("pcm_48k_16bit_null") && cpuMs.count("pcm_48k_16bit_virtual"))
        std::printf("figure: farlink_cli/virtual_device_share_48k_16bit ms_per_audio_s=%.2f\n",
                    cpuMs["pcm_48k_16bit_virtual"] - cpuMs["pcm_48k_16bit_null"]);
    return status;
}
