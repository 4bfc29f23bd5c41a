// The fixed table of advanced engine options: the advanced page shows one row per entry, the
// record keeps the checked ones in its `advanced` map, and the command-line builder emits them in
// this table's order.
#pragma once

#include <span>

struct AdvancedOption {
    // The value a row takes. Whole numbers, decimals and free text are one value text alike; the
    // band list is split into one engine option per band.
    enum Kind : int { Switch = 0, WholeNumber = 1, Decimal = 2, FreeText = 3, BandList = 4 };
    // The group a row is shown in; advancedCategoryName gives its title.
    enum Category : int { RepairDenoise = 0, NoiseShaping = 1, StereoEq = 2, ReportMeasure = 3, OutputExtra = 4 };
    static constexpr int kCategoryCount = 5;

    const char* flag;  // engine option text, also the key in ConversionOptions::advanced
    Kind kind;
    const char* defaultText;  // initial text of the row's value field (often empty)
    Category category;
    const char* toolTip;  // shown unchanged, not translated
};

// The 46 rows, "--dehum" first and "--hrtf-load" last; constant for the life of the program.
std::span<const AdvancedOption> advancedOptionTable();

// Group title of a category (an AdvancedOption::Category), "?" for any other value. Not translated.
const char* advancedCategoryName(int category);
