// A preset as a JSON object: the record fields that the record half of the option table marks as
// preset fields, each under its own name.
#pragma once

#include "engine/conversion_options.h"

#include <QJsonObject>

// The preset members of a record, all of them.
QJsonObject presetToJson(const ConversionOptions& options);
// `base` (a default record when null) with what the object holds; *unknownCount receives the
// number of top-level members no field has.
ConversionOptions presetFromJson(const QJsonObject& object, unsigned* unknownCount, const ConversionOptions* base);
// Cuts a preset's bands to what the engine takes; the line to log about it, empty when none was cut.
QString limitPresetEqBands(std::vector<EqBand>& bands);
