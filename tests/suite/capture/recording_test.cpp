// Recording and monitoring: the recorder's and the monitor's command lines, the live effect and
// mix lines, the stop and monitor-continues states on a fake session, the record-test hook, and
// real recordings through the stand-in engine checked by an independent DSF reader.
#include "capture_test_support.h"

#include "app/startup.h"
#include "audio_inspect.h"
#include "capture/device_list.h"
#include "capture/recorder_args.h"
#include "seams/dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <cmath>

namespace {

using apptest::FakeSession;
using apptest::paneLines;
using capturetest::paneHas;
using capturetest::pumpUntil;
using capturetest::ScopedEnv;

// ---- The recorder's arguments as a table.

struct ArgsCase {
    const char* name;
    // Applied to a fresh baseSettings, so a case states just what differs from it.
    std::function<void(RecorderSettings&)> change;
    QStringList args;
    // Messages for the user that go with the command, such as an option that was left out or a
    // rate that will be changed.
    QStringList notes;
};

// Fields not set here keep the defaults of RecorderSettings. The expected lists therefore pin
// those defaults as well, for example two channels and a headroom of 3.0, and a changed default
// shows up as failures in this table.
RecorderSettings baseSettings()
{
    RecorderSettings s;
    s.engineLogFile = QStringLiteral("/logs/engine.log");
    s.device = QStringLiteral("virtual:sine-1k");
    s.output = QStringLiteral("/takes/a.dsf");
    return s;
}

void PrintTo(const ArgsCase& c, std::ostream* os) { *os << c.name; }

class RecorderArgsTable : public ::testing::TestWithParam<ArgsCase> {};

TEST_P(RecorderArgsTable, ArgumentsInOrder)
{
    // A decimal comma in the user's region must not reach the engine.
    const QLocale before;
    // With this locale a locale-aware conversion would write the headroom as 3,0 instead of 3.0.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    RecorderSettings s = baseSettings();
    GetParam().change(s);
    const RecorderCommand command = buildRecorderArgs(s);
    // The default locale belongs to the whole process, so it is put back before the checks and
    // later tests do not inherit it.
    QLocale::setDefault(before);
    // The order is compared too: the output path has no option name in front of it and stands
    // last.
    EXPECT_EQ(QStringList(command.args), GetParam().args);
    EXPECT_EQ(command.notes, GetParam().notes);
}

// QString::arg replaces every occurrence of the lowest numbered marker. The first arg call thus
// fills both places for the requested rate, and the second fills the rate really used.
const QString kRateNote = QStringLiteral(
    "注意: DSD 录音的采集率固定用 44.1k/48k 族基频 ⇒ %1 Hz 会被降到 %2 Hz (DSD 输出率不变); 需要 %1 Hz 采集请用 PCM 模式");

// The oversampling factor is the DSD rate divided by 44100: 2822400 gives 64 and 11289600 gives
// 256. Cases after the first clear the log file, which removes the --log-file pair from the front
// of the list.
INSTANTIATE_TEST_SUITE_P(
    Recorder, RecorderArgsTable,
    ::testing::Values(
        ArgsCase{"PcmDsd64Defaults",
                 [](RecorderSettings&) {},
                 {"--log-file", "/logs/engine.log", "--record", "--record-dsd-rate", "2822400", "--oversampling", "64",
                  "--record-device", "virtual:sine-1k", "--record-channels", "2", "--record-headroom", "3.0",
                  "/takes/a.dsf"},
                 {}},
        ArgsCase{"DirectNativeDsd128DropsTheBackingTrack",
                 [](RecorderSettings& s) {
                     s.engineLogFile.clear();
                     // Direct capture uses --record-dsd in place of --record and carries neither a
                     // DSD rate nor an oversampling factor. The rate travels as a frame rate
                     // instead.
                     s.dsdDirect = true;
                     s.dsdMode = QStringLiteral("native");
                     // Native mode carries 32 one-bit samples per frame and channel, so 5644800 /
                     // 32 = 176400 is passed.
                     s.dsdRate = 5644800;
                     s.sampleRate = 96000;  // not passed in direct mode
                     // A backing track in direct mode yields a note and no option.
                     s.backing = QStringLiteral("/b/track.wav");
                     // A headroom of 0 leaves the option out altogether.
                     s.headroomDb = 0;
                 },
                 {"--record-dsd", "--dsd-mode", "native", "--record-samplerate", "176400", "--record-device",
                  "virtual:sine-1k", "--record-channels", "2", "/takes/a.dsf"},
                 {"DSD 直录档: 伴奏不参与(录音是 1-bit 直通)"}},
        ArgsCase{"DirectDopDsd64",
                 [](RecorderSettings& s) {
                     s.engineLogFile.clear();
                     // The mode is left at its default, DoP, which carries 16 one-bit samples per
                     // frame: 2822400 / 16 = 176400. That is the same frame rate as native mode at
                     // twice the DSD rate.
                     s.dsdDirect = true;
                     // The name default leaves out --record-device, and the channel count 0 below
                     // leaves out --record-channels.
                     s.device = QStringLiteral("default");
                     s.channels = 0;
                     s.headroomDb = 0;
                 },
                 {"--record-dsd", "--dsd-mode", "dop", "--record-samplerate", "176400", "/takes/a.dsf"},
                 {}},
        ArgsCase{"EveryMonitorOptionAndTheBackingTrack",
                 [](RecorderSettings& s) {
                     s.engineLogFile.clear();
                     s.dsdRate = 11289600;
                     s.channels = 1;
                     s.gainDb = -1.5;
                     s.durationSec = 10;
                     // Keeping the monitor alive after the recording is on by default, so this one
                     // switch yields both --record-monitor and --record-keep-monitor.
                     s.monitor = true;
                     s.exclusive = true;
                     s.headroomDb = 0.5;
                     s.bufferFrames = 256;
                     s.pdfReport = true;
                     // 50000 belongs to neither the 44100 nor the 48000 family. The option still
                     // carries the requested value, while the note names 48000 as the rate that
                     // will be used.
                     s.sampleRate = 50000;
                     s.monitorDevice = QStringLiteral("virtual:null");
                     s.monitorBackend = QStringLiteral("asio");
                     s.asioDriver = QStringLiteral("Drv");
                     // Levels are written with one decimal, so -3.04 becomes -3.0.
                     s.monitorVolume = -3.04;
                     s.monitorLatencyMs = 20;
                     s.backing = QStringLiteral("/b/track.wav");
                     s.backingGain = -6;
                     // Switching this off removes --backing-into-record, which is otherwise added
                     // along with a backing track, as the next case shows.
                     s.backingIntoRecord = false;
                 },
                 {"--record",
                  "--record-dsd-rate",
                  "11289600",
                  "--oversampling",
                  "256",
                  "--record-device",
                  "virtual:sine-1k",
                  "--record-channels",
                  "1",
                  "--record-gain",
                  "-1.5",
                  "--record-duration",
                  "10",
                  "--record-monitor",
                  "--record-keep-monitor",
                  "--record-exclusive",
                  "--record-headroom",
                  "0.5",
                  "--record-buffer",
                  "256",
                  "-pdfrp",
                  "--record-samplerate",
                  "50000",
                  "--record-monitor-device",
                  "virtual:null",
                  "--mon-backend",
                  "asio",
                  "--mon-driver",
                  "Drv",
                  "--monitor-volume",
                  "-3.0",
                  "--monitor-latency-ms",
                  "20",
                  "--backing",
                  "/b/track.wav",
                  "--backing-gain",
                  "-6.0",
                  "/takes/a.dsf"},
                 {kRateNote.arg(50000).arg(48000)}},
        ArgsCase{"MonitorWithoutKeepAndRateNotes",
                 [](RecorderSettings& s) {
                     s.engineLogFile.clear();
                     s.headroomDb = 0;
                     s.monitor = true;
                     // The monitor switch remains, but --record-keep-monitor must disappear.
                     s.keepMonitor = false;
                     // Another rate outside both families, this time with 44100 named in the note.
                     s.sampleRate = 32000;
                     // The backing gain is written even at its default of 0.0, unlike the
                     // recording gain, which is left out at zero.
                     s.backing = QStringLiteral("/b/track.wav");
                 },
                 {"--record", "--record-dsd-rate", "2822400", "--oversampling", "64", "--record-device",
                  "virtual:sine-1k", "--record-channels", "2", "--record-monitor", "--record-samplerate", "32000",
                  "--backing", "/b/track.wav", "--backing-gain", "0.0", "--backing-into-record", "/takes/a.dsf"},
                 {kRateNote.arg(32000).arg(44100)}},
        ArgsCase{"FamilyRatesGiveNoNote",
                 [](RecorderSettings& s) {
                     s.engineLogFile.clear();
                     s.headroomDb = 0;
                     // 96000 is twice 48000 and so lies in a family: the rate is passed without a
                     // note.
                     s.sampleRate = 96000;
                 },
                 {"--record", "--record-dsd-rate", "2822400", "--oversampling", "64", "--record-device",
                  "virtual:sine-1k", "--record-channels", "2", "--record-samplerate", "96000", "/takes/a.dsf"},
                 {}},
        ArgsCase{"EffectsInTheirOrder",
                 [](RecorderSettings& s) {
                     s.engineLogFile.clear();
                     s.headroomDb = 0;
                     // This adds --rec-fx, and the options of the single effects follow it in a
                     // fixed order.
                     s.fx.enabled = true;
                     s.fx.denoise = 3;
                     s.fx.eq = true;
                     // A band with a gain of 3 dB is not flat, so the band text is passed on
                     // unchanged.
                     s.fx.eqBands = QStringLiteral("1000,3,1q");
                     // The command line takes the width as a factor with two decimals, whereas the
                     // live line sends it as a percentage.
                     s.fx.width = 1.05;
                     // Without settings of its own the reverb goes out with its seven default
                     // values.
                     s.fx.reverb = true;
                 },
                 {"--record", "--record-dsd-rate", "2822400", "--oversampling", "64", "--record-device",
                  "virtual:sine-1k", "--record-channels", "2", "--rec-fx", "--denoise", "3", "--eq", "1000,3,1q",
                  "--stereo-width", "1.05", "--rec-fx-reverb", "100.0,50.0,0.0,0.0,50.0,50.0,25.0", "/takes/a.dsf"},
                 {}},
        ArgsCase{"FlatEqualiserAndNeutralEffectsAddOnlyTheSwitch",
                 [](RecorderSettings& s) {
                     s.engineLogFile.clear();
                     s.headroomDb = 0;
                     s.fx.enabled = true;
                     // The equaliser is on but its bands are untouched, so they are all 0 dB. A
                     // note replaces the --eq option, and the effects left neutral add nothing
                     // either.
                     s.fx.eq = true;
                 },
                 {"--record", "--record-dsd-rate", "2822400", "--oversampling", "64", "--record-device",
                  "virtual:sine-1k", "--record-channels", "2", "--rec-fx", "/takes/a.dsf"},
                 {"均衡器: 段表全是 0 dB, 不添加 --eq"}}),
    [](const ::testing::TestParamInfo<ArgsCase>& info) { return std::string(info.param.name); });

TEST(MonitorArgs, PassDefaultAndTheBackingTrackWithoutOutput)
{
    RecorderSettings s = baseSettings();
    // Here default is passed on, while the recorder's arguments leave it out. The output path, log
    // file and headroom from the base settings must not appear, and the backing track comes
    // without --backing-into-record, as there is no recording to mix it into.
    s.device = QStringLiteral("default");
    s.monitorDevice = QStringLiteral("virtual:null");
    s.monitorVolume = 2;
    s.gainDb = 1;
    s.fx.enabled = true;
    s.fx.denoise = 1;
    s.backing = QStringLiteral("/b/t.wav");
    EXPECT_EQ(QStringList(buildMonitorArgs(s).args),
              QStringList({"--monitor-only", "--record-device", "default", "--record-monitor-device", "virtual:null",
                           "--monitor-volume", "2.0", "--record-channels", "2", "--record-gain", "1.0", "--rec-fx",
                           "--denoise", "1", "--backing", "/b/t.wav", "--backing-gain", "0.0"}));
}

// ---- The window with a fake recorder.

class RecordingWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        apptest::app();
        window = std::make_unique<MainWindow>();
        // Marking the start-up probe as begun keeps its device listing out of the log, which the
        // tests compare line by line.
        window->capture->probeStarted = true;
        window->logPane->clear();
    }
    void TearDown() override
    {
        // A fake left over from a test is dropped first, so that closing the window finds no
        // recording to stop or wait for. The window itself may already be gone, as in the closing
        // test.
        if (window && window->capture->recorderSession)
            window->capture->recorderSession.reset();
        // The journal is declared after the window and would be destroyed before it. Ending the
        // window here makes sure that a session still has its journal to write to.
        window.reset();
    }
    // A running recording on a fake session.
    FakeSession* injectRecorder(bool inProcess = false)
    {
        auto session = std::make_unique<FakeSession>(QStringLiteral("rec"), &journal);
        session->inProcess = inProcess;
        FakeSession* raw = session.get();
        window->capture->recorderSession = std::move(session);
        // These fields and the two buttons copy the state of a recording in progress, without an
        // engine behind it. The path is the one quoted by the messages about the finished file.
        window->capture->recording = true;
        window->capture->recordStopRequested = false;
        window->capture->recordingPath = QStringLiteral("/takes/a.dsf");
        // Stop watchdogs compare this number to tell their own recording from a later one.
        ++window->capture->recorderGeneration;
        window->recStartBtn->setEnabled(false);
        window->recStopBtn->setEnabled(true);
        return raw;
    }
    // Keeps the lines sent to sessions and leaves out other journal entries such as kill and
    // waitForFinished.
    QStringList writes() const { return journal.filter(QStringLiteral(".writeLine(")); }

    std::unique_ptr<MainWindow> window;
    QStringList journal;
};

TEST_F(RecordingWindowTest, LiveLinesFollowTheWidgets)
{
    // Nothing runs: nothing is sent.
    window->recDenoiseCombo->setCurrentIndex(1);
    EXPECT_TRUE(paneLines(*window).isEmpty());

    injectRecorder();
    // Effects off: the gains-only line, not logged.
    window->recDenoiseCombo->setCurrentIndex(2);
    // Ticking the box sends nothing by itself; the next change of a widget carries the effects.
    window->recFxCheck->setChecked(true);  // no connection of its own
    // The width travels as a percentage, so 1.05 is sent as 105. This is the first full line, and
    // it already includes the noise reduction level chosen earlier.
    window->recWidthSpin->setValue(1.05);
    // While off, the reverb is sent as four zeros; once on, it has seven values.
    window->recReverbCheck->setChecked(true);
    window->recRvWetSpin->setValue(120);
    window->recWidthSpin->setValue(1.0);
    // The line is sent again without any difference, which is why two equal entries follow each
    // other in the expected list.
    window->recEqCheck->setChecked(true);  // only 0 dB bands: no eq part
    // A gain change sends the short line even while effects are on, as their settings have not
    // changed.
    window->recGainSpin->setValue(2.5);
    window->monVolSpin->setValue(-7);
    window->recFxCheck->setChecked(false);
    // With effects off, moving a reverb control still sends a line, but one with just the gains.
    window->recRvMixSpin->setValue(30);

    // The level 2 is fixed in the pattern because the noise reduction box stays at index 2 for all
    // of the full lines.
    const QString fx = QStringLiteral("rec.writeLine(fx denoise=2 width=%1 reverb=%2 mic=%3 backing=0.0 mon=%4)");
    const QString rv = QStringLiteral("120.0,50.0,0.0,0.0,50.0,50.0,25.0");
    EXPECT_EQ(writes(), QStringList({
                            "rec.writeLine(fx mic=0.0 backing=0.0 mon=0.0)",
                            fx.arg("105", "0,0,0,0", "0.0", "0.0"),
                            fx.arg("105", "100.0,50.0,0.0,0.0,50.0,50.0,25.0", "0.0", "0.0"),
                            fx.arg("105", rv, "0.0", "0.0"),
                            fx.arg("100", rv, "0.0", "0.0"),
                            fx.arg("100", rv, "0.0", "0.0"),
                            "rec.writeLine(fx mic=2.5 backing=0.0 mon=0.0)",
                            "rec.writeLine(fx mic=2.5 backing=0.0 mon=-7.0)",
                            "rec.writeLine(fx mic=2.5 backing=0.0 mon=-7.0)",
                        }));
    // Nine lines were sent, but only the five with effect settings are logged; the four with just
    // the gains stay silent.
    EXPECT_EQ(paneLines(*window).size(), 5);
    EXPECT_EQ(
        paneLines(*window).value(0),
        QStringLiteral("已下发效果参数(立刻生效): fx denoise=2 width=105 reverb=0,0,0,0 mic=0.0 backing=0.0 mon=0.0"));

    // A band that is not flat joins the line.
    journal.clear();
    window->recFxCheck->setChecked(true);
    // Neither ticking the box nor adding a band sends a line, so the change of the box below
    // accounts for the single write expected.
    window->addEqBand(1000, 3, 1, 'q');
    window->recDenoiseCombo->setCurrentIndex(0);
    ASSERT_EQ(writes().size(), 1);
    // The bands come last in the line, in the same text form that eqBandString gives.
    EXPECT_TRUE(writes()[0].endsWith(QStringLiteral(" eq=") + window->eqBandString() + QLatin1Char(')')))
        << writes()[0].toStdString();
}

TEST_F(RecordingWindowTest, AMonitorSessionGetsTheLinesWhenNoRecorderRuns)
{
    auto session = std::make_unique<FakeSession>(QStringLiteral("mon"), &journal);
    // No recorder session exists here, so the live line has to go to the monitor.
    window->capture->monitorSession = std::move(session);
    window->monVolSpin->setValue(3);
    EXPECT_EQ(writes(), QStringList({"mon.writeLine(fx mic=0.0 backing=0.0 mon=3.0)"}));
}

TEST_F(RecordingWindowTest, StopWithoutMonitoringAndTheWatchdog)
{
    FakeSession* rec = injectRecorder();
    // With monitoring off, stopping asks the engine to finish its file and exit.
    window->stopRecording();
    window->stopRecording();  // pending: nothing more
    EXPECT_EQ(writes(), QStringList({"rec.writeLine(q)"}));
    EXPECT_EQ(paneLines(*window), QStringList({"发送 'q' 至引擎 — 等待优雅收尾 (写 DSF 后自动退出)…"}));
    // The watchdog of this recording kills it; one of an earlier recording does nothing.
    window->onRecorderStopTimeout(rec, window->capture->recorderGeneration - 1);
    EXPECT_FALSE(journal.contains(QStringLiteral("rec.kill")));
    window->onRecorderStopTimeout(rec, window->capture->recorderGeneration);
    EXPECT_TRUE(journal.contains(QStringLiteral("rec.kill")));
    EXPECT_EQ(paneLines(*window).last(), QStringLiteral("引擎未在 12s 内退出, 强制终止"));
}

TEST_F(RecordingWindowTest, InProcessStopSendsStopRecordAndIsOnlyReportedWhenOverdue)
{
    // An in-process engine gets stop-record where a child gets q.
    FakeSession* rec = injectRecorder(true);
    window->stopRecording();
    EXPECT_EQ(writes(), QStringList({"rec.writeLine(stop-record)"}));
    window->onRecorderStopTimeout(rec, window->capture->recorderGeneration);
    // There is no process to kill here, so an overdue recording is only reported and left to
    // finish its header.
    EXPECT_FALSE(journal.contains(QStringLiteral("rec.kill")));
    EXPECT_EQ(paneLines(*window).last(),
              QStringLiteral("这一场录音还没收完尾(进程内无法强杀) — 等 DSF 头写完就会自己结束"));
    // A finalized file needs no watchdog.
    journal.clear();
    // Once the file is finished, the same call with the current generation must leave the session
    // alone.
    window->capture->recordingFinalized = true;
    window->onRecorderStopTimeout(rec, window->capture->recorderGeneration);
    EXPECT_TRUE(journal.isEmpty());
}

TEST_F(RecordingWindowTest, MonitorContinuesAfterTheFileIsFinished)
{
    // Monitoring has to be ticked before the stop, as this choice makes the session outlive its
    // recording.
    window->recMonitorCheck->setChecked(true);
    injectRecorder();
    window->stopRecording();
    EXPECT_TRUE(window->capture->monitorContinues);
    // This flag stands for a stop that ends the whole session, so it remains off while the monitor
    // is to go on.
    EXPECT_FALSE(window->capture->recordStopRequested);
    // The button is blocked until the engine reports the finished file; a second press would
    // otherwise arrive in the middle of the header being written.
    EXPECT_FALSE(window->recStopBtn->isEnabled());
    EXPECT_EQ(paneLines(*window).last(), QStringLiteral("正在收尾(写 DSF 头)… 完成后监听继续"));

    // This line from the engine, not the end of the session, marks the file as complete and turns
    // the page over to monitoring.
    window->capture->recorderEvents.postText("[engine] recording finalized: /takes/a.dsf\n", false);
    window->drainRecorderEvents();
    EXPECT_TRUE(window->capture->recordingFinalized);
    EXPECT_FALSE(window->capture->recording);
    EXPECT_TRUE(window->recStartBtn->isEnabled());
    // The same button is enabled again under a new label and now ends the monitor. A new recording
    // is allowed as well.
    EXPECT_TRUE(window->recStopBtn->isEnabled());
    EXPECT_EQ(window->recStopBtn->text(), QStringLiteral("停止监听"));
    EXPECT_TRUE(
        paneHas(*window, QStringLiteral("录音已停止: /takes/a.dsf (可直接播放) — 监听继续, 再按「停止监听」才关")));

    // Stop monitoring: "q" to the child, then the end returns the page to idle.
    journal.clear();
    // The second stop takes another path through the same method, since there is no recording left
    // to finish.
    window->stopRecording();
    EXPECT_EQ(writes(), QStringList({"rec.writeLine(q)"}));
    EXPECT_EQ(paneLines(*window).last(), QStringLiteral("停止监听…"));
    EXPECT_FALSE(window->capture->monitorContinues);
    // The session ends only now. Draining its end releases it and gives the button its old label
    // back.
    window->capture->recorderEvents.postEnd(0, false);
    window->drainRecorderEvents();
    EXPECT_EQ(window->capture->recorderSession, nullptr);
    EXPECT_FALSE(window->recStopBtn->isEnabled());
    EXPECT_EQ(window->recStopBtn->text(), QStringLiteral("停止录音"));
    EXPECT_EQ(paneLines(*window).last(), QStringLiteral("录音保存: /takes/a.dsf"));
}

struct EndCase {
    const char* name;
    int code;
    bool crashed;
    QString line;
    // Whether the progress bar finishes at its maximum; otherwise it has to return to 0.
    bool full;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class RecorderEnd : public RecordingWindowTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RecorderEnd, IsClassified)
{
    injectRecorder();
    window->capture->recorderEvents.postEnd(GetParam().code, GetParam().crashed);
    window->drainRecorderEvents();
    // Only the last line counts here, whatever else was logged before it.
    EXPECT_EQ(paneLines(*window).last(), GetParam().line);
    EXPECT_EQ(window->progressBar->value(), GetParam().full ? window->progressBar->maximum() : 0);
    EXPECT_FALSE(window->capture->recording);
    EXPECT_TRUE(window->recStartBtn->isEnabled());
    EXPECT_FALSE(window->recStopBtn->isEnabled());
}

// Codes -61 and 195 are the same stop: a process exit status keeps the low eight bits, and 256 -
// 61 = 195. Both count as a usable file. The crash flag outweighs the code, so even 0 with a crash
// is a failure, and 216 stands for the codes that have no meaning of their own.
INSTANTIATE_TEST_SUITE_P(Codes, RecorderEnd,
                         ::testing::Values(EndCase{"Saved", 0, false, "录音保存: /takes/a.dsf", true},
                                           EndCase{"StoppedMinus61", -61, false,
                                                   "录音已停止: /takes/a.dsf (按停止时写入的内容, 可直接播放)", true},
                                           EndCase{"Stopped195", 195, false,
                                                   "录音已停止: /takes/a.dsf (按停止时写入的内容, 可直接播放)", true},
                                           EndCase{"Crashed", 0, true, "录音进程异常退出 (崩溃/被终止)", false},
                                           EndCase{"Failed", 216, false, "录音失败, 退出码: 216", false}),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(RecordingWindowTest, StartRefusals)
{
    // Collects the message boxes instead of showing them; a modal box would block the test.
    ScriptedDialogs boxes;
    // A path of blanks counts as not set.
    window->outEdit->setText(QStringLiteral(" "));
    window->startRecording();
    window->outEdit->setText(QStringLiteral("/takes/a.wav"));
    window->startRecording();
    // The entries are read by index next, so a wrong count has to end the test here.
    ASSERT_EQ(boxes.asked.size(), 2);
    EXPECT_EQ(boxes.asked[0].text, QStringLiteral("请先在上方「输出文件」设置录音保存路径"));
    EXPECT_EQ(boxes.asked[1].text, QStringLiteral("录音输出文件必须是 .dsf 格式"));
    EXPECT_FALSE(window->capture->recording);

    window->capture->probeDone = true;
    window->capture->recordingSupported = false;
    // The output still has its .wav name. That the missing backend is reported shows that this
    // check comes before the one of the file name.
    window->startRecording();
    EXPECT_EQ(paneLines(*window).last(), QStringLiteral("本构建的引擎没有录音后端 (见录音页的状态行): 不能开始录音"));

    window->capture->recordingSupported = true;
    injectRecorder();
    window->startRecording();
    EXPECT_EQ(paneLines(*window).last(), QStringLiteral("录音正在进行中"));
    // The fake session is still in place; with the flag off, stopping must nevertheless say that
    // there is nothing to stop.
    window->capture->recording = false;
    window->stopRecording();
    EXPECT_EQ(paneLines(*window).last(), QStringLiteral("当前没有录音任务"));
}

TEST_F(RecordingWindowTest, DirectDsdDisablesEffectsAndBacking)
{
    window->recDsdCheck->setChecked(true);
    EXPECT_FALSE(window->recRateSpin->isEnabled());
    // The casts give the list one element type, which the loop needs because the widgets are of
    // different classes.
    for (QWidget* w : {static_cast<QWidget*>(window->recFxCheck), static_cast<QWidget*>(window->recRvMixSpin),
                       static_cast<QWidget*>(window->recBackingEdit), static_cast<QWidget*>(window->recBackingIntoRec)})
        EXPECT_FALSE(w->isEnabled());
    const QString tip = QStringLiteral("DSD 直录的源是 1-bit 流, 没有 PCM 样本可处理 ⇒ 效果与伴奏都无处施加");
    // The tool tip tells the user why the control is disabled.
    EXPECT_EQ(window->recWidthSpin->toolTip(), tip);
    window->recDsdCheck->setChecked(false);
    EXPECT_TRUE(window->recFxCheck->isEnabled());
    EXPECT_TRUE(window->recBackingGain->isEnabled());
    EXPECT_EQ(window->recWidthSpin->toolTip(), tip);  // left as it is
}

TEST_F(RecordingWindowTest, AnOldMonitorSessionsCallbacksAreIgnored)
{
    window->monToggleBtn->setChecked(false);
    const int old = window->capture->monitorGeneration;
    // Moves the counter on as if two newer sessions had begun, so old + 1 is outdated and old + 2
    // is current.
    window->capture->monitorGeneration = old + 2;
    // With signals blocked the button only looks pressed; otherwise checking it would start a real
    // monitor.
    window->monToggleBtn->blockSignals(true);
    window->monToggleBtn->setChecked(true);
    window->monToggleBtn->blockSignals(false);
    // A late line and a late end of a replaced session must neither reach the log nor release the
    // button of the current one.
    window->onMonitorLine(old + 1, QStringLiteral("late line\n"), false);
    window->onMonitorFinished(old + 1);
    EXPECT_TRUE(window->monToggleBtn->isChecked());
    EXPECT_TRUE(paneLines(*window).isEmpty());
    // The current session's line is logged, with the surrounding blanks and the line feed removed.
    window->onMonitorLine(old + 2, QStringLiteral("  current line \n"), true);
    EXPECT_EQ(paneLines(*window), QStringList({"current line"}));
    window->onMonitorFinished(old + 2);
    EXPECT_FALSE(window->monToggleBtn->isChecked());
    EXPECT_EQ(window->monToggleBtn->text(), QStringLiteral("监听"));
}

TEST_F(RecordingWindowTest, ClosingTheWindowFinishesTheInProcessRecording)
{
    injectRecorder(true);
    // The engine runs inside this process, so closing has to ask for the file and then wait up to
    // 8000 ms. Going on at once could leave the DSF without its final header.
    window.reset();
    EXPECT_EQ(journal.mid(0, 2), QStringList({"rec.writeLine(stop-record)", "rec.waitForFinished(8000)"}));

    // A recorder that finished its file and only monitors is ended, not asked for its file again.
    journal.clear();
    window = std::make_unique<MainWindow>();
    injectRecorder(true);
    window->capture->monitorContinues = true;
    window->capture->recordingFinalized = true;
    window.reset();
    // The whole session is told to stop here, in contrast to the stop-record sent first above.
    EXPECT_EQ(journal.value(0), QStringLiteral("rec.writeLine(stop)"));
}

#ifdef QARNENGINE_PATH
// ---- Real recordings through the stand-in.

struct RealCase {
    bool child;
    // True lets the engine end by itself after the set duration, false stops it from the window.
    bool byDuration;
};

void PrintTo(const RealCase& c, std::ostream* os)
{
    *os << (c.child ? "child" : "in-process") << (c.byDuration ? ", by duration" : ", stopped early");
}

class RealRecording : public ::testing::TestWithParam<RealCase> {
protected:
    void SetUp() override { apptest::app(); }
    QTemporaryDir dir;
};

inspect::Audio loadDsf(const QString& path)
{
    inspect::Audio audio;
    std::string error;
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns one. After a failed load the result may have no channels, so callers check that
    // before indexing.
    EXPECT_TRUE(inspect::load(path.toStdString(), audio, error)) << error;
    return audio;
}

TEST_P(RealRecording, FromTheVirtualSineIntoAValidDsf)
{
    const RealCase c = GetParam();
    ScopedEnv inproc("QARN_GUI_INPROC", c.child ? "0" : "1");
    ScopedEnv bin("QARN_ENGINE_BIN", QARNENGINE_PATH);
    // The blank in the name tests that the path reaches the engine as a single argument.
    const QString out = dir.filePath(QStringLiteral("take one.dsf"));
    MainWindow window;
    window.capture->probeStarted = true;
    window.logPane->clear();
    window.outEdit->setText(out);
    window.recDevCombo->setEditText(QStringLiteral("virtual:sine-1k"));
    window.recGainSpin->setValue(2.0);  // with the 3 dB headroom: -6 + 2 - 3 = -7 dBFS
    if (c.byDuration)
        window.recDurSpin->setValue(1);
    window.startRecording();
    ASSERT_TRUE(window.capture->recording) << paneLines(window).join('\n').toStdString();
    EXPECT_TRUE(
        paneHas(window, c.child ? QStringLiteral("录音会话: 子进程") : QStringLiteral("录音会话: 进程内(直接调库)")));
    if (!c.byDuration) {
        // Two channels at 2822400 bits per second make 705600 bytes per second, so this is reached
        // after roughly 0.3 seconds of sound. That is well above the minimum length checked at the
        // end.
        ASSERT_TRUE(pumpUntil([&] { return QFileInfo(out).size() > 200000; }));
        window.stopRecording();
    }
    // The limit is generous because the engine has to record in real time and then finish the
    // file.
    ASSERT_TRUE(pumpUntil([&] { return !window.capture->recording; }, 60000));
    const QStringList lines = paneLines(window);
    EXPECT_TRUE(paneHas(window, QStringLiteral("[engine] recording finalized: ") + out))
        << lines.join('\n').toStdString();
    EXPECT_TRUE(window.capture->recordingFinalized || c.byDuration);
    // Both ways of ending give the message for code 0, as the engine completes its file in an
    // orderly manner even when stopped early.
    EXPECT_EQ(lines.last(), QStringLiteral("录音保存: %1").arg(out)) << lines.join('\n').toStdString();

    const inspect::Audio a = loadDsf(out);
    EXPECT_EQ(a.kind, "dsf");
    EXPECT_EQ(a.dsdRate, 2822400u);
    EXPECT_EQ(a.channels, 2);
    // One second is 2822400 samples per channel. DSF stores each channel in blocks of 4096 bytes,
    // which is 4096 * 8 = 32768 one-bit samples, so the length may be off by up to one block.
    if (c.byDuration)
        EXPECT_NEAR(double(a.dsdSamples), 2822400.0, 4096.0 * 8);  // within one DSF block
    else
        EXPECT_GT(a.dsdSamples, 2822400u / 10);
    // Without this a file with no channels would make the next line read past the end.
    ASSERT_FALSE(a.ch.empty());
    const inspect::Tone tone = inspect::measure(a.ch[0], a.rate, 1000.0);
    // Measuring the tone covers the whole path: a gain or headroom that got lost on the way would
    // move the level by 2 or 3 dB, far outside the tolerance.
    EXPECT_NEAR(tone.levelDb, -7.0, 0.4);
}

INSTANTIATE_TEST_SUITE_P(BothSessionKinds, RealRecording,
                         ::testing::Values(RealCase{false, false}, RealCase{false, true}, RealCase{true, false},
                                           RealCase{true, true}),
                         [](const ::testing::TestParamInfo<RealCase>& info) {
                             return std::string(info.param.child ? "Child" : "InProcess") +
                                    (info.param.byDuration ? "ByDuration" : "StoppedEarly");
                         });

// A device given by name before the start-up probe lands is the device recorded from.
struct NamedCase {
    const char* device;
    bool direct;  // direct DSD capture
    // The expected level of the 1 kHz tone; a value below -60 stands for no tone.
    double levelDb;
};

void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.device; }

class NamedDevice : public ::testing::TestWithParam<NamedCase> {
protected:
    void SetUp() override { apptest::app(); }
    QTemporaryDir dir;
};

TEST_P(NamedDevice, SurvivesTheProbeAndIsRecorded)
{
    const NamedCase& c = GetParam();
    ScopedEnv inproc("QARN_GUI_INPROC", "1");
    ScopedEnv bin("QARN_ENGINE_BIN", QARNENGINE_PATH);
    const QString out = dir.filePath(QStringLiteral("named.dsf"));
    MainWindow window;
    // Unlike in the other tests, the start-up probe is left to run. The name is typed in before
    // its results arrive, and filling the device list must not replace it.
    window.recDevCombo->setEditText(QString::fromUtf8(c.device));
    ASSERT_TRUE(pumpUntil([&] { return window.capture->probeDone; }));
    ASSERT_TRUE(window.capture->recordingSupported);
    // An entry may carry a marker after the probe, so it is stripped before the names are
    // compared.
    EXPECT_EQ(stripDeviceMarker(window.recDevCombo->currentText()), QString::fromUtf8(c.device));
    window.outEdit->setText(out);
    window.recDsdCheck->setChecked(c.direct);
    window.recDurSpin->setValue(1);
    window.startRecording();
    ASSERT_TRUE(window.capture->recording) << paneLines(window).join('\n').toStdString();
    ASSERT_TRUE(pumpUntil([&] { return !window.capture->recording; }, 60000));
    ASSERT_TRUE(paneHas(window, QStringLiteral("[engine] recording finalized: ") + out))
        << paneLines(window).join('\n').toStdString();
    const inspect::Audio a = loadDsf(out);
    ASSERT_FALSE(a.ch.empty());
    const double level = inspect::measure(a.ch[0], a.rate, 1000.0).levelDb;
    // Silence has no definite level to compare with, so -999 selects an upper limit in place of a
    // tolerance.
    if (c.levelDb < -60)
        EXPECT_LT(level, -60.0);  // no tone at all
    else
        EXPECT_NEAR(level, c.levelDb, 0.5);
}

// The direct case stays at the sine's own -6 dB, since neither gain nor headroom is applied to a
// 1-bit stream. Together the two cases also tell a right device from a wrong one: silence must not
// show a tone, and the sine must.
INSTANTIATE_TEST_SUITE_P(StandIn, NamedDevice,
                         ::testing::Values(NamedCase{"virtual:silence", false, -999.0},
                                           NamedCase{"virtual:dsd-sine-1k", true, -6.0}),
                         [](const ::testing::TestParamInfo<NamedCase>& info) {
                             return std::string(info.param.direct ? "DirectDsdSine" : "Silence");
                         });

class CloseMidRecording : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { apptest::app(); }
    QTemporaryDir dir;
};

TEST_P(CloseMidRecording, LeavesAValidFile)
{
    ScopedEnv inproc("QARN_GUI_INPROC", GetParam() ? "0" : "1");
    ScopedEnv bin("QARN_ENGINE_BIN", QARNENGINE_PATH);
    const QString out = dir.filePath(QStringLiteral("closed.dsf"));
    {
        MainWindow window;
        window.capture->probeStarted = true;
        window.outEdit->setText(out);
        window.recDevCombo->setEditText(QStringLiteral("virtual:sine-1k"));
        window.startRecording();
        ASSERT_TRUE(window.capture->recording);
        // 100000 bytes over two channels are about 50000 * 8 = 400000 samples each, more than the
        // 282240 required below.
        ASSERT_TRUE(pumpUntil([&] { return QFileInfo(out).size() > 100000; }));
    }
    const inspect::Audio a = loadDsf(out);
    EXPECT_EQ(a.dsdRate, 2822400u);
    EXPECT_GT(a.dsdSamples, 2822400u / 10);
    // The header's count covers the data written.
    EXPECT_LE(double(a.dsdSamples) / 8 * a.channels, double(QFileInfo(out).size()));
}

INSTANTIATE_TEST_SUITE_P(BothSessionKinds, CloseMidRecording, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Child" : "InProcess");
                         });

TEST(RecordTestHook, RecordsWithAnEffectLineAndStops)
{
    apptest::app();
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("hook.dsf"));
    ScopedEnv inproc("QARN_GUI_INPROC", "1");
    ScopedEnv bin("QARN_ENGINE_BIN", QARNENGINE_PATH);
    {
        ScopedEnv empty("QARN_AI_RECTEST", "");
        MainWindow window;
        window.capture->probeStarted = true;
        window.logPane->clear();
        runStartupHook(window);
        EXPECT_EQ(paneLines(window), QStringList({"错误: QARN_AI_RECTEST 需要给一个输出 .dsf 路径"}));
    }
    // These settings are declared before the window and are thus restored after it is gone, so
    // they hold for as long as the hook's timers can run.
    ScopedEnv path("QARN_AI_RECTEST", out.toLocal8Bit().constData());
    // The hook stops the recording by itself after this time; the test never calls stopRecording.
    ScopedEnv stop("QARN_AI_RECTEST_STOP", "1200");
    ScopedEnv fx("QARN_AI_RECTEST_FX", "1");
    ScopedEnv device("QARN_AI_RECTEST_DEVICE", "virtual:sine-1k");
    // The hook sends this line while recording. It asks for noise reduction 1, whereas the command
    // line starts with 2, so the log shows which of the two came from where.
    ScopedEnv line("QARN_AI_RECTEST_FX_LINE", "fx denoise=1 width=100 reverb=0,0,0,0 mic=0.0 backing=0.0 mon=0.0");
    MainWindow window;
    window.capture->probeStarted = true;
    window.recMonitorCheck->setChecked(true);  // without QARN_AI_RECTEST_MON: no keep-monitor
    window.recMonDevCombo->setEditText(QStringLiteral("virtual:null"));
    window.logPane->clear();
    runStartupHook(window);
    EXPECT_EQ(window.outEdit->text(), out);
    // The effects switch of the hook has already set the widgets when it returns, ahead of the
    // delayed start.
    EXPECT_EQ(window.recDenoiseCombo->currentIndex(), 2);
    EXPECT_FALSE(window.capture->recording);  // starts half a second later
    ASSERT_TRUE(pumpUntil([&] { return window.capture->recording; }));
    // Both conditions are needed: a finished file clears the recording flag while the session may
    // still be alive.
    ASSERT_TRUE(pumpUntil([&] { return !window.capture->recording && !window.capture->recorderSession; }, 60000));
    const QStringList lines = paneLines(window);
    const QString all = lines.join('\n');
    // The logged command line puts each argument in quotes, so this matches the three as
    // neighbours and in order.
    EXPECT_TRUE(all.contains(QStringLiteral("\"--rec-fx\" \"--denoise\" \"2\""))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("--record-keep-monitor"))) << all.toStdString();
    EXPECT_TRUE(paneHas(window, QStringLiteral("已下发效果参数(立刻生效): fx denoise=1 width=100")))
        << all.toStdString();
    EXPECT_TRUE(paneHas(window, QStringLiteral("[engine] recording finalized: ") + out)) << all.toStdString();
    EXPECT_EQ(loadDsf(out).dsdRate, 2822400u);
}
TEST(MonitorOnly, RunsTakesLiveLinesAndEndsWithTheToggle)
{
    apptest::app();
    ScopedEnv inproc("QARN_GUI_INPROC", "0");
    ScopedEnv bin("QARN_ENGINE_BIN", QARNENGINE_PATH);
    MainWindow window;
    window.capture->probeStarted = true;
    window.recDevCombo->setEditText(QStringLiteral("virtual:sine-1k"));
    window.recMonDevCombo->setEditText(QStringLiteral("virtual:null"));
    window.logPane->clear();
    // The toggle itself starts the monitor, and the session exists as soon as this call returns.
    window.monToggleBtn->setChecked(true);
    EXPECT_EQ(paneLines(window).value(0),
              QStringLiteral("开始监听(不录音): 采集 'virtual:sine-1k' → 监听 'virtual:null'"));
    ASSERT_TRUE(window.capture->monitorSession);
    EXPECT_EQ(window.monToggleBtn->text(), QStringLiteral("停止监听"));
    // The engine's own line shows that the child is up before live settings are sent to it.
    ASSERT_TRUE(pumpUntil([&] { return paneHas(window, QStringLiteral("[engine] monitoring: ")); }));
    window.recFxCheck->setChecked(true);
    // Ticking the effects box sent nothing; this change is what sends the line.
    window.recDenoiseCombo->setCurrentIndex(1);
    EXPECT_TRUE(paneHas(window, QStringLiteral("已下发效果参数(立刻生效): fx denoise=1 width=100")));
    // Unchecking ends the session within the call, so the next checks need no pumping.
    window.monToggleBtn->setChecked(false);
    EXPECT_EQ(window.capture->monitorSession, nullptr);
    EXPECT_EQ(paneLines(window).last(), QStringLiteral("监听已停止"));

    // A monitor that the engine ends by itself unchecks the toggle.
    window.recMonDevCombo->setEditText(QStringLiteral("hw:CARD=NoSuchCard,DEV=0"));
    window.monToggleBtn->setChecked(true);
    // This end arrives through the event loop, so it has to be waited for, unlike the one caused
    // by the user.
    ASSERT_TRUE(pumpUntil([&] { return !window.monToggleBtn->isChecked(); }));
    EXPECT_EQ(window.monToggleBtn->text(), QStringLiteral("监听"));
    EXPECT_EQ(window.capture->monitorSession, nullptr);
}
#endif

}  // namespace
