// Device sinks against the output layer's virtual device: every open attempt is in its trace.
#include "playback.h"
#include "rx_test_util.h"
#include "sink.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

using namespace rxtest;

namespace {

// One open attempt from the trace: the numbers come from what was requested, ok from how it ended.
struct Attempt {
    int rate, bits, excl, enc;
    bool ok;
};

int field(const std::string& line, const std::string& key) {
    // The leading space makes the key match as a whole word, so a key at the very start of a line
    // is not found. The 2 added below skips that space and the equals sign: for " rate=48000" the
    // parse starts at the 4. A missing key gives -999, which no test expects as a value.
    const size_t at = line.find(" " + key + "=");
    return at == std::string::npos ? -999 : std::atoi(line.c_str() + at + key.size() + 2);
}

std::vector<Attempt> readTrace(const std::string& path) {
    std::vector<Attempt> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Only the part before the arrow is searched, so a key repeated in the result cannot stand
        // in for the requested value.
        const std::string request = line.substr(0, line.find(" -> "));
        out.push_back({field(request, "rate"), field(request, "bits"), field(request, "excl"), field(request, "enc"),
                       line.find(" -> ok ") != std::string::npos});
    }
    return out;
}

// One virtual device with its own output file, trace and log. Tests declare it before the sink, so
// the sink is destroyed first, while its log target and files still exist.
struct VirtualDevice {
    std::string data = tempPath("dev_" + std::to_string(counter()) + ".raw");
    // Built from data, which therefore has to be declared above it.
    std::string trace = data + ".trace";
    LogRecorder logs;
    ~VirtualDevice() {
        std::remove(data.c_str());
        std::remove(trace.c_str());
    }
    // With "bits=16" this gives virtual:, the data path, then ?bits=16&trace= and the trace path.
    // Empty parameters leave out the ampersand.
    std::string name(const std::string& params) const {
        return "virtual:" + data + "?" + params + (params.empty() ? "" : "&") + "trace=" + trace;
    }
    static int counter() {
        static int n = 0;
        return ++n;
    }
};

}  // namespace

TEST(MakeSink, DeviceStrings) {
    struct Case {
        std::string text;
        bool device;
        std::string name;
        bool exclusive;
        int backend;
    };
    // The rows fix the prefix rules: case matters, the colon is required, and only the first colon
    // ends the prefix, so "alsa:hw:1,0" keeps "hw:1,0". A usb name keeps its prefix, and text
    // without a known prefix gives the null sink.
    const std::vector<Case> cases{
        {"asio:My Driver", true, "My Driver", true, 2},
        {"alsa:hw:1,0", true, "hw:1,0", false, 1},
        {"device:", true, "", false, 1},
        {"usb:abc", true, "usb:abc", false, 1},
        {"Device:x", false, "", false, 0},
        {"usb", false, "", false, 0},
        {"null", false, "", false, 0},
        {"", false, "", false, 0},
    };
    for (const Case& c : cases) {
        // The options ask for shared mode, backend 1 and 24 bits. The asio row shows its prefix
        // overriding the first two, while the depth passes through.
        SinkOptions o{c.text, false, 1, 24, {}};
        auto sink = makeSink(o);
        auto* dev = dynamic_cast<DeviceSink*>(sink.get());
        ASSERT_EQ(dev != nullptr, c.device) << c.text;
        if (!dev) {
            EXPECT_STREQ(sink->name(), "null");
            continue;
        }
        EXPECT_EQ(dev->deviceName(), c.name) << c.text;
        EXPECT_EQ(dev->exclusive(), c.exclusive) << c.text;
        EXPECT_EQ(dev->backend(), c.backend) << c.text;
        EXPECT_EQ(dev->bits(), 24);
    }
    EXPECT_TRUE(isUsbDevice("usb:"));
    EXPECT_FALSE(isUsbDevice("usb"));
    EXPECT_FALSE(isUsbDevice("USB:x"));
}

TEST(DeviceSink, DepthFallbackConvertsEverySample) {
    VirtualDevice v;
    DeviceSink sink(v.name("bits=16"), true, 0, 0, v.logs.fn());
    ASSERT_TRUE(sink.open(pcmFormat(48000, 2, 24)));
    const auto t = readTrace(v.trace);
    ASSERT_EQ(t.size(), 2u);
    // The rate stays and the depth gives way first: 24 bits is refused, then 16 bits is accepted
    // at the same 48000 Hz, still exclusive.
    EXPECT_EQ((std::vector<int>{t[0].rate, t[0].bits, t[0].excl, t[0].ok}), (std::vector<int>{48000, 24, 1, 0}));
    EXPECT_EQ((std::vector<int>{t[1].rate, t[1].bits, t[1].excl, t[1].ok}), (std::vector<int>{48000, 16, 1, 1}));
    EXPECT_EQ(v.logs.count("[bridge] 设备不接受 24-bit ⇒ 改用 16-bit 打开(接收端做容器转换)\n"), 1u);
    EXPECT_EQ(v.logs.count("格式不一致 ⇒ 接收端按设备实际容器逐样本转换(否则就是噪声): 24-bit → 16-bit"), 1u);
    EXPECT_EQ(sink.describe(), "dev=48000Hz/16bit,src=48000Hz,bits=24->16,sw=0,direct=1");
    // One stereo frame, little-endian. The left sample 0x1234C0 rounds up to 0x1235 because the
    // dropped byte 0xC0 is over half; the right one, 0x800000, is the negative extreme and becomes
    // 0x8000. The write reports the 6 source bytes taken, not the 4 that reach the device.
    const std::vector<uint8_t> frame{0xC0, 0x34, 0x12, 0x00, 0x00, 0x80};
    EXPECT_EQ(sink.write(frame.data(), frame.size()), 6u);
    sink.close();
    EXPECT_EQ(readFile(v.data), (std::vector<uint8_t>{0x35, 0x12, 0x00, 0x80}));
}

TEST(DeviceSink, FixedDepthIsNotRetriedLowerButSharedModeIsTried) {
    VirtualDevice v;
    // Here the depth is fixed at 24 instead of 0 (automatic), so no 16-bit attempt may appear in
    // the trace.
    DeviceSink sink(v.name("bits=16"), true, 24, 0, v.logs.fn());
    ASSERT_TRUE(sink.open(pcmFormat(48000, 2, 24)));
    const auto t = readTrace(v.trace);
    ASSERT_EQ(t.size(), 11u);  // ten rates at 24 bits exclusive, then the shared mixer
    for (size_t i = 0; i < 10; ++i) EXPECT_TRUE(t[i].bits == 24 && t[i].excl == 1 && !t[i].ok) << i;
    EXPECT_EQ(t[1].rate, 44100);
    EXPECT_EQ(t[9].rate, 8000);
    // The shared pass starts again from the stream's own rate. It is accepted although the device
    // runs at 16 bits, so the description shows 24->16 with direct=0.
    EXPECT_TRUE(t[10].ok && t[10].excl == 0 && t[10].rate == 48000);
    EXPECT_EQ(v.logs.count("改走共享通道"), 1u);
    EXPECT_EQ(sink.describe(), "dev=48000Hz/16bit,src=48000Hz,bits=24->16,sw=0,direct=0");
}

TEST(DeviceSink, RateFallbackGivesARatio) {
    VirtualDevice v;
    DeviceSink sink(v.name("rates=48000"), true, 0, 0, v.logs.fn());
    ASSERT_TRUE(sink.open(pcmFormat(44100, 2, 16)));
    const auto t = readTrace(v.trace);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].rate, 44100);
    EXPECT_EQ(t[1].rate, 48000);
    // The ratio is device rate over stream rate, about 1.088 here: more frames leave the resampler
    // than enter it.
    EXPECT_DOUBLE_EQ(sink.rateRatio(), 48000.0 / 44100.0);
    EXPECT_EQ(
        v.logs.count(
            "[bridge] 设备不支持 44100 Hz ⇒ 改用 48000 Hz 打开, 接收端做一次速率换算(44100 → 48000, 带宽按设备能力)\n"),
        1u);
    EXPECT_EQ(sink.describe(), "dev=48000Hz/16bit,src=44100Hz,bits=16->16,sw=1,direct=1");
    EXPECT_EQ(sink.deviceFrameRate(), 48000.0);
    // Resampled to the device rate, the stream drains at its own byte rate.
    EXPECT_DOUBLE_EQ(drainBytesPerSecond(pcmFormat(44100, 2, 16), sink), 44100.0 * 4);
}

TEST(DeviceSink, DrainFollowsTheDeviceWhenTheRatioIsBeyondTheResampler) {
    VirtualDevice v;
    DeviceSink sink(v.name("rates=8000"), true, 0, 0, v.logs.fn());
    const StreamFormat f = pcmFormat(768000, 2, 16);
    ASSERT_TRUE(sink.open(f));
    EXPECT_EQ(sink.deviceFrameRate(), 8000.0);
    // 768000 to 8000 Hz is a ratio of 1/96. The drain is then counted in device frames, 8000 * 4 =
    // 32000 bytes a second, not the stream's 3072000.
    EXPECT_DOUBLE_EQ(drainBytesPerSecond(f, sink), 8000.0 * 4);
    // The null sink keeps the stream's own pace.
    NullSink null;
    ASSERT_TRUE(null.open(f));
    EXPECT_DOUBLE_EQ(drainBytesPerSecond(f, null), 768000.0 * 4);
}

TEST(DeviceSink, ChannelsZeroOpensStereo) {
    VirtualDevice v;
    DeviceSink sink(v.name(""), true, 0, 0, v.logs.fn());
    StreamFormat f = pcmFormat(48000, 2, 16);
    // Cleared after the helper has run, so frameBytes is still 4 and the 8 bytes below are two
    // stereo frames. They must arrive unchanged and without a channel mismatch in the log.
    f.channels = 0;
    ASSERT_TRUE(sink.open(f));
    const std::vector<uint8_t> frames{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(sink.write(frames.data(), frames.size()), 8u);
    sink.close();
    EXPECT_EQ(readFile(v.data), frames);
    EXPECT_EQ(v.logs.count("声道数不一致"), 0u);
}

TEST(DeviceSink, DopMustKeepItsContainer) {
    VirtualDevice v;
    DeviceSink sink(v.name("bits=32"), true, 0, 0, v.logs.fn());
    EXPECT_FALSE(sink.open(pcmFormat(176400, 2, 24, kFlagDsd)));
    const auto t = readTrace(v.trace);
    // Ten exclusive attempts at 24 bits and one shared: although the depth is automatic, DoP is
    // not tried at 16 bits. The shared attempt does open, but as 32-bit, so the sink still reports
    // failure and leaves its description empty.
    ASSERT_EQ(t.size(), 11u);
    EXPECT_TRUE(t.back().ok && t.back().excl == 0);
    EXPECT_EQ(v.logs.count("[bridge] DoP 要求设备按同一容器打开(请求 24-bit, 实际 32-bit)"), 1u);
    EXPECT_TRUE(sink.describe().empty());
}

TEST(DeviceSink, EveryOpenFailsThenOneRetry) {
    VirtualDevice v;
    DeviceSink sink(v.name("fail=1"), false, 0, 0, v.logs.fn());
    EXPECT_FALSE(sink.open(pcmFormat(48000, 2, 24)));
    // 10 rates x 2 depths x 2 passes (with exclusive off pass 2 repeats pass 1), twice.
    EXPECT_EQ(readTrace(v.trace).size(), 80u);
    // The second round comes after a pause and only once. Its failure must not be logged as a
    // success, which the last check covers.
    EXPECT_EQ(v.logs.count("250 ms 后重试一轮"), 1u);
    EXPECT_EQ(
        v.logs.count("从 48000 Hz 试到 8000 Hz、位深自动(源位深→16)、独占与共享、所选后端 与平台默认后端全都失败"), 1u);
    EXPECT_EQ(v.logs.count("重试成功"), 0u);
}

TEST(DeviceSink, PassthroughIsExclusiveAndUnconverted) {
    VirtualDevice v;
    StreamFormat f = pcmFormat(48000, 2, 16);
    f.encoding = 11;
    // The sink is created with exclusive off, yet the single attempt in the trace is exclusive: an
    // encoded stream overrides the setting.
    DeviceSink sink(v.name("iec=1"), false, 0, 0, v.logs.fn());
    ASSERT_TRUE(sink.open(f));
    const auto t = readTrace(v.trace);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].excl, 1);
    EXPECT_EQ(t[0].enc, 11);
    VirtualDevice none;
    // The same stream on a device without iec=1 has no fallback to PCM; the open fails.
    DeviceSink refused(none.name(""), false, 0, 0, none.logs.fn());
    EXPECT_FALSE(refused.open(f));
    EXPECT_EQ(none.logs.count("[bridge] IEC 61937 直通打不开"), 1u);
    // The encoding is still set, so float and passthrough now contradict each other and the
    // refusal has its own message.
    f.flags = kFlagFloat;
    EXPECT_FALSE(refused.open(f));
    EXPECT_EQ(none.logs.count("[bridge] IEC 61937 passthrough 不接受 DSD/float 流\n"), 1u);
}

TEST(DeviceSink, NativeDsdOpensInItsOwnWordWidth) {
    VirtualDevice v;
    StreamFormat f = pcmFormat(2822400, 2, 16, kFlagDsd | kFlagNative);
    DeviceSink sink(v.name("native=1"), true, 0, 0, v.logs.fn());
    ASSERT_TRUE(sink.open(f));
    const auto t = readTrace(v.trace);
    // A single attempt: the word width and rate are taken as they are, with a ratio of 1, so the
    // words must come out byte for byte.
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].bits, 16);
    EXPECT_DOUBLE_EQ(sink.rateRatio(), 1.0);
    const std::vector<uint8_t> words{1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(sink.write(words.data(), words.size()), 8u);
    sink.close();
    EXPECT_EQ(readFile(v.data), words);

    // A word width the device does not take is refused, never padded into noise.
    VirtualDevice w;
    f.bits = 24;
    // Changing bits does not update frameBytes, so it is set by hand: 2 * 24 / 8 = 6.
    f.frameBytes = 6;
    DeviceSink odd(w.name("native=1"), true, 0, 0, w.logs.fn());
    EXPECT_FALSE(odd.open(f));

    // The device picks the width itself (bits 1: any) and opens 32-bit words: the sink refuses them.
    VirtualDevice any;
    f.bits = 1;
    f.frameBytes = 2;
    DeviceSink picked(any.name("native=1"), true, 0, 0, any.logs.fn());
    EXPECT_FALSE(picked.open(f));
    const auto opened = readTrace(any.trace);
    ASSERT_FALSE(opened.empty());
    // The device itself accepted the request, so the failure above comes from the sink's own check
    // of the width it got.
    EXPECT_TRUE(opened[0].ok);
    EXPECT_EQ(any.logs.count("不补零不截断"), 1u);
}

TEST(DeviceSink, UsbPathFailsHonestly) {
    LogRecorder logs;
    DeviceSink sink("usb:dac", true, 0, 0, logs.fn());
    EXPECT_FALSE(sink.open(pcmFormat(48000, 2, 24)));
    // Read before the second open, so this line belongs to the PCM attempt alone; native DSD fails
    // below with a different message.
    EXPECT_EQ(logs.count("[bridge] usb: 没有可用的 USB 直连 fd"), 1u);
    EXPECT_FALSE(sink.open(pcmFormat(2822400, 2, 32, kFlagDsd | kFlagNative)));
    EXPECT_EQ(logs.count("[bridge] usb: Android 没有 native DSD"), 1u);
}
