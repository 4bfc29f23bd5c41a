// Stand-in until the preset store exists: a preset changes nothing, and each of its members is
// reported as not supported by this build, so the log says what happened.
#include "queue/preset_pending.h"

ConversionOptions presetFromJson(const QJsonObject& object, const ConversionOptions& base, int* unknownCount)
{
    if (unknownCount)
        *unknownCount = int(object.size());
    return base;
}
