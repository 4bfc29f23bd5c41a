// The window's remembered state: the persisted rows of the option-control table, written to the
// per-user settings file under "ui/<name>" and read back once while the window is built.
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

QVariant widgetValue(QObject* widget)
{
    if (auto* check = qobject_cast<QCheckBox*>(widget))
        return check->isChecked();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->isEditable() ? QVariant(combo->currentText()) : QVariant(combo->currentIndex());
    if (auto* spin = qobject_cast<QSpinBox*>(widget))
        return spin->value();
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget))
        return spin->value();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    return {};
}

void restoreWidgetValue(QObject* widget, const QVariant& value)
{
    if (!widget || !value.isValid())
        return;
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        check->setChecked(value.toBool());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (!combo->isEditable()) {
            const int index = value.toInt();
            if (index >= 0 && index < combo->count())
                combo->setCurrentIndex(index);
        } else {
            const QString text = value.toString();
            const int index = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0)
                combo->setCurrentIndex(index);
            else
                combo->setEditText(text);
        }
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        spin->setValue(value.toInt());
    } else if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget)) {
        spin->setValue(value.toDouble());
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(value.toString());
    }
}

void MainWindow::saveSettings()
{
    std::unique_ptr<QSettings> settings(openSettingsFile());
    for (const OptionControl& row : optionControls()) {
        if (!row.persisted)
            continue;
        if (QWidget* widget = row.widget(*this))
            settings->setValue(settingsKey(row), widgetValue(widget));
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
            restoreWidgetValue(widget, settings->value(key));
    }
    decoderLibraryPath = decLibPath ? decLibPath->text() : QString();
}
