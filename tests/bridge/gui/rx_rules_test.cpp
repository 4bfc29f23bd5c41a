// The window's rules without widgets: device strings, option keys, banners, status texts, device listings.
#include "rx_rules.h"

#include <gtest/gtest.h>

namespace {

// Feeds strings to the receive rules and compares the results, with no widget, device or socket
// involved. The device string made from a list entry's data is the form that also appears in the
// options key and in RunningRxOptions, where an "asio:" prefix steers how a failure line is
// classed. Log lines give a verdict to show a banner, hide it or leave it alone, and stream and
// device values become status texts. Listing text is split into label and data pairs, and raw
// probe bytes are decoded to text.
TEST(RxRules, DeviceStringFromTheDeviceData)
{
    // The "asio:" entry and "null" pass unchanged, four exact names get "alsa:", and the rest get
    // "device:". Names are compared whole and by case, so "defaults", "Pulse" and "NULL" count as
    // ordinary devices.
    const std::pair<const char*, const char*> cases[] = {
        {"asio:Test ASIO", "asio:Test ASIO"},
        {"null", "null"},
        {"pulse", "alsa:pulse"},
        {"pulse-sink", "alsa:pulse-sink"},
        {"default", "alsa:default"},
        {"sysdefault", "alsa:sysdefault"},
        {"Pulse", "device:Pulse"},
        {"hw:1,0", "device:hw:1,0"},
        {"defaults", "device:defaults"},
        {"virtual:/t/o.raw?iec=1", "device:virtual:/t/o.raw?iec=1"},
        {"NULL", "device:NULL"},
    };
    for (const auto& [data, expected] : cases)
        EXPECT_EQ(receiverDeviceString(QString::fromUtf8(data)), QString::fromUtf8(expected)) << data;
    EXPECT_EQ(receiverBackendCode(QStringLiteral("asio")), 2);
    EXPECT_EQ(receiverBackendCode(QStringLiteral("wasapi")), 1);
    EXPECT_EQ(receiverBackendCode(QStringLiteral("auto")), 0);
    // Names match in lower case only; "ASIO" falls back to 0, the same as "auto".
    EXPECT_EQ(receiverBackendCode(QStringLiteral("ASIO")), 0);
    EXPECT_EQ(rxOptionsKey(7400, QStringLiteral("device:hw:1,0"), 60, true, 24),
              QStringLiteral("7400|device:hw:1,0|60|1|24"));
    EXPECT_EQ(rxOptionsKey(1, QStringLiteral("null"), 500, false, 0), QStringLiteral("1|null|500|0|0"));
}

TEST(RxRules, LogLinesRaiseTheirBanner)
{
    using Action = RxLineVerdict::Action;
    // The kind is compared only for Show. Rows that hide or do nothing carry Device merely to fill
    // the field.
    struct Case {
        const char* line;
        RunningRxOptions options;
        Action action;
        BannerKind kind;
    };
    const RunningRxOptions plain{QStringLiteral("device:hw:1,0"), 0, false};
    const RunningRxOptions exclusive{QStringLiteral("device:hw:1,0"), 0, true};
    // ASIO is recognised either by the device prefix, as here, or by backend code 2, as in the
    // next set. Exclusive is on here too, which shows that ASIO takes precedence over it.
    const RunningRxOptions asioDevice{QStringLiteral("asio:Test"), 0, true};
    const RunningRxOptions asioBackend{QStringLiteral("device:x"), 2, false};
    // The rows fix the order of the checks: a port failure wins even with exclusive on, then ASIO,
    // then exclusive, and Device is what remains. A line saying the output opened or a session
    // began hides the banner. Matching respects case, so the last row with "Bind" gives no
    // verdict.
    const Case cases[] = {
        {"[bridge] bind :7400 失败: 端口已被占用 —— 是不是已经有一个 FarlinkCli 在跑?\n", plain, Action::Show,
         BannerKind::Port},
        {"[bridge] bind :7400 failed: 10048 fail: x\n", exclusive, Action::Show, BannerKind::Port},
        {"bind: address in use\n", plain, Action::Show, BannerKind::Port},
        {"[bridge] 汇聚开不了: fail: ASIO init\n", exclusive, Action::Show, BannerKind::Asio},
        {"[bridge] fail: 输出设备打不开\n", asioDevice, Action::Show, BannerKind::Asio},
        {"[bridge] fail: 输出设备打不开\n", asioBackend, Action::Show, BannerKind::Asio},
        {"[bridge] fail: open direct=0\n", exclusive, Action::Show, BannerKind::Exclusive},
        // The core names the shared channel as a remedy on every failure: without exclusive it is no clue.
        {"[bridge] 汇聚开不了: fail（10 秒内不再重试; 换一台设备或改用共享通道后再试）\n", plain, Action::Show,
         BannerKind::Device},
        {"[bridge] 汇聚开不了: fail（10 秒内不再重试; 换一台设备或改用共享通道后再试）\n", exclusive, Action::Show,
         BannerKind::Exclusive},
        {"[bridge] 设备 hw:9,0 打不开, 250 ms 后重试一轮\n", plain, Action::Show, BannerKind::Device},
        {"[bridge] 汇聚已开 hw:1,0(x): 请求 48000 Hz\n", plain, Action::Hide, BannerKind::Device},
        {"[bridge] 会话 #3: 48000 Hz 2 ch\n", plain, Action::Hide, BannerKind::Device},
        {"[bridge] 监听 UDP :7400, 汇聚=null\n", plain, Action::None, BannerKind::Device},
        {"[bridge] Bind :7400 占用\n", plain, Action::None, BannerKind::Device},
    };
    for (const Case& c : cases) {
        const RxLineVerdict verdict = classifyRxLogLine(QString::fromUtf8(c.line), c.options);
        EXPECT_EQ(verdict.action, c.action) << c.line;
        if (c.action == Action::Show) {
            EXPECT_EQ(verdict.kind, c.kind) << c.line << " gave " << bannerKindName(verdict.kind);
        }
    }
    // The port text quotes the log line in parentheses, trimmed of its leading spaces and its
    // newline.
    const QString line = QStringLiteral("  [bridge] bind :7400 失败: 端口已被占用\n");
    EXPECT_EQ(
        classifyRxLogLine(line, plain).text,
        QStringLiteral(
            "端口被占用：另一个 Farlink 或别的程序占着它。换一个端口即可继续。 ([bridge] bind :7400 失败: 端口已被占用)"));
    // The device text stands alone, without the log line behind it.
    EXPECT_EQ(classifyRxLogLine(QStringLiteral("fail: x"), plain).text,
              QStringLiteral("输出设备打不开：换一台设备，或先确认它没被别的程序占着。"));
}

TEST(RxRules, StatusTexts)
{
    // All fields zero means there is no format yet, which gives an empty text rather than "0 Hz".
    qarn_bridge_rx::StreamFormat f{};
    EXPECT_EQ(streamFormatText(f), QString());
    f.rate = 44100;
    f.channels = 2;
    f.bits = 32;
    f.flags = qarn_bridge_rx::kFlagFloat;
    EXPECT_EQ(streamFormatText(f), QStringLiteral("44100 Hz / 2 ch / 32-bit float"));
    // The word "float" follows the flag and not the bit depth, so clearing the flag leaves plain
    // "24-bit".
    f.flags = 0;
    f.bits = 24;
    EXPECT_EQ(streamFormatText(f), QStringLiteral("44100 Hz / 2 ch / 24-bit"));

    // The name runs from "dev=" to the first comma; a missing or empty name is shown as a dash.
    EXPECT_EQ(deviceContainerText(QStringLiteral("dev=Speakers (USB DAC),48000Hz,direct=1")),
              QStringLiteral("Speakers (USB DAC)"));
    EXPECT_EQ(deviceContainerText(QString()), QStringLiteral("—"));
    EXPECT_EQ(deviceContainerText(QStringLiteral("dev=,x")), QStringLiteral("—"));

    EXPECT_EQ(deviceLineText(QString(), true), QStringLiteral("设备：（尚未打开）"));
    // The note about the shared channel needs both exclusive requested and direct=0; either one
    // alone leaves the line as it is.
    EXPECT_EQ(deviceLineText(QStringLiteral("dev=x, direct=0"), true),
              QStringLiteral("设备：dev=x, direct=0　—— 独占不可用(蓝牙/系统混音端点), 已走共享通道"));
    EXPECT_EQ(deviceLineText(QStringLiteral("dev=x, direct=0"), false), QStringLiteral("设备：dev=x, direct=0"));
    // A "%1" inside a device name has to survive. Passing the finished text through another arg()
    // call would replace it.
    EXPECT_EQ(deviceLineText(QStringLiteral("dev=%1 direct=1"), true), QStringLiteral("设备：dev=%1 direct=1"));
    // The null sink has no endpoint to be refused exclusive use.
    EXPECT_EQ(deviceLineText(QStringLiteral("dev=null,src=48000Hz,sw=0,direct=0"), true),
              QStringLiteral("设备：dev=null,src=48000Hz,sw=0,direct=0"));
}

TEST(RxRules, DeviceListings)
{
    // Entries with an empty name, headings, and names of other kinds such as "Auth:" or "front:"
    // are skipped. The "(DoP=yes)" suffix is cut off while "(USB DAC)" stays part of the name. A
    // tab separates a name from its description, and both are trimmed.
    const QString alsa = QStringLiteral("=== output devices (ALSA) ===\n"
                                        "[default] default  (DoP=maybe)\n"
                                        "[1] Speakers (USB DAC)  (DoP=yes)\n"
                                        "[2] \n"
                                        "[3]\n"
                                        "Auth: hw:0,0\tsecret\n"
                                        "hw:1,0\tUSB DAC: USB Audio\n"
                                        "   plughw:1,0\t  USB DAC: USB Audio  \n"
                                        "pulse\n"
                                        "pulse\tPulseAudio Sound Server\n"
                                        "hw:2,0\n"
                                        "front:CARD=x\tFront\n"
                                        "\n"
                                        "===\n");
    // Order follows the listing and repeats are kept: "pulse" appears twice, with and without a
    // description, both with the same data.
    const QList<DeviceItem> expected = {
        {QStringLiteral("★ default"), QStringLiteral("default")},
        {QStringLiteral("Speakers (USB DAC)"), QStringLiteral("Speakers (USB DAC)")},
        {QStringLiteral("hw:1,0 (USB DAC: USB Audio)"), QStringLiteral("hw:1,0")},
        {QStringLiteral("plughw:1,0 (USB DAC: USB Audio)"), QStringLiteral("plughw:1,0")},
        {QStringLiteral("pulse"), QStringLiteral("pulse")},
        {QStringLiteral("pulse (PulseAudio Sound Server)"), QStringLiteral("pulse")},
        {QStringLiteral("hw:2,0"), QStringLiteral("hw:2,0")},
    };
    EXPECT_EQ(parseDeviceListing(alsa, false), expected);

    // The channel counts behind the name are cut, but "(odd)" remains because it is the whole
    // name. "[3]x" has no space after the bracket and is skipped.
    const QString asio =
        QStringLiteral("=== ASIO drivers ===\n[0] Focusrite USB ASIO  (2 in / 2 out)\n[1] ASIO4ALL v2\n[2] \n[3]x\n"
                       "[4]  (odd)\nnot a driver\n");
    // The data carries the "asio:" prefix that receiverDeviceString() passes through unchanged.
    const QList<DeviceItem> drivers = {
        {QStringLiteral("Focusrite USB ASIO"), QStringLiteral("asio:Focusrite USB ASIO")},
        {QStringLiteral("ASIO4ALL v2"), QStringLiteral("asio:ASIO4ALL v2")},
        {QStringLiteral("(odd)"), QStringLiteral("asio:(odd)")},
    };
    EXPECT_EQ(parseDeviceListing(asio, true), drivers);
    EXPECT_TRUE(parseDeviceListing(QStringLiteral("junk\n\n"), false).isEmpty());
}

TEST(RxRules, ProbeOutputDecoding)
{
    // sizeof counts the bytes behind the embedded null as well, so decoding has to stop at the
    // first null and not at the given length.
    char utf8[] = "[default] 扬声器\n\0ignored";
    EXPECT_EQ(decodeProbeOutput(utf8, int(sizeof utf8)), QStringLiteral("[default] 扬声器\n"));
    // Not UTF-8: the local 8-bit encoding (UTF-8 here too, so the bytes are kept as far as it can).
    char legacy[] = "hw:0,0\tLautsprecher \xe4\n";
    // The byte e4 opens a three-byte sequence in UTF-8, but a newline follows, so the text is
    // invalid and the fallback applies.
    EXPECT_EQ(decodeProbeOutput(legacy, int(sizeof legacy)), QString::fromLocal8Bit(legacy));
    char full[4] = {'a', 'b', 'c', 'd'};  // no terminator within the buffer
    // Here the length alone ends the text: four bytes give four characters and nothing beyond the
    // array is read.
    EXPECT_EQ(decodeProbeOutput(full, 4), QStringLiteral("abcd"));
}

}  // namespace
