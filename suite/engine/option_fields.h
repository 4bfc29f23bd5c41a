// The record half of the window's option-control table: each row names a ConversionOptions field,
// whether presets carry it (under the field's name), and the step of applyOptions that sets it.
// The preset reader and writer loop over it; the window's controls name their row by its field
// (app/option_controls.h).
#pragma once

#include "engine/conversion_options.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

// The step of applyOptions that sets a control from a loaded record; None: applyOptions leaves it.
// The binding runs the steps in this order and, within one step, the controls in their table's order.
enum class ApplyStep {
    None,
    Oversampling,
    FilterLength,
    Dst,
    FilterType,
    Predistortion,
    WindowType,
    DesignParameters,
    Reports,
    Denoise,
    KeepHarmonics,
    Channels,
    Tags,
    ReportFlags,
    StopGain,
    HrtfValues,
    HrtfSwitch,
    SurroundValues,
    SurroundSwitch,
    Tone,
    DsreValues,
    DsreSwitch,
    ReverbValues,
    ReverbSwitch,
    EqSwitch,
};

using OptionField =
    std::variant<std::monostate, bool ConversionOptions::*, int ConversionOptions::*, double ConversionOptions::*,
                 std::string ConversionOptions::*, std::vector<EqBand> ConversionOptions::*,
                 std::map<std::string, std::string> ConversionOptions::*>;

struct OptionFieldRow {
    const char* fieldName = nullptr;  // the record field; also its preset key when `preset`
    OptionField field;
    bool preset = false;
    ApplyStep apply = ApplyStep::None;
};

// Every field that a control or a preset carries: the controls' fields in their table's order,
// then the fields that only presets carry.
const std::vector<OptionFieldRow>& optionFieldRows();

// The row of a record field; null when no row carries it.
const OptionFieldRow* optionField(const std::string& fieldName);
