/*
 * Checks the engine's command line from two sides. The parser tests hand argument lists to the
 * local parse() helper, which adds a program name and returns the code, the error text and the
 * parsed arguments together. The help tests run the whole engine through qet::runEngine and
 * compare its captured output with the text functions it should be answering from. Each parser
 * test looks at the return code before it looks at values.
 */
#include "capture_io.h"
#include "options.h"
#include "query.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Keeps one parser call's result in one object, so that a failed check on rc can print the error
// text beside it.
struct Parsed {
    int rc;
    std::string error;
    qe::ParsedArgs args;
};

// Takes the arguments by value: argv holds pointers into those strings, and they stay alive until
// the parser has returned.
Parsed parse(std::vector<std::string> v) {
    // The program name fills argv[0], so the first tested argument stands at index 1 as on a real
    // command line.
    std::vector<const char*> argv{"QarnEngine"};
    for (const auto& s : v) argv.push_back(s.c_str());
    Parsed p;
    p.rc = qe::parseArgs(static_cast<int>(argv.size()), argv.data(), p.args, p.error);
    return p;
}

TEST(EngineOptions, ValuesMayBeEmptyOrBeginWithDash) {
    const Parsed p = parse(
        {"-i", "-in.wav", "--artist", "", "--title", "--not-an-option", "--absdb", "-3.5", "--track", "-1", "out.dsf"});
    // The ASSERT has to come first, because the lines below dereference last() without testing it.
    ASSERT_EQ(p.rc, 0) << p.error;
    EXPECT_EQ((*p.args.last("-i"))[0], "-in.wav");
    EXPECT_EQ((*p.args.last("--artist"))[0], "");
    EXPECT_EQ((*p.args.last("--title"))[0], "--not-an-option");
    EXPECT_EQ((*p.args.last("--absdb"))[0], "-3.5");
    ASSERT_EQ(p.args.positional.size(), 1u);
    EXPECT_EQ(p.args.positional[0], "out.dsf");
}

TEST(EngineOptions, VariableArities) {
    // "--surround" takes two to four values, and "--dsre" none or one. The closing "--dsre" leaves
    // "o.dsf" to the positionals, while the first one takes "0.35".
    const Parsed p = parse({"--dsre", "0.35", "--surround", "15", "80", "side", "-5", "--reverb", "1,2,3,4,5,6,7",
                            "--equalizer", "1000", "-3", "200", "--equalizer", "100", "2", "50", "--dsre", "o.dsf"});
    ASSERT_EQ(p.rc, 0) << p.error;
    auto dsre = p.args.all("--dsre");
    ASSERT_EQ(dsre.size(), 2u);
    EXPECT_EQ(dsre[0]->values, std::vector<std::string>{"0.35"});
    EXPECT_TRUE(dsre[1]->values.empty());
    // "-5" begins with a dash but still counts as the fourth value, since a number is not mistaken
    // for the next option.
    EXPECT_EQ(*p.args.last("--surround"), (std::vector<std::string>{"15", "80", "side", "-5"}));
    auto eq = p.args.all("--equalizer");
    ASSERT_EQ(eq.size(), 2u);
    EXPECT_EQ(eq[0]->values, (std::vector<std::string>{"1000", "-3", "200"}));
    EXPECT_EQ(p.args.positional, std::vector<std::string>{"o.dsf"});
    // Surround without the optional parts, followed by another option.
    const Parsed q = parse({"--surround", "15", "80", "--reverb", "x"});
    ASSERT_EQ(q.rc, 0) << q.error;
    EXPECT_EQ(*q.args.last("--surround"), (std::vector<std::string>{"15", "80"}));
}

TEST(EngineOptions, Errors) {
    struct Case {
        std::vector<std::string> args;
        const char* needle;
    };
    // The rows cover an unknown name, too few values, values of the wrong kind, and the in-process
    // options out of order. Each needle is only a part of the message.
    const std::vector<Case> cases = {
        {{"--no-such-option"}, "unknown option: --no-such-option"},
        {{"-i"}, "needs 1 value"},
        {{"--equalizer", "1000", "3"}, "needs 3 values"},
        {{"--oversampling", "lots"}, "bad value for --oversampling"},
        {{"--abs", "nan"}, "bad value for --abs"},
        {{"--surround", "a", "b"}, "bad value for --surround"},
        {{"--equalizer", "f", "1", "2"}, "bad value for --equalizer"},
        {{"-inproc-ctl", "1"}, "only valid after -inproc-host"},
        {{"-inproc-host", "extra"}, "unexpected argument after -inproc-host"},
    };
    for (const Case& c : cases) {
        const Parsed p = parse(c.args);
        // A bad command line gives -2 whatever the reason; the needle tells the rows apart.
        EXPECT_EQ(p.rc, -2) << c.needle;
        EXPECT_NE(p.error.find(c.needle), std::string::npos) << p.error;
    }
}

TEST(EngineOptions, HostBlockCloseTheLine) {
    // "-inproc-host" comes after the ordinary options, and the two control values follow it.
    const Parsed p = parse({"-i", "a.wav", "-inproc-host", "-inproc-ctl", "1234", "-inproc-ctl-fn", "5678"});
    ASSERT_EQ(p.rc, 0) << p.error;
    EXPECT_TRUE(p.args.inprocHost);
    EXPECT_EQ(p.args.ctlQueue, "1234");
    EXPECT_EQ(p.args.ctlFn, "5678");
    // As a value it is only a value.
    const Parsed q = parse({"--title", "-inproc-host"});
    ASSERT_EQ(q.rc, 0);
    EXPECT_FALSE(q.args.inprocHost);
}

// Help and the device listing are answers of their own: on standard output, exit code 0, whatever else the
// line holds, in-process as from the program.
TEST(EngineHelp, UsageAndDevicesAreAnswered) {
    const std::string usage = qe::usageText();
    // The rows mix the help flag with a missing input file and an incomplete recording command:
    // neither may turn the answer into an error.
    const struct {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"--help"}, usage},
        {{"-h"}, usage},
        {{"-i", "missing.wav", "--taps", "64", "--help", "o.dsf"}, usage},
        {{"--record", "-h"}, usage},
        {{"--list-devices"}, qe::deviceListText()},
    };
    for (const auto& c : cases) {
        const qet::Run r = qet::runEngine(c.args);
        EXPECT_EQ(r.rc, 0) << c.args[0];
        EXPECT_EQ(r.out, c.out) << c.args[0];
        EXPECT_EQ(r.err, "") << c.args[0];
    }
    // "-h" as a value is a value.
    const qet::Run titled = qet::runEngine({"-i", "missing.wav", "--title", "-h", "o.dsf"});
    // Here "-h" is the title, so the run goes on to the missing input file and fails there without
    // printing the usage.
    EXPECT_NE(titled.rc, 0);
    EXPECT_EQ(titled.out.find("Usage:"), std::string::npos);
}

TEST(EngineHelp, NamesEveryOptionAndTheVirtualDevices) {
    const std::string usage = qe::usageText();
    std::vector<std::string> lines;
    qet::splitLines(usage, lines);
    for (const qe::OptionSpec& o : qe::optionTable()) {
        int found = 0;
        for (const std::string& l : lines) {
            const std::string lead = std::string("  ") + o.name;
            // The character after the name must be a space or the end of the line. Without that
            // test the line for "--record-dsd" would also count for "--record".
            if (l.rfind(lead, 0) == 0 && (l.size() == lead.size() || l[lead.size()] == ' ')) {
                ++found;
                // Works in both directions: an ignored option has to say "no effect", and an
                // option that is used must not.
                EXPECT_EQ(l.find("no effect") != std::string::npos, o.use == qe::Use::Ignored) << l;
            }
        }
        // Zero means an option missing from the help, two or more a repeated entry.
        EXPECT_EQ(found, 1) << o.name;
    }
    for (const char* device : {qe::kVirtualSine, qe::kVirtualSilence, qe::kVirtualDsdSine, qe::kVirtualNull})
        EXPECT_NE(usage.find(std::string("\n  ") + device + " "), std::string::npos) << device;
    // An unknown option points to it.
    EXPECT_TRUE(qet::runEngine({"--no-such-option"}).errHas("unknown option: --no-such-option (--help lists"));
}

}  // namespace
