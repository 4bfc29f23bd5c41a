// The bounded form of the C-locale formatter (the string forms are covered with the suite's builders).
#include "c_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

TEST(CFormat, BoundedFormKeepsVsnprintfContract)
{
    char buf[8];
    EXPECT_EQ(formatC(buf, sizeof buf, "%s", "abcdefghij"), 10);
    EXPECT_STREQ(buf, "abcdefg");
    EXPECT_EQ(formatC(buf, sizeof buf, "%d", 42), 2);
    EXPECT_STREQ(buf, "42");
    EXPECT_EQ(formatC(nullptr, 0, "%u-%u", 10u, 200u), 6);
}

TEST(CFormat, LongTextsComeOutWhole)
{
    // Past the formatter's stack buffer the text is formatted a second time into the string.
    const std::string longText(1000, 'z');
    EXPECT_EQ(formatCLocale("<%s>", longText.c_str()), "<" + longText + ">");
    EXPECT_EQ(formatCLocale("%s", ""), "");
}

TEST(CFormat, DecimalPointWhateverTheLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // "German_Germany.1252" is the name the Windows C runtime knows the locale by.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "German_Germany.1252"))
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    char buf[32];
    formatC(buf, sizeof buf, "%.2f|%g", 0.35, 1.5);
    EXPECT_STREQ(buf, "0.35|1.5");
    EXPECT_EQ(formatCLocale("%.3f", 2.25), "2.250");
    std::setlocale(LC_ALL, saved.c_str());
}
