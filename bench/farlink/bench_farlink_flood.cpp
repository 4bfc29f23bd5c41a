// Farlink (the window, offscreen) under a flood of metadata packets from two senders over loopback: its
// resident memory during the flood and how long its quit takes once the flood is over, each against
// the same program receiving without a flood in the same run.
//
//   bench_farlink_flood [--seconds N]      (20 by default)
// Prints "figure:" lines: the peak resident memory (idle and flooded, their ratio, and the 150 MB
// limit) and the time from the receiver's start to the end of the process (idle and flooded, their
// ratio, and how much later the flooded one ends against the 1 s limit). The quit is the self-test's
// orderly quit, asked by a timer on the window's event loop 1.3 s after the flood has ended: a window
// whose loop is buried under queued lines answers late.
// Runs in a private network namespace, since Farlink announces itself by broadcast; without one it
// says so and measures nothing.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "netns.h"
#include "protocol.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string selfDir()
{
    char buf[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    const std::string p(buf, size_t(n));
    return p.substr(0, p.rfind('/'));
}

long rssKiB(pid_t pid)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// Whether a UDP socket of the namespace is bound to `port` (the receiver has started).
bool udpPortBound(uint16_t port)
{
    std::ifstream in("/proc/net/udp");
    std::string line;
    char want[8];
    std::snprintf(want, sizeof want, ":%04X", unsigned(port));
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string slot, local;
        fields >> slot >> local;
        if (local.size() > 5 && local.compare(local.size() - 5, 5, want) == 0)
            return true;
    }
    return false;
}

uint16_t freePort()
{
    const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

struct Run {
    bool ok = false;
    long peakKiB = 0;
    double lifeSeconds = 0;  // from the receiver's start to the end of the process
    uint64_t sent = 0;
};

// One Farlink: receiving on `port`, quitting `quitAfter` seconds after its receiver started; with
// `floodSeconds` > 0 two senders flood it with Meta packets for that long from half a second after
// the start.
Run runFarlink(const std::string& farlink, const std::string& dir, uint16_t port, int quitAfter, int floodSeconds)
{
    Run run;
    ::mkdir((dir + "/QARN").c_str(), 0700);
    {
        std::ofstream ini(dir + "/QARN/FarlinkGui.ini");
        ini << "[General]\nport=" << port << "\nuse_tray=0\n";
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("QARN_SETTINGS_DIR", dir.c_str(), 1);
        ::setenv("TMPDIR", dir.c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
        ::setenv("QARN_NO_UPDATE_CHECK", "1", 1);
        ::setenv("QARN_BRIDGE_GUI_SELFTEST", "1", 1);
        ::setenv("QARN_BRIDGE_GUI_RX_TEST", std::to_string(quitAfter).c_str(), 1);
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(farlink.c_str(), farlink.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::atomic<long> peak{0};
    std::atomic<bool> done{false};
    std::thread sampler([&] {
        while (!done.load()) {
            const long kib = rssKiB(pid);
            if (kib > peak.load())
                peak.store(kib);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });

    Clock::time_point started;
    bool up = false;
    const Clock::time_point limit = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < limit) {
        if (udpPortBound(port)) {
            started = Clock::now();
            up = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (up && floodSeconds > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        to.sin_port = htons(port);
        const uint32_t session = 77;
        qarn_bridge_rx::StreamFormat format;
        format.rate = 48000;
        format.channels = 2;
        format.bits = 16;
        format.frameBytes = 4;
        uint8_t open[16];
        qarn_bridge_rx::writeOpenPayload(format, open);
        uint8_t packet[2048];
        size_t n = qarn_bridge_rx::writePacket(uint8_t(qarn_bridge_rx::PacketType::Open), 0, session, 0, open,
                                               sizeof open, packet, sizeof packet);
        ::sendto(s, packet, n, 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::atomic<uint64_t> sent{0};
        const Clock::time_point end = Clock::now() + std::chrono::seconds(floodSeconds);
        // Both senders share the session's address, so every packet is the peer's own metadata.
        const auto sender = [&](int which) {
            uint8_t out[2048];
            const std::string artist(300, 'a');
            uint64_t i = 0;
            while (Clock::now() < end) {
                for (int k = 0; k < 256; ++k, ++i) {
                    const std::string meta =
                        "title=t" + std::to_string(which) + "_" + std::to_string(i) + "\nartist=" + artist;
                    const size_t len =
                        qarn_bridge_rx::writePacket(uint8_t(qarn_bridge_rx::PacketType::Meta), 0, session, i,
                                                    meta.data(), meta.size(), out, sizeof out);
                    if (::sendto(s, out, len, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) > 0)
                        sent.fetch_add(1, std::memory_order_relaxed);
                }
            }
        };
        std::thread a(sender, 0), b(sender, 1);
        a.join();
        b.join();
        ::close(s);
        run.sent = sent.load();
    }
    int status = 0;
    const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(quitAfter + 120);
    bool exited = false;
    while (Clock::now() < giveUp) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const Clock::time_point end = Clock::now();
    if (!exited) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    done.store(true);
    sampler.join();
    run.ok = up && exited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakKiB = peak.load();
    run.lifeSeconds = std::chrono::duration<double>(end - started).count();
    return run;
}

}  // namespace

int main(int argc, char** argv)
{
    int seconds = 20;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
            seconds = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: bench_farlink_flood [--seconds N]\n");
            return 2;
        }
    }
    if (seconds < 1)
        seconds = 1;
    std::string why;
    if (!testnet::enterPrivateNetwork(why)) {
        std::printf("skipped: bench_farlink_flood needs a private network namespace (%s)\n", why.c_str());
        return 0;
    }
    const std::string farlink = selfDir() + "/Farlink";
    char idleDir[] = "/tmp/farlink-flood-idle-XXXXXX";
    char floodDir[] = "/tmp/farlink-flood-XXXXXX";
    if (!::mkdtemp(idleDir) || !::mkdtemp(floodDir)) {
        std::perror("mkdtemp");
        return 1;
    }
    // The quit comes 1.5 s after the flood (which starts 0.7 s after the receiver).
    const int quitAfter = seconds + 2;
    const Run idle = runFarlink(farlink, idleDir, freePort(), quitAfter, 0);
    const Run flood = runFarlink(farlink, floodDir, freePort(), quitAfter, seconds);
    std::system((std::string("rm -rf ") + idleDir + " " + floodDir).c_str());
    if (!idle.ok || !flood.ok) {
        std::printf("failed: idle run %s, flooded run %s (Farlink did not start, or did not quit cleanly)\n",
                    idle.ok ? "ok" : "failed", flood.ok ? "ok" : "failed");
        return 1;
    }
    const double idleMiB = idle.peakKiB / 1024.0, floodMiB = flood.peakKiB / 1024.0;
    std::printf("figure: meta_flood packets=%llu in %d s from 2 senders (%.0f per second)\n",
                (unsigned long long)flood.sent, seconds, double(flood.sent) / seconds);
    std::printf("figure: peak_rss idle=%.1f MiB flooded=%.1f MiB ratio=%.2f limit=150 MB %s\n", idleMiB, floodMiB,
                floodMiB / idleMiB, flood.peakKiB * 1024.0 < 150e6 ? "within" : "OVER");
    // Both runs ask for the quit at the same moment after their receiver started: what the flooded one
    // takes beyond the idle one is the delay the flood leaves behind.
    const double late = flood.lifeSeconds - idle.lifeSeconds;
    std::printf("figure: quit_after_flood idle=%.3f s flooded=%.3f s (start to exit) ratio=%.3f late_by=%.3f s "
                "limit=1 s %s\n",
                idle.lifeSeconds, flood.lifeSeconds, flood.lifeSeconds / idle.lifeSeconds, late,
                late < 1.0 ? "within" : "OVER");
    return 0;
}
