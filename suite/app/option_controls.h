// The widget half of the window's option-control table: each row names a control (the window
// member), how it is bound to the options record, whether its state is kept in the settings file,
// and the record field it carries, whose preset key and apply step are the record half's
// (engine/option_fields.h). collectOptions/applyOptions and saveSettings/loadSettings loop over
// it; adding an option is one row here, one there, plus its widget.
#pragma once

#include "engine/option_fields.h"

#include <vector>

class MainWindow;
class QWidget;

// How a control meets its record field.
enum class ControlKind {
    None,           // no kind the settings can store (a widget of any other type)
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

struct OptionControl {
    const char* name = nullptr;  // the member's name; its settings key is "ui/" + name
    QWidget* (*widget)(const MainWindow&) = nullptr;
    ControlKind kind = ControlKind::None;
    bool persisted = false;
    const OptionFieldRow* record = nullptr;  // the record field it carries; null: none
    // collectOptions reads the control only while this holds (null: always).
    bool (*collectWhen)(const MainWindow&) = nullptr;
    int fallbackIndex = 0;  // ComboIndex: the index for a value outside the combo's items
};

// Every row, persisted ones in the settings file's order (87 of them), then the other controls.
const std::vector<OptionControl>& optionControls();
