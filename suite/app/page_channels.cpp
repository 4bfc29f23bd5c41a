// Option page: channels.
#include "app/mainwindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

// Builds a single column of channel switches and one count box, keeps them in window members and
// returns the page; no signal is connected here.
QWidget* MainWindow::buildChannelsPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    forceChCheck = new QCheckBox(tr("强制原始声道数"));
    v->addWidget(forceChCheck);

    auto* resetRow = new QHBoxLayout;
    resetRow->addWidget(new QLabel(tr("重置声道数 (0=不动):")));
    resetChSpin = new QSpinBox;
    // Zero is both the lowest and the starting value, as the caption gives it the meaning "leave
    // alone".
    resetChSpin->setRange(0, 8);
    resetChSpin->setValue(0);
    resetRow->addWidget(resetChSpin);
    resetRow->addStretch(1);
    v->addLayout(resetRow);

    quadCheck = new QCheckBox(tr("四声道模式 (需重置声道数=4)"));
    v->addWidget(quadCheck);
    unsrsCheck = new QCheckBox(tr("添加环绕声道"));
    v->addWidget(unsrsCheck);
    swapCheck = new QCheckBox(tr("声道交换"));
    v->addWidget(swapCheck);
    v->addStretch(1);
    return page;
}
