/*
 * Checks the command line parser and the statistics text of the console receiver against literal
 * expectations. Each parser case goes through the parse helper, which puts a program name in front
 * and hands parseCliArgs a C-style argv, so a row lists just the real arguments. The statistics
 * tests feed hand-made hashes to StatsThrottle and hand-filled snapshots to the formatting
 * functions, so no network or audio device takes part. The tests share no variables, but the
 * exact-text test switches the process-wide locale and has to put "C" back before it ends.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>
#include <vector>

#include "cli_options.h"
#include "stats_report.h"

using namespace farlink_cli;

namespace {
CliOptions parse(std::vector<std::string> args) {
    // Has to happen before the pointers are collected: inserting shifts the strings and may
    // reallocate the vector, which would leave earlier pointers dangling.
    args.insert(args.begin(), "FarlinkCli");
    std::vector<char*> argv;
    // The pointers refer into args, which lives until the call has returned. No null pointer is
    // appended, so the parser has to go by the count.
    for (auto& a : args) argv.push_back(a.data());
    return parseCliArgs(int(argv.size()), argv.data());
}
}  // namespace

TEST(CliOptions, Defaults) {
    CliOptions o = parse({});
    EXPECT_EQ(o.port, 7400u);
    EXPECT_EQ(o.sink, "null");
    EXPECT_EQ(o.bufferMs, 60u);
    EXPECT_EQ(o.bits, 0);
    EXPECT_EQ(o.seconds, 0u);
    EXPECT_EQ(o.statsSeconds, 1u);
    EXPECT_FALSE(o.help);
}

TEST(CliOptions, Table) {
    struct Case {
        std::vector<std::string> args;
        uint32_t port;
        std::string sink;
        uint32_t buffer;
        int bits;
        uint64_t seconds, stats;
        bool help;
        // Follows help in the row order, so a row ending in one bool sets help and a row ending in
        // two sets both. A row that leaves it out expects no error text.
        bool error = false;
    } cases[] = {
        {{"--port"}, 7400, "null", 60, 0, 0, 1, false},
        {{"--bits", "auto"}, 7400, "null", 60, 0, 0, 1, false},
        {{"--bits", "24"}, 7400, "null", 60, 24, 0, 1, false},
        {{"--backend", "asio", "--bits", "16"}, 7400, "null", 60, 16, 0, 1, false},
        // A value is consumed even when it looks like an option.
        {{"--sink", "--port", "9"}, 7400, "--port", 60, 0, 0, 1, false},
        {{"--sink", "device:virtual:/tmp/x?rates=48000", "--buffer-ms", "120"},
         7400,
         "device:virtual:/tmp/x?rates=48000",
         120,
         0,
         0,
         1,
         false},
        {{"--seconds", "5", "--stats", "0"}, 7400, "null", 60, 0, 5, 0, false},
        {{"--PORT", "9", "stray", "--port=9"}, 7400, "null", 60, 0, 0, 1, false},
        {{"--port", "9000", "-h", "--port", "1"}, 9000, "null", 60, 0, 0, 1, true},
        {{"--help=1", "--port", "8"}, 8, "null", 60, 0, 0, 1, false},
        {{"--help"}, 7400, "null", 60, 0, 0, 1, true},
        {{"--stats"}, 7400, "null", 60, 0, 0, 1, false},
        // Leading blanks are read past; a sign, a word or trailing characters are no number.
        {{"--port", " 5"}, 5, "null", 60, 0, 0, 1, false},
        {{"--port", "\t 7401"}, 7401, "null", 60, 0, 0, 1, false},
        {{"--port", "-1"}, 7400, "null", 60, 0, 0, 1, false, true},
        {{"--port", "+5"}, 7400, "null", 60, 0, 0, 1, false, true},
        {{"--port", "abc"}, 7400, "null", 60, 0, 0, 1, false, true},
        {{"--port", "7500x"}, 7400, "null", 60, 0, 0, 1, false, true},
        {{"--port", ""}, 7400, "null", 60, 0, 0, 1, false, true},
        {{"--buffer-ms", "-60"}, 7400, "null", 60, 0, 0, 1, false, true},
        {{"--bits", "sixteen"}, 7400, "null", 60, 0, 0, 1, false, true},
        {{"--seconds", "1.5"}, 7400, "null", 60, 0, 0, 1, false, true},
        {{"--stats", "-1"}, 7400, "null", 60, 0, 0, 1, false, true},
        // Parsing ends at the first bad value: a later --help is not reached.
        {{"--port", "x", "--help"}, 7400, "null", 60, 0, 0, 1, false, true},
    };
    for (const auto& c : cases) {
        std::string label;
        // Every row runs through the same assertions, so the joined arguments are what tells a
        // failing row from the others.
        for (const auto& a : c.args) label += a + " ";
        CliOptions o = parse(c.args);
        EXPECT_EQ(o.port, c.port) << label;
        EXPECT_EQ(o.sink, c.sink) << label;
        EXPECT_EQ(o.bufferMs, c.buffer) << label;
        EXPECT_EQ(o.bits, c.bits) << label;
        EXPECT_EQ(o.seconds, c.seconds) << label;
        EXPECT_EQ(o.statsSeconds, c.stats) << label;
        EXPECT_EQ(o.help, c.help) << label;
        // Compares just whether there is a message. The rows with a bad value also show that the
        // option keeps its default, such as port 7400 after "7500x".
        EXPECT_EQ(!o.error.empty(), c.error) << label << o.error;
    }
    EXPECT_EQ(parse({"--port", "-1"}).error, "FarlinkCli: --port 需要一个非负整数, 收到 \"-1\"\n");
}

TEST(CliOptions, HugeNumbersSaturate) {
    unsigned long v = 0;
    // A number with too many digits still counts as a number: the call succeeds and yields the
    // largest value, unlike malformed text, which is refused.
    ASSERT_TRUE(parseUnsigned("99999999999999999999999", &v));
    EXPECT_EQ(v, ~0ul);
    // unsigned long is 32 bits wide on Windows: its largest value is the one that still fits.
    const unsigned long most = std::numeric_limits<unsigned long>::max();
    ASSERT_TRUE(parseUnsigned(std::to_string(most).c_str(), &v));
    EXPECT_EQ(v, most);
    // A marker that is neither 0 nor the maximum shows that a refused text leaves the output
    // variable as it was.
    v = 7;
    EXPECT_FALSE(parseUnsigned("", &v));
    EXPECT_FALSE(parseUnsigned("  ", &v));
    EXPECT_EQ(v, 7ul);
}

TEST(StatsThrottle, QuietAfterTrafficStops) {
    StatsThrottle t;
    // Two changing intervals, then silence: print, print, notice, then every 30th interval.
    std::vector<int> stats, notices;
    uint64_t hashes[100];
    // Interval 0 has hash 10, interval 1 has 11, and all later ones stay at 11. The last change is
    // therefore at 1, and 2 is the first quiet interval.
    for (int i = 0; i < 100; ++i) hashes[i] = i < 2 ? uint64_t(i + 10) : 11;
    for (int i = 0; i < 100; ++i) {
        auto d = t.step(hashes[i]);
        if (d.stats) stats.push_back(i);
        if (d.notice) notices.push_back(i);
    }
    // The repeats count from the last print: 1 + 30 = 31, then 61 and 91. The next would be 121,
    // past the 100 intervals fed here.
    EXPECT_EQ(stats, (std::vector<int>{0, 1, 31, 61, 91}));
    EXPECT_EQ(notices, (std::vector<int>{2}));
    // A change prints at once and arms the notice again.
    EXPECT_TRUE(t.step(99).stats);
    auto d = t.step(99);
    EXPECT_TRUE(d.notice);
    EXPECT_FALSE(d.stats);
}

// A new throttle remembers the all-ones value as its last hash, not 0, so an idle first interval
// with hash 0 still counts as a change.
TEST(StatsThrottle, FirstIntervalAlwaysPrints) {
    StatsThrottle t;
    EXPECT_TRUE(t.step(0).stats);
    StatsThrottle u;
    EXPECT_FALSE(u.step(~uint64_t(0)).stats) << "the all-ones start value counts as seen";
}

TEST(StatsLines, ExactText) {
    StatsSnapshot s;
    // Each counter gets its own number, so two swapped fields would show in the text.
    s.in = 1;
    s.out = 2;
    s.lost = 3;
    s.bad = 4;
    s.underrun = 5;
    s.drop = 6;
    s.pkt = 7;
    s.wrong = 8;
    s.late = 9;
    s.xrun = 10;
    s.xrunKnown = true;
    s.dsdDrop = 11;
    s.dsdIns = 12;
    s.dsdSkip = 13;
    s.ppm = -12.34;
    // Where this locale is not installed, setlocale changes nothing and the same text is expected.
    std::setlocale(LC_ALL, "de_DE.UTF-8");  // a decimal comma must not leak into the lines
    EXPECT_EQ(statsLines(s), "[bridge] in=1 out=2 frames lost=3 bad=4 underrun=5 drop=6 pkt=7 wrong=8 late=9 xrun=10 "
                             "xrun_known=1 dsd_drop=11 dsd_ins=12 dsd_skip=13\n[bridge] clock ppm=-12.3\n");
    s.ppm = 0;
    EXPECT_NE(statsLines(s).find("clock ppm=+0.0\n"), std::string::npos);
    // The closing text leaves out pkt, dsd_skip and the clock line, and moves late and wrong to a
    // line of their own.
    EXPECT_EQ(finalLines(s),
              "[bridge] FINAL in=1 out=2 frames lost=3 bad=4 underrun=5 drop=6 xrun=10 xrun_known=1 dsd_drop=11 "
              "dsd_ins=12\n[bridge] 诊断 late=9 wrongStream=8\n");
    std::setlocale(LC_ALL, "C");
}

TEST(StatsLines, ChangeHashSeesEveryWatchedCounter) {
    StatsSnapshot base;
    uint64_t h0 = changeHash(base);
    auto changed = [&](auto set) {
        // Works on a fresh copy each time, so one call's change never hides or adds to the next.
        StatsSnapshot s = base;
        set(s);
        return changeHash(s) != h0;
    };
    EXPECT_TRUE(changed([](StatsSnapshot& s) { s.in = 1; }));
    EXPECT_TRUE(changed([](StatsSnapshot& s) { s.out = 1; }));
    EXPECT_TRUE(changed([](StatsSnapshot& s) { s.pkt = 1; }));
    EXPECT_TRUE(changed([](StatsSnapshot& s) { s.lost = 1; }));
    EXPECT_TRUE(changed([](StatsSnapshot& s) { s.underrun = 1; }));
    EXPECT_TRUE(changed([](StatsSnapshot& s) { s.xrun = 1; }));
    EXPECT_TRUE(changed([](StatsSnapshot& s) { s.dsdDrop = 1; }));
    EXPECT_TRUE(changed([](StatsSnapshot& s) { s.dsdIns = 1; }));
    EXPECT_TRUE(changed([](StatsSnapshot& s) { s.hasSender = true; }));
    // Counters outside the hash do not wake the statistics.
    EXPECT_FALSE(changed([](StatsSnapshot& s) { s.bad = 5; }));
    EXPECT_FALSE(changed([](StatsSnapshot& s) { s.dsdSkip = 5; }));
    // An untouched snapshot hashes to 0, which differs from the throttle's all-ones start, so the
    // very first interval prints even without traffic.
    EXPECT_EQ(changeHash(base), 0u);
}
