// The receiver window's settings store ("FarlinkGui" in INI format).
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

// A fresh settings object for one load or save.
std::unique_ptr<QSettings> openSettings();
// A text value; the INI reader turns an unquoted value with commas into a list, joined again here.
QString settingText(const QVariant& value);
// The stored room name ("name").
QString storedRoomName();
