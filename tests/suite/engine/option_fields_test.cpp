// The record half of the option-control table: one row per field, each found by its name.
#include "engine/option_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// A second row of one field would never be found by its name, and a row without a member would
// write nothing: presets would lose the field without a word.
TEST(OptionFields, EveryRowIsOneFieldFoundByItsName)
{
    std::set<std::string> names;
    for (const OptionFieldRow& row : optionFieldRows()) {
        ASSERT_NE(row.fieldName, nullptr);
        SCOPED_TRACE(row.fieldName);
        EXPECT_TRUE(names.insert(row.fieldName).second) << "a second row of the field";
        EXPECT_FALSE(std::holds_alternative<std::monostate>(row.field));
        EXPECT_EQ(optionField(row.fieldName), &row);
    }
    EXPECT_EQ(optionField("no_such_field"), nullptr);
    EXPECT_EQ(optionField(""), nullptr);
}

// The fields that only presets carry, and a few that presets must never carry (they name the job).
TEST(OptionFields, PresetsCarryTheProcessingNotTheJob)
{
    struct Case {
        const char* field;
        bool preset;
    };
    const Case cases[] = {
        {"eq_bands", true}, {"advanced", true},   {"abs_value", true},  {"abs_db_value", true},    {"taps", true},
        {"output", false},  {"outputDir", false}, {"outputExt", false}, {"namingTemplate", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const OptionFieldRow* row = optionField(c.field);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->preset, c.preset);
    }
}

}  // namespace
