// The engine's capture side: recordings from the virtual inputs into DSF files checked by the independent
// reader, every way a recording ends, monitoring, the device test, and the refusals.
#include "audio_inspect.h"
#include "live_fx.h"
#include "query.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves this declaration to the program. It stands outside the unnamed namespace because it
// names the C library's own variable, which is passed to posix_spawn further down.
extern char** environ;

namespace {

using namespace std::chrono_literals;

// Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. After a
// failed load the caller carries on with whatever was read, and expectTone then stops at an empty
// channel list.
inspect::Audio loadOrFail(const std::string& path) {
    inspect::Audio a;
    std::string err;
    EXPECT_TRUE(inspect::load(path, a, err, 30.0)) << err;
    return a;
}

// Checks each channel for a 1 kHz tone within 0.3 dB of the level and for noise below -70 dBc. The
// ASSERT leaves only this function: the calling test goes on.
void expectTone(const inspect::Audio& a, double levelDb) {
    ASSERT_FALSE(a.ch.empty());
    for (const auto& ch : a.ch) {
        const inspect::Tone t = inspect::measure(ch, a.rate, 1000.0);
        EXPECT_NEAR(t.levelDb, levelDb, 0.3);
        EXPECT_LT(t.noiseDbc, -70.0);
    }
}

// Compares whole lines, so it is stricter than outHas and fails on extra text before or after the
// message.
bool hasLine(const qet::Run& r, const std::string& line) {
    for (const auto& l : r.outLines)
        if (l == line) return true;
    return false;
}

// One recording set-up and what its file must report. args holds only what differs; the duration
// and the output path are added by the test.
struct DsdCase {
    const char* name;
    std::vector<std::string> args;
    uint32_t dsdRate;
    int channels;
};

class RecordToDsf : public ::testing::TestWithParam<DsdCase> {};

TEST_P(RecordToDsf, LastsTheDurationAndHoldsTheTone) {
    const DsdCase& c = GetParam();
    qet::TempDir t;
    const std::string out = t / "take.dsf";
    // The parameter is const and shared, so the arguments are copied before the duration and the
    // path are added.
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--record-duration", "0.6", out});
    const auto r = qet::runEngine(args);
    ASSERT_EQ(r.rc, 0) << r.err;
    EXPECT_TRUE(hasLine(r, "[engine] recording finalized: " + out)) << r.out;
    EXPECT_TRUE(r.outHas("[PROGRESS] 100")) << r.out;
    // One configuration line.
    int config = 0;
    // Each line that begins with the prefix adds 1 and any other adds 0, so the sum is the number
    // of configuration lines.
    for (const auto& l : r.outLines) config += l.rfind("[engine] recording: ", 0) == 0;
    EXPECT_EQ(config, 1) << r.out;

    const inspect::Audio a = loadOrFail(out);
    EXPECT_EQ(a.kind, "dsf");
    EXPECT_EQ(a.dsdRate, c.dsdRate);
    EXPECT_EQ(a.channels, c.channels);
    // Multiplying by 6 and dividing by 10 keeps the 0.6 s exact in integers: 2,822,400 gives
    // 1,693,440 samples and 6,144,000 gives 3,686,400.
    EXPECT_EQ(a.dsdSamples, uint64_t(c.dsdRate) * 6 / 10);
    // One level fits all the cases: in the mono case the 3 dB of gain and the 3 dB of headroom
    // cancel out.
    expectTone(a, -6.0);
}

// The two direct DSD cases ask for the same carrier rate of 176400 and differ only in the mode.
// DoP carries 16 DSD bits in each sample, giving 2,822,400, and the native case 32, giving
// 5,644,800.
INSTANTIATE_TEST_SUITE_P(
    Engine, RecordToDsf,
    ::testing::Values(DsdCase{"PcmSineAtDsd64", {"--record", "--record-device", "virtual:sine-1k"}, 2822400, 2},
                      DsdCase{"PcmSineAtDsd128Mono48kFamilyWithGain",
                              {"--record", "--record-device", "virtual:sine-1k", "--record-dsd-rate", "6144000",
                               "--record-channels", "1", "--record-gain", "3.0", "--record-headroom", "3.0",
                               "--record-samplerate", "96000"},
                              6144000,
                              1},
                      DsdCase{"DirectDsdDop",
                              {"--record-dsd", "--dsd-mode", "dop", "--record-samplerate", "176400", "--record-device",
                               "virtual:dsd-sine-1k"},
                              2822400,
                              2},
                      DsdCase{"DirectDsdNative",
                              {"--record-dsd", "--dsd-mode", "native", "--record-samplerate", "176400",
                               "--record-device", "virtual:dsd-sine-1k"},
                              5644800,
                              2}),
    [](const ::testing::TestParamInfo<DsdCase>& info) { return std::string(info.param.name); });

TEST(RecordGain, IsApplied) {
    qet::TempDir t;
    const std::string out = t / "quiet.dsf";
    const auto r = qet::runEngine(
        {"--record", "--record-device", "virtual:sine-1k", "--record-gain", "-6.0", "--record-duration", "0.5", out});
    ASSERT_EQ(r.rc, 0) << r.err;
    // The virtual sine records at -6 dB, and -6 dB of gain brings it to -12.
    expectTone(loadOrFail(out), -12.0);
}

// ---- Live effect lines.

TEST(LiveEffectLines, AreRead) {
    // An optional without a value means that the line leaves that setting alone, which is
    // different from setting it to 0 dB.
    struct Case {
        const char* line;
        std::optional<double> mic, backing, mon, width;
        bool denoise, reverb, eq;
        std::vector<std::string> refused;
    };
    // Width arrives in percent and is kept as a factor, so 105 becomes 1.05. A reverb of zeros
    // counts as off, and blanks, tabs and a carriage return around the fields do no harm.
    const std::vector<Case> cases = {
        {"fx mic=-20.0 backing=1.5 mon=-3.0", -20.0, 1.5, -3.0, {}, false, false, false, {}},
        {"fx denoise=0 width=105 reverb=0,0,0,0 mic=0.0 backing=0.0 mon=0.0",
         0.0,
         0.0,
         0.0,
         1.05,
         false,
         false,
         false,
         {}},
        {"fx denoise=2 width=100 reverb=100.0,50.0,0.0,0.0,50.0,50.0,25.0 mic=0.0 backing=0.0 mon=0.0 eq=1000,3,1q",
         0.0,
         0.0,
         0.0,
         1.0,
         true,
         true,
         true,
         {}},
        {"  fx\tmic=+2  \r", 2.0, {}, {}, {}, false, false, false, {}},
        {"fx", {}, {}, {}, {}, false, false, false, {}},
        // Out of range, no number, not finite, unknown: left as they were, and named.
        {"fx mic=41 backing=abc mon=nan width=-1 denoise=-1 volume=3 loud",
         {},
         {},
         {},
         {},
         false,
         false,
         false,
         {"mic=41", "backing=abc", "mon=nan", "width=-1", "denoise=-1", "volume=3", "loud"}},
        {"fxmic=3", {}, {}, {}, {}, false, false, false, {}},  // no fx line at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const qe::LiveEffects fx = qe::parseLiveEffects(c.line);
        // An empty optional equals only another empty one, so these comparisons also catch a value
        // set by a refused field.
        EXPECT_EQ(fx.micDb, c.mic);
        EXPECT_EQ(fx.backingDb, c.backing);
        EXPECT_EQ(fx.monitorDb, c.mon);
        EXPECT_EQ(fx.width, c.width);
        EXPECT_EQ(fx.denoise, c.denoise);
        EXPECT_EQ(fx.reverb, c.reverb);
        EXPECT_EQ(fx.eq, c.eq);
        // The refused fields are kept as they were written and in the order of the line.
        EXPECT_EQ(fx.refused, c.refused);
    }
    // The name must be followed by a separator: "fxmic=3" is some other line and is not reported
    // as a bad effect line.
    EXPECT_FALSE(qe::isLiveEffectsLine("fxmic=3"));
    EXPECT_TRUE(qe::isLiveEffectsLine("fx mic=3"));

    // The lines that came between two blocks add up; the latest value counts. A flood keeps a few refusals.
    qe::StopState state;
    // This line ends in a newline and the next does not; both forms are accepted.
    qe::handleControlLine("fx mic=-3.0 backing=0.0 mon=0.0\n", state);
    qe::handleControlLine("fx denoise=1 width=50 reverb=0,0,0,0 mic=-6.0 backing=0.0 mon=0.0", state);
    // A thousand bad lines follow the good ones. They must neither disturb the pending values nor
    // make the list of refusals grow with them.
    for (int i = 0; i < 1000; ++i) qe::handleControlLine("fx bogus=" + std::to_string(i), state);
    qe::LiveEffects got;
    // take() hands over what has gathered and empties it, so the second call below finds nothing
    // and returns false.
    ASSERT_TRUE(state.liveEffects.take(got));
    // The gains of the second line replace those of the first: -6 dB is the latest value, not the
    // sum of -3 and -6.
    EXPECT_EQ(got.micDb, -6.0);
    EXPECT_EQ(got.width, 0.5);
    EXPECT_TRUE(got.denoise);
    EXPECT_LE(got.refused.size(), 8u);
    EXPECT_FALSE(state.liveEffects.take(got));
    // Other control lines are no effect lines.
    qe::handleControlLine("stop-record", state);
    EXPECT_FALSE(state.liveEffects.take(got));
    EXPECT_TRUE(state.stopRecord.load());
}

// Runs the engine and hands it each line once its progress has reached the line's percentage: the line then
// takes effect at the block after that progress line, wherever the clock is.
qet::Run runWithLines(const std::vector<std::string>& args, std::vector<std::pair<double, std::string>> lines) {
    // The same state object is given to the engine and used by the callback, which is how a line
    // reaches the running recording.
    auto stop = std::make_shared<qe::StopState>();
    // Counts the lines already sent, so each goes out once and in the order given. One progress
    // report may release several of them, and the list must be sorted by percentage, since a line
    // waits for all those before it.
    size_t next = 0;
    return qet::runEngine(args, stop, [&](const std::string& text) {
        // Other output passes through here as well and is skipped; the prefix is 11 characters
        // long, which is where the number starts.
        if (text.rfind("[PROGRESS] ", 0) != 0) return;
        const double percent = std::stod(text.substr(11));
        while (next < lines.size() && percent >= lines[next].first) qe::handleControlLine(lines[next++].second, *stop);
    });
}

// Stands for "no tone expected" and is compared exactly, so the tables must use this constant and
// not another very low number.
constexpr double kSilent = -999.0;

// The tone level between two times of a take, in seconds.
double levelBetween(const inspect::Audio& a, int channel, double from, double to) {
    const auto& ch = a.ch.at(size_t(channel));
    // The end of the window is cut to the channel's length, so a take that is too short is never
    // read past its end.
    const size_t b = size_t(from * a.rate), e = std::min(ch.size(), size_t(to * a.rate));
    // An empty window returns the silent mark, which misses any tone level that a case may ask
    // for.
    if (b >= e) return kSilent;
    return inspect::measure(std::vector<double>(ch.begin() + long(b), ch.begin() + long(e)), a.rate, 1000.0).levelDb;
}

void expectLevel(double got, double want) {
    // Silence is a limit and not a value: whatever lies below -60 dB passes. A real level must be
    // met within 0.5 dB.
    if (want == kSilent)
        EXPECT_LT(got, -60.0);
    else
        EXPECT_NEAR(got, want, 0.5);
}

// One line sent in mid-take, with the levels expected before and after it.
struct LiveCase {
    const char* name;
    std::string device;  // "TONE_L": a file with the tone in the left channel only
    // The word "TONE" in this list is replaced by the path of a mono tone file, which exists only
    // once the test runs.
    std::vector<std::string> extra;
    std::string line;
    // One channel of one of the two files, so that a case can show that a setting changes the
    // monitor and leaves the recording alone.
    struct Check {
        bool monitor;  // the monitor's WAV, else the recording
        int channel;
        double before, after;
    };
    std::vector<Check> checks;
};

class LiveEffect : public ::testing::TestWithParam<LiveCase> {};

// A 2 s take; the line arrives at a quarter of it.
TEST_P(LiveEffect, ChangesTheTakeFromTheNextBlockOn) {
    const LiveCase& c = GetParam();
    qet::TempDir t;
    const std::string out = t / "live.dsf", mon = t / "mon.wav", tone = t / "tone.wav", left = t / "left.wav";
    // Both source files last 3 s, longer than the 2 s take, so a source never runs out while
    // levels are measured.
    qet::writeTone(tone, 3.0, {0.5});
    qet::writeTone(left, 3.0, {0.5, 0.0});
    std::vector<std::string> args{"--record",
                                  "--record-device",
                                  c.device == "TONE_L" ? "file:" + left : c.device,
                                  "--record-duration",
                                  "2",
                                  "--record-monitor",
                                  "--record-monitor-device",
                                  "wav:" + mon};
    // The extra options go in before the output path, which is added last.
    for (const std::string& e : c.extra) args.push_back(e == "TONE" ? tone : e);
    args.push_back(out);
    // A quarter of 2 s puts the line at 0.5 s.
    const auto r = runWithLines(args, {{25.0, c.line}});
    ASSERT_EQ(r.rc, 0) << r.err;
    // A line with good values must cause no complaint on standard error, even one that names
    // denoise or reverb as off.
    EXPECT_EQ(r.err, "");
    const inspect::Audio rec = loadOrFail(out), heard = loadOrFail(mon);
    for (const auto& k : c.checks) {
        const inspect::Audio& a = k.monitor ? heard : rec;
        SCOPED_TRACE(std::string(k.monitor ? "monitor" : "recording") + " channel " + std::to_string(k.channel));
        // The first window ends at 0.45 s, before the line arrives at 0.5 s. The second starts at
        // 0.75 s, which leaves a quarter of a second for the change to take hold, and stops just
        // short of the end.
        expectLevel(levelBetween(a, k.channel, 0.05, 0.45), k.before);
        expectLevel(levelBetween(a, k.channel, 0.75, 1.95), k.after);
    }
}

// Gains add to the tone's -6 dB: -20 gives -26. A monitor value replaces the one from the command
// line, so the monitor goes from -6 - 3 = -9 to -6 - 12 = -18 while the recording stays at -6.
// With width 0 the left channel's 0.5 is shared as 0.25 on both sides, which is -12 dB.
INSTANTIATE_TEST_SUITE_P(
    Engine, LiveEffect,
    ::testing::Values(LiveCase{"MicGain",
                               "virtual:sine-1k",
                               {},
                               "fx mic=-20.0 backing=0.0 mon=0.0",
                               {{false, 0, -6.0, -26.0}, {false, 1, -6.0, -26.0}, {true, 0, -6.0, -26.0}}},
                      LiveCase{"MonitorVolume",
                               "virtual:sine-1k",
                               {"--monitor-volume", "-3.0"},
                               "fx mic=0.0 backing=0.0 mon=-12.0",
                               {{true, 0, -9.0, -18.0}, {false, 0, -6.0, -6.0}}},
                      LiveCase{"BackingGain",
                               "virtual:silence",
                               {"--backing", "TONE", "--backing-into-record"},
                               "fx mic=0.0 backing=-20.0 mon=0.0",
                               {{false, 0, -6.0, -26.0}, {true, 1, -6.0, -26.0}}},
                      // Left only: width 0 folds it into the middle, width 2 spreads it out.
                      LiveCase{"WidthNone",
                               "TONE_L",
                               {},
                               "fx denoise=0 width=0 reverb=0,0,0,0 mic=0.0 backing=0.0 mon=0.0",
                               {{false, 0, -6.0, -12.0}, {false, 1, kSilent, -12.0}}},
                      LiveCase{"WidthWide",
                               "TONE_L",
                               {"--rec-fx", "--stereo-width", "0.5"},
                               "fx denoise=0 width=200 reverb=0,0,0,0 mic=-6.0 backing=0.0 mon=0.0",
                               // 0.5: 0.375 and 0.125; then at -6 dB (0.25 in) 0.375 and 0.125 again, opposite in phase
                               {{false, 0, -8.5, -8.5}, {false, 1, -18.1, -18.1}}}),
    [](const ::testing::TestParamInfo<LiveCase>& info) { return std::string(info.param.name); });

// Uses takes of 0.6 s with several lines each, so that repeated requests have a chance to repeat
// their notes.
TEST(LiveEffectNotes, WhatIsNotAppliedIsSaidOnceAndADsdTakeTakesNothing) {
    qet::TempDir t;
    const std::string full =
        "fx denoise=2 width=100 reverb=100.0,50.0,0.0,0.0,50.0,50.0,25.0 mic=0.0 backing=0.0 mon=0.0 eq=1000,3,1q";
    // The line at 20 % brings the note about denoise. The full line at 40 % asks for denoise again
    // and adds reverb and the equaliser, so only those two are noted; the same line at 60 % adds
    // nothing. The last line has only refused fields.
    auto r = runWithLines({"--record", "--record-device", "virtual:sine-1k", "--record-duration", "0.6", t / "a.dsf"},
                          {{20.0, "fx denoise=1 width=100 reverb=0,0,0,0 mic=0.0 backing=0.0 mon=0.0"},
                           {40.0, full},
                           {60.0, full},
                           {70.0, "fx mic=abc mic=99 bogus"}});
    ASSERT_EQ(r.rc, 0) << r.err;
    std::vector<std::string> notes, errors;
    for (const auto& l : r.outLines)
        if (l.find("live effect") != std::string::npos) notes.push_back(l);
    EXPECT_EQ(notes, std::vector<std::string>(
                         {"[engine] note: live effect lines: denoise is not applied by this engine (the gains and the "
                          "stereo width are)",
                          "[engine] note: live effect lines: reverb and the equaliser are not applied by this engine "
                          "(the gains and the stereo width are)"}));
    // "mic=99" is out of range too but gets no line of its own, as a refusal for the key mic has
    // already been reported.
    EXPECT_EQ(r.errLines,
              std::vector<std::string>(
                  {"[engine] live effect line: 'mic=abc' ignored (an unknown key, or a value out of range)",
                   "[engine] live effect line: 'bogus' ignored (an unknown key, or a value out of range)"}));
    // The accepted lines carry gains of 0 dB and a width of 100 %, and the refused mic values
    // change nothing, so the tone keeps its level.
    expectTone(loadOrFail(t / "a.dsf"), -6.0);

    r = runWithLines({"--record-dsd", "--record-device", "virtual:dsd-sine-1k", "--record-samplerate", "176400",
                      "--record-duration", "0.6", t / "d.dsf"},
                     {{20.0, "fx mic=-20.0 backing=0.0 mon=0.0"}, {50.0, "fx mic=-30.0 backing=0.0 mon=0.0"}});
    ASSERT_EQ(r.rc, 0) << r.err;
    // Two lines with different gains are sent, and the explanation must still appear only once.
    int dsdNotes = 0;
    for (const auto& l : r.outLines)
        dsdNotes += l.find("a direct DSD recording is a 1-bit pass-through") != std::string::npos;
    EXPECT_EQ(dsdNotes, 1) << r.out;
    // Neither the -20 dB nor the -30 dB line may touch the level of a direct DSD take.
    expectTone(loadOrFail(t / "d.dsf"), -6.0);
}

// Returns -1 while the file does not exist, so a caller can wait for its creation and its growth
// with one comparison.
off_t sizeOf(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_size : -1;
}

// Acts once the recording has written its first block (a DSF block is 4096 bytes per channel).
void afterStart(const std::string& path, std::function<void()> act) {
    // The DSF headers before the sample data take 28 + 52 + 12 = 92 bytes, so a larger file holds
    // audio. The wait ends after about 10 s (2000 steps of 5 ms) and the action then runs anyway,
    // so an engine that writes nothing is still told to stop.
    for (int i = 0; i < 2000 && sizeOf(path) <= 92; ++i) std::this_thread::sleep_for(5ms);
    // Lets the take grow well past its first block, as the tests measure a tone in it afterwards.
    std::this_thread::sleep_for(300ms);
    act();
}

// send is a plain function pointer, so the lambdas in the table must not capture anything.
struct StopCase {
    const char* name;
    void (*send)(qe::StopState&);
    int rc;
};

class RecordStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(RecordStop, FinishesAValidFile) {
    const StopCase& c = GetParam();
    qet::TempDir t;
    const std::string out = t / "stopped.dsf";
    auto stop = std::make_shared<qe::StopState>();
    // The engine occupies this thread until the recording ends, so the stop has to come from
    // another one. The command line sets no duration, which makes that stop the event under test.
    std::thread sender([&] { afterStart(out, [&] { c.send(*stop); }); });
    const auto r = qet::runEngine({"--record", "--record-device", "virtual:sine-1k", out}, stop);
    // Joined before any check: destroying a thread that is still joinable would end the whole test
    // program.
    sender.join();
    EXPECT_EQ(r.rc, c.rc) << r.err;
    EXPECT_TRUE(hasLine(r, "[engine] recording finalized: " + out)) << r.out;
    const inspect::Audio a = loadOrFail(out);
    // A fifth of the rate is 0.2 s, comfortably less than the pause that afterStart makes before
    // it acts.
    EXPECT_GT(a.dsdSamples, 2822400u / 5);
    // DSF packs eight one-bit samples into a byte, so a take has to end on a whole byte.
    EXPECT_EQ(a.dsdSamples % 8, 0u);
    expectTone(a, -6.0);
}

// All three ways leave a finished, readable file. Only the plain stop reports an error code, -61;
// the other two count as a normal end.
INSTANTIATE_TEST_SUITE_P(Engine, RecordStop,
                         ::testing::Values(StopCase{"StopRecord", [](qe::StopState& s) { s.stopRecord.store(true); },
                                                    0},
                                           StopCase{"Quit", [](qe::StopState& s) { s.quits.fetch_add(1); }, 0},
                                           StopCase{"Stop", [](qe::StopState& s) { s.stop.store(true); }, -61}),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST(RecordMonitor, KeepsMonitoringAfterTheFileIsFinishedUntilStop) {
    qet::TempDir t;
    const std::string out = t / "mon.dsf", mon = t / "mon.wav";
    auto stop = std::make_shared<qe::StopState>();
    // Sends two signals in order: the first finishes the file and leaves the monitor running, the
    // second, half a second later, ends the run. Sent the other way round there would be no
    // monitoring after the file to observe.
    std::thread sender([&] {
        afterStart(out, [&] { stop->stopRecord.store(true); });
        std::this_thread::sleep_for(500ms);
        stop->quits.fetch_add(1);
    });
    const auto r =
        qet::runEngine({"--record", "--record-device", "virtual:sine-1k", "--record-monitor", "--record-keep-monitor",
                        "--record-monitor-device", "wav:" + mon, "--monitor-volume", "-6.0", out},
                       stop);
    sender.join();
    EXPECT_EQ(r.rc, 0) << r.err;
    EXPECT_TRUE(hasLine(r, "[engine] recording finalized: " + out));
    EXPECT_TRUE(r.outHas("monitoring continues"));
    // The two files have different rates, so the comparison below is made in seconds. The monitor
    // should outlast the file by about 0.5 s, and asking for 0.3 leaves room for timing.
    const inspect::Audio rec = loadOrFail(out);
    const inspect::Audio heard = loadOrFail(mon);
    // The monitor went on after the file was finished.
    EXPECT_GT(double(heard.ch[0].size()) / heard.rate, double(rec.dsdSamples) / rec.dsdRate + 0.3);
    // The monitor volume of -6 dB lowers the tone from -6 to -12 in the monitor's file.
    expectTone(heard, -12.0);
}

TEST(DeviceTest, PlaysOneSecondOfOneKilohertz) {
    qet::TempDir t;
    const std::string wav = t / "test.wav";
    const auto r = qet::runEngine({"--monitor-test", "1000", "--record-monitor-device", "wav:" + wav});
    ASSERT_EQ(r.rc, 0) << r.err;
    const inspect::Audio a = loadOrFail(wav);
    // As many samples as the rate is exactly one second.
    EXPECT_EQ(a.ch.at(0).size(), size_t(a.rate));
    expectTone(a, -6.0);
}

// An ALSA configuration of the test's own whose default is a null device, in place of the machine's.
class NullAlsaDefault {
public:
    // Writes the configuration and then points ALSA at it through the environment. The variable
    // belongs to the whole process, so the object must exist before the listing or an engine run
    // looks at ALSA, and outlive them.
    NullAlsaDefault() {
        const std::string conf = dir_ / "asound.conf";
        std::ofstream(conf) << "pcm.!default { type null }\n";
        // The old value is copied at once, because the pointer from getenv may stop being valid
        // when setenv changes the variable.
        if (const char* old = std::getenv("ALSA_CONFIG_PATH")) old_ = old;
        ::setenv("ALSA_CONFIG_PATH", conf.c_str(), 1);
    }
    // Puts the environment back for the tests that follow. An empty old_ stands for a variable
    // that was not set, and it is then removed again.
    ~NullAlsaDefault() {
        if (old_.empty())
            ::unsetenv("ALSA_CONFIG_PATH");
        else
            ::setenv("ALSA_CONFIG_PATH", old_.c_str(), 1);
    }

private:
    // Members are destroyed after the destructor's body, so the variable has been restored before
    // the folder with the configuration goes.
    qet::TempDir dir_;
    std::string old_;
};

// The device texts of one section of the listing, as they stand after "] ".
std::vector<std::string> listed(const std::string& listing, const std::string& header) {
    std::vector<std::string> names, lines;
    qet::splitLines(listing, lines);
    // Each heading switches this on or off, so only entries below the wanted heading are
    // collected.
    bool in = false;
    for (const std::string& l : lines) {
        if (l.rfind("Available audio ", 0) == 0)
            in = l.find(header) != std::string::npos;
        else if (in && l.rfind("[", 0) == 0 && l.find("] ") != std::string::npos)
            names.push_back(l.substr(l.find("] ") + 2));
    }
    return names;
}

TEST(Capture, EveryListedNameOpensAsListed) {
    // Declared first, so that the listing and every device opened below see the same
    // configuration.
    NullAlsaDefault alsa;
    qet::TempDir t;
    const std::string listing = qe::deviceListText();
    const auto outputs = listed(listing, "OUTPUT"), inputs = listed(listing, "INPUT");
    // An empty list would let the loops below pass without testing anything, and outputs[0] needs
    // an element.
    ASSERT_FALSE(outputs.empty());
    ASSERT_FALSE(inputs.empty());
    EXPECT_EQ(outputs[0], "default (ALSA)");
    // The name is handed over exactly as listed, so an input that shows "  (EXCL=yes)" after its
    // name must open with that text still attached.
    for (const std::string& name : outputs) {
        if (name.rfind("hw:", 0) == 0) continue;  // the test's configuration has no cards
        const auto r = qet::runEngine({"--monitor-test", "40", "--record-monitor-device", name});
        EXPECT_EQ(r.rc, 0) << name << "\n" << r.err;
        // A monitored recording takes the same names.
        const auto m = qet::runEngine({"--record", "--record-device", "virtual:sine-1k", "--record-monitor",
                                       "--record-monitor-device", name, "--record-duration", "0.05", t / "m.dsf"});
        EXPECT_EQ(m.rc, 0) << name << "\n" << m.err;
    }
    for (const std::string& name : inputs) {
        if (name.rfind("hw:", 0) == 0) continue;
        // A device that delivers DSD has to be opened with "--record-dsd"; with "--record" it is
        // refused, as the test below shows.
        const bool dsd = name.rfind("virtual:dsd-", 0) == 0;
        const auto r = qet::runEngine(
            {dsd ? "--record-dsd" : "--record", "--record-device", name, "--record-duration", "0.05", t / "in.dsf"});
        EXPECT_EQ(r.rc, 0) << name << "\n" << r.err;
    }
}

TEST(Capture, Refusals) {
    qet::TempDir t;
    struct Case {
        std::vector<std::string> args;
        int rc;
        const char* needle;
    };
    // The code tells where the refusal came from: -2 for the command line, -10 for an input file,
    // -20 for the output file and -40 for a device. A new row should follow the same grouping.
    const std::vector<Case> cases = {
        {{"--record", "--record-device", "virtual:silence", "--record-exclusive", t / "a.dsf"},
         -40,
         "cannot capture exclusively"},
        {{"--record", "--record-device", "hw:CARD=NoSuchCard,DEV=0", t / "a.dsf"},
         -40,
         "cannot open the capture device"},
        {{"--record", "--record-device", "file:" + std::string(t / "missing.wav"), t / "a.dsf"},
         -10,
         "cannot open the capture file"},
        {{"--record", "--record-device", "virtual:sine-1k", t / "a.wav"}, -20, "must end in .dsf"},
        {{"--record", "--record-device", "virtual:sine-1k", t / "no/such/dir/a.dsf"}, -20, "cannot create"},
        {{"--record", "--record-device", "virtual:dsd-sine-1k", t / "a.dsf"}, -40, "delivers DSD"},
        {{"--record-dsd", "--record-device", "virtual:sine-1k", t / "a.dsf"}, -40, "delivers PCM"},
        {{"--record-dsd", "--dsd-mode", "planar", t / "a.dsf"}, -2, "--dsd-mode takes dop or native"},
        {{"--record", "--record-dsd-rate", "3000000", t / "a.dsf"}, -2, "no DSD rate"},
        {{"--record", "--record-channels", "9", t / "a.dsf"}, -2, "bad value for --record-channels"},
        {{"--record", "--record-channels", "1.5", t / "a.dsf"}, -2, "bad value for --record-channels"},
        {{"--record", "--record-duration", "-1", t / "a.dsf"}, -2, "bad value for --record-duration"},
        {{"--record-dsd", "--record-samplerate", "50000", t / "a.dsf"}, -2, "gives no DSD rate"},
        {{"--record-dsd", "--record-samplerate", "44100", t / "a.dsf"}, -2, "gives no DSD rate"},
        {{"--record", "--monitor-only"}, -2, "exactly one of"},
        {{"--record", "--record-bogus", t / "a.dsf"}, -2, "unknown option: --record-bogus"},
        {{"--monitor-test", "abc"}, -2, "--monitor-test takes"},
        {{"--monitor-test", "100", "--record-monitor-device", "hw:CARD=NoSuchCard,DEV=0"},
         -40,
         "cannot open the output device"},
    };
    for (const Case& c : cases) {
        // Each row must be refused with both the code and the text, since several rows share a
        // code.
        const auto r = qet::runEngine(c.args);
        EXPECT_EQ(r.rc, c.rc) << c.needle << "\n" << r.err;
        EXPECT_TRUE(r.errHas(c.needle)) << c.needle << "\n" << r.err;
    }
}

TEST(Capture, WhatItCannotHonourIsSaidOnceAndFallsBack) {
    qet::TempDir t;
    const std::string out = t / "a.dsf";
    const auto r = qet::runEngine({"--record", "--record-device", "virtual:sine-1k", "--record-monitor",
                                   "--record-monitor-device", "virtual:null", "--mon-backend", "asio", "--mon-driver",
                                   "X", "-pdfrp", "--taps", "64", "--record-duration", "0.2", out});
    // Options that cannot be honoured do not fail the run: it records as usual and says so in one
    // note.
    ASSERT_EQ(r.rc, 0) << r.err;
    EXPECT_TRUE(r.hasOutLine("[engine] note: accepted but not applied by this engine: --mon-backend 'asio' (not on "
                             "this system; monitoring goes through ALSA), --mon-driver (no ASIO backend), -pdfrp (no "
                             "PDF report of a recording), --taps"))
        << r.out;
    // The note belongs to standard output, and standard error must stay free of it.
    EXPECT_FALSE(r.errHas("note:")) << r.err;
    // A duration of 0.2 s is a fifth of 2,822,400, or 564,480 samples.
    EXPECT_EQ(loadOrFail(out).dsdSamples, 2822400u / 5);
}

#ifdef QARN_ENGINE_PROGRAM
// The program: "q" on standard input finishes the file (exit 0), SIGTERM finishes it too (status 195).
struct ProgramCase {
    const char* name;
    bool quit;  // else SIGTERM
    // An exit status keeps only the low eight bits, so the engine's -61 for a stop shows up as 256
    // - 61 = 195.
    int status;
};

class RecordProgram : public ::testing::TestWithParam<ProgramCase> {};

// Starts the real program as a child process with a pipe as its standard input, which tests the
// keyboard and signal handling that in-process runs do not go through.
TEST_P(RecordProgram, Ends) {
    const ProgramCase& c = GetParam();
    qet::TempDir t;
    const std::string out = t / "prog.dsf";
    int in[2];
    ASSERT_EQ(::pipe(in), 0);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // The read end becomes the child's standard input; the write end stays here to send the "q".
    posix_spawn_file_actions_adddup2(&fa, in[0], 0);
    // The child must not keep its own copy of the write end: while one is open, its standard input
    // would never reach an end.
    posix_spawn_file_actions_addclose(&fa, in[1]);
    // The child's ordinary output is thrown away; its standard error is left connected, so
    // messages still appear in the test log.
    const int devnull = ::open("/dev/null", O_WRONLY);
    posix_spawn_file_actions_adddup2(&fa, devnull, 1);
    std::vector<std::string> args{QARN_ENGINE_PROGRAM, "--record", "--record-device", "virtual:sine-1k", out};
    std::vector<char*> argv;
    // The pointers refer to the strings in args, so args must not change between here and the
    // spawn.
    for (auto& a : args) argv.push_back(a.data());
    // The argument list of a new process has to end with a null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, with 0 for success. It takes the path as it
    // stands and does not search PATH.
    ASSERT_EQ(posix_spawn(&pid, QARN_ENGINE_PROGRAM, &fa, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&fa);
    ::close(in[0]);
    ::close(devnull);
    // No second thread is needed here, since the engine runs in its own process and this one is
    // free to wait.
    afterStart(out, [&] {
        if (c.quit)
            ASSERT_EQ(::write(in[1], "q\n", 2), 2);
        else
            ::kill(pid, SIGTERM);
    });
    int status = 0;
    // Collects the child before the write end is closed, so the child never sees its input end
    // while it is still recording.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ::close(in[1]);
    // In the SIGTERM case this proves that the program handles the signal and exits by itself; a
    // process killed by the signal would not count as exited.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    // However the program ended, the file has to be complete and hold the clean tone.
    expectTone(loadOrFail(out), -6.0);
}

INSTANTIATE_TEST_SUITE_P(Engine, RecordProgram,
                         ::testing::Values(ProgramCase{"Quit", true, 0}, ProgramCase{"Term", false, 195}),
                         [](const ::testing::TestParamInfo<ProgramCase>& info) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });
#endif

}  // namespace
