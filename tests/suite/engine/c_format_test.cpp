/*
 * Compares the number and printf-style formatters with snprintf output produced under the "C"
 * numeric locale. reference() switches the locale, formats and restores it, so the expected texts
 * keep a '.' decimal point whatever locale is active. Integers and mixed format strings are
 * checked against literal texts instead.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <locale.h>
#include <string>

#include "c_format.h"

namespace {

// snprintf in the "C" locale is the reference text, also when the process runs in another locale.
std::string reference(const char* format, double value)
{
    // The longest text here is "%f" of -1.7976931348623157e308: a sign, 309 digits, a point and 6
    // decimals, 317 characters plus the terminator.
    char buf[512];
#ifdef _WIN32
    // mingw's printf drops the sign of a NaN; glibc's, whose texts the formatter gives, keeps it.
    if (std::isnan(value))
        return std::signbit(value) ? "-nan" : "nan";
    // No uselocale: the process's numeric locale is switched for the call (the tests run on one thread).
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // The old name was copied to a std::string first, because a later setlocale call may overwrite
    // the string it returned.
    std::setlocale(LC_NUMERIC, "C");
    std::snprintf(buf, sizeof buf, format, value);
    std::setlocale(LC_NUMERIC, previous.c_str());
#else
    // Created once and reused by later calls; uselocale then affects only the calling thread.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const locale_t previous = uselocale(c);
    std::snprintf(buf, sizeof buf, format, value);
    uselocale(previous);
#endif
    return buf;
}

// Picked for rounding, sign and exponent edges: 0.35 is stored slightly low, so "%.1f" gives 0.3,
// and 9.9999996 carries over to 10 under "%g".
const double kValues[] = {0.0,
                          -0.0,
                          0.35,
                          -12,
                          1.0 / 3,
                          0.25,
                          0.35,
                          0.05,
                          2.675,
                          -2.25,
                          0.707,
                          1e-5,
                          1e-7,
                          123456.5,
                          1234567,
                          9.9999996,
                          999999.5,
                          1e300,
                          -1.7976931348623157e308,
                          std::numeric_limits<double>::denorm_min(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN(),
                          -std::numeric_limits<double>::quiet_NaN()};

}  // namespace

TEST(CFormat, NumbersMatchTheCLocalePrintfTexts)
{
    // Comparing texts lets NaN be checked, although it never equals itself.
    for (double v : kValues) {
        EXPECT_EQ(formatReal(v), reference("%f", v)) << v;
        EXPECT_EQ(formatGeneral(v), reference("%g", v)) << v;
        EXPECT_EQ(formatFixed(v, 0), reference("%.0f", v)) << v;
        EXPECT_EQ(formatFixed(v, 1), reference("%.1f", v)) << v;
    }
}

TEST(CFormat, Integers)
{
    // The minimum is written as a subtraction because 2147483648 does not fit in an int before the
    // minus applies.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {-3, "-3"}, {15, "15"}, {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatInt(value), text);
}

TEST(CFormat, PrintfStyle)
{
    EXPECT_EQ(formatCLocale("%d|%s|%.3f|%g", 42, "文本", 0.5, 1e-5), "42|文本|0.500|1e-05");
    EXPECT_EQ(formatCLocale("%s", ""), "");
    // A long argument must come back in full, not cut at some buffer size.
    EXPECT_EQ(formatCLocale("%s", std::string(5000, 'y').c_str()).size(), 5000u);
}
