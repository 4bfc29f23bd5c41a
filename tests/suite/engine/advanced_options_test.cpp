/*
 * Checks the advanced option table as a fixed contract: flag order and count, per-row rules,
 * category ranges, kinds, defaults, tooltips and category titles. The tests read what
 * advancedOptionTable() and advancedCategoryName() return and share no mutable state, so they can
 * run in any order. Order is checked against kFlags and categories by row position, while kinds,
 * defaults and tooltips are looked up by flag through find(). Adding, removing or moving a row
 * therefore means updating kFlags, the size check and the category boundaries together.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/advanced_options.h"

namespace {

// The order is a contract: the builder emits the rows in it and presets are read against it.
const std::vector<std::string> kFlags = {"--dehum",
                                         "--dehum-q",
                                         "--decrackle",
                                         "--decrackle-threshold",
                                         "--expand",
                                         "--expand-threshold",
                                         "--expand-ratio",
                                         "--expand-knee",
                                         "--expand-attack",
                                         "--expand-release",
                                         "--wiener",
                                         "--wiener-floor",
                                         "--wiener-frame",
                                         "--master",
                                         "--pitch-correct",
                                         "--pitch-correct-params",
                                         "--mp-ns",
                                         "--mp-poles",
                                         "--single-pole",
                                         "--no-ns",
                                         "--quantization-type",
                                         "--quantization-ratio",
                                         "--stereo",
                                         "--stereo-auto",
                                         "--stereo-width",
                                         "--stereo-crossfeed",
                                         "--eq-bass",
                                         "--eq-presence",
                                         "--eq-air",
                                         "--equalizer",
                                         "--measure",
                                         "--pdf-report",
                                         "--noise-profile",
                                         "--bit",
                                         "--float",
                                         "--sampling",
                                         "--lowpass",
                                         "--dxd-samplerate",
                                         "--dxd-max-precision",
                                         "--dxd-taps",
                                         "--dsre-mix",
                                         "--stop-lossy",
                                         "--music-type",
                                         "--mastering-preset",
                                         "--cover",
                                         "--hrtf-load"};

// Compares flag text rather than pointers and returns the first match, so a lookup is unambiguous
// only while flags stay unique, which RowsAreWellFormed checks. An unknown flag gives nullptr.
const AdvancedOption* find(const std::string& flag)
{
    for (const AdvancedOption& row : advancedOptionTable())
        if (flag == row.flag)
            return &row;
    return nullptr;
}

}  // namespace

TEST(AdvancedOptionTable, FlagsInOrder)
{
    const auto table = advancedOptionTable();
    // The count is asserted first, so a missing or extra row stops here with two numbers instead
    // of a dump of two long lists.
    ASSERT_EQ(table.size(), 46u);
    std::vector<std::string> flags;
    for (const AdvancedOption& row : table)
        flags.emplace_back(row.flag);
    EXPECT_EQ(flags, kFlags);
}

TEST(AdvancedOptionTable, RowsAreWellFormed)
{
    // Collects the flags met so far, to detect duplicates.
    std::set<std::string> seen;
    for (const AdvancedOption& row : advancedOptionTable()) {
        const std::string flag = row.flag;
        // rfind with start position 0 can match only at the very beginning, which makes this a
        // prefix test: "--bit" gives 0, "-bit" gives npos.
        EXPECT_EQ(flag.rfind("--", 0), 0u) << flag;
        // Flags must be plain ASCII. The cast matters where char is signed: a byte such as 0xE5
        // would be negative there and pass the comparison with 0x80.
        for (char c : flag)
            EXPECT_TRUE(static_cast<unsigned char>(c) < 0x80) << flag;
        // insert() returns false in second when the flag is already in the set.
        EXPECT_TRUE(seen.insert(flag).second) << "duplicate " << flag;
        EXPECT_GE(row.kind, 0);
        EXPECT_LE(row.kind, 4);
        // Holds in both directions: --equalizer must have kind 4, and no other row may have it.
        EXPECT_EQ(row.kind == 4, flag == "--equalizer") << flag;
        // Fatal checks, because the lines below build a std::string from toolTip, which a null
        // pointer does not allow.
        ASSERT_NE(row.defaultText, nullptr);
        ASSERT_NE(row.toolTip, nullptr);
        EXPECT_NE(std::string(row.toolTip), "") << flag;
        // Kind 0 rows carry no default text. The reverse does not hold: --bit has kind 1 and an
        // empty default too.
        if (row.kind == 0) {
            EXPECT_STREQ(row.defaultText, "") << flag;
        }
    }
}

TEST(AdvancedOptionTable, CategoriesGroupContiguousRuns)
{
    // Rows 1-16 repair, 17-22 noise shaping, 23-30 stereo and EQ, 31-33 report, 34-46 output.
    const int firstOfCategory[] = {0, 16, 22, 30, 33, 46};
    // Category c covers the half-open index range from firstOfCategory[c] to firstOfCategory[c +
    // 1]. Category 1, for example, is indexes 16 to 21, the rows numbered 17 to 22 above. The
    // final 46 closes category 4, whose last index is 45, so the table needs at least 46 rows
    // here.
    const auto table = advancedOptionTable();
    for (int category = 0; category < 5; ++category)
        for (int i = firstOfCategory[category]; i < firstOfCategory[category + 1]; ++i)
            EXPECT_EQ(table[i].category, category) << table[i].flag;
}

TEST(AdvancedOptionTable, KindsAndDefaults)
{
    struct Row {
        const char* flag;
        int kind;
        const char* defaultText;
    };
    // A sample with at least one row of each kind from 0 to 4. Each kind also appears with an
    // empty default, so --expand-threshold and --dehum-q differ in default although both have kind
    // 2.
    const Row rows[] = {
        {"--dehum", 0, ""},
        {"--dehum-q", 2, "10"},
        {"--decrackle-threshold", 2, "5"},
        {"--expand-threshold", 2, ""},
        {"--wiener-frame", 2, "32"},
        {"--pitch-correct-params", 3, "100,30,0,0,440"},
        {"--mp-poles", 1, ""},
        {"--quantization-type", 3, ""},
        {"--stereo-width", 2, "1.2"},
        {"--stereo-crossfeed", 2, "0.15"},
        {"--equalizer", 4, ""},
        {"--bit", 1, ""},
        {"--dsre-mix", 1, ""},
        {"--mastering-preset", 3, ""},
        {"--cover", 3, ""},
        {"--hrtf-load", 3, ""},
    };
    for (const Row& r : rows) {
        const AdvancedOption* row = find(r.flag);
        // Stops the test at a flag that is absent from the table, before row is dereferenced.
        ASSERT_NE(row, nullptr) << r.flag;
        EXPECT_EQ(row->kind, r.kind) << r.flag;
        EXPECT_STREQ(row->defaultText, r.defaultText) << r.flag;
    }
}

TEST(AdvancedOptionTable, ToolTipsVerbatim)
{
    // EXPECT_STREQ compares bytes up to the terminator, so spacing, punctuation and the encoding
    // of the non-ASCII characters all have to match.
    EXPECT_STREQ(find("--dehum")->toolTip, "去掉市电嗡声(50/60 Hz 及谐波)");
    EXPECT_STREQ(find("--stereo-auto")->toolTip, "自动加宽(隐含 --stereo)");
    EXPECT_STREQ(find("--equalizer")->toolTip,
                 "三段参数 EQ: 频率(Hz) 增益(dB) 带宽(Hz), 空格分隔; 多段用 ';' 分隔(每段一次 -eq)");
    EXPECT_STREQ(find("--bit")->toolTip, "解码位深(反向 PDM→PCM)");
    EXPECT_STREQ(find("--dxd-taps")->toolTip,
                 "DXD double-double 抽头数(默认 1024; 4097/8193 仅离线, 0.07×/0.04× 实时)");
    EXPECT_STREQ(find("--mastering-preset")->toolTip, "母带预设名: classical | pop | jazz …");
    EXPECT_STREQ(find("--hrtf-load")->toolTip, "HRTF 文件路径");
}

TEST(AdvancedCategoryName, Titles)
{
    // Besides the five valid categories, the values just outside the range, 5 and -1, must yield
    // "?" and not a null pointer or a neighbouring title.
    const std::pair<int, const char*> cases[] = {
        {0, "Repair / Denoise"},
        {1, "Noise Shaping"},
        {2, "Stereo & EQ"},
        {3, "Report & Measure"},
        {4, "Output (extra)"},
        {5, "?"},
        {-1, "?"},
    };
    for (const auto& [category, title] : cases)
        EXPECT_STREQ(advancedCategoryName(category), title) << category;
}
