// Streams over loopback in real time into the receiver (virtual device or null sink) and into a plain
// receive loop, and reports the receiver's CPU time per second of audio, its ratio to the plain loop and the
// heap allocations per packet once the stream runs (counted by this program's operator new). First it
// reports what one datagram costs a receiving thread here at the least (the floor under any receive loop).
//   bench_rx_loopback [seconds]   (default 30 per scenario)
#include "net.h"
#include "protocol.h"
#include "receiver.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <thread>
#include <vector>

using namespace qarn_bridge_rx;
using Clock = std::chrono::steady_clock;

namespace {
std::atomic<uint64_t> allocations{0};
}  // namespace

// Every heap allocation of the process goes through here, the receiver's threads included.
void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Scenario {
    const char* name;
    StreamFormat format;
    uint32_t framesPerPacket;
    std::string device;
    double prefillMs = 0;  // sent at once before the real-time pace, as a player may
};

double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// The sender, in a child process so that its CPU time is not the receiver's.
pid_t startSender(uint16_t port, const Scenario& s, double seconds, uint32_t session) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    net::UdpSocket sock;
    sock.open(nullptr);
    sock.bind(0, true, nullptr);
    const net::Address to = net::Address::loopback(port);
    std::vector<uint8_t> buf(kMaxDatagram);
    uint8_t open[16];
    writeOpenPayload(s.format, open);
    sock.sendTo(buf.data(), writePacket(1, 0, session, 0, open, 16, buf.data(), buf.size()), to);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the device opens
    const size_t payloadBytes = size_t(s.framesPerPacket) * s.format.frameBytes;
    std::vector<uint8_t> payload(payloadBytes);
    const uint64_t total = uint64_t(seconds * s.format.rate);
    const auto t0 = Clock::now();
    for (uint64_t seq = 0; seq < total; seq += s.framesPerPacket) {
        for (size_t i = 0; i < payloadBytes; ++i) payload[i] = uint8_t(seq + i);
        if (s.format.isDsd())
            for (size_t f = 0; f < s.framesPerPacket; ++f)
                for (unsigned c = 0; c < s.format.channels; ++c)
                    payload[f * s.format.frameBytes + c * 3 + 2] = (seq + f) % 2 ? 0xFA : 0x05;
        sock.sendTo(buf.data(), writePacket(2, 0, session, seq, payload.data(), payloadBytes, buf.data(), buf.size()),
                    to);
        const double prefill = s.prefillMs * s.format.rate / 1000.0;
        const double ahead = std::max(0.0, double(seq + s.framesPerPacket) - prefill);
        const auto due = t0 + std::chrono::nanoseconds(uint64_t(ahead * 1e9 / s.format.rate));
        if (Clock::now() + std::chrono::milliseconds(2) < due)
            std::this_thread::sleep_until(due - std::chrono::milliseconds(2));
    }
    sock.sendTo(buf.data(), writePacket(4, 0, session, 0, nullptr, 0, buf.data(), buf.size()), to);
    std::_Exit(0);
}

void run(const Scenario& s, double seconds) {
    // Plain loop: receive and check each datagram, nothing else.
    double plainCpu = 0;
    uint64_t plainPackets = 0;
    {
        net::UdpSocket sock;
        sock.open(nullptr);
        sock.setReceiveBuffer(4194304);
        sock.bind(0, true, nullptr);
        const double c0 = cpuSeconds();
        const pid_t child = startSender(sock.localPort(), s, seconds, 1);
        std::vector<uint8_t> buf(kReceiveBuffer);
        for (;;) {
            if (sock.pollReadable(200) <= 0) {
                int status;
                if (waitpid(child, &status, WNOHANG) == child) break;
                continue;
            }
            const long n = sock.receive(buf.data(), buf.size(), nullptr);
            PacketHeader h;
            if (n > 0 && parseHeader(buf.data(), size_t(n), &h, nullptr) == PacketError::Ok) {
                ++plainPackets;
                if (h.type == 4) break;
            }
        }
        waitpid(child, nullptr, 0);
        plainCpu = cpuSeconds() - c0;
    }

    Receiver rx(0, s.device, 60, true, 0, 0);
    rx.log = [](const std::string&) {};
    if (!rx.start()) {
        std::fprintf(stderr, "receiver did not start\n");
        std::exit(1);
    }
    const double c0 = cpuSeconds();
    const pid_t child = startSender(rx.boundPort(), s, seconds, 2);
    // Steady state: from two seconds into the stream (the device is open, the buffers have grown) to its end.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const uint64_t allocs0 = allocations.load(), packets0 = rx.stats().pkt.load();
    waitpid(child, nullptr, 0);
    const uint64_t allocs = allocations.load() - allocs0, packets = rx.stats().pkt.load() - packets0;
    const uint64_t want = uint64_t(seconds * s.format.rate);
    const auto end = Clock::now() + std::chrono::seconds(3);
    while (rx.stats().out.load() + rx.stats().dsdDrop.load() < want && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const double rxCpu = cpuSeconds() - c0;
    const RxStats& st = rx.stats();
    std::printf("%s: %.0f s audio, %llu packets; receiver cpu %.2f ms per s of audio, plain loop %.2f ms per s, "
                "ratio %.2f; %.3f heap allocations per packet in steady state\n",
                s.name, seconds, (unsigned long long)st.pkt.load(), rxCpu / seconds * 1000.0,
                plainCpu / seconds * 1000.0, plainCpu > 0 ? rxCpu / plainCpu : 0.0,
                packets ? double(allocs) / double(packets) : 0.0);
    std::printf("%s: counters in=%llu out=%llu bad=%llu lost=%llu drop=%llu underrun=%llu dsd_ins=%llu "
                "dsd_drop=%llu xrun=%llu ppm=%+.1f (plain loop packets %llu)\n",
                s.name, (unsigned long long)st.in.load(), (unsigned long long)st.out.load(),
                (unsigned long long)st.bad.load(), (unsigned long long)st.lost.load(),
                (unsigned long long)st.drop.load(), (unsigned long long)st.underrun.load(),
                (unsigned long long)st.dsdIns.load(), (unsigned long long)st.dsdDrop.load(),
                (unsigned long long)st.xrun.load(), st.ppm.load(), (unsigned long long)plainPackets);
    std::fflush(stdout);
    rx.stop();
}

double threadCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

// What a single datagram costs a receiving thread on this machine, whatever it does with it: one read of a
// datagram that is already queued (the system call alone), and one blocking read that has to wait for it
// (the system call and the thread's wake-up). A receive loop that is woken for every packet cannot cost
// less than the second figure per packet.
void receiveFloor() {
    net::UdpSocket rx, tx;
    rx.open(nullptr);
    rx.setReceiveBuffer(4194304);
    rx.bind(0, true, nullptr);
    tx.open(nullptr);
    tx.bind(0, true, nullptr);
    const net::Address to = net::Address::loopback(rx.localPort());
    std::vector<uint8_t> d(1228, 1), buf(kReceiveBuffer);
    constexpr int kQueued = 2000, kWoken = 400;
    for (int i = 0; i < kQueued; ++i) tx.sendTo(d.data(), d.size(), to);
    double t0 = threadCpuNs();
    int got = 0;
    net::Datagram slot;
    slot.data = buf.data();
    slot.capacity = buf.size();
    // One datagram a call, as the receive thread takes them when they come one at a time.
    while (rx.receiveMany(&slot, 1, 0) == 1) ++got;
    const double queuedNs = got ? (threadCpuNs() - t0) / got : 0.0;
    std::thread sender([&] {
        for (int i = 0; i < kWoken; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            tx.sendTo(d.data(), d.size(), to);
        }
    });
    t0 = threadCpuNs();
    got = 0;
    while (got < kWoken && rx.receiveMany(&slot, 1, 1000) == 1) ++got;
    const double wokenNs = got ? (threadCpuNs() - t0) / got : 0.0;
    sender.join();
    std::printf("receive-floor: %.2f us a queued datagram (the read alone), %.2f us a datagram waited for "
                "(the read and the wake-up)\n",
                queuedNs / 1000.0, wokenNs / 1000.0);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 30.0;
    StreamFormat dop;  // DSD512 as DoP: 22.5792 MHz / 16 = 1411200 Hz 24-bit stereo containers
    dop.rate = 1411200;
    dop.channels = 2;
    dop.bits = 24;
    dop.flags = kFlagDsd;
    dop.dsdRate = 22579200;
    dop.frameBytes = 6;
    StreamFormat pcm;
    pcm.rate = 384000;
    pcm.channels = 2;
    pcm.bits = 32;
    pcm.frameBytes = 8;
    StreamFormat cd;
    cd.rate = 48000;
    cd.channels = 2;
    cd.bits = 16;
    cd.frameBytes = 4;
    const Scenario scenarios[] = {
        {"dop-dsd512", dop, 200, "device:virtual:/dev/null"},
        {"dop-dsd512-prefill", dop, 200, "device:virtual:/dev/null", 100},
        {"pcm-384k-32", pcm, 150, "device:virtual:/dev/null"},
        {"pcm-384k-32-prefill", pcm, 150, "device:virtual:/dev/null", 100},
        {"pcm-48k-16-virtual", cd, 300, "device:virtual:/dev/null"},
        {"pcm-48k-16-null", cd, 300, "null"},
    };
    receiveFloor();
    for (const Scenario& s : scenarios) run(s, seconds);
    return 0;
}
