/*
 * Checks that log lines are cut to a fixed length without damage, reach the callback, show control
 * bytes harmlessly and format numbers alike in every locale.
 */
#include "log.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace qarn_bridge_rx;

TEST(Log, LongLinesKeepTheirLineFeedAndWholeCharacters) {
    // 3-byte characters after one ASCII byte never line up with the 510-byte cut.
    std::string text = "x";
    for (int i = 0; i < 300; ++i) text += "音";
    const std::string line = formatLogLine("%s\n", text.c_str());
    ASSERT_LE(line.size(), kMaxLogChars);
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\n');
    // The 2 stands for the leading x and the line feed; what remains must be whole 3-byte
    // characters.
    EXPECT_EQ((line.size() - 2) % 3, 0u) << "cut inside a character";
    EXPECT_EQ(line.substr(0, 4), "x音");

    const std::string noLf = formatLogLine("%s", std::string(600, 'a').c_str());
    EXPECT_EQ(noLf.size(), kMaxLogChars);
    EXPECT_EQ(formatLogLine("[bridge] %u\n", 5u), "[bridge] 5\n");
}

TEST(Log, CallbackGetsTheLine) {
    std::string got;
    logf([&](const std::string& l) { got += l; }, "[bridge] a=%d\n", 3);
    EXPECT_EQ(got, "[bridge] a=3\n");
}

TEST(Log, ControlBytesShownAsQuestionMarks) {
    // The length 13 is ten single bytes plus the three of the last character; "[31m" is ordinary
    // text and stays.
    EXPECT_EQ(printable(std::string("a\nb\r\x1b[31m\x7f"
                                    "音",
                                    13)),
              "a?b??[31m?音");
}

TEST(Log, NumbersIgnoreTheProcessLocale) {
    // Copied into a string because later setlocale calls may overwrite the returned buffer.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // "German_Germany.1252" is the name the Windows C runtime knows the locale by.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "German_Germany.1252"))
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    EXPECT_EQ(formatLogLine("%.3f %+.1f", 0.35, 2.0), "0.350 +2.0");
    // The locale belongs to the whole process, so later tests would inherit the decimal comma.
    std::setlocale(LC_ALL, saved.c_str());
}
