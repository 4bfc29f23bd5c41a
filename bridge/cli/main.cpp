// FarlinkCli: runs one receiver and one discovery announcer from the command line and prints the
// receiver's statistics until an optional time limit.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "announcer.h"
#include "cli_options.h"
#include "log.h"
#include "receiver.h"
#include "stats_report.h"
#include "utf8_args.h"

using namespace farlink_cli;
using Clock = std::chrono::steady_clock;

namespace {

void writeOut(FILE* f, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fflush(f);
}

StatsSnapshot snapshot(qarn_bridge_rx::Receiver& rx) {
    const auto& st = rx.stats();
    StatsSnapshot s;
    s.in = st.in.load();
    s.out = st.out.load();
    s.lost = st.lost.load();
    s.bad = st.bad.load();
    s.underrun = st.underrun.load();
    s.drop = st.drop.load();
    s.pkt = st.pkt.load();
    s.wrong = rx.wrongSession();
    s.late = rx.late();
    s.xrun = st.xrun.load();
    s.xrunKnown = st.xrunKnown.load();
    s.dsdDrop = st.dsdDrop.load();
    s.dsdIns = st.dsdIns.load();
    s.dsdSkip = st.dsdSkip.load();
    s.ppm = st.ppm.load();
    s.hasSender = rx.hasSender();
    return s;
}

// The statistics line and the clock line, flushed.
void printStats(const StatsSnapshot& s) { writeOut(stdout, statsLines(s)); }

// Seconds from the command line as a clock duration; absurd values are capped instead of overflowing.
Clock::duration secondsOf(uint64_t s) { return std::chrono::seconds(std::min<uint64_t>(s, 3000000000ull)); }

}  // namespace

int main(int argc, char** argv) {
    // Lines must reach a pipe as they happen (tests and service managers read them live).
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    Utf8Arguments args(argc, argv);
    CliOptions opt = parseCliArgs(args.argc(), args.argv());
    if (opt.help) {
        writeOut(stdout, kUsage);
        return 0;
    }
    if (!opt.error.empty()) {
        writeOut(stderr, opt.error);
        writeOut(stderr, kUsage);
        return 2;
    }
    const bool exclusive = std::getenv("QARN_BRIDGE_SHARED") == nullptr;

    qarn_bridge_rx::Receiver rx(opt.port, opt.sink, opt.bufferMs, exclusive, 0, opt.bits);
    if (!rx.start()) return 1;

    // With --port 0 the kernel chose the port: announce the one players can reach.
    const uint32_t dataPort = rx.boundPort() ? rx.boundPort() : opt.port;
    qarn_bridge_rx::Announcer announcer;
    const std::string cap = rx.dsdCapability();
    const uint32_t capRate = rx.dsdCapabilityRate();
    if (announcer.start("FarlinkCli", dataPort, cap, capRate, rx.iecPassthrough())) {
        writeOut(stderr, qarn_bridge_rx::formatLogLine("[bridge] 已广播发现: 端口 %u, DSD 能力=%s%s%u\n", dataPort,
                                                       cap.c_str(), capRate ? ":" : "", capRate));
    } else {
        writeOut(stderr, qarn_bridge_rx::formatLogLine(
                             "[bridge] 警告: 发现广播没有启动(UDP %u 打不开), 继续接收; 播放器需要手动填写本机地址\n",
                             unsigned(qarn_bridge_rx::kDiscoveryPort)));
    }

    const auto t0 = Clock::now();
    auto r = t0;
    auto roundEnd = t0;
    StatsThrottle throttle;
    for (;;) {
        std::this_thread::sleep_until(roundEnd + std::chrono::milliseconds(200));
        const auto t = Clock::now();

        if (rx.hasSender() && t - rx.lastSentToSender() > std::chrono::seconds(1)) rx.sendReply("hb");

        if (opt.statsSeconds && t - r >= secondsOf(opt.statsSeconds)) {
            r = t;
            StatsSnapshot s = snapshot(rx);
            auto d = throttle.step(changeHash(s));
            if (d.notice) writeOut(stdout, kQuietNotice);
            if (d.stats) printStats(s);
        }
        if (opt.seconds && t - t0 >= secondsOf(opt.seconds)) break;
        roundEnd = Clock::now();
    }

    rx.stop();
    writeOut(stdout, finalLines(snapshot(rx)));
    announcer.stop();
    return 0;
}
