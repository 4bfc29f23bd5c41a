// The engine's device listing ("list-devices") read into the monitor outputs and the capture
// devices, and the capture combo's display suffix taken off again.
#pragma once

#include <QString>
#include <QStringList>

struct DeviceListing {
    QStringList outputs;          // device texts of the output section, in reply order
    QStringList inputsShared;     // every input device: name + display suffix
    QStringList inputsExclusive;  // bare names of the inputs flagged "yes"
    int inputDeviceLines = 0;
};

DeviceListing parseDeviceReply(const QString& reply);

// `text` without a trailing "⟨…⟩" suffix, trimmed: the device name the engine is given.
QString stripDeviceMarker(const QString& text);

// The entry of `entries` that names the device `text` names, display suffixes aside: an exact match first, else
// the first entry whose name without its suffix is the same. `text` itself when no entry names that device.
QString sameDeviceEntry(const QStringList& entries, const QString& text);
