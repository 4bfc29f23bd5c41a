// The fixed table of advanced engine options: the advanced page shows one row per entry, the
// record keeps the checked ones in its `advanced` map, and the command-line builder emits them in
// this table's order.
#pragma once

#include <span>

struct AdvancedOption {
    const char* flag;         // engine option text, also the key in ConversionOptions::advanced
    int kind;                 // 0 switch, 1 whole number, 2 decimal, 3 free text, 4 equaliser band list
    const char* defaultText;  // initial text of the row's value field (often empty)
    int category;             // 0..4, see advancedCategoryName
    const char* toolTip;      // shown unchanged, not translated
};

// The 46 rows, "--dehum" first and "--hrtf-load" last; constant for the life of the program.
std::span<const AdvancedOption> advancedOptionTable();

// Group title of a category, "?" for an unknown one. Not translated.
const char* advancedCategoryName(int category);
