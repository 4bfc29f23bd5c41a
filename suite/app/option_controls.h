// The window's option controls as one table: each row names a control (the window member), how
// it is bound to the options record, whether its state is kept in the settings file, and the
// record field and preset key it carries. collectOptions/applyOptions, saveSettings/loadSettings
// and the preset reader and writer loop over it; adding an option is one row plus its widget.
#pragma once

#include "engine/conversion_options.h"

#include <map>
#include <string>
#include <variant>
#include <vector>

class MainWindow;
class QWidget;

// How a control meets its record field.
enum class ControlKind {
    None,           // no control: a record field that only presets carry
    Check,          // check box or radio button: bool
    Spin,           // int
    DoubleSpin,     // double
    Line,           // line edit: the trimmed text
    ComboIndex,     // int: the current index (out of range: the row's fallback)
    ComboData,      // int: the current item's data; applied by data, unchanged when none matches
    ComboText,      // string: the current text; applied by exact text, unchanged when none matches
    ComboEditable,  // only kept in the settings (its text)
    Special,        // bound by code of its own in the binding (algoCombo, absSpin, absUnitCombo)
};

// The step of applyOptions that sets a control from a loaded record; None: applyOptions leaves it.
// The binding runs the steps in this order and, within one step, the rows in table order.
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

struct OptionControl {
    const char* name = nullptr;  // the member's name; its settings key is "ui/" + name
    QWidget* (*widget)(const MainWindow&) = nullptr;
    ControlKind kind = ControlKind::None;
    bool persisted = false;
    const char* fieldName = nullptr;  // the record field; also its preset key when `preset`
    OptionField field;
    bool preset = false;
    ApplyStep apply = ApplyStep::None;
    // collectOptions reads the control only while this holds (null: always).
    bool (*collectWhen)(const MainWindow&) = nullptr;
    int fallbackIndex = 0;  // ComboIndex: the index for a value outside the combo's items
};

// Every row, persisted ones in the settings file's order (87 of them), then the other controls,
// then the record fields that only presets carry.
const std::vector<OptionControl>& optionControls();

// The row of a record field; null when no row carries it.
const OptionControl* optionField(const std::string& fieldName);
