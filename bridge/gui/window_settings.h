// The receiver window's settings store ("FarlinkGui" in INI format).
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

class QComboBox;

// A fresh settings object for one load or save.
std::unique_ptr<QSettings> openSettings();
// A text value; the INI reader turns an unquoted value with commas into a list, joined again here.
QString settingText(const QVariant& value);
// The stored room name ("name").
QString storedRoomName();
// The entry of the device list that a stored device names: its data exactly, the same device under
// another prefix, or an entry whose text contains it; -1 when none does.
int findDeviceItem(const QComboBox* combo, const QString& saved);
