// The output device list: the output layer's read-only probe, parsed into entries.
#pragma once

#include "rx_rules.h"

#include <QList>
#include <QString>

struct DeviceProbe {
    bool answered = false;  // false: the probe failed or returned nothing
    QString mode;           // the probe's option ("-list" or "-list-asio")
    QList<DeviceItem> items;
};

// The output devices, or with `asio` the ASIO drivers, as the player probe lists them.
DeviceProbe probeOutputDevices(bool asio);
