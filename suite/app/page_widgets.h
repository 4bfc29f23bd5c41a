// Small constructors the option pages share for their number fields.
#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>

inline QDoubleSpinBox* makeDoubleSpin(double minimum, double maximum, int decimals, double step, double value)
{
    auto* spin = new QDoubleSpinBox;
    spin->setRange(minimum, maximum);
    spin->setDecimals(decimals);
    spin->setSingleStep(step);
    // Set last because Qt clamps a value to the range in force at that moment.
    spin->setValue(value);
    return spin;
}

// Whole-number counterpart of makeDoubleSpin, without decimals. The range again precedes the
// value: a new QSpinBox covers 0 to 99, so -5 would become 0.
inline QSpinBox* makeSpin(int minimum, int maximum, int step, int value)
{
    auto* spin = new QSpinBox;
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    spin->setValue(value);
    return spin;
}
