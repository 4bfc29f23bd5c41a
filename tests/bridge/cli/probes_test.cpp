// The capability probes against the virtual device, whose parameters decide every branch.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "probes.h"

using namespace qarn_bridge_rx;

namespace {

// Collects the lines a probe logs. The function returned by log() holds a pointer to this object,
// so the object has to outlive the probe call and must not be moved meanwhile.
struct Probe {
    std::vector<std::string> lines;
    LogFn log() {
        return [this](const std::string& l) { lines.push_back(l); };
    }
    std::string all() const {
        std::string s;
        // Joined without a separator, since the messages bring their own line ends.
        for (const auto& l : lines) s += l;
        return s;
    }
};

// The test's name in the path keeps the files of different tests apart. The same tag gives the
// same path again within one test, which is why loops remove the trace before each use. There is
// no current test outside a running one, so call it just from a test body.
std::string tempPath(const char* tag) {
    return std::string(::testing::TempDir()) + "probe_" + tag + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

std::vector<std::string> readLines(const std::string& path) {
    // A missing file gives an empty list, so a trace that was never written shows up as a wrong
    // line count.
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

}  // namespace

TEST(Probes, NullDeviceNeedsNoOutput) {
    for (const char* s : {"null", ""}) {
        Probe p;
        DsdCapability r = probeDsd(s, 0, true, p.log());
        EXPECT_EQ(r.capability, "none");
        EXPECT_EQ(r.rate, 0u);
        EXPECT_FALSE(probeIec(s, 0, p.log()));
        // One collector serves both probes, so this proves that neither of them logged a line.
        EXPECT_TRUE(p.lines.empty()) << p.all();
    }
}

// The rows show the order of preference. Native is tried first and from the highest rate down, so
// listing 5644800 and 2822400 gives 5644800. DoP comes next, again higher rate first, and "none"
// is what remains when no open succeeds, also when the device refuses exclusive mode.
TEST(Probes, DsdBranches) {
    struct Case {
        const char* params;
        const char* capability;
        // For DoP this is the DSD bit rate, not the PCM rate in the log. Each DoP sample carries
        // 16 DSD bits, so 352800 Hz gives 352800 * 16 = 5644800 and 176400 Hz gives 2822400.
        uint32_t rate;
        const char* logPart;
    } cases[] = {
        {"native=1&dop=0", "native", 11289600, "[bridge] DSD 能力: native 11289600 Hz(按 1411200 位/样本容器)\n"},
        {"native=1&rates=5644800,2822400,352800", "native", 5644800, "native 5644800 Hz"},
        {"native=0", "dop", 5644800, "[bridge] DSD 能力: DoP 352800 Hz(PCM 容器)\n"},
        {"rates=176400", "dop", 2822400, "DoP 176400 Hz"},
        {"rates=44100,48000", "none", 0, "[bridge] DSD 能力: 这台设备开不了 native/DoP ⇒ 广播给播放器, 让它先转 PCM\n"},
        {"fail=1", "none", 0, "开不了 native/DoP"},
        {"native=1&excl=0", "none", 0, "开不了 native/DoP"},
    };
    for (const auto& c : cases) {
        Probe p;
        std::string dev = "device:virtual:" + tempPath("dsd") + "?" + c.params;
        DsdCapability r = probeDsd(dev, 0, true, p.log());
        EXPECT_EQ(r.capability, c.capability) << c.params;
        EXPECT_EQ(r.rate, c.rate) << c.params;
        EXPECT_NE(p.all().find(c.logPart), std::string::npos) << c.params << ": " << p.all();
        // One line per probe: the refused attempts on the way to the answer are not logged one by
        // one in these rows.
        EXPECT_EQ(p.lines.size(), 1u) << p.all();
    }
}

TEST(Probes, SmallContainerIsNotDop) {
    // Shared opens go through the device's mixer, which runs at its own deepest listed depth: 16 here.
    Probe p;
    std::string trace = tempPath("trace");
    // Leaves the trace to this run, so that the five lines counted below are its own attempts.
    std::remove(trace.c_str());
    std::string dev = "device:virtual:" + tempPath("c16") + "?bits=16&trace=" + trace;
    DsdCapability r = probeDsd(dev, 0, false, p.log());
    EXPECT_EQ(r.capability, "none");
    // An assertion that ends the test, because the lines are read by index next. Two lines report
    // the 16-bit containers and the third closes the probe.
    ASSERT_EQ(p.lines.size(), 3u) << p.all();
    EXPECT_EQ(p.lines[0], "[bridge] DSD 能力: 能开 352800 Hz 但只有 16-bit 容器(DoP 需要 24-bit) ⇒ 不能报 DoP\n");
    EXPECT_EQ(p.lines[1], "[bridge] DSD 能力: 能开 176400 Hz 但只有 16-bit 容器(DoP 需要 24-bit) ⇒ 不能报 DoP\n");
    // The order of the attempts: three native rates at nominal 352800 Hz, then the two DoP rates.
    auto t = readLines(trace);
    ASSERT_EQ(t.size(), 5u);
    const char* want[] = {"rate=352800 ch=2 bits=1 float=0 dsd=1 native=1 dsdRate=11289600 excl=0", "dsdRate=5644800",
                          "dsdRate=2822400", "rate=352800 ch=2 bits=24 float=0 dsd=0 native=0 dsdRate=0 excl=0 enc=0",
                          "rate=176400 ch=2 bits=24"};
    // Each expected text is a part of its trace line; the shorter ones name just what differs from
    // the attempt before.
    for (int i = 0; i < 5; ++i) EXPECT_NE(t[i].find(want[i]), std::string::npos) << t[i];
}

TEST(Probes, ProbeUsesDriverNameBackendAndExclusiveFlag) {
    // "asio:" strings probe the driver part with the receiver's own backend: 2 is refused on this
    // platform, so the probe answers none instead of trying another backend.
    Probe p;
    std::string trace = tempPath("trace");
    std::remove(trace.c_str());
    std::string dev = "asio:virtual:" + tempPath("asio") + "?trace=" + trace;
    EXPECT_EQ(probeDsd(dev, 2, true, p.log()).capability, "none");
    EXPECT_FALSE(probeIec(dev, 2, p.log()));
    // Every attempt is traced, refused ones too: three native rates, two DoP rates, three IEC rates.
    auto t = readLines(trace);
    EXPECT_EQ(t.size(), 8u);
    for (const auto& l : t) EXPECT_NE(l.find("open backend=2 "), std::string::npos) << l;
    // Just the leading "asio:" is cut off, so a colon inside the driver's own name survives. A
    // name without the prefix comes back as it is.
    EXPECT_EQ(probeDeviceName("asio:drv:x"), "drv:x");
    EXPECT_EQ(probeDeviceName("plain"), "plain");
}

TEST(Probes, IecBranches) {
    struct Case {
        const char* params;
        bool yes;
        const char* log;
        // A success at 48000 stops after one attempt. With rates=96000 the first two are refused
        // and the third opens, so success and refusal can both take three.
        size_t attempts;  // 48000, 44100, 96000 in turn until one opens
    } cases[] = {
        {"iec=1", true, "[bridge] IEC 61937 passthrough: yes (48000 Hz exclusive)\n", 1},
        {"iec=1&rates=96000", true, "[bridge] IEC 61937 passthrough: yes (96000 Hz exclusive)\n", 3},
        {"iec=0", false, "[bridge] IEC 61937 passthrough: no (endpoint refused encoded exclusive format)\n", 3},
        {"iec=1&excl=0", false, "passthrough: no", 3},
    };
    for (const auto& c : cases) {
        Probe p;
        std::string trace = tempPath("trace");
        std::remove(trace.c_str());
        // The trace option is joined with "&", which relies on each row giving at least one
        // parameter after the "?".
        std::string dev = "device:virtual:" + tempPath("iec") + "?" + c.params + "&trace=" + trace;
        EXPECT_EQ(probeIec(dev, 0, p.log()), c.yes) << c.params;
        ASSERT_EQ(p.lines.size(), 1u);
        EXPECT_NE(p.lines[0].find(c.log), std::string::npos) << p.lines[0];
        // Always exclusive, 16-bit stereo, encoding 11 with 6 encoded channels.
        auto t = readLines(trace);
        EXPECT_EQ(t.size(), c.attempts) << c.params;
        for (const auto& l : t)
            EXPECT_NE(l.find("ch=2 bits=16 float=0 dsd=0 native=0 dsdRate=0 excl=1 enc=11 encch=6"), std::string::npos)
                << l;
    }
}

TEST(Probes, UsbHasNoDescriptorHere) {
    Probe p;
    EXPECT_EQ(probeDsd("usb:dac", 0, true, p.log()).capability, "none");
    ASSERT_EQ(p.lines.size(), 1u);
    EXPECT_EQ(p.lines[0], "[bridge] DSD 能力: usb 出口没有可用的 fd(App 没交 / DAC 没插) ⇒ 报 none\n");
    // Uses the same collector as the DSD probe, so the count of 1 below still stands for that
    // probe's line alone.
    EXPECT_FALSE(probeIec("usb:dac", 0, p.log()));
    EXPECT_EQ(p.lines.size(), 1u) << "the passthrough probe stays silent on the USB path";
}
