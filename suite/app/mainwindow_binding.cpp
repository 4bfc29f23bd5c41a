// Options record <-> widgets: collectOptions reads every widget that feeds an engine setting,
// applyOptions sets them from a loaded record, and the mastering-preset buttons set a few.
#include "app/mainwindow.h"
#include "app/option_controls.h"
#include "engine/advanced_options.h"
#include "preview/eq_bands.h"
#include "queue/queue_files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>

#include <cmath>

namespace {

using CO = ConversionOptions;

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }
// Passing the size keeps text behind an embedded NUL, which a plain C string conversion would
// drop.
QString qs(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Accepts null, so applyOptions can pass the check box of an advanced row without testing it
// first.
void setChecked(QAbstractButton* button, bool on)
{
    if (button)
        button->setChecked(on);
}

// The record field of a row, when it has one of that type.
template <typename T>
T* fieldOf(const OptionControl& row, CO& o)
{
    // The record's field is a variant of member pointers. get_if gives null when it holds another
    // type, and the row then has no field for T; otherwise it points to the member pointer, hence
    // the double dereference.
    auto* member = row.record ? std::get_if<T CO::*>(&row.record->field) : nullptr;
    return member ? &(o.**member) : nullptr;
}

template <typename T>
const T* fieldOf(const OptionControl& row, const CO& o)
{
    auto* member = row.record ? std::get_if<T CO::*>(&row.record->field) : nullptr;
    return member ? &(o.**member) : nullptr;
}

// T comes from the widget's value and must match the field's type exactly, since nothing is
// converted: an int from a spin box meant for a double field is dropped without a message.
template <typename T>
void store(const OptionControl& row, CO& o, const T& value)
{
    if (T* field = fieldOf<T>(row, o))
        *field = value;
}

// Copies one widget into its field. The casts below are unchecked, so row.kind must name the
// widget's real class. A row without a widget, or whose collectWhen says no, leaves the field at
// the default collectOptions started with.
void collectRow(const MainWindow& w, const OptionControl& row, CO& o)
{
    QWidget* widget = row.widget ? row.widget(w) : nullptr;
    if (!widget || (row.collectWhen && !row.collectWhen(w)))
        return;
    switch (row.kind) {
    case ControlKind::Check: store(row, o, static_cast<QAbstractButton*>(widget)->isChecked()); break;
    case ControlKind::Spin: store(row, o, static_cast<QSpinBox*>(widget)->value()); break;
    case ControlKind::DoubleSpin: store(row, o, static_cast<QDoubleSpinBox*>(widget)->value()); break;
    case ControlKind::Line: store(row, o, utf8(static_cast<QLineEdit*>(widget)->text().trimmed())); break;
    case ControlKind::ComboIndex: {
        const auto* combo = static_cast<QComboBox*>(widget);
        const int index = combo->currentIndex();
        // An empty combo, or one with nothing selected, reports -1; the row's fallback is stored
        // in its place.
        store(row, o, index >= 0 && index < combo->count() ? index : row.fallbackIndex);
        break;
    }
    // With nothing selected the data is an invalid QVariant, which toInt turns into 0.
    case ControlKind::ComboData: store(row, o, static_cast<QComboBox*>(widget)->currentData().toInt()); break;
    case ControlKind::ComboText: store(row, o, utf8(static_cast<QComboBox*>(widget)->currentText())); break;
    case ControlKind::None:
    case ControlKind::ComboEditable:
    case ControlKind::Special: break;
    }
}

// The reverse of collectRow, under the same rule for row.kind. It does not ask collectWhen, so a
// widget is set even when collecting would pass over it.
void applyRow(const MainWindow& w, const OptionControl& row, const CO& o)
{
    QWidget* widget = row.widget ? row.widget(w) : nullptr;
    if (!widget)
        return;
    switch (row.kind) {
    case ControlKind::Check:
        if (const bool* value = fieldOf<bool>(row, o))
            static_cast<QAbstractButton*>(widget)->setChecked(*value);
        break;
    case ControlKind::Spin:
        // The spin box clamps to its own range, so a record value outside it is not what
        // collectOptions reads back.
        if (const int* value = fieldOf<int>(row, o))
            static_cast<QSpinBox*>(widget)->setValue(*value);
        break;
    case ControlKind::DoubleSpin:
        if (const double* value = fieldOf<double>(row, o))
            static_cast<QDoubleSpinBox*>(widget)->setValue(*value);
        break;
    case ControlKind::Line:
        if (const std::string* value = fieldOf<std::string>(row, o))
            static_cast<QLineEdit*>(widget)->setText(qs(*value));
        break;
    case ControlKind::ComboIndex:
        if (const int* value = fieldOf<int>(row, o)) {
            auto* combo = static_cast<QComboBox*>(widget);
            // Bad indexes select the fallback: with 5 entries, 4 is taken as it is, while 5 and -1
            // give fallbackIndex.
            combo->setCurrentIndex(*value >= 0 && *value < combo->count() ? *value : row.fallbackIndex);
        }
        break;
    case ControlKind::ComboData:
        if (const int* value = fieldOf<int>(row, o)) {
            auto* combo = static_cast<QComboBox*>(widget);
            const int index = combo->findData(*value);
            // Unlike ComboIndex, a value that no entry carries leaves the current selection
            // standing.
            if (index >= 0)
                combo->setCurrentIndex(index);
        }
        break;
    case ControlKind::ComboText:
        if (const std::string* value = fieldOf<std::string>(row, o)) {
            auto* combo = static_cast<QComboBox*>(widget);
            const int index = combo->findText(qs(*value), Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0)
                combo->setCurrentIndex(index);
        }
        break;
    case ControlKind::None:
    case ControlKind::ComboEditable:
    case ControlKind::Special: break;
    }
}

// The algoCombo entries, by index.
const char* designName(int index) { return index == 1 ? "remez" : index == 2 ? "minphase" : "window"; }
// The inverse of designName. An unknown or empty name gives 0, the window design, just as
// designName answers "window" for an index of -1.
int designIndex(const std::string& name) { return name == "remez" ? 1 : name == "minphase" ? 2 : 0; }

}  // namespace

ConversionOptions MainWindow::collectOptions()
{
    ConversionOptions o{};
    o.log_file = utf8(engineLogFile);
    o.externalDecoder = utf8(decoderLibraryPath);
    // The table rows go first: the code below reads fields they fill, such as dxd and enable_eq,
    // and overrides some of them.
    for (const OptionControl& row : optionControls())
        collectRow(*this, row, o);
    // DXD output is PCM: nothing to compress.
    if (o.dxd)
        o.use_dst = false;
    o.algorithm = designName(algoCombo->currentIndex());
    // Only the field of the chosen unit is written. The other keeps its default, and applyOptions
    // picks the unit by whether abs_db_value is zero.
    if (absUnitCombo->currentIndex() != 0)
        o.abs_db_value = absSpin->value();
    else
        o.abs_value = absSpin->value();
    // This build offers no PDF report: only a per-track preset can turn it on.
    o.pdfreport = false;
    // An option is on by being in the map, so unchecked rows are left out rather than stored as
    // off. A checked row with no edit, or a blank one, stores "1".
    for (const auto& [flag, row] : advancedWidgets.asKeyValueRange()) {
        if (!row.check || !row.check->isChecked())
            continue;
        QString value = row.edit ? row.edit->text().trimmed() : QString();
        if (value.isEmpty())
            value = QStringLiteral("1");
        o.advanced[utf8(flag)] = utf8(value);
    }
    o.eq_bands.clear();
    // With the equaliser off the record carries no bands, even when the table has rows.
    if (o.enable_eq) {
        int invalid = 0;
        for (int row = 0; row < eqTable->rowCount(); ++row) {
            EqBandRow cells;
            // Bad rows are counted and reported once after the loop: 5 rows with 2 bad ones give 3
            // bands and a single log line.
            if (!eqBandAt(row, cells)) {
                ++invalid;
                continue;
            }
            o.eq_bands.push_back(EqBand{cells.freq, cells.gain, cells.width, cells.unit});
        }
        if (invalid > 0)
            appendLog(tr("均衡器: %1 行无效 (需中心频率>0) 已被跳过").arg(invalid));
    }
    o.trackIndex = 1;
    return o;
}

// Runs through the whole table for one step, so rows within a step follow table order, while the
// order of the steps is set by applyOptions. Rows without a record are never applied.
void MainWindow::applyOptionRows(const ConversionOptions& o, ApplyStep step)
{
    for (const OptionControl& row : optionControls())
        if (row.record && row.record->apply == step)
            applyRow(*this, row, o);
}

// Setting a widget can fire rules that change others, so the sequence of steps matters: a value
// has to come after whatever may overwrite it.
void MainWindow::applyOptions(const ConversionOptions& o)
{
    applyOptionRows(o, ApplyStep::Oversampling);
    const int fam = famCombo->findData(o.dsd_family);
    famCombo->setCurrentIndex(fam >= 0 ? fam : 0);
    applyOptionRows(o, ApplyStep::FilterLength);

    for (const AdvancedOption& option : advancedOptionTable()) {
        const QString flag = QString::fromLatin1(option.flag);
        // Options that have no row on the page are skipped.
        if (!advancedWidgets.contains(flag))
            continue;
        const AdvancedRowWidgets row = advancedWidgets.value(flag);
        const auto stored = o.advanced.find(option.flag);
        const bool on = stored != o.advanced.end();
        // A flag missing from the record clears its box but leaves the old text in the edit.
        setChecked(row.check, on);
        if (on && row.edit)
            row.edit->setText(qs(stored->second));
    }

    // Compressed output needs a dff file. With an output folder set, the format combo decides and
    // the file name stays untouched; otherwise the name's extension is replaced, unless it is
    // empty or already ends in .dff in either case.
    if (o.use_dst) {
        if (!outDirEdit->text().trimmed().isEmpty()) {
            fmtCombo->setCurrentText(QStringLiteral("dff"));
        } else {
            const QString out = outEdit->text().trimmed();
            if (!out.isEmpty() && !out.endsWith(QLatin1String(".dff"), Qt::CaseInsensitive))
                outEdit->setText(outputTextWithoutExtension(out) + QStringLiteral(".dff"));
        }
    }
    applyOptionRows(o, ApplyStep::Dst);
    algoCombo->setCurrentIndex(designIndex(o.algorithm));
    // The design rule has just parked or restored the taps; the record's own count wins.
    tapsSpin->setValue(o.taps);
    applyOptionRows(o, ApplyStep::FilterType);
    applyOptionRows(o, ApplyStep::Predistortion);
    // A record that names no window leaves the current choice alone.
    if (!o.window_type.empty())
        applyOptionRows(o, ApplyStep::WindowType);
    applyOptionRows(o, ApplyStep::DesignParameters);
    applyOptionRows(o, ApplyStep::Reports);
    applyOptionRows(o, ApplyStep::Denoise);
    applyOptionRows(o, ApplyStep::KeepHarmonics);
    keepHarmCheck->setEnabled(o.denoise_tier > 0);
    applyOptionRows(o, ApplyStep::Channels);
    applyOptionRows(o, ApplyStep::Tags);
    applyOptionRows(o, ApplyStep::ReportFlags);
    applyOptionRows(o, ApplyStep::StopGain);
    // Zero here means the other unit is in use: -100 selects index 1 and shows -100, while 0
    // selects index 0 and shows abs_value.
    if (o.abs_db_value != 0 || std::isnan(o.abs_db_value)) {
        absUnitCombo->setCurrentIndex(1);
        absSpin->setValue(o.abs_db_value);
    } else {
        absUnitCombo->setCurrentIndex(0);
        absSpin->setValue(o.abs_value);
    }
    // Each group's values first, then its switch.
    applyOptionRows(o, ApplyStep::HrtfValues);
    applyOptionRows(o, ApplyStep::HrtfSwitch);
    applyOptionRows(o, ApplyStep::SurroundValues);
    applyOptionRows(o, ApplyStep::SurroundSwitch);
    applyOptionRows(o, ApplyStep::Tone);
    applyOptionRows(o, ApplyStep::DsreValues);
    applyOptionRows(o, ApplyStep::DsreSwitch);
    applyOptionRows(o, ApplyStep::ReverbValues);
    applyOptionRows(o, ApplyStep::ReverbSwitch);
    setEqBands(o.eq_bands);
    applyOptionRows(o, ApplyStep::EqSwitch);
    // The panel rules and the curve come last, once every value, band and switch is in place.
    enableOptionPanels();
    applyForceChannelsRule();
    refreshEqCurve();
}

// oversamplingIndex is a position in osCombo, not a multiplier such as 64; osIndexForMultiplier
// finds the position for one. While a conversion runs nothing changes, and the status bar says so
// for 3 seconds.
void MainWindow::applyMasterPreset(int oversamplingIndex, int taps, bool highBandwidth, const QString& label)
{
    if (converting) {
        statusBar()->showMessage(tr("转换进行中, 不能修改参数"), 3000);
        return;
    }
    osCombo->setCurrentIndex(oversamplingIndex);
    tapsSpin->setValue(taps);
    highBwCheck->setChecked(highBandwidth);
    appendLog(tr("已加载母带预设: %1").arg(label));
}
