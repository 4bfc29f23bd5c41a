// The window's remembered state: the persisted rows of the option-control table, written to the
// per-user settings file under "ui/<name>" and read back once while the window is built. A row's
// widget is read and set by the row's kind, the one the binding goes by.
#include "app/mainwindow.h"
#include "app/option_controls.h"
#include "app/settings_file.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>

#include <algorithm>
#include <cstring>

namespace {

QString settingsKey(const OptionControl& row) { return QStringLiteral("ui/") + QLatin1String(row.name); }

// The persisted rows in the order they are read back: the file's order, except that absUnitCombo
// comes before absSpin, because the unit sets the box's range and a stored negative gain in dB
// would otherwise be clamped by the range of the plain factor.
std::vector<const OptionControl*> restoreOrder()
{
    std::vector<const OptionControl*> order;
    for (const OptionControl& row : optionControls())
        if (row.persisted)
            order.push_back(&row);
    auto named = [&order](const char* name) {
        return std::find_if(order.begin(), order.end(),
                            [name](const OptionControl* row) { return std::strcmp(row->name, name) == 0; });
    };
    const auto unit = named("absUnitCombo");
    const auto gain = named("absSpin");
    if (unit != order.end() && gain != order.end() && unit > gain)
        std::rotate(gain, unit, unit + 1);
    return order;
}

}  // namespace

QSettings* openSettingsFile()
{
    auto* settings =
        new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("QARN"), QStringLiteral("Corvelle"));
    // Written through a temporary file that replaces the old one: a crash or a full disk in the
    // middle of a write leaves the previous file in place.
    settings->setAtomicSyncRequired(true);
    return settings;
}

namespace {

// The kind a bare widget is stored as, for the widgets of the Special rows and callers without a
// row: a check box (no other button), a combo (editable or not), a spin box, a line edit.
ControlKind storedKindOf(QObject* widget)
{
    if (qobject_cast<QCheckBox*>(widget))
        return ControlKind::Check;
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->isEditable() ? ControlKind::ComboEditable : ControlKind::ComboIndex;
    if (qobject_cast<QSpinBox*>(widget))
        return ControlKind::Spin;
    if (qobject_cast<QDoubleSpinBox*>(widget))
        return ControlKind::DoubleSpin;
    if (qobject_cast<QLineEdit*>(widget))
        return ControlKind::Line;
    return ControlKind::None;
}

// The kind a row's widget is stored as: the row's own, as the binding reads it.
ControlKind storedKind(const OptionControl& row, QWidget* widget)
{
    return row.kind == ControlKind::Special ? storedKindOf(widget) : row.kind;
}

// A combo of every kind but the editable one is stored by its index.
QVariant storedValue(ControlKind kind, QObject* widget)
{
    switch (kind) {
    case ControlKind::Check: return static_cast<QAbstractButton*>(widget)->isChecked();
    case ControlKind::Spin: return static_cast<QSpinBox*>(widget)->value();
    case ControlKind::DoubleSpin: return static_cast<QDoubleSpinBox*>(widget)->value();
    case ControlKind::Line: return static_cast<QLineEdit*>(widget)->text();
    case ControlKind::ComboIndex:
    case ControlKind::ComboData:
    case ControlKind::ComboText: return static_cast<QComboBox*>(widget)->currentIndex();
    case ControlKind::ComboEditable: return static_cast<QComboBox*>(widget)->currentText();
    case ControlKind::None:
    case ControlKind::Special: break;
    }
    return {};
}

void restoreStoredValue(ControlKind kind, QObject* widget, const QVariant& value)
{
    if (!widget || !value.isValid())
        return;
    switch (kind) {
    case ControlKind::Check: static_cast<QAbstractButton*>(widget)->setChecked(value.toBool()); break;
    case ControlKind::Spin: static_cast<QSpinBox*>(widget)->setValue(value.toInt()); break;
    case ControlKind::DoubleSpin: static_cast<QDoubleSpinBox*>(widget)->setValue(value.toDouble()); break;
    case ControlKind::Line: static_cast<QLineEdit*>(widget)->setText(value.toString()); break;
    case ControlKind::ComboIndex:
    case ControlKind::ComboData:
    case ControlKind::ComboText: {
        auto* combo = static_cast<QComboBox*>(widget);
        const int index = value.toInt();
        if (index >= 0 && index < combo->count())
            combo->setCurrentIndex(index);
        break;
    }
    case ControlKind::ComboEditable: {
        auto* combo = static_cast<QComboBox*>(widget);
        const QString text = value.toString();
        const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            combo->setCurrentIndex(index);
        else
            combo->setEditText(text);
        break;
    }
    case ControlKind::None:
    case ControlKind::Special: break;
    }
}

}  // namespace

QVariant widgetValue(QObject* widget) { return storedValue(storedKindOf(widget), widget); }

void restoreWidgetValue(QObject* widget, const QVariant& value)
{
    restoreStoredValue(storedKindOf(widget), widget, value);
}

void MainWindow::saveSettings()
{
    std::unique_ptr<QSettings> settings(openSettingsFile());
    for (const OptionControl& row : optionControls()) {
        if (!row.persisted)
            continue;
        if (QWidget* widget = row.widget(*this))
            settings->setValue(settingsKey(row), storedValue(storedKind(row, widget), widget));
    }
    settings->sync();
}

void MainWindow::loadSettings()
{
    std::unique_ptr<QSettings> settings(openSettingsFile());
    for (const OptionControl* row : restoreOrder()) {
        QWidget* widget = row->widget(*this);
        const QString key = settingsKey(*row);
        if (widget && settings->contains(key))
            restoreStoredValue(storedKind(*row, widget), widget, settings->value(key));
    }
    decoderLibraryPath = decLibPath ? decLibPath->text() : QString();
}
