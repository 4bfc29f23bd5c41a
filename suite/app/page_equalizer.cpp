// Option page: equaliser bands and curve.
#include "app/mainwindow.h"
#include "preview/eq_curve.h"
#include "preview/eq_unit_combo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

// Each column as wide as its title (the unit column as its widest choice), and the table at least
// as wide as all of them: no column hides behind a horizontal scroll bar, no text is cut.
void fitEqTableColumns(QTableWidget* table)
{
    // The size hints below come from the header titles, so the labels must be set before this
    // runs.
    QHeaderView* header = table->horizontalHeader();
    // The table has no rows yet, so there is no real unit combo to measure. This one is built only
    // for its size hint and, having no parent, is freed by the unique_ptr.
    const std::unique_ptr<QComboBox> unitProbe(makeEqUnitCombo());
    int columns = 0;
    for (int column = 0; column < table->columnCount(); ++column) {
        int wanted = header->sectionSizeHint(column);
        // Column 3 holds the units; its cell widget can be wider than its title.
        if (column == 3)
            wanted = std::max(wanted, unitProbe->sizeHint().width());
        header->resizeSection(column, wanted);
        columns += wanted;
    }
    // Room for the vertical scroll bar is reserved even while it is hidden, so its appearance does
    // not squeeze the columns. Columns adding up to 300, a 16-pixel bar and a 1-pixel frame give a
    // minimum of 300 + 16 + 2 = 318.
    const int scrollBar = table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    table->setMinimumWidth(columns + scrollBar + 2 * table->frameWidth());
}

}  // namespace

// Puts the enable box above a panel that holds the band table on the left and the curve on the
// right. Everything but the box sits in eqPanel, so enabling or disabling that one widget covers
// the whole editor.
QWidget* MainWindow::buildEqualizerPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    eqCheck = new QCheckBox(tr("启用均衡器 (EQ)"));
    eqCheck->setToolTip(QStringLiteral("--eq 'freq,gain,bw{q|h|k|o|s}'"));
    v->addWidget(eqCheck);

    eqPanel = new QWidget;
    auto* panelLayout = new QVBoxLayout(eqPanel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal);
    panelLayout->addWidget(splitter, 1);

    auto* left = new QWidget;
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    eqAddBtn = new QPushButton(tr("添加频段"));
    eqRemoveBtn = new QPushButton(tr("移除选中"));
    // A new table has no rows to select. Because the button is disabled in its own right, enabling
    // the panel does not enable it.
    eqRemoveBtn->setEnabled(false);
    eqClearBtn = new QPushButton(tr("清空"));
    buttons->addWidget(eqAddBtn);
    buttons->addWidget(eqRemoveBtn);
    buttons->addWidget(eqClearBtn);
    buttons->addStretch(1);
    leftLayout->addLayout(buttons);
    eqTable = new QTableWidget(0, 4);
    eqTable->setHorizontalHeaderLabels({tr("中心频率 (Hz)"), tr("增益 (dB)"), tr("带宽"), tr("单位")});
    eqTable->horizontalHeader()->setStretchLastSection(true);
    eqTable->verticalHeader()->hide();
    fitEqTableColumns(eqTable);
    eqTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    eqTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    eqTable->setMinimumHeight(140);
    leftLayout->addWidget(eqTable, 1);

    auto* right = new QWidget;
    auto* rightLayout = new QVBoxLayout(right);
    eqCurve = new EqCurveWidget;
    rightLayout->addWidget(eqCurve, 1);
    eqNoteLabel = new QLabel(tr("预览按 44.1 kHz 估算 — 引擎槽位: 首段低架, 满 10 段时末段高架"));
    eqNoteLabel->setWordWrap(true);
    eqNoteLabel->setStyleSheet(QStringLiteral("color: palette(mid); font-size: 10px;"));
    rightLayout->addWidget(eqNoteLabel);

    splitter->addWidget(left);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    // Without this a drag could fold a side to nothing despite the minimum width set for the
    // table.
    splitter->setChildrenCollapsible(false);

    // Matches the unticked box above; the two must start out in agreement.
    eqPanel->setEnabled(false);
    v->addWidget(eqPanel, 1);
    return page;
}
