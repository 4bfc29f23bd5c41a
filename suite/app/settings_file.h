// Corvelle's per-user settings file and the per-kind rules by which a widget's state is stored.
#pragma once

#include <QVariant>

class QObject;
class QSettings;

// The settings file (INI, user scope, "QARN" / "Corvelle"; QARN_SETTINGS_DIR moves its folder).
// The caller owns the object.
QSettings* openSettingsFile();

// A widget's state as stored: a check box's checked state, a combo's index (its text when it is
// editable), a spin box's value, a line edit's text; invalid for any other kind.
QVariant widgetValue(QObject* widget);
// The reverse of widgetValue; nothing for a missing widget or an invalid value. A combo index
// outside the items is ignored; an editable combo takes a text no item has into its edit field.
void restoreWidgetValue(QObject* widget, const QVariant& value);
