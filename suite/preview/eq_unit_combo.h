// The unit chooser of one equaliser band row.
#pragma once

class QComboBox;

// A new combo with the five width units ("Q", Hz, kHz, octaves, slope), "Q" current.
QComboBox* makeEqUnitCombo();
