// The main window's equaliser band table: its rows, the band text and the curve's band list.
#include "app/mainwindow.h"
#include "preview/eq_bands.h"
#include "preview/eq_curve.h"
#include "preview/eq_unit_combo.h"
#include "queue/preset_format.h"

#include <QComboBox>
#include <QTableWidget>

#include <algorithm>
#include <set>

// Keeps the equaliser table and turns its rows into band text and into the bands of the curve. A
// row has three text cells and a unit box in column 3; eqUnitCombos lists those boxes in row
// order, so table and list must change together. The letter stored as item data in each unit box
// is what addEqBand matches and eqBandUnit reads back. Counting, text and curve all read rows
// through eqBandAt and skip those it rejects. Methods that change rows or units finish by
// refreshing the curve.
QComboBox* makeEqUnitCombo()
{
    auto* combo = new QComboBox;
    combo->addItem(QStringLiteral("Q"), QVariant::fromValue(QChar(QLatin1Char('q'))));
    combo->addItem(MainWindow::tr("Hz 带宽"), QVariant::fromValue(QChar(QLatin1Char('h'))));
    combo->addItem(MainWindow::tr("kHz 带宽"), QVariant::fromValue(QChar(QLatin1Char('k'))));
    combo->addItem(MainWindow::tr("倍频程"), QVariant::fromValue(QChar(QLatin1Char('o'))));
    combo->addItem(MainWindow::tr("斜率"), QVariant::fromValue(QChar(QLatin1Char('s'))));
    return combo;
}

namespace {

QString cellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

}  // namespace

void MainWindow::addEqBand(double freq, double gainDb, double width, char unit)
{
    if (!eqTable)
        return;
    // The limit is checked before anything is inserted, so a refused band leaves the table
    // unchanged.
    if (eqTable->rowCount() >= kMaxEqBands) {
        appendLog(tr("最多 %1 段 (引擎 DUDedeveduz 上限)").arg(kMaxEqBands));
        return;
    }
    // The old row count is the index of the new last row, and the unit box is appended to
    // eqUnitCombos at the same position.
    const int row = eqTable->rowCount();
    eqTable->insertRow(row);
    eqTable->setItem(row, 0, new QTableWidgetItem(eqFreqCellText(freq)));
    eqTable->setItem(row, 1, new QTableWidgetItem(eqGainCellText(gainDb)));
    eqTable->setItem(row, 2, new QTableWidgetItem(eqWidthCellText(width)));

    QComboBox* combo = makeEqUnitCombo();
    // An unknown unit letter falls back to the first entry, Q. For example, 'o' selects index 3
    // and 'x' leaves 0.
    int selected = 0;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toChar() == QLatin1Char(unit)) {
            selected = i;
            break;
        }
    }
    // Set before the signal is connected, so the initial choice does not refresh the curve while
    // the row is still incomplete.
    combo->setCurrentIndex(selected);
    QObject::connect(combo, &QComboBox::currentIndexChanged, this, [this](int) { onEqUnitChanged(); });
    // The table takes ownership of the box; eqUnitCombos only refers to it.
    eqTable->setCellWidget(row, 3, combo);
    eqUnitCombos.append(combo);
    refreshEqCurve();
}

void MainWindow::setEqBands(const std::vector<EqBand>& bands)
{
    // Works on a copy, since limitEqBands may change the vector and the caller's is const.
    // Limiting comes before clearing and adding.
    std::vector<EqBand> kept = bands;
    limitEqBands(kept);
    clearEqBands();
    for (const EqBand& band : kept)
        addEqBand(band.centerFreq, band.gainDB, band.bandwidth, band.bwType);
}

void MainWindow::limitEqBands(std::vector<EqBand>& bands)
{
    const QString line = limitPresetEqBands(bands);
    if (!line.isEmpty())
        appendLog(line, true);
}

void MainWindow::clearEqBands()
{
    if (!eqTable)
        return;
    // The table disposes of the unit boxes with their rows, so the list of pointers has to be
    // emptied before a unit is looked up again.
    eqTable->setRowCount(0);
    eqUnitCombos.clear();
    refreshEqCurve();
}

void MainWindow::removeSelectedEqBands()
{
    if (!eqTable)
        return;
    const QList<QTableWidgetItem*> selected = eqTable->selectedItems();
    // Holds each row once, however many of its cells are selected, and from highest to lowest.
    // With rows 1 and 3 selected, 3 goes first and 1 keeps its index; the other way round, old row
    // 3 would have become 2.
    std::set<int, std::greater<int>> rows;
    for (const QTableWidgetItem* item : selected)
        rows.insert(item->row());
    // Cell widgets carry no item; a selected row shows up through its range as well.
    for (const QTableWidgetSelectionRange& range : eqTable->selectedRanges())
        for (int r = range.topRow(); r <= range.bottomRow(); ++r)
            rows.insert(r);
    if (rows.empty())
        return;
    for (int row : rows) {
        eqTable->removeRow(row);
        // The same index is removed from the list, which keeps later units matched to their rows.
        if (row < eqUnitCombos.size())
            eqUnitCombos.removeAt(row);
    }
    refreshEqCurve();
}

void MainWindow::onEqUnitChanged() { refreshEqCurve(); }

char MainWindow::eqBandUnit(int row) const
{
    // A row without a unit box is read as 'q', the same default as in addEqBand.
    if (row < 0 || row >= eqUnitCombos.size() || !eqUnitCombos.at(row))
        return 'q';
    // A unit that is no Latin-1 character has no letter of its own: 'q' as when none is given.
    const char unit = eqUnitCombos.at(row)->currentData().toChar().toLatin1();
    return unit ? unit : 'q';
}

// The result in out may be used only when this returns true. A row outside the table, a missing
// cell or text that does not parse gives false.
bool MainWindow::eqBandAt(int row, EqBandRow& out) const
{
    if (!eqTable || row < 0 || row >= eqTable->rowCount())
        return false;
    if (!eqTable->item(row, 0) || !eqTable->item(row, 1) || !eqTable->item(row, 2))
        return false;
    return parseEqBandCells(cellText(eqTable, row, 0), cellText(eqTable, row, 1), cellText(eqTable, row, 2),
                            eqBandUnit(row), out);
}

int MainWindow::eqBandCount() const
{
    int count = 0;
    EqBandRow row;
    // The table pointer is tested in the loop condition, so a missing table counts as 0 bands.
    for (int i = 0; eqTable && i < eqTable->rowCount(); ++i)
        count += eqBandAt(i, row) ? 1 : 0;
    return count;
}

QString MainWindow::eqBandString() const
{
    QVector<EqBandRow> rows;
    EqBandRow row;
    for (int i = 0; eqTable && i < eqTable->rowCount(); ++i)
        if (eqBandAt(i, row))
            rows.append(row);
    return eqBandStringOf(rows);
}

void MainWindow::refreshEqCurve()
{
    if (!eqTable || !eqCurve)
        return;
    const int n = eqTable->rowCount();
    QVector<EqCurveBand> bands;
    EqBandRow row;
    // With a full table, index 0 gets kind 1, the last index gets kind 2 and the rest get 0. With
    // one row fewer, the last row is an ordinary band of kind 0.
    for (int i = 0; i < n; ++i) {
        if (!eqBandAt(i, row))
            continue;
        EqCurveBand band;
        band.freq = row.freq;
        band.gainDb = row.gain;
        // The curve works with Q alone, so the width is converted here from the row's unit, using
        // its frequency.
        band.q = eqBandQ(row.unit, row.width, row.freq);
        // The engine's slots: the first band is a low shelf, the tenth a high shelf.
        band.kind = i == 0 ? 1 : (i == kMaxEqBands - 1 && n == kMaxEqBands) ? 2 : 0;
        bands.append(band);
    }
    // Replaces the whole set, so a cleared table also empties the curve; update then schedules the
    // repaint.
    eqCurve->bands = bands;
    eqCurve->update();
}
