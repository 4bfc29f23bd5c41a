// Option page: playback.
#include "app/mainwindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

// Builds the playback page from a device name field, a streaming switch, a note on which file is
// played, and the play and stop buttons, and returns it; the buttons are stored in window members
// and are not connected here.
QWidget* MainWindow::buildPlaybackPage()
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);

    auto* devRow = new QHBoxLayout;
    devRow->addWidget(new QLabel(tr("DAC 设备:")));
    // Starts with a real text, not a placeholder, so reading the field before any edit gives
    // "default".
    dacDevEdit = new QLineEdit(QStringLiteral("default"));
    dacDevEdit->setToolTip(tr("设备名直接传给 QarnPlayer -dev"));
    devRow->addWidget(dacDevEdit, 1);
    v->addLayout(devRow);

    dacStreamCheck = new QCheckBox(tr("流式播放模式 (-stream)"));
    v->addWidget(dacStreamCheck);

    auto* note = new QLabel(tr("播放源 = 上方「输出文件」 (镜像 GTK: 播放刚转换的 DSF/DFF)"));
    note->setWordWrap(true);
    note->setStyleSheet(QStringLiteral("color: palette(mid); font-size: 10px;"));
    v->addWidget(note);

    auto* buttons = new QHBoxLayout;
    playBtn = new QPushButton(tr("播放"));
    stopPlayBtn = new QPushButton(tr("停止播放"));
    // Nothing is playing when the page is created.
    stopPlayBtn->setEnabled(false);
    buttons->addWidget(playBtn);
    buttons->addWidget(stopPlayBtn);
    buttons->addStretch(1);
    v->addLayout(buttons);
    v->addStretch(1);
    return page;
}
