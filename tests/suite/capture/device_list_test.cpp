// The device listing read into the combos, the exclusive refill, the recording-support verdict,
// the probe, and the one-second device test through the engine stand-in.
#include "capture_test_support.h"

#include "audio_inspect.h"
#include "capture/device_list.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <atomic>

namespace {

using apptest::paneLines;
using capturetest::paneHas;
using capturetest::pumpUntil;
using capturetest::ScopedEnv;

// An engine reply and what the parser must make of it. The shared list holds every input with its
// marker, the exclusive list holds the bare names of those flagged yes, and outputs carry no
// marker.
struct ListingCase {
    const char* name;
    const char* reply;
    QStringList outputs;
    QStringList shared;
    QStringList exclusive;
    // Counts input entries alone. The first case has two outputs, a detail line and three inputs,
    // which gives 3.
    int inputLines;
};

void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.name; }

class DeviceReplyTest : public ::testing::TestWithParam<ListingCase> {};

TEST_P(DeviceReplyTest, Parses)
{
    const ListingCase& c = GetParam();
    const DeviceListing listing = parseDeviceReply(QString::fromUtf8(c.reply));
    EXPECT_EQ(listing.outputs, c.outputs);
    EXPECT_EQ(listing.inputsShared, c.shared);
    EXPECT_EQ(listing.inputsExclusive, c.exclusive);
    EXPECT_EQ(listing.inputDeviceLines, c.inputLines);
}

// The first case accepts an indented entry, skips the detail line under a device and drops the
// text after a flag. A "no" that ends the line reads as shared-only, while "no)" and an empty flag
// read as unknown. In the third case the headings switch sections in either order, and
// "[x]no-space" is no entry, so one input is counted. A reply without headings yields nothing.
INSTANTIATE_TEST_SUITE_P(
    EngineTexts, DeviceReplyTest,
    ::testing::Values(ListingCase{"MarkersAndSections",
                                  "Available audio OUTPUT devices (ALSA):\n"
                                  "  [0] default (ALSA)\n"
                                  "[1] hw:CARD=PCH,DEV=0\n"
                                  "      - HDA Intel PCH: ALC\n"
                                  "Available audio INPUT devices (ALSA):\n"
                                  "[0] Stereo Mix (Realtek)\n"
                                  "[1] Microphone (USB)  (EXCL=yes) 48000 Hz\n"
                                  "[2] Line In  (EXCL=no\n",
                                  {"default (ALSA)", "hw:CARD=PCH,DEV=0"},
                                  {"Stereo Mix (Realtek)", "Microphone (USB)  ⟨独占✓⟩", "Line In  ⟨仅共享⟩"},
                                  {"Microphone (USB)"},
                                  3},
                      ListingCase{"AFlagOfThreeOtherCharactersIsUnknown",
                                  "Available audio INPUT devices\n[0] Mic  (EXCL=no)\n[1] Odd  (EXCL=\n",
                                  {},
                                  {"Mic  ⟨独占?⟩", "Odd  ⟨独占?⟩"},
                                  {},
                                  2},
                      ListingCase{"InputsFirstThenOutputs",
                                  "Available audio INPUT devices:\n[0] in-a\n[x]no-space\nnot a device\n"
                                  "Available audio OUTPUT devices:\n[0] out-a\n[1] out-b\n",
                                  {"out-a", "out-b"},
                                  {"in-a"},
                                  {},
                                  1},
                      ListingCase{"AnErrorLineOnly", "[engine] ALSA: cannot enumerate devices", {}, {}, {}, 0}),
    [](const ::testing::TestParamInfo<ListingCase>& info) { return std::string(info.param.name); });

// A marker counts only at the very end of the text, so the one inside "A ⟨x⟩ B" is part of the
// name and stays. The spaces before a marker go with it, and parentheses such as "(USB)" belong to
// the name.
TEST(DeviceMarker, IsStrippedFromTheEnd)
{
    EXPECT_EQ(stripDeviceMarker(QStringLiteral("Mic (USB)  ⟨独占✓⟩")), QStringLiteral("Mic (USB)"));
    EXPECT_EQ(stripDeviceMarker(QStringLiteral(" default ")), QStringLiteral("default"));
    EXPECT_EQ(stripDeviceMarker(QStringLiteral("A ⟨x⟩ B")), QStringLiteral("A ⟨x⟩ B"));
}

TEST(SameDeviceEntry, MatchesTheNameWithoutTheSuffix)
{
    // Mic is listed twice, the suffixed entry before the bare one, so that an exact match has to
    // win over the order of the list.
    const QStringList entries{
        "default  ⟨仅共享⟩", "virtual:sine-1k  ⟨独占✓⟩", "virtual:silence  ⟨仅共享⟩", "Mic  ⟨独占?⟩", "Mic", "bare"};
    // Each row gives the remembered text and the entry it must lead to. "Mic  ⟨仅共享⟩" equals no
    // entry, so its bare name is looked up and the first entry of that name wins, the one with the
    // unknown marker. A text that matches nothing comes back unchanged.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"virtual:silence", "virtual:silence  ⟨仅共享⟩"},          // typed by hand
        {"virtual:sine-1k  ⟨独占✓⟩", "virtual:sine-1k  ⟨独占✓⟩"},  // chosen before
        {"virtual:sine-1k  ⟨独占?⟩", "virtual:sine-1k  ⟨独占✓⟩"},  // the flag changed
        {"Mic", "Mic"},                                            // the exact entry before a suffixed one
        {"Mic  ⟨仅共享⟩", "Mic  ⟨独占?⟩"},
        {"bare", "bare"},
        {"virtual:sine", "virtual:sine"},  // no prefix match: kept as it is
        {"hw:CARD=Gone,DEV=0", "hw:CARD=Gone,DEV=0"},
        {"", ""},
        {"  ⟨仅共享⟩", "  ⟨仅共享⟩"},  // a suffix alone names no device
    };
    // The text is added to the message because the loop runs all rows through one check.
    for (const auto& c : cases)
        EXPECT_EQ(sameDeviceEntry(entries, QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
    EXPECT_EQ(sameDeviceEntry({}, QStringLiteral("x")), QStringLiteral("x"));
}

// Widgets cannot be created without an application object, so SetUp makes sure of it before a test
// builds its MainWindow.
class DeviceWindowTest : public ::testing::Test {
protected:
    void SetUp() override { apptest::app(); }
};

// The first input looks like a loopback, so the default choice must land on the second. The last
// input has no flag, so its entry stays a bare name.
const char* const kListing = "Available audio OUTPUT devices (ALSA):\n"
                             "[0] default (ALSA)\n"
                             "[1] virtual:null\n"
                             "Available audio INPUT devices (ALSA):\n"
                             "[0] Monitor of Speakers  (EXCL=no)\n"
                             "[1] Microphone  (EXCL=yes)\n"
                             "[2] stereo mix device\n";

TEST_F(DeviceWindowTest, AListingFillsTheCombosAndEnablesRecording)
{
    MainWindow window;
    window.logPane->clear();
    // The reply is handed over directly, so this test needs neither an engine nor a wait.
    window.parseDeviceList(QString::fromUtf8(kListing));
    EXPECT_EQ(window.recMonDevCombo->currentText(), QStringLiteral("default (ALSA)"));
    EXPECT_EQ(window.recMonDevCombo->count(), 2);
    // The loopback-looking entries are passed over for the default choice.
    EXPECT_EQ(window.recDevCombo->currentText(), QStringLiteral("Microphone  ⟨独占✓⟩"));
    EXPECT_EQ(window.capture->recordDevicesExclusive, QStringList({"Microphone"}));
    const QStringList lines = paneLines(window);
    // The two summary lines come first and the reply itself follows, so its heading is the third
    // line.
    EXPECT_EQ(lines.value(0), QStringLiteral("监听输出设备: 2 个 (下拉可换)"));
    EXPECT_EQ(lines.value(1), QStringLiteral("录音设备: 3 个可选 (当前: Microphone  ⟨独占✓⟩)"));
    EXPECT_EQ(lines.value(2), QStringLiteral("Available audio OUTPUT devices (ALSA):"));
    EXPECT_EQ(window.recBackendLabel->text(), QStringLiteral("录音后端: 可用 — 3 个输入设备(已列在日志里)"));
    EXPECT_TRUE(window.capture->probeDone);
    EXPECT_TRUE(window.capture->recordingSupported);
    EXPECT_FALSE(window.capture->probeStarted);

    // Exclusive shows the bare names; back to shared, the remembered bare name matches nothing.
    window.logPane->clear();
    // Checking the box runs the window's toggle handler, which refills the combo at once. Just one
    // input is flagged for exclusive use.
    window.recExclCheck->setChecked(true);
    EXPECT_EQ(window.recDevCombo->count(), 1);
    EXPECT_EQ(window.recDevCombo->currentText(), QStringLiteral("Microphone"));
    window.recExclCheck->setChecked(false);
    EXPECT_EQ(window.recDevCombo->currentIndex(), 0);
    // Each switch logs the mode first and then the size of the list that came with it: 1 entry for
    // exclusive, 3 for shared.
    EXPECT_EQ(paneLines(window),
              QStringList({"录音模式: 独占(直通) —— 设备必须支持独占采集", "录音设备清单: 1 个 (模式=独占)",
                           "录音模式: 共享(系统混音)", "录音设备清单: 3 个 (模式=共享)"}));
}

TEST_F(DeviceWindowTest, ChoicesSurviveARelistingAndAllLoopbacksKeepTheFirst)
{
    MainWindow window;
    window.parseDeviceList(QString::fromUtf8(kListing));
    window.recMonDevCombo->setEditText(QStringLiteral("hw:CARD=Gone,DEV=3"));
    // An entry the default choice would not pick, so finding it again after the second listing
    // proves that it was remembered.
    window.recDevCombo->setCurrentIndex(2);
    window.parseDeviceList(QString::fromUtf8(kListing));
    EXPECT_EQ(window.recMonDevCombo->currentText(), QStringLiteral("hw:CARD=Gone,DEV=3"));
    EXPECT_EQ(window.recDevCombo->currentText(), QStringLiteral("stereo mix device"));
    // A device typed without its suffix stays the device chosen.
    window.recDevCombo->setEditText(QStringLiteral("Microphone"));
    window.parseDeviceList(QString::fromUtf8(kListing));
    EXPECT_EQ(window.recDevCombo->currentText(), QStringLiteral("Microphone  ⟨独占✓⟩"));
    // A loopback chosen by the user is respected. It is passed over just when the page has to
    // choose by itself.
    window.recDevCombo->setEditText(QStringLiteral("Monitor of Speakers"));
    window.parseDeviceList(QString::fromUtf8(kListing));
    EXPECT_EQ(window.recDevCombo->currentText(), QStringLiteral("Monitor of Speakers  ⟨独占?⟩"));

    MainWindow other;
    // Both names look like loopbacks, the second in lower case. If "B monitor" did not count as
    // one, the choice would be index 1; since both do, the first entry is taken.
    other.parseDeviceList(QStringLiteral("Available audio INPUT devices\n[0] Loopback A\n[1] B monitor\n"));
    EXPECT_EQ(other.recDevCombo->currentIndex(), 0);
}

TEST_F(DeviceWindowTest, AnErrorReplyDisablesRecordingAndLeavesTheCombos)
{
    MainWindow window;
    window.parseDeviceList(QString::fromUtf8(kListing));
    window.recDsdCheck->setChecked(true);
    // Listed again with direct DSD checked: a good listing enables the recording controls, but it
    // must not turn the capture rate back on against that choice.
    window.parseDeviceList(QString::fromUtf8(kListing));
    // Direct DSD: the capture rate stays off, the mode choice on.
    EXPECT_FALSE(window.recRateSpin->isEnabled());
    EXPECT_TRUE(window.recDsdModeCombo->isEnabled());
    EXPECT_TRUE(window.recStartBtn->isEnabled());

    window.logPane->clear();
    // The last line is taken as the reason, with the space at its end removed.
    window.parseDeviceList(QStringLiteral("[engine] first\n[engine] no backend here \n"));
    // The three entries of the earlier listing are kept, although the combo is disabled just
    // below.
    EXPECT_EQ(window.recDevCombo->count(), 3);
    EXPECT_EQ(window.recBackendLabel->text(), QStringLiteral("录音后端: 不可用 — [engine] no backend here"));
    EXPECT_FALSE(window.capture->recordingSupported);
    for (QWidget* w : {static_cast<QWidget*>(window.recStartBtn), static_cast<QWidget*>(window.recDevCombo),
                       static_cast<QWidget*>(window.recMonDevCombo), static_cast<QWidget*>(window.recDsdCheck),
                       static_cast<QWidget*>(window.recDsdModeCombo), static_cast<QWidget*>(window.recStopBtn)})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // Monitoring and the device test stay available without a recording backend.
    EXPECT_TRUE(window.monToggleBtn->isEnabled());
    EXPECT_TRUE(window.monTestBtn->isEnabled());

    // An empty reply has no line to quote, so a fixed text takes the place of the reason.
    window.parseDeviceList(QString());
    EXPECT_EQ(window.recBackendLabel->text(), QStringLiteral("录音后端: 不可用 — 引擎没有给出设备清单"));
}

TEST_F(DeviceWindowTest, RefillBeforeAnyListingOnlyLogsTheMode)
{
    MainWindow window;
    window.logPane->clear();
    // Read from the window instead of assumed, because the point is that the refill changes
    // nothing, whatever the combo starts with.
    const int before = window.recDevCombo->count();
    window.refillRecordDevices(true);
    EXPECT_EQ(paneLines(window), QStringList({"录音模式: 独占(直通) —— 设备必须支持独占采集"}));
    EXPECT_EQ(window.recDevCombo->count(), before);
}

// Atomic, so the count stays right if the query runs on another thread than the test.
std::atomic<int> queryCalls{0};
// Follows a two-call protocol: a null buffer asks for the length, and a second call with a buffer
// fetches the text. Counting in the first branch alone makes one complete query count once. The
// length leaves out the terminating zero, hence the - 1.
int countingQuery(const char*, char* buffer, int size)
{
    static const char reply[] = "Available audio INPUT devices\n[0] only\n";
    if (!buffer) {
        ++queryCalls;
        return int(sizeof reply - 1);
    }
    // qstrncpy cuts the text to size - 1 characters if need be and always terminates it.
    qstrncpy(buffer, reply, size_t(size));
    return int(sizeof reply - 1);
}

TEST_F(DeviceWindowTest, TwoQuickRefreshesStartOneQuery)
{
    // Installed before the window exists, so a probe the window starts by itself meets this
    // function too.
    setEngineQueryFunction(countingQuery);
    {
        MainWindow window;
        queryCalls = 0;
        // Clears a mark the window may have set while starting, so that the first click really
        // starts a query.
        window.capture->probeStarted = false;
        // The three clicks follow each other with no event loop in between. The first sets the
        // mark, and the other two, one of them on a different button, must find it and do nothing.
        window.devRefreshBtn->click();
        window.devRefreshBtn->click();
        window.recProbeBtn->click();
        ASSERT_TRUE(pumpUntil([&] { return window.capture->probeDone && !window.capture->probeStarted; }));
        EXPECT_EQ(queryCalls.load(), 1);
        EXPECT_EQ(window.recDevCombo->currentText(), QStringLiteral("only"));
        // The start-up probe may come late: let it land while the window lives.
        capturetest::pumpFor(400);
    }
    // Undone after the window's scope has closed, so the function does not change under a window
    // that still lives. The setting is not tied to a window and would otherwise reach later tests.
    setEngineQueryFunction(nullptr);
}

TEST_F(DeviceWindowTest, TestRefusalsWhileRecordingOrTesting)
{
    QStringList journal;
    MainWindow window;
    window.logPane->clear();
    window.capture->recording = true;
    window.runDeviceTest();
    // Cleared again, so the second refusal can come from the existing session alone.
    window.capture->recording = false;
    window.capture->deviceTestSession = std::make_unique<apptest::FakeSession>(QStringLiteral("test"), &journal);
    window.runDeviceTest();
    EXPECT_EQ(paneLines(window), QStringList({"录音中不要做设备检测 — 先停止录音", "检测还在进行中(1 秒)"}));
    // The refused call must leave the running session untouched: nothing written to it and nothing
    // ended.
    EXPECT_EQ(journal, QStringList());
}

TEST_F(DeviceWindowTest, TestResultLines)
{
    MainWindow window;
    window.logPane->clear();
    // With no device named, the message shows a placeholder for the default output. Code 0 is the
    // success case; any other code is printed in the failure line.
    window.reportDeviceTest(QString(), 0);
    window.reportDeviceTest(QStringLiteral("hw:9"), -40);
    EXPECT_EQ(paneLines(window), QStringList({"检测结束: 1 kHz 已送到 '(默认输出)' — 听到说明这台设备/这条线是通的",
                                              "检测失败 (rc=-40): 'hw:9' 打不开或不出声 — 换一台再试"}));
}

#ifdef QARNENGINE_PATH
// Runs each test with an engine in this process (false) and as a child process (true). Both must
// behave alike except for the exit code of a failure.
class DeviceTestThroughTheEngine : public DeviceWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DeviceTestThroughTheEngine, PlaysOneSecondOfOneKilohertzIntoAWavOutput)
{
    const bool child = GetParam();
    // Declared before the window, so the setting is in force when the window is built and is
    // restored after it is destroyed.
    ScopedEnv inproc("QARN_GUI_INPROC", child ? "0" : "1");
    ScopedEnv bin("QARN_ENGINE_BIN", QARNENGINE_PATH);
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("device test.wav"));
    MainWindow window;
    // Makes the window believe a probe is already running. Otherwise its own probe could refill
    // the combo and add lines to the log this test reads by position.
    window.capture->probeStarted = true;
    // The output goes to a file that can be measured afterwards. The space in its name checks that
    // the device text reaches the engine in one piece.
    window.recMonDevCombo->setEditText(QStringLiteral("wav:") + wav);
    window.logPane->clear();
    window.runDeviceTest();
    EXPECT_EQ(paneLines(window).value(0), QStringLiteral("检测: 向 'wav:%1' 放 1 秒 1 kHz").arg(wav));
    window.runDeviceTest();
    EXPECT_EQ(paneLines(window).value(1), QStringLiteral("检测还在进行中(1 秒)"));
    // Waits for either result, so a failure shows up at once with its message instead of as a
    // timeout.
    ASSERT_TRUE(pumpUntil(
        [&] { return paneHas(window, QStringLiteral("检测结束")) || paneHas(window, QStringLiteral("检测失败")); }));
    EXPECT_EQ(paneLines(window).last(),
              QStringLiteral("检测结束: 1 kHz 已送到 'wav:%1' — 听到说明这台设备/这条线是通的").arg(wav))
        << paneLines(window).join('\n').toStdString();

    inspect::Audio audio;
    std::string error;
    ASSERT_TRUE(inspect::load(wav.toStdString(), audio, error)) << error;
    // As many samples as the rate means exactly one second of sound.
    EXPECT_EQ(audio.ch.at(0).size(), size_t(audio.rate));
    const inspect::Tone tone = inspect::measure(audio.ch[0], audio.rate, 1000.0);
    // The tone must sit at -6 dB, give or take 0.3, and whatever else is in the file at least 70
    // dB below it.
    EXPECT_NEAR(tone.levelDb, -6.0, 0.3);
    EXPECT_LT(tone.noiseDbc, -70.0);

    // A device that does not open gives the engine's code.
    window.recMonDevCombo->setEditText(QStringLiteral("hw:CARD=NoSuchCard,DEV=0"));
    window.runDeviceTest();
    ASSERT_TRUE(pumpUntil([&] { return paneHas(window, QStringLiteral("检测失败")); }));
    // The same failure in two forms: in process the code is -40, while a child's exit status keeps
    // the low eight bits, 256 - 40 = 216.
    EXPECT_TRUE(paneHas(window, QStringLiteral("检测失败 (rc=%1): 'hw:CARD=NoSuchCard,DEV=0'").arg(child ? 216 : -40)));
}

INSTANTIATE_TEST_SUITE_P(BothSessionKinds, DeviceTestThroughTheEngine, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Child" : "InProcess");
                         });

// What a user does first: the probe fills the combos, the page picks the default output by itself, and the
// device test plays to it. ALSA's default is a null device in a configuration of the test's own.
TEST_P(DeviceTestThroughTheEngine, TheOutputThePageSelectsAfterTheProbeOpens)
{
    ScopedEnv inproc("QARN_GUI_INPROC", GetParam() ? "0" : "1");
    ScopedEnv bin("QARN_ENGINE_BIN", QARNENGINE_PATH);
    QTemporaryDir dir;
    const QString conf = dir.filePath(QStringLiteral("asound.conf"));
    {
        // The inner scope closes the file, and so writes it out, before ALSA is pointed at it.
        QFile file(conf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("pcm.!default { type null }\n");
    }
    // Has to be set before the window is built, since the start-up probe already opens ALSA. The
    // temporary byte array lives to the end of this statement, which is enough: ScopedEnv passes
    // the value to qputenv in its constructor and keeps just the name.
    ScopedEnv alsa("ALSA_CONFIG_PATH", conf.toLocal8Bit().constData());
    MainWindow window;
    // No button is pressed: this is the probe the window starts by itself.
    ASSERT_TRUE(pumpUntil([&] { return window.capture->probeDone; }));
    ASSERT_EQ(window.recMonDevCombo->currentText(), QStringLiteral("default (ALSA)"));
    window.logPane->clear();
    window.runDeviceTest();
    ASSERT_TRUE(pumpUntil(
        [&] { return paneHas(window, QStringLiteral("检测结束")) || paneHas(window, QStringLiteral("检测失败")); }));
    EXPECT_EQ(paneLines(window).last(),
              QStringLiteral("检测结束: 1 kHz 已送到 'default (ALSA)' — 听到说明这台设备/这条线是通的"))
        << paneLines(window).join('\n').toStdString();
}

TEST_F(DeviceWindowTest, TheProbeOfTheStandInListsTheVirtualDevices)
{
    MainWindow window;
    ASSERT_TRUE(pumpUntil([&] { return window.capture->probeDone; }));
    EXPECT_TRUE(window.capture->recordingSupported);
    // A device that can be used exclusively is in both lists, with the marker in the shared one
    // and by its bare name in the exclusive one.
    EXPECT_TRUE(window.capture->recordDevicesShared.contains(QStringLiteral("virtual:sine-1k  ⟨独占✓⟩")));
    EXPECT_TRUE(window.capture->recordDevicesExclusive.contains(QStringLiteral("virtual:sine-1k")));
    // The engine's shared-only flag reads as shared-only, not as an unknown one.
    EXPECT_TRUE(window.capture->recordDevicesShared.contains(QStringLiteral("virtual:silence  ⟨仅共享⟩")))
        << window.capture->recordDevicesShared.join('\n').toStdString();
    // Joining the list makes one search cover all entries.
    EXPECT_FALSE(window.capture->recordDevicesShared.join('\n').contains(QStringLiteral("⟨独占?⟩")));
    // findText gives -1 for a missing entry, so any index from 0 up means the device is listed.
    EXPECT_GE(window.recMonDevCombo->findText(QStringLiteral("virtual:null")), 0);
    EXPECT_TRUE(window.recBackendLabel->text().startsWith(QStringLiteral("录音后端: 可用 — ")));
}
#endif

}  // namespace
