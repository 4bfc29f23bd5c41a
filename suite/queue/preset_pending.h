// Reading a preset file's object onto a record belongs to the preset store, which is not built
// yet; preset_pending.cpp holds a stand-in that the store replaces (and deletes with this header).
#pragma once

#include "engine/conversion_options.h"

#include <QJsonObject>

// `base` with the object's known members applied; *unknownCount (when given) receives the number
// of members the record has no field for.
ConversionOptions presetFromJson(const QJsonObject& object, const ConversionOptions& base, int* unknownCount);
